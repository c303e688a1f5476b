// The line layer: scrambling, the form of a line, tags and value readers.
#include "storage/tag_file.h"

#include "write_failure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

using namespace corvane::storage;

namespace {

TEST(LineKey, IsLowerCaseLettersAndDigits) {
    for (char c : kLineKey) {
        EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) << c;
    }
}

TEST(Scramble, RoundTripsAndUsesOnlyUpperHex) {
    const std::string plain =
        "sys_info: line one\nline two\t\xC3\xA9 and a long tail past the key length";
    const std::string scrambled = scrambleLine(plain);
    ASSERT_EQ(scrambled.size(), 2 * plain.size());
    EXPECT_EQ(scrambled.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(unscrambleLine(scrambled), plain);
    EXPECT_EQ(unscrambleLine(scrambled + "\r\n"), plain);
}

TEST(Scramble, FirstCharacterIsKeyedByPositionZero) {
    // 'm' XOR key[0], written high nibble first.
    const auto b = static_cast<unsigned char>('m' ^ kLineKey[0]);
    const char hex[] = "0123456789ABCDEF";
    const std::string expected{hex[b >> 4], hex[b & 15]};
    EXPECT_EQ(scrambleLine("m"), expected);
}

TEST(Unscramble, StopsAtDecodedZeroAndTreatsStrangeDigitsAsZero) {
    std::string s = scrambleLine("ab");
    // A pair that decodes to 0 ends the text.
    const auto zeroPair = static_cast<unsigned char>(kLineKey[2]);
    const char hex[] = "0123456789ABCDEF";
    s += hex[zeroPair >> 4];
    s += hex[zeroPair & 15];
    s += scrambleLine("zzzz").substr(6);
    EXPECT_EQ(unscrambleLine(s), "ab");
    // Lower-case hex digits count as 0, they do not throw or read past the text.
    EXPECT_EQ(unscrambleLine("zz").size(), 1u);
    EXPECT_EQ(unscrambleLine("A").size(), 1u); // a lone digit pairs with nothing
}

TEST(LineForm, DetectedByFirstCharacter) {
    EXPECT_TRUE(isScrambledLine("0A12"));
    EXPECT_TRUE(isScrambledLine("F0"));
    EXPECT_TRUE(isScrambledLine("ACTION_TABLES_BEGIN: 5"));
    EXPECT_FALSE(isScrambledLine("MAIN_MODE: 3"));
    EXPECT_FALSE(isScrambledLine("main_mode: 3"));
    EXPECT_FALSE(isScrambledLine("a0"));
    EXPECT_FALSE(isScrambledLine(""));
}

TEST(Tags, VocabularyOrderAndCaseInsensitiveLookup) {
    EXPECT_STREQ(tagName(Tag::strell_v_1_1), "strell_v_1_1");
    EXPECT_STREQ(tagName(Tag::bj_end), "bj_end");
    EXPECT_EQ(kTagCount, 50);
    EXPECT_EQ(findTag("main_mode"), static_cast<int>(Tag::main_mode));
    EXPECT_EQ(findTag("Main_MODE"), static_cast<int>(Tag::main_mode));
    EXPECT_EQ(findTag("main_mod"), -1);
    EXPECT_EQ(findTag(""), -1);
    for (int i = 0; i < kTagCount; ++i) {
        EXPECT_EQ(findTag(tagName(static_cast<Tag>(i))), i);
    }
}

TEST(TagFileWrite, PlainAndScrambledLines) {
    TagFile plain;
    plain.openForWriteText(LineForm::Plain);
    plain.writeTag(Tag::corvane_1_0);
    plain.writeShort(Tag::second_idxset, -1);
    plain.writeUnsigned(Tag::delay, 7);
    plain.writeText(Tag::system_begin, "High-Low");
    plain.writeText(Tag::sys_info, "two\nlines");
    const std::string text = plain.takeText();
    const std::string expected =
        "corvane_1_0:\nsecond_idxset: -1\ndelay: 7\nsystem_begin: High-Low\n" +
        scrambleLine("sys_info: two\nlines") + "\n";
    EXPECT_EQ(text, expected);

    TagFile scrambled;
    scrambled.openForWriteText();
    scrambled.writeTag(Tag::bj_end);
    EXPECT_EQ(scrambled.takeText(), scrambleLine("bj_end:") + "\n");
}

TEST(TagFileRead, MixedFormsTagsAndPosition) {
    const std::string text =
        "corvane_1_0:\r\n" + scrambleLine("main_mode: 3") + "\nNUM_DECKS:  2\n\nno colon\nxyz: 1\n";
    TagFile f;
    f.openText(text);
    EXPECT_EQ(f.readTag(), static_cast<int>(Tag::corvane_1_0));
    EXPECT_EQ(f.rest(), "");
    EXPECT_EQ(f.readTag(), static_cast<int>(Tag::main_mode));
    EXPECT_EQ(f.rest(), " 3");
    int16_t v = 0;
    EXPECT_TRUE(f.readShort(v));
    EXPECT_EQ(v, 3);
    EXPECT_EQ(f.readTag(), static_cast<int>(Tag::num_decks));
    EXPECT_TRUE(f.readShort(v));
    EXPECT_EQ(v, 2);
    EXPECT_EQ(f.readTag(), -1); // empty line
    EXPECT_EQ(f.errorText(), "");
    EXPECT_EQ(f.readTag(), -1); // no colon
    EXPECT_EQ(f.errorText(), "");
    EXPECT_EQ(f.readTag(), -1);
    EXPECT_EQ(f.errorText(), "unrecognized tag name: xyz");
    EXPECT_EQ(f.readTag(), -1);
    EXPECT_EQ(f.errorText(), "Premature end of file");
    EXPECT_EQ(f.lineNumber(), 6);
}

TEST(TagFileRead, ValueReaders) {
    TagFile f;
    f.openText("event: -12 +7 5 x\nevent: 70000 -1\nsys_info: ab c \nsys_info:x\n");
    ASSERT_EQ(f.readTag(), static_cast<int>(Tag::event));
    int16_t a = 0, b = 0;
    uint8_t flag = 9;
    EXPECT_TRUE(f.readShort(a));
    EXPECT_TRUE(f.readShort(b));
    EXPECT_TRUE(f.readFlag(flag));
    EXPECT_EQ(a, -12);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(flag, 1);
    int16_t untouched = 42;
    EXPECT_FALSE(f.readShort(untouched));
    EXPECT_EQ(untouched, 42);

    ASSERT_EQ(f.readTag(), static_cast<int>(Tag::event));
    EXPECT_TRUE(f.readShort(a));
    EXPECT_EQ(a, static_cast<int16_t>(70000 - 65536)); // low 16 bits, as a 16-bit read keeps
    unsigned u = 0;
    EXPECT_TRUE(f.readUnsigned(u));
    EXPECT_EQ(u, 4294967295u);

    std::string text;
    ASSERT_EQ(f.readTag(), static_cast<int>(Tag::sys_info));
    EXPECT_TRUE(f.readText(text));
    EXPECT_EQ(text, "ab c ");
    ASSERT_EQ(f.readTag(), static_cast<int>(Tag::sys_info));
    EXPECT_FALSE(f.readText(text)); // the value must begin with a space
}

TEST(TagFileRead, NumbersOfEveryLengthAndWhatEndsThem) {
    // Digits are taken eight at a time: each length, what stops a number, and the line's end.
    struct Case {
        const char* value;
        std::vector<int> numbers;
    };
    const Case cases[] = {
        {"7", {7}},
        {"12 345 6789 01234", {12, 345, 6789, 1234}},
        {"123456 1234567 12345678", {123456, 1234567, 12345678}},
        {"123456789 -2147483648", {123456789, static_cast<int>(0x80000000u)}},
        {"9/8:7;6", {9}},
        {"\t-05\t+0 00000000001", {-5, 0, 1}},
        {"1099511627776 99999999999999999999", {0, static_cast<int>(0x4E729FFFu)}},
        {"4x 5", {4}},
        {"- 1", {}},
        {"0 0 0 0 0 0 0 12", {0, 0, 0, 0, 0, 0, 0, 12}},
        {"1 2 3 4 5 6 7 8 9", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"-1 0 10 -25 999 3 -0 7", {-1, 0, 10, -25, 999, 3, 0, 7}},
    };
    for (const Case& c : cases) {
        for (const bool scrambled : {false, true}) {
            TagFile f;
            const std::string line = std::string("event: ") + c.value;
            f.openText((scrambled ? scrambleLine(line) : line) + "\n");
            ASSERT_EQ(f.readTag(), static_cast<int>(Tag::event)) << c.value;
            int numbers[8] = {};
            const int got = f.readInts(numbers, 8);
            EXPECT_EQ(std::vector<int>(numbers, numbers + got), c.numbers)
                << c.value << (scrambled ? " (scrambled)" : "");
        }
    }
}

TEST(TagFileRead, RowOfSingleDigitsWithOneOddNumberAnywhere) {
    // Rows are mostly single digits, read many at a time; a number of another shape at any
    // place in the row (across any block boundary, and in rows longer than one step takes)
    // must read as on its own.
    const std::pair<std::string, int> odd[] = {{"12", 12}, {"-3", -3},   {"+4", 4},     {"\t5", 5},
                                               {"  6", 6}, {"789", 789}, {"1234", 1234}};
    for (const int count : {20, 40}) {
        for (const auto& [text, value] : odd) {
            for (int at = 0; at < count; ++at) {
                std::string line = "idxset_line:";
                std::vector<int> expected;
                for (int k = 0; k < count; ++k) {
                    line += " " + (k == at ? text : std::to_string(k % 10));
                    expected.push_back(k == at ? value : k % 10);
                }
                TagFile f;
                f.openText(scrambleLine(line) + "\n");
                ASSERT_EQ(f.readTag(Tag::idxset_line), static_cast<int>(Tag::idxset_line));
                int numbers[40] = {};
                const int got = f.readInts(numbers, count);
                EXPECT_EQ(std::vector<int>(numbers, numbers + got), expected) << line;
            }
        }
    }
}

TEST(TagFileRead, ShortLinesDecodeAsTheGeneralDecoderDoes) {
    // Short clean lines are decoded in one pass: at every length up to past where that pass
    // gives up, with each line end, and with what makes it give up or stop early (a digit
    // that is no upper-case hex digit, an odd digit count, a pair that decodes to 0), the
    // line reads as the general decoder reads it, and the next line starts where it should.
    const std::string hex = "0123456789ABCDEF";
    const auto zeroPair = [&](size_t at) {
        const auto b = static_cast<unsigned char>(kLineKey[at % kLineKey.size()]);
        return std::string{hex[b >> 4], hex[b & 15]};
    };
    for (size_t length = 0; length <= 70; ++length) {
        std::string plain = "sys_info: ";
        while (plain.size() < length) {
            plain += static_cast<char>('a' + plain.size() % 26);
        }
        plain.resize(length);
        const std::string clean = scrambleLine(plain);
        std::vector<std::string> variants = {clean};
        if (!clean.empty()) {
            variants.push_back(clean.substr(0, clean.size() - 1));
            std::string lower = clean;
            lower[lower.size() / 2] = 'a';
            variants.push_back(lower);
            for (const size_t pair : {length / 2, length - 1}) {
                std::string zero = clean;
                zero.replace(2 * pair, 2, zeroPair(pair));
                variants.push_back(zero);
            }
        }
        for (const std::string& raw : variants) {
            for (const char* end : {"\n", "\r\n"}) {
                TagFile f;
                f.openText(raw + end + "bj_end:\n");
                ASSERT_TRUE(f.readLine());
                EXPECT_EQ(f.line(), unscrambleLine(raw)) << raw << " ends " << (end[0] == '\r');
                EXPECT_EQ(f.readTag(), static_cast<int>(Tag::bj_end)) << raw;
            }
            TagFile last;
            last.openText(raw); // the input's end, no line feed
            if (!raw.empty()) {
                ASSERT_TRUE(last.readLine());
                EXPECT_EQ(last.line(), unscrambleLine(raw)) << raw << " at the end";
            }
        }
    }
}

TEST(TagFileRead, NulByteEndsAScrambledLineWhereverItFalls) {
    // Nothing after a NUL byte counts: before a pair, after a pair's first digit, in any of
    // the positions that a decoder working on blocks of bytes treats differently.
    const std::string full = scrambleLine("sys_info: a note long enough to span several blocks");
    for (size_t cut = 1; cut < full.size(); ++cut) {
        TagFile f;
        f.openText(full.substr(0, cut) + std::string(1, '\0') + full.substr(cut) + "\n");
        ASSERT_TRUE(f.readLine());
        EXPECT_EQ(f.line(), unscrambleLine(full.substr(0, cut))) << "cut at " << cut;
    }
}

TEST(TagFileRead, LongLineIsSplitAt4999Characters) {
    const std::string longLine = "sys_info: " + std::string(6000, 'x');
    TagFile f;
    f.openText(longLine + "\nbj_end:\n");
    ASSERT_TRUE(f.readLine());
    EXPECT_EQ(f.line().size(), 4999u);
    ASSERT_TRUE(f.readLine());
    EXPECT_EQ(f.line().size(), longLine.size() - 4999);
    EXPECT_EQ(f.readTag(), static_cast<int>(Tag::bj_end));
}

TEST(TagFileRead, ByteOrderMarkBeforeTheFirstLineOnly) {
    // An editor may put a byte order mark before a plain file's first line; further down it
    // is part of a line like any other bytes.
    TagFile f;
    f.openText("\xEF\xBB\xBF"
               "corvane_1_0:\n\xEF\xBB\xBF"
               "bj_end:\n");
    EXPECT_EQ(f.readTag(), static_cast<int>(Tag::corvane_1_0));
    EXPECT_EQ(f.readTag(), -1);
    EXPECT_EQ(f.errorText(), "unrecognized tag name: \xEF\xBB\xBF"
                             "bj_end");
}

TEST(TagFileRead, ErrorTextKeepsAtMost300Characters) {
    // A long garbage name: the text is cut to 300 bytes, and before a letter, not inside it.
    std::string name(276, 'x');
    for (int i = 0; i < 1000; ++i) {
        name += "\xC3\xA9";
    }
    TagFile f;
    f.openText(name + ": 1\n");
    EXPECT_EQ(f.readTag(), -1);
    // 23 + 276 bytes; the 300th would be the first half of a two-byte letter.
    EXPECT_EQ(f.errorText(), "unrecognized tag name: " + std::string(276, 'x'));
    f.openText(name.substr(0, 275) + "\xC3\xA9\xC3\xA9: 1\n");
    EXPECT_EQ(f.readTag(), -1);
    EXPECT_EQ(f.errorText(), "unrecognized tag name: " + std::string(275, 'x') + "\xC3\xA9");
}

TEST(TagFileRead, OpenFailureNamesThePath) {
    TagFile f;
    EXPECT_FALSE(f.openForRead("/nonexistent/dir/x.dat"));
    EXPECT_EQ(f.errorText(), "Could not open file '/nonexistent/dir/x.dat'");
}

class TagFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
                ("corvane_tagfile_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string path(const char* name) const { return (m_dir / name).string(); }
    static std::string contents(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::path m_dir;
};

TEST_F(TagFileOnDisk, LinesAcrossReadChunksAndDecodedBatches) {
    // Far more lines and bytes than one read of the file or one batch of decoded lines holds,
    // of many lengths, scrambled and plain: each reads back whole and in its place.
    const std::string file = path("many.dat");
    std::vector<std::string> lines;
    {
        TagFile out;
        ASSERT_TRUE(out.openForWrite(file));
        for (int i = 0; i < 6000; ++i) {
            const std::string text(static_cast<size_t>(i * 7 % 300),
                                   static_cast<char>('a' + i % 26));
            lines.push_back("sys_info: " + text);
            out.writeText(Tag::sys_info, text);
        }
        ASSERT_TRUE(out.close());
    }
    TagFile f;
    ASSERT_TRUE(f.openForRead(file));
    for (size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(f.readTag(Tag::sys_info), static_cast<int>(Tag::sys_info)) << i;
        ASSERT_EQ(f.line(), lines[i]) << i;
        ASSERT_EQ(f.lineNumber(), static_cast<int>(i) + 1);
    }
    EXPECT_EQ(f.readTag(), -1);
    EXPECT_EQ(f.errorText(), "Premature end of file");
}

TEST_F(TagFileOnDisk, LineLongerThanTheWriteBufferReachesTheFileWhole) {
    // A value of megabytes, more than the writer gathers before it writes, between short lines,
    // in both forms: the file holds each line as the line's own scrambled or plain form.
    std::string value(3 * 1024 * 1024 + 5, 'v');
    for (size_t i = 0; i < value.size(); i += 4099) {
        value[i] = static_cast<char>('a' + i % 26);
    }
    for (const LineForm form : {LineForm::Scrambled, LineForm::Plain}) {
        const std::string file = path("long.dat");
        TagFile out;
        ASSERT_TRUE(out.openForWrite(file, form));
        out.writeInt(Tag::delay, 7);
        out.writeText(Tag::sys_info, value);
        out.writeTag(Tag::bj_end);
        ASSERT_TRUE(out.close());
        std::string expected;
        for (const std::string& plain :
             {std::string("delay: 7"), "sys_info: " + value, std::string("bj_end:")}) {
            expected += (form == LineForm::Plain ? plain : scrambleLine(plain)) + "\n";
        }
        EXPECT_TRUE(contents(file) == expected) << static_cast<int>(form);
    }
}

TEST_F(TagFileOnDisk, WriteErrorThatClearsBeforeTheCloseFailsTheClose) {
    // The disk refuses bytes while the lines are written, then takes them again (space freed,
    // a limit lifted) before the close: the file is still short and must not replace the old.
    const std::string file = path("state.dat");
    {
        TagFile old;
        ASSERT_TRUE(old.openForWrite(file));
        old.writeTag(Tag::corvane_1_0);
        ASSERT_TRUE(old.close());
    }
    const std::string before = contents(file);
    TagFile f;
    ASSERT_TRUE(f.openForWrite(file));
    {
        FileWritesFail fail;
        // Several megabytes, more than the writer gathers before it writes.
        for (int i = 0; i < 2000; ++i) {
            f.writeText(Tag::sys_info, std::string(700, 'x'));
        }
    }
    f.writeTag(Tag::bj_end);
    EXPECT_FALSE(f.close());
    EXPECT_FALSE(f.failureReason().empty());
    const std::string after = contents(file);
    EXPECT_TRUE(after == before) << after.size() << " bytes replaced the old file";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir),
                            std::filesystem::directory_iterator()),
              1);
}

} // namespace
