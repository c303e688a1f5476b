#include "storage/settings_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace corvane::storage {

using namespace corvane::model;

namespace {

constexpr int kNotesPiece = 200;             // characters of notes per sys_info line
constexpr size_t kNotesReserveCap = 1 << 16; // sys_info_len is a hint; never trust it for memory
constexpr int kTableRowsField = 27;          // the number written before an action table's name

// Windows-1252 for 0x80..0x9F; the five holes map to the C1 control of the same value.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool isValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        // Mostly plain ASCII: eight bytes at a time while no byte has its high bit set.
        uint64_t block = 0;
        while (i + 8 <= s.size() && (std::memcpy(&block, s.data() + i, 8), true) &&
               (block & 0x8080808080808080ull) == 0) {
            i += 8;
        }
        if (i == s.size()) {
            break;
        }
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        uint32_t cp = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<size_t>(extra) >= s.size()) {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((d & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) ||
            (extra == 3 && cp < 0x10000) || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            return false;
        }
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The action letter of a stored code. A code that is no action (possible only in a grid that
// came from outside) is written as the reference table's play, so the file always reads back.
char storedActionLetter(const ActionGrid& grid, int cell) {
    // The letters of the five actions, looked up in place of a call per cell.
    static constexpr std::array<char, kActionCount> kLetters = [] {
        std::array<char, kActionCount> letters{};
        letters[kStand] = 'S';
        letters[kHit] = 'H';
        letters[kSplit] = 'P';
        letters[kDouble] = 'D';
        letters[kSurrender] = 'U';
        return letters;
    }();
    const int code = grid[static_cast<size_t>(cell)];
    return code < kActionCount ? kLetters[static_cast<size_t>(code)]
                               : actionLetter(referenceTableStart()[static_cast<size_t>(cell)]);
}

// The action code of every byte, -1 for those that are none: only the five upper-case letters
// are actions in a file. A row's letters are looked up, not compared one case after another.
constexpr std::array<int8_t, 256> kActionOfLetter = [] {
    std::array<int8_t, 256> codes{};
    codes.fill(-1);
    codes['S'] = kStand;
    codes['H'] = kHit;
    codes['P'] = kSplit;
    codes['D'] = kDouble;
    codes['U'] = kSurrender;
    return codes;
}();

int actionCodeOfLetter(char c) {
    return kActionOfLetter[static_cast<unsigned char>(c)];
}

// The value of one line, built in place: the writer makes every line here, so numbers and
// names are put together without allocating. Values are far shorter than a line may be.
class ValueText {
public:
    // The longest list a line carries (a bet ramp's counts and units), each number at most
    // eleven characters and a space: the lists fit with room to spare, so their writers need
    // not check the room number by number.
    static constexpr size_t kLongestList = 2 * kDeckOptionCount * kRampRows;
    static constexpr size_t kNumberRoom = 12;

    // The row writers put a value together through a pointer of their own, from start() to
    // the end they hand to finish(): a size kept in the object would be stored and loaded again
    // around every character, since a character store may alias it.
    char* start() {
        m_size = 0;
        return m_text;
    }
    void finish(const char* end) { m_size = static_cast<size_t>(end - m_text); }
    // The decimal number and a space, as a list value carries them, at `at`; answers the end.
    static char* number(char* at, int v) {
        // Most list numbers are single digits: two characters of known length, so the next
        // number's place does not wait for a look-up.
        if (static_cast<unsigned>(v) < 10) {
            at[0] = static_cast<char>('0' + v);
            at[1] = ' ';
            return at + 2;
        }
        // Most others are byte values: their text comes from a table, in one copy.
        if (v >= kSmallLow && v <= kSmallHigh) {
            const SmallNumber& small = kSmallNumbers[static_cast<size_t>(v - kSmallLow)];
            std::memcpy(at, small.text, sizeof small.text);
            return at + small.length;
        }
        char* end = std::to_chars(at, at + kNumberRoom - 1, v).ptr;
        *end++ = ' ';
        return end;
    }
    void text(std::string_view t) {
        const size_t n = std::min(t.size(), kRoom - m_size);
        std::memcpy(m_text + m_size, t.data(), n);
        m_size += n;
    }
    std::string_view view() const { return std::string_view(m_text, m_size); }

private:
    static constexpr int kSmallLow = -128;
    static constexpr int kSmallHigh = 255;
    struct SmallNumber {
        char text[8]; // the digits and a space; what follows them never counts
        size_t length;
    };
    static constexpr std::array<SmallNumber, kSmallHigh - kSmallLow + 1> kSmallNumbers = [] {
        std::array<SmallNumber, kSmallHigh - kSmallLow + 1> table{};
        for (int v = kSmallLow; v <= kSmallHigh; ++v) {
            SmallNumber& n = table[static_cast<size_t>(v - kSmallLow)];
            char reversed[4] = {};
            size_t count = 0;
            for (int rest = v < 0 ? -v : v; count == 0 || rest > 0; rest /= 10) {
                reversed[count++] = static_cast<char>('0' + rest % 10);
            }
            size_t at = 0;
            if (v < 0) {
                n.text[at++] = '-';
            }
            while (count > 0) {
                n.text[at++] = reversed[--count];
            }
            n.text[at++] = ' ';
            n.length = at;
        }
        return table;
    }();
    static constexpr size_t kRoom = TagFile::kLineBufferSize;
    static_assert(kLongestList * kNumberRoom + sizeof(SmallNumber::text) <= kRoom);
    char m_text[kRoom];
    size_t m_size = 0;
};

// ---- the fields of a settings file ---------------------------------------------------------
// One table says which tag carries which field, for the writer and the reader alike: the
// writer goes down it in order, the reader looks a tag up in it.

enum class FieldKind : uint8_t {
    Short,        // "%hd" into a 16-bit field
    Flag,         // "%d" of an 8-bit flag; read as 1 for any number but 0
    Cells,        // the cell statistics block
    ActionTables, // the collection blocks
    CountSystems,
    IndexSets,
};

struct SettingsField {
    Tag tag;
    FieldKind kind;
    int16_t GameState::*shortField = nullptr;
    uint8_t GameState::*flagField = nullptr;
};

// The top-level lines between the header and the end line, in the order they are written.
constexpr SettingsField kSettingsFields[] = {
    {Tag::main_mode, FieldKind::Short, &GameState::main_mode},
    {Tag::product_version, FieldKind::Short, &GameState::product_version},
    {Tag::play_table, FieldKind::Short, &GameState::play_table},
    {Tag::allow_surrender, FieldKind::Short, &GameState::allow_surrender},
    {Tag::double_after_split, FieldKind::Short, &GameState::double_after_split},
    {Tag::events_begin, FieldKind::Cells},
    {Tag::table_mistake, FieldKind::Short, &GameState::table_mistake},
    {Tag::use_action_table, FieldKind::Short, &GameState::use_action_table},
    {Tag::curr_action_table, FieldKind::Short, &GameState::curr_action_table},
    {Tag::action_tables_begin, FieldKind::ActionTables},
    {Tag::cards_displayed, FieldKind::Short, &GameState::cards_displayed},
    {Tag::num_decks, FieldKind::Short, &GameState::num_decks},
    {Tag::run_through, FieldKind::Short, &GameState::run_through},
    {Tag::test_for, FieldKind::Short, &GameState::test_for},
    {Tag::delay, FieldKind::Short, &GameState::delay},
    {Tag::curr_system, FieldKind::Short, &GameState::curr_system},
    {Tag::systems_begin, FieldKind::CountSystems},
    {Tag::stop_on_errors, FieldKind::Flag, nullptr, &GameState::stop_on_errors},
    {Tag::test_frac_counts, FieldKind::Flag, nullptr, &GameState::test_frac_counts},
    {Tag::display_format, FieldKind::Short, &GameState::display_format},
    {Tag::second_idxset, FieldKind::Short, &GameState::second_idxset},
    {Tag::test_bets, FieldKind::Flag, nullptr, &GameState::test_bets},
    {Tag::curr_idxset, FieldKind::Short, &GameState::curr_idxset},
    {Tag::use_idxset, FieldKind::Flag, nullptr, &GameState::use_idxset},
    {Tag::use_system, FieldKind::Flag, nullptr, &GameState::use_system},
    {Tag::idxsets_begin, FieldKind::IndexSets},
};

// What a line inside a count-system record carries.
enum class SystemLine : uint8_t {
    Type,        // "%hd"
    CardValues,  // 10 numbers, each "%d "
    PerOption,   // 5 numbers, one per deck option
    BetRamp,     // 60 pairs of count and units, deck option by deck option
    NotesLength, // "%d", the length of the notes
    Notes,       // one piece of the notes, written in pieces of 200 characters
};

struct SystemField {
    Tag tag;
    SystemLine kind;
    int8_t (CountSystem::*cardValues)[10] = nullptr;
    int8_t (CountSystem::*perOption)[kDeckOptionCount] = nullptr;
};

// The lines of one count system between its begin and end lines, in the order written.
constexpr SystemField kSystemFields[] = {
    {Tag::sys_type, SystemLine::Type},
    {Tag::sys_values, SystemLine::CardValues, &CountSystem::values},
    {Tag::sys_irc, SystemLine::PerOption, nullptr, &CountSystem::irc},
    {Tag::sys_insurance, SystemLine::PerOption, nullptr, &CountSystem::insurance},
    {Tag::sys_bet_sizes, SystemLine::BetRamp},
    {Tag::sys_info_len, SystemLine::NotesLength},
    {Tag::sys_info, SystemLine::Notes},
};

// For each tag, its row in `fields`, or -1.
template <class Row, size_t N>
constexpr std::array<int8_t, kTagCount> rowsByTag(const Row (&fields)[N]) {
    std::array<int8_t, kTagCount> rows{};
    rows.fill(-1);
    for (size_t i = 0; i < N; ++i) {
        int8_t& row = rows[static_cast<size_t>(fields[i].tag)];
        if (row >= 0) {
            throw "a tag may carry only one field"; // stops the build: no exception at run time
        }
        row = static_cast<int8_t>(i);
    }
    return rows;
}

constexpr std::array<int8_t, kTagCount> kSettingsFieldOfTag = rowsByTag(kSettingsFields);
constexpr std::array<int8_t, kTagCount> kSystemFieldOfTag = rowsByTag(kSystemFields);

void writeCells(TagFile& f, const GameState& gs, ValueText& text) {
    f.writeInt(Tag::events_begin, gs.cell_stats.count());
    for (const CellRecord& c : gs.cell_stats.cells) {
        char* at = text.start();
        at = ValueText::number(at, c.correct);
        at = ValueText::number(at, c.incorrect);
        at = ValueText::number(at, c.tested);
        text.finish(at - 1); // an event line has no space after its last number
        f.writeValue(Tag::event, text.view());
    }
    f.writeTag(Tag::events_end);
}

void writeActionTables(TagFile& f, const GameState& gs, ValueText& text) {
    f.writeInt(Tag::action_tables_begin, gs.action_table_count());
    for (const ActionTable& t : gs.action_tables) {
        text.finish(ValueText::number(text.start(), kTableRowsField));
        text.text(std::string_view(t.name, strnlen(t.name, sizeof t.name)));
        f.writeValue(Tag::action_table_actions_begin, text.view());
        for (int row = 0; row < kRowCount; ++row) {
            char* at = text.start();
            for (int col = 0; col < kColumnCount; ++col) {
                *at++ = storedActionLetter(t.actions, cellIndex(row, col));
            }
            text.finish(at);
            f.writeValue(Tag::action_table_action, text.view());
        }
        f.writeTag(Tag::action_table_actions_end);
    }
    f.writeTag(Tag::action_tables_end);
}

void writeSystemLine(TagFile& f, const SystemField& field, const CountSystem& s, ValueText& text) {
    char* at = text.start();
    switch (field.kind) {
    case SystemLine::Type:
        f.writeShort(field.tag, s.type);
        return;
    case SystemLine::CardValues:
        for (int8_t v : s.*field.cardValues) {
            at = ValueText::number(at, v);
        }
        break;
    case SystemLine::PerOption:
        for (int8_t v : s.*field.perOption) {
            at = ValueText::number(at, v);
        }
        break;
    case SystemLine::BetRamp:
        for (const auto& option : s.bet_ramp) {
            for (const RampRow& r : option) {
                at = ValueText::number(at, r.count);
                at = ValueText::number(at, r.units);
            }
        }
        break;
    case SystemLine::NotesLength:
        f.writeInt(field.tag, static_cast<int>(s.notes.size()));
        return;
    case SystemLine::Notes:
        for (size_t at = 0; at < s.notes.size(); at += kNotesPiece) {
            f.writeText(field.tag, std::string_view(s.notes).substr(at, kNotesPiece));
        }
        return;
    }
    text.finish(at);
    f.writeValue(field.tag, text.view());
}

void writeCountSystems(TagFile& f, const GameState& gs, ValueText& text) {
    f.writeInt(Tag::systems_begin, gs.system_count());
    for (const CountSystem& s : gs.systems) {
        f.writeText(Tag::system_begin, std::string_view(s.name, strnlen(s.name, sizeof s.name)));
        for (const SystemField& field : kSystemFields) {
            writeSystemLine(f, field, s, text);
        }
        f.writeTag(Tag::system_end);
    }
    f.writeTag(Tag::systems_end);
}

void writeIndexSets(TagFile& f, const GameState& gs, ValueText& text) {
    f.writeInt(Tag::idxsets_begin, gs.idxset_count());
    for (const IndexSet& set : gs.idxsets) {
        f.writeText(Tag::idxset_begin,
                    std::string_view(set.name, strnlen(set.name, sizeof set.name)));
        for (int row = 0; row < kRowCount; ++row) {
            char* at = text.start();
            for (int col = 0; col < kColumnCount; ++col) {
                const IndexCell& cell = set.cells[cellIndex(row, col)];
                at = ValueText::number(at, cell.value);
                at = ValueText::number(at, cell.flags);
            }
            text.finish(at);
            f.writeValue(Tag::idxset_line, text.view());
        }
        f.writeTag(Tag::idxset_end);
    }
    f.writeTag(Tag::idxsets_end);
}

void writeLines(TagFile& f, const GameState& gs) {
    ValueText text;
    f.writeTag(Tag::corvane_1_0);
    for (const SettingsField& field : kSettingsFields) {
        switch (field.kind) {
        case FieldKind::Short:
            f.writeShort(field.tag, gs.*field.shortField);
            break;
        case FieldKind::Flag:
            f.writeInt(field.tag, gs.*field.flagField);
            break;
        case FieldKind::Cells:
            writeCells(f, gs, text);
            break;
        case FieldKind::ActionTables:
            writeActionTables(f, gs, text);
            break;
        case FieldKind::CountSystems:
            writeCountSystems(f, gs, text);
            break;
        case FieldKind::IndexSets:
            writeIndexSets(f, gs, text);
            break;
        }
    }
    f.writeTag(Tag::bj_end);
}

// One read of a settings file over a state.
class SettingsReader {
public:
    SettingsReader(TagFile& file, GameState& gs) : m_file(file), m_gs(gs) {}

    // True when the end line was reached.
    bool run();
    const std::string& failure() const { return m_failure; }

private:
    void fail(std::string text);
    bool readEvents();
    bool readActionTables();
    bool readSystems();
    bool readIndexSets();
    bool readField(const SettingsField& field);
    void readSystemLine(const SystemField& field, CountSystem& s);
    bool readBlockCount(int current, int& count);
    // Reads up to n numbers of a list value, each kept as its low 8 bits; answers how many.
    int readByteList(uint8_t* out, int n);
    std::string recordName(bool skipNumber);

    TagFile& m_file;
    GameState& m_gs;
    std::string m_failure; // the reader's own description when the tag layer has none
};

void SettingsReader::fail(std::string text) {
    if (m_failure.empty()) {
        m_failure = std::move(text);
    }
}

std::string SettingsReader::recordName(bool skipNumber) {
    std::string_view rest = m_file.rest();
    size_t p = 0;
    // An action table's begin line carries the row count before its name; it is not used.
    if (skipNumber) {
        while (p < rest.size() && (rest[p] == ' ' || rest[p] == '\t')) {
            ++p;
        }
        if (p < rest.size() && (rest[p] == '+' || rest[p] == '-')) {
            ++p;
        }
        while (p < rest.size() && rest[p] >= '0' && rest[p] <= '9') {
            ++p;
        }
    }
    while (p < rest.size() && (rest[p] == ' ' || rest[p] == '\t')) {
        ++p;
    }
    m_file.skipRestOfLine();
    return textFromFile(rest.substr(p));
}

int SettingsReader::readByteList(uint8_t* out, int n) {
    int numbers[kDeckOptionCount * kRampRows * 2];
    const int got = m_file.readInts(numbers, std::min(n, static_cast<int>(std::size(numbers))));
    for (int i = 0; i < got; ++i) {
        out[i] = static_cast<uint8_t>(static_cast<unsigned>(numbers[i]) & 0xFF);
    }
    return got;
}

bool SettingsReader::readBlockCount(int current, int& count) {
    count = current; // a count that does not parse leaves the collection's own
    m_file.readInt(count);
    m_file.skipRestOfLine();
    if (count < 0) {
        fail("Line " + std::to_string(m_file.lineNumber()) + ": negative record count");
        return false;
    }
    return true;
}

bool SettingsReader::readEvents() {
    m_file.skipRestOfLine(); // the announced number of cells is not used
    int cell = 0;
    for (;;) {
        const int tag = m_file.readTag(Tag::event);
        if (tag == static_cast<int>(Tag::events_end)) {
            return true;
        }
        if (tag != static_cast<int>(Tag::event)) {
            fail("Line " + std::to_string(m_file.lineNumber()) +
                 ": unexpected line in the statistics");
            return false;
        }
        if (cell >= m_gs.cell_stats.count()) {
            fail("Line " + std::to_string(m_file.lineNumber()) +
                 ": more statistics lines than cells");
            return false;
        }
        CellRecord& c = m_gs.cell_stats.cells[static_cast<size_t>(cell)];
        m_file.readShort(c.correct);
        m_file.readShort(c.incorrect);
        m_file.readFlag(c.tested);
        ++cell;
    }
}

bool SettingsReader::readActionTables() {
    int count = 0;
    if (!readBlockCount(m_gs.action_table_count(), count)) {
        return false;
    }
    std::vector<ActionTable> tables;
    tables.reserve(static_cast<size_t>(std::min(count, 1024)));
    // The new records replace the old ones whatever happens, as far as they were read; a block
    // with fewer records than announced shrinks the collection to those.
    struct Install {
        GameState& gs;
        std::vector<ActionTable>& tables;
        ~Install() { gs.action_tables = std::move(tables); }
    } install{m_gs, tables};

    for (;;) {
        int tag = m_file.readTag();
        if (tag == static_cast<int>(Tag::action_tables_end)) {
            return true;
        }
        if (tag != static_cast<int>(Tag::action_table_actions_begin) ||
            static_cast<int>(tables.size()) >= count) {
            fail("Line " + std::to_string(m_file.lineNumber()) +
                 ": unexpected line in the action tables");
            return false;
        }
        ActionTable& table = tables.emplace_back();
        // Rows the file leaves out keep the reference table's plays.
        table.actions = referenceTableStart();
        copyName(table.name, kActionTableNameSize, recordName(true));
        int row = 0;
        for (;;) {
            tag = m_file.readTag(Tag::action_table_action);
            if (tag == static_cast<int>(Tag::action_table_actions_end)) {
                break;
            }
            if (tag != static_cast<int>(Tag::action_table_action) || row >= kRowCount) {
                fail("Line " + std::to_string(m_file.lineNumber()) +
                     ": unexpected line in an action table");
                return false;
            }
            std::string_view letters = m_file.rest();
            if (!letters.empty() && letters.front() == ' ') {
                letters.remove_prefix(1);
            }
            if (letters.size() < static_cast<size_t>(kColumnCount)) {
                fail("Line " + std::to_string(m_file.lineNumber()) +
                     ": an action row needs ten letters");
                return false;
            }
            for (int col = 0; col < kColumnCount; ++col) {
                const int code = actionCodeOfLetter(letters[static_cast<size_t>(col)]);
                if (code < 0) {
                    fail("Line " + std::to_string(m_file.lineNumber()) + ": '" +
                         std::string(1, letters[static_cast<size_t>(col)]) +
                         "' is not an action letter");
                    return false;
                }
                table.actions[static_cast<size_t>(cellIndex(row, col))] =
                    static_cast<uint8_t>(code);
            }
            ++row;
        }
    }
}

bool SettingsReader::readSystems() {
    int count = 0;
    if (!readBlockCount(m_gs.system_count(), count)) {
        return false;
    }
    std::vector<CountSystem> systems;
    systems.reserve(static_cast<size_t>(std::min(count, 1024)));
    struct Install {
        GameState& gs;
        std::vector<CountSystem>& systems;
        ~Install() {
            // Notes are assembled from pieces; only the whole text can be judged as UTF-8.
            for (CountSystem& s : systems) {
                if (!isValidUtf8(s.notes)) {
                    s.notes = textFromFile(s.notes);
                }
            }
            gs.systems = std::move(systems);
        }
    } install{m_gs, systems};

    for (;;) {
        int tag = m_file.readTag();
        if (tag == static_cast<int>(Tag::systems_end)) {
            return true;
        }
        if (tag != static_cast<int>(Tag::system_begin) ||
            static_cast<int>(systems.size()) >= count) {
            fail("Line " + std::to_string(m_file.lineNumber()) +
                 ": unexpected line in the count systems");
            return false;
        }
        CountSystem& s = systems.emplace_back();
        copyName(s.name, kCountSystemNameSize, recordName(false));
        // The lines come in the order they are written, then the end line.
        size_t next = 0;
        for (;;) {
            tag = m_file.readTag(next < std::size(kSystemFields) ? kSystemFields[next].tag
                                                                 : Tag::system_end);
            if (tag < 0) {
                fail("Line " + std::to_string(m_file.lineNumber()) +
                     ": the count system is cut short");
                return false;
            }
            if (tag == static_cast<int>(Tag::system_end)) {
                break;
            }
            // Other tags of the vocabulary are skipped inside a record.
            const int row = kSystemFieldOfTag[static_cast<size_t>(tag)];
            if (row >= 0) {
                readSystemLine(kSystemFields[row], s);
                // Notes come in as many pieces as they need.
                next = kSystemFields[row].kind == SystemLine::Notes ? static_cast<size_t>(row)
                                                                    : static_cast<size_t>(row) + 1;
            }
        }
    }
}

void SettingsReader::readSystemLine(const SystemField& field, CountSystem& s) {
    switch (field.kind) {
    case SystemLine::Type:
        m_file.readShort(s.type);
        return;
    case SystemLine::CardValues:
        readByteList(reinterpret_cast<uint8_t*>(s.*field.cardValues), 10);
        return;
    case SystemLine::PerOption:
        readByteList(reinterpret_cast<uint8_t*>(s.*field.perOption), kDeckOptionCount);
        return;
    case SystemLine::BetRamp: {
        // Pairs of count and units, deck option by deck option, each kept as its low 8 bits.
        int numbers[kDeckOptionCount * kRampRows * 2];
        const int got = m_file.readInts(numbers, kDeckOptionCount * kRampRows * 2);
        auto row = [&s](int pair) -> RampRow& {
            return s.bet_ramp[pair / kRampRows][pair % kRampRows];
        };
        for (int i = 0; i < got / 2; ++i) {
            row(i).count = static_cast<int8_t>(numbers[2 * i]);
            row(i).units = static_cast<uint8_t>(numbers[2 * i + 1]);
        }
        if (got % 2 != 0) {
            row(got / 2).count = static_cast<int8_t>(numbers[got - 1]);
        }
        return;
    }
    case SystemLine::NotesLength: {
        // Only a hint for the room to make: notes read before it are kept, and notes longer
        // than it grow the text.
        int length = 0;
        if (m_file.readInt(length) && length > 0) {
            s.notes.reserve(std::min(static_cast<size_t>(length), kNotesReserveCap));
        }
        return;
    }
    case SystemLine::Notes: {
        std::string_view piece = m_file.rest();
        if (!piece.empty()) {
            piece.remove_prefix(1); // the one space behind the colon
        }
        s.notes.append(piece);
        return;
    }
    }
}

bool SettingsReader::readIndexSets() {
    int count = 0;
    if (!readBlockCount(m_gs.idxset_count(), count)) {
        return false;
    }
    std::vector<IndexSet> sets;
    sets.reserve(static_cast<size_t>(std::min(count, 1024)));
    struct Install {
        GameState& gs;
        std::vector<IndexSet>& sets;
        ~Install() { gs.idxsets = std::move(sets); }
    } install{m_gs, sets};

    for (;;) {
        int tag = m_file.readTag();
        if (tag == static_cast<int>(Tag::idxsets_end)) {
            return true;
        }
        if (tag != static_cast<int>(Tag::idxset_begin) || static_cast<int>(sets.size()) >= count) {
            fail("Line " + std::to_string(m_file.lineNumber()) +
                 ": unexpected line in the index sets");
            return false;
        }
        IndexSet& set = sets.emplace_back(); // rows the file leaves out stay all zero
        copyName(set.name, kIndexSetNameSize, recordName(false));
        int row = 0;
        for (;;) {
            tag = m_file.readTag(Tag::idxset_line);
            if (tag < 0) {
                fail("Line " + std::to_string(m_file.lineNumber()) +
                     ": the index set is cut short");
                return false;
            }
            if (tag == static_cast<int>(Tag::idxset_end)) {
                break;
            }
            if (tag != static_cast<int>(Tag::idxset_line)) {
                continue;
            }
            if (row >= kRowCount) {
                continue; // a row past the grid has no cells to fill
            }
            // Pairs of value and flags, each kept as its low 8 bits; a missing flags number
            // leaves the cell's own.
            int numbers[kColumnCount * 2];
            const int got = m_file.readInts(numbers, kColumnCount * 2);
            IndexCell* cells = set.cells + cellIndex(row, 0);
            for (int col = 0; col < got / 2; ++col) {
                cells[col].value = static_cast<int8_t>(numbers[2 * col]);
                cells[col].flags = static_cast<uint8_t>(numbers[2 * col + 1]);
            }
            if (got % 2 != 0) {
                cells[got / 2].value = static_cast<int8_t>(numbers[got - 1]);
            }
            ++row;
        }
    }
}

bool SettingsReader::run() {
    const int header = m_file.readTag();
    if (header != static_cast<int>(Tag::strell_v_1_1) &&
        header != static_cast<int>(Tag::strell_v_1_0) &&
        header != static_cast<int>(Tag::corvane_1_0)) {
        if (m_file.errorText().empty()) {
            fail("The file does not begin with a settings header");
        }
        return false;
    }
    const bool oldStrell = header == static_cast<int>(Tag::strell_v_1_0);

    for (;;) {
        const int tag = m_file.readTag();
        if (tag < 0) {
            if (m_file.errorText().empty()) {
                fail("Line " + std::to_string(m_file.lineNumber()) + " has no tag");
            }
            return false;
        }
        if (tag == static_cast<int>(Tag::bj_end)) {
            // The older sibling format kept statistics that do not fit this grid.
            if (oldStrell) {
                m_gs.cell_stats.create(kCellCount);
            }
            return true;
        }
        // Tags out of place at the top level are skipped.
        const int row = kSettingsFieldOfTag[static_cast<size_t>(tag)];
        if (row >= 0 && !readField(kSettingsFields[row])) {
            return false;
        }
    }
}

bool SettingsReader::readField(const SettingsField& field) {
    switch (field.kind) {
    case FieldKind::Short:
        m_file.readShort(m_gs.*field.shortField);
        return true;
    case FieldKind::Flag:
        m_file.readFlag(m_gs.*field.flagField);
        return true;
    case FieldKind::Cells:
        return readEvents();
    case FieldKind::ActionTables:
        return readActionTables();
    case FieldKind::CountSystems:
        return readSystems();
    case FieldKind::IndexSets:
        return readIndexSets();
    }
    return true;
}

StorageResult readWith(TagFile& file, GameState& gs) {
    SettingsReader reader(file, gs);
    StorageResult result;
    result.ok = reader.run();
    result.line = file.lineNumber();
    if (!result.ok) {
        result.caption = kReadFailedCaption;
        result.tagError = file.errorText();
        // The tag layer's text where it has one, else the reader's own description.
        if (!result.tagError.empty()) {
            result.text = result.tagError;
            if (result.line > 0 && result.tagError.rfind("unrecognized", 0) == 0) {
                result.text = "Line " + std::to_string(result.line) + ": " + result.tagError;
            }
        } else {
            result.text = reader.failure();
        }
        if (result.text.empty()) {
            result.text = "The settings file is damaged";
        }
    }
    return result;
}

} // namespace

StorageResult StorageResult::failure(std::string caption, std::string text) {
    StorageResult r;
    r.ok = false;
    r.caption = std::move(caption);
    r.text = std::move(text);
    return r;
}

StorageResult writeSettingsFile(const std::string& path, const GameState& gs, LineForm form) {
    TagFile file;
    if (!file.openForWrite(path, form)) {
        return StorageResult::failure(kWriteFailedCaption,
                                      "Could not create '" + path + "': " + file.failureReason());
    }
    writeLines(file, gs);
    if (!file.close()) {
        return StorageResult::failure(kWriteFailedCaption, "Could not write '" + path + "' (" +
                                                               file.failureReason() +
                                                               "); the old file is unchanged");
    }
    return StorageResult{};
}

std::string settingsFileText(const GameState& gs, LineForm form) {
    TagFile file;
    file.openForWriteText(form);
    writeLines(file, gs);
    std::string text = file.takeText();
    file.close();
    return text;
}

StorageResult readSettingsFile(const std::string& path, GameState& gs) {
    TagFile file;
    if (!file.openForRead(path)) {
        StorageResult r = StorageResult::failure(kReadFailedCaption,
                                                 file.errorText() + ": " + file.failureReason());
        r.tagError = file.errorText();
        return r;
    }
    return readWith(file, gs);
}

StorageResult readSettingsText(std::string_view text, GameState& gs) {
    TagFile file;
    file.openText(text);
    return readWith(file, gs);
}

namespace {

// Clamps a stored option into [lo, hi]; counts the change.
void clampField(int16_t& field, int lo, int hi, int& repairs) {
    if (field < lo || field > hi) {
        field = static_cast<int16_t>(field < lo ? lo : hi);
        ++repairs;
    }
}

template <class Record>
void restoreBuiltins(std::vector<Record>& records, int builtinCount, const Record& (*builtin)(int),
                     int& repairs) {
    if (records.empty()) {
        for (int b = 0; b < builtinCount; ++b) {
            records.push_back(builtin(b));
        }
        ++repairs;
    }
}

} // namespace

int repairGameState(GameState& gs) {
    int repairs = 0;
    // A collection that a file left empty gets the built-in records back: every page expects
    // at least one record.
    restoreBuiltins(gs.action_tables, kBuiltinActionTableCount, &builtinActionTable, repairs);
    restoreBuiltins(gs.systems, kBuiltinCountSystemCount, &builtinCountSystem, repairs);
    restoreBuiltins(gs.idxsets, kBuiltinIndexSetCount, &builtinIndexSet, repairs);

    // The statistics always cover the whole grid.
    if (gs.cell_stats.count() != kCellCount) {
        gs.cell_stats.cells.resize(kCellCount);
        ++repairs;
    }

    // Selections point into their collections.
    clampField(gs.curr_action_table, 0, gs.action_table_count() - 1, repairs);
    clampField(gs.curr_system, 0, gs.system_count() - 1, repairs);
    clampField(gs.curr_idxset, 0, gs.idxset_count() - 1, repairs);
    // A second set that names no set means none.
    if (gs.second_idxset != -1 && (gs.second_idxset < 0 || gs.second_idxset >= gs.idxset_count())) {
        gs.second_idxset = -1;
        ++repairs;
    }

    // Options that pages use as indices or counts.
    clampField(gs.play_table, kSectionHard, kSectionPairs, repairs);
    clampField(gs.num_decks, 0, kDeckOptionCount - 1, repairs);
    clampField(gs.run_through, 0, 4, repairs);
    clampField(gs.cards_displayed, 1, 10, repairs);
    clampField(gs.display_format, 0, 2, repairs);
    clampField(gs.test_for, 0, 1, repairs);
    clampField(gs.delay, 0, 16, repairs);
    // main_mode stays as it is: a mode out of range shows no page and harms nothing.

    // An action code that is no action (only a grid from outside can hold one) takes the
    // reference table's play, so that grading and writing always meet a valid action.
    for (ActionTable& t : gs.action_tables) {
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (t.actions[static_cast<size_t>(cell)] >= kActionCount) {
                t.actions[static_cast<size_t>(cell)] =
                    referenceTableStart()[static_cast<size_t>(cell)];
                ++repairs;
            }
        }
    }
    return repairs;
}

std::string textFromFile(std::string_view bytes) {
    if (isValidUtf8(bytes)) {
        return std::string(bytes);
    }
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80 && c < 0xA0) {
            appendUtf8(out, kCp1252High[c - 0x80]);
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

} // namespace corvane::storage
