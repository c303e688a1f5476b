#pragma once
// TagFile: the line layer of the tagged text settings file. One object reads or writes one
// file: lines of "tag:" or "tag: value", each written scrambled (hexadecimal, XORed with
// LineKey) or plain, read back in either form line by line, tags matched without regard to
// case. What the tags mean is settings_file.cpp's business; this layer only moves lines.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::storage {

// The key every scrambled line is XORed with. Chosen once; files written with it can only be
// read with it, so it must never change.
constexpr std::string_view kLineKey = "q7v2m9xk4rt1zw8hc3ny6pd0fj5sbg2la7eu";
static_assert(kLineKey.size() == 36);

// The vocabulary, in the order the reader searches it; a tag is its position in this list.
enum class Tag : int {
    strell_v_1_1,
    strell_v_1_0,
    corvane_1_0,
    main_mode,
    play_table,
    allow_surrender,
    double_after_split,
    events_begin,
    events_end,
    event,
    table_mistake,
    use_action_table,
    curr_action_table,
    action_tables_begin,
    action_tables_end,
    action_table_actions_begin,
    action_table_actions_end,
    action_table_action,
    product_version,
    cards_displayed,
    num_decks,
    run_through,
    test_for,
    delay,
    curr_system,
    systems_begin,
    systems_end,
    system_begin,
    system_end,
    sys_type,
    sys_values,
    sys_irc,
    sys_insurance,
    sys_bet_sizes,
    sys_info_len,
    sys_info,
    stop_on_errors,
    test_frac_counts,
    display_format,
    second_idxset,
    test_bets,
    curr_idxset,
    use_idxset,
    use_system,
    idxsets_begin,
    idxsets_end,
    idxset_begin,
    idxset_end,
    idxset_line,
    bj_end,
};
constexpr int kTagCount = static_cast<int>(Tag::bj_end) + 1;

// The tag's name as written ("main_mode"); "" for a position outside the vocabulary.
const char* tagName(Tag tag);
// The position of a tag name (any letter case), or -1.
int findTag(std::string_view name);

// The scrambled form of a plain line, without the line end: two upper-case hex digits per
// character.
std::string scrambleLine(std::string_view plain);
// The plain text of a scrambled line: pairs of hex digits up to the first carriage return,
// line feed or the end, each XORed with LineKey; stops at a decoded 0.
std::string unscrambleLine(std::string_view scrambled);
// True when the reader takes a line as scrambled: it starts with "0"-"9" or "A"-"F".
bool isScrambledLine(std::string_view line);

enum class LineForm { Scrambled, Plain };

// Opens a file for reading only when it is a regular file (a link to one is followed). A FIFO,
// a device or a folder is refused at once, without waiting for a writer. nullptr on failure,
// with the reason ("not a regular file", or the system's text) in `reason` when given.
std::FILE* openRegularFile(const std::string& path, std::string* reason = nullptr);

// The file that a write to `path` lands in: a symbolic link is followed, also when the file it
// names does not exist yet, so that saving through a link never replaces the link. nullopt for
// a chain of links that does not end.
std::optional<std::string> writeTargetOf(const std::string& path);

// Removes what interrupted writes to `path` left beside the file it lands in: regular files
// named as this layer's temporary files for it, last changed before `before`. Answers how many.
int removeStaleTemporaries(const std::string& path, std::filesystem::file_time_type before);

class TagFile {
public:
    static constexpr int kLineBufferSize = 5000; // a line is read as at most 4999 characters

    TagFile();
    ~TagFile();
    TagFile(const TagFile&) = delete;
    TagFile& operator=(const TagFile&) = delete;

    // Writing. The file is written beside its final name and only replaces it when close()
    // has flushed it whole, so a failed write never leaves a truncated file behind. A link is
    // followed to the file it names; a file that may not be written is not replaced.
    bool openForWrite(const std::string& path, LineForm form = LineForm::Scrambled);
    // Writing into memory (takeText() gives the bytes).
    void openForWriteText(LineForm form = LineForm::Scrambled);
    void writeTag(Tag tag);                          // "tag:"
    void writeValue(Tag tag, std::string_view text); // "tag: text"
    void writeInt(Tag tag, int value);
    void writeShort(Tag tag, int16_t value);
    void writeUnsigned(Tag tag, unsigned value);
    void writeText(Tag tag, std::string_view text) { writeValue(tag, text); }
    std::string takeText();

    // Reading. openForRead sets "Could not open file '<path>'" on failure.
    bool openForRead(const std::string& path);
    void openText(std::string_view text); // reads a copy of the given bytes

    // Ends reading or writing. For a file being written: true when every byte reached the disk
    // and the file took its final name; false leaves any earlier file of that name unchanged. A
    // write that failed once fails the close, even when later writes and the flush succeed.
    bool close();
    // Ends a write without replacing the final file.
    void abandon();
    bool isOpen() const;
    // The system's reason for the last failed open or write ("" when there was none), such as
    // "not a regular file" or "No space left on device".
    const std::string& failureReason() const { return m_failureReason; }

    // Reads the next line (unscrambled, or with its line end stripped); false at the end of
    // the input ("Premature end of file").
    bool readLine();
    // Reads the next line and its tag: the position in the vocabulary, or -1 at the end of the
    // input, for a line without a colon, or for an unknown name ("unrecognized tag name: x").
    // Afterwards the read position stands just behind the colon.
    int readTag();
    // The same, quicker for a line that carries `expected` (any other line reads as above).
    int readTag(Tag expected);

    // Value readers from the read position. Numbers skip leading blanks; a reader answers false
    // (the target unchanged) when no number is there. A number outside the target's range
    // keeps its low bits.
    bool readShort(int16_t& value);
    bool readInt(int& value);
    bool readUnsigned(unsigned& value);
    bool readFlag(uint8_t& value); // 1 for any number but 0
    // Reads up to n numbers as readInt does, one after the other; answers how many were there.
    // The n places behind `values` are scratch: those past the answer may have been written.
    int readInts(int* values, int n);
    // The text value: the character at the read position must be a space; the text is the
    // rest of the line.
    bool readText(std::string& text);
    void skipRestOfLine();

    // The current line and the read position in it.
    std::string_view line() const { return std::string_view(m_line, m_lineLength); }
    size_t position() const { return m_pos; }
    void setPosition(size_t pos) { m_pos = pos < m_lineLength ? pos : m_lineLength; }
    std::string_view rest() const { return line().substr(m_pos); }
    int lineNumber() const { return m_lineNumber; }

    // The description of the last read failure, "" when there was none.
    const std::string& errorText() const { return m_error; }

private:
    void putLine(Tag tag, bool withValue, std::string_view value);
    void flushOutput();
    void growOutput(size_t capacity);
    void makeRoom(size_t bytes);
    void noteWriteError(int error);
    void startLines();
    bool nextLine();
    bool decodeAhead();
    size_t decodeLine(std::string_view window, char* out, size_t& length);
    int tagOfLine();
    bool refill();

    // Reading: either a file read in chunks or a copy of bytes in memory. Lines are views into
    // m_input between m_inputPos and m_inputEnd until the next read.
    std::FILE* m_in = nullptr;
    std::string m_input;
    size_t m_inputPos = 0;
    size_t m_inputEnd = 0;
    bool m_reading = false;
    bool m_fileEnded = false;

    // Writing: lines gather in m_outBuffer and go to the file in large pieces (or stay there
    // for a write into memory). The buffer has kOutputSlack bytes behind its capacity, so that a
    // line's start is copied in one fixed-size piece.
    static constexpr size_t kOutputSlack = 64;
    std::FILE* m_out = nullptr;
    std::unique_ptr<char[]> m_outBuffer;
    size_t m_outCapacity = 0;
    size_t m_outUsed = 0;
    uint64_t m_outWritten = 0; // bytes the file has taken
    bool m_writing = false;
    int m_writeError = 0; // the first failure's errno, 0 while every byte has been taken
    std::string m_failureReason;
    std::string m_finalPath;
    std::string m_tempPath;
    LineForm m_form = LineForm::Scrambled;

    // Decoded lines, plain, each behind a NUL, and where each begins; the current line is one
    // of them (or m_noLine at the end of the input).
    static constexpr size_t kPlainBatch = 16 * 1024;
    static constexpr size_t kMaxAhead = 1024;
    struct AheadLine {
        uint32_t offset;
        uint32_t length;
    };
    std::unique_ptr<char[]> m_plain;
    size_t m_plainUsed = 0;
    std::vector<AheadLine> m_ahead;
    size_t m_aheadNext = 0;
    int m_linesDecoded = 0;
    char m_noLine[80] = {};
    char* m_line = m_noLine;
    size_t m_lineLength = 0;
    size_t m_pos = 0;
    int m_lineNumber = 0;
    std::string m_error;
};

} // namespace corvane::storage
