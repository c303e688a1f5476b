#include "storage/tag_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <random>
#include <system_error>
#include <type_traits>

#include <fcntl.h>
#include <sys/stat.h>
#if defined(__SSE2__)
#include <emmintrin.h>
// The decoder's AVX2 loop is picked at run time, where the processor has it.
#if defined(__GNUC__) || defined(__clang__)
#define CORVANE_AVX2_DISPATCH 1
#include <immintrin.h>
#endif
#endif
#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace corvane::storage {

namespace {

constexpr std::array<std::string_view, kTagCount> kTagNames = {
    "strell_v_1_1",
    "strell_v_1_0",
    "corvane_1_0",
    "main_mode",
    "play_table",
    "allow_surrender",
    "double_after_split",
    "events_begin",
    "events_end",
    "event",
    "table_mistake",
    "use_action_table",
    "curr_action_table",
    "action_tables_begin",
    "action_tables_end",
    "action_table_actions_begin",
    "action_table_actions_end",
    "action_table_action",
    "product_version",
    "cards_displayed",
    "num_decks",
    "run_through",
    "test_for",
    "delay",
    "curr_system",
    "systems_begin",
    "systems_end",
    "system_begin",
    "system_end",
    "sys_type",
    "sys_values",
    "sys_irc",
    "sys_insurance",
    "sys_bet_sizes",
    "sys_info_len",
    "sys_info",
    "stop_on_errors",
    "test_frac_counts",
    "display_format",
    "second_idxset",
    "test_bets",
    "curr_idxset",
    "use_idxset",
    "use_system",
    "idxsets_begin",
    "idxsets_end",
    "idxset_begin",
    "idxset_end",
    "idxset_line",
    "bj_end",
};

constexpr size_t kLongestTag = [] {
    size_t longest = 0;
    for (std::string_view name : kTagNames) {
        longest = std::max(longest, name.size());
    }
    return longest;
}();

// Tag look-up: a name is compared as four 64-bit words, padded with zeros. A letter matches in
// either case: the name's word OR the tag's letter mask (0x20 where the tag has a letter) must
// equal the tag's word, which holds only for the letter itself and its upper case.
constexpr size_t kNameWords = 4;
static_assert(kLongestTag <= 8 * kNameWords);
struct NameWords {
    uint64_t word[kNameWords] = {};
};
constexpr NameWords wordsOf(std::string_view name, bool letterMask) {
    NameWords w;
    for (size_t k = 0; k < name.size(); ++k) {
        const char c = name[k];
        const bool letter = c >= 'a' && c <= 'z';
        const auto byte =
            static_cast<uint64_t>(letterMask ? (letter ? 0x20 : 0) : static_cast<unsigned char>(c));
        w.word[k / 8] |= byte << (8 * (k % 8));
    }
    return w;
}
constexpr size_t kTagSlots = 128; // a power of two, well above the number of tags
constexpr size_t slotOf(const NameWords& w, size_t length) {
    uint64_t h = length;
    for (uint64_t x : w.word) {
        // Folded to lower case, so that a name in any case lands where its tag does.
        h = (h ^ (x | 0x2020202020202020ull)) * 0x9E3779B97F4A7C15ull;
    }
    return static_cast<size_t>(h >> 57) & (kTagSlots - 1);
}
struct TagSlot {
    int8_t tag = -1;
    uint8_t length = 0;
    NameWords word;
    NameWords mask;
};
constexpr std::array<TagSlot, kTagSlots> kTagSlotTable = [] {
    std::array<TagSlot, kTagSlots> slots{};
    for (int i = 0; i < kTagCount; ++i) {
        const std::string_view name = kTagNames[static_cast<size_t>(i)];
        const NameWords word = wordsOf(name, false);
        size_t slot = slotOf(word, name.size());
        while (slots[slot].tag >= 0) {
            slot = (slot + 1) & (kTagSlots - 1);
        }
        slots[slot] = {static_cast<int8_t>(i), static_cast<uint8_t>(name.size()), word,
                       wordsOf(name, true)};
    }
    return slots;
}();

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr size_t kMaxLine = TagFile::kLineBufferSize - 1;
constexpr size_t kReadChunk = 64 * 1024;
constexpr size_t kWriteChunk = 1024 * 1024;

// The byte of every pair of hex digits, indexed by the pair's two characters; a character that
// is not an upper-case hex digit counts as 0, as the handheld's reader did.
constexpr int kHexValue(char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 0;
}
constexpr std::array<uint8_t, 65536> kPairValue = [] {
    std::array<uint8_t, 65536> values{};
    for (int hi = 0; hi < 256; ++hi) {
        for (int lo = 0; lo < 256; ++lo) {
            values[static_cast<size_t>(hi << 8 | lo)] = static_cast<uint8_t>(
                kHexValue(static_cast<char>(hi)) << 4 | kHexValue(static_cast<char>(lo)));
        }
    }
    return values;
}();

// LineKey and its first bytes again, so that eight key bytes from any position are at hand.
constexpr size_t kKeyRunLength = kLineKey.size() + 16;
constexpr std::array<uint8_t, kKeyRunLength> kKeyRun = [] {
    std::array<uint8_t, kKeyRunLength> run{};
    for (size_t k = 0; k < run.size(); ++k) {
        run[k] = static_cast<uint8_t>(kLineKey[k % kLineKey.size()]);
    }
    return run;
}();

// The two hex digits of every byte at every key position: scrambling is one look-up per byte.
using HexPair = std::array<char, 2>;
constexpr std::array<std::array<HexPair, 256>, kLineKey.size()> kScrambled = [] {
    std::array<std::array<HexPair, 256>, kLineKey.size()> table{};
    for (size_t k = 0; k < kLineKey.size(); ++k) {
        for (int c = 0; c < 256; ++c) {
            const auto b = static_cast<unsigned char>(c ^ static_cast<unsigned char>(kLineKey[k]));
            table[k][static_cast<size_t>(c)] = {kHexDigits[b >> 4], kHexDigits[b & 0x0F]};
        }
    }
    return table;
}();

#if defined(__SSE2__)
// Scrambles sixteen characters keyed from `key` (a position in LineKey) into 32 digits: XOR with
// the key, split into nibbles, nibbles into digits.
inline void scrambleSixteen(const char* plain, size_t key, char* dest) {
    const __m128i b =
        _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(plain)),
                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeyRun.data() + key)));
    const __m128i low = _mm_set1_epi8(0x0F);
    auto digits = [](__m128i n) {
        // "0"-"9", then "A"-"F": seven characters further on.
        const __m128i letter = _mm_cmpgt_epi8(n, _mm_set1_epi8(9));
        return _mm_add_epi8(_mm_add_epi8(n, _mm_set1_epi8('0')),
                            _mm_and_si128(letter, _mm_set1_epi8('A' - '0' - 10)));
    };
    const __m128i h = digits(_mm_and_si128(_mm_srli_epi16(b, 4), low));
    const __m128i l = digits(_mm_and_si128(b, low));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dest), _mm_unpacklo_epi8(h, l));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + 16), _mm_unpackhi_epi8(h, l));
}
#endif

// Writes the scrambled form of `plain`, whose first character stands at `position` of its line,
// to `dest`; answers the end. Nothing outside the 2 * plain.size() digits is written and nothing
// outside `plain` is read.
char* putScrambled(char* dest, std::string_view plain, size_t position) {
    const size_t n = plain.size();
#if defined(__SSE2__)
    if (n >= 16) {
        size_t key = position % kLineKey.size();
        size_t i = 0;
        for (; i + 16 <= n; i += 16) {
            scrambleSixteen(plain.data() + i, key, dest + 2 * i);
            key += 16;
            if (key >= kLineKey.size()) {
                key -= kLineKey.size();
            }
        }
        // The rest as the last sixteen characters, again over some already done: no copy of
        // the rest into a block of its own.
        if (i < n) {
            const size_t back = n - 16;
            scrambleSixteen(plain.data() + back, (position + back) % kLineKey.size(),
                            dest + 2 * back);
        }
        return dest + 2 * n;
    }
#endif
    size_t key = position % kLineKey.size();
    for (const char c : plain) {
        std::memcpy(dest, kScrambled[key][static_cast<unsigned char>(c)].data(), 2);
        dest += 2;
        if (++key == kLineKey.size()) {
            key = 0;
        }
    }
    return dest;
}

// Appends the scrambled form of `plain`, whose first character stands at `position` of its line.
void appendScrambled(std::string& out, std::string_view plain, size_t position) {
    const size_t at = out.size();
    out.resize(at + 2 * plain.size());
    putScrambled(out.data() + at, plain, position);
}

// The beginning of a line, "tag:" or "tag: ", plain and scrambled, padded so that it is copied
// in one piece of fixed size.
struct LineStart {
    char plain[32];
    char scrambled[64];
    size_t length; // of the plain form
};
static_assert(kLongestTag + 2 <= 32);
constexpr std::array<LineStart, kTagCount> lineStartsOf(bool spaced) {
    std::array<LineStart, kTagCount> starts{};
    for (size_t i = 0; i < kTagCount; ++i) {
        LineStart& s = starts[i];
        const std::string_view name = kTagNames[i];
        size_t k = 0;
        for (; k < name.size(); ++k) {
            s.plain[k] = name[k];
        }
        s.plain[k++] = ':';
        if (spaced) {
            s.plain[k++] = ' ';
        }
        s.length = k;
        for (k = 0; k < s.length; ++k) {
            const auto b = static_cast<unsigned char>(static_cast<unsigned char>(s.plain[k]) ^
                                                      static_cast<unsigned char>(kLineKey[k]));
            s.scrambled[2 * k] = kHexDigits[b >> 4];
            s.scrambled[2 * k + 1] = kHexDigits[b & 0x0F];
        }
    }
    return starts;
}
constexpr std::array<LineStart, kTagCount> kBareLineStarts = lineStartsOf(false);
constexpr std::array<LineStart, kTagCount> kSpacedLineStarts = lineStartsOf(true);

// Every tag's "tag: " padded to 32 bytes, with the mask of the bytes that count.
struct SpacedStart {
    alignas(16) char text[32];
    uint32_t mask;
    size_t length;
};
static_assert(kLongestTag + 2 <= 32);
constexpr std::array<SpacedStart, kTagCount> kSpacedStarts = [] {
    std::array<SpacedStart, kTagCount> starts{};
    for (size_t i = 0; i < kTagCount; ++i) {
        SpacedStart& s = starts[i];
        const std::string_view name = kTagNames[i];
        for (size_t k = 0; k < name.size(); ++k) {
            s.text[k] = name[k];
        }
        s.text[name.size()] = ':';
        s.text[name.size() + 1] = ' ';
        s.length = name.size() + 2;
        s.mask = static_cast<uint32_t>((uint64_t{1} << s.length) - 1);
    }
    return starts;
}();

// Bytes readable behind every line that the decoder is given, so that it may read whole blocks,
// and behind every decoded line, for the decoder's whole stores and the value readers' loads.
constexpr size_t kInputSlack = 128;
constexpr size_t kLineSlack = 80;

// The length of the line at the start of `window`: through its first line feed, or the window.
inline size_t lineLengthIn(const char* start, size_t window) {
#if defined(__SSE2__)
    // Lines are short, so a search in place beats a call per line; the input's slack keeps the
    // last block readable.
    for (size_t k = 0; k < window; k += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(start + k));
        const auto found =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('\n'))));
        if (found != 0) {
            const size_t at = k + static_cast<size_t>(__builtin_ctz(found));
            return at < window ? at + 1 : window;
        }
    }
    return window;
#else
    const void* nl = std::memchr(start, '\n', window);
    return nl ? static_cast<size_t>(static_cast<const char*>(nl) - start) + 1 : window;
#endif
}

#if defined(CORVANE_AVX2_DISPATCH)
// Where the processor has AVX2, the common stretch of a line, 32 hex digits that decode to no
// 0, goes sixteen characters a step; the first block that is anything else is left to the
// general loop. Answers the input taken; `length` and `key` move on with it.
__attribute__((target("avx2"))) size_t
unscrambleWholeBlocks(const unsigned char* s, size_t n, char* out, size_t& length, size_t& key) {
    size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i d = _mm256_sub_epi8(c, _mm256_set1_epi8('0'));
        const __m256i isDigit = _mm256_cmpeq_epi8(_mm256_min_epu8(d, _mm256_set1_epi8(9)), d);
        const __m256i a = _mm256_sub_epi8(c, _mm256_set1_epi8('A'));
        const __m256i isLetter = _mm256_cmpeq_epi8(_mm256_min_epu8(a, _mm256_set1_epi8(5)), a);
        const __m256i v =
            _mm256_or_si256(_mm256_and_si256(d, isDigit),
                            _mm256_and_si256(_mm256_add_epi8(a, _mm256_set1_epi8(10)), isLetter));
        // First digit times 16 plus the second, in each 16-bit lane; packed, then the two
        // halves' eight bytes side by side.
        const __m256i pairs = _mm256_maddubs_epi16(v, _mm256_set1_epi16(0x0110));
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(pairs, pairs), 0x08);
        const __m128i keyed =
            _mm_xor_si128(_mm256_castsi256_si128(packed),
                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeyRun.data() + key)));
        const bool allHex = _mm256_movemask_epi8(_mm256_or_si256(isDigit, isLetter)) == -1;
        if (!allHex || _mm_movemask_epi8(_mm_cmpeq_epi8(keyed, _mm_setzero_si128())) != 0) {
            break;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + length), keyed);
        length += 16;
        key += 16;
        if (key >= kLineKey.size()) {
            key -= kLineKey.size();
        }
    }
    return i;
}

// The masks of a 32-byte block: its line feeds and its upper-case hex digits.
struct BlockMasks {
    uint32_t feeds;
    uint32_t hex;
};
__attribute__((target("avx2"), always_inline)) inline BlockMasks masksOf(__m256i b) {
    const __m256i d = _mm256_sub_epi8(b, _mm256_set1_epi8('0'));
    const __m256i a = _mm256_sub_epi8(b, _mm256_set1_epi8('A'));
    const __m256i isHex =
        _mm256_or_si256(_mm256_cmpeq_epi8(_mm256_min_epu8(d, _mm256_set1_epi8(9)), d),
                        _mm256_cmpeq_epi8(_mm256_min_epu8(a, _mm256_set1_epi8(5)), a));
    return {
        static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(b, _mm256_set1_epi8('\n')))),
        static_cast<uint32_t>(_mm256_movemask_epi8(isHex))};
}

// Decodes a block of 32 hex digits keyed from `key` into sixteen characters at `out`; answers
// the mask of those that decode to 0.
__attribute__((target("avx2"), always_inline)) inline uint64_t decodeBlock(__m256i b, size_t key,
                                                                           char* out) {
    const __m256i d = _mm256_sub_epi8(b, _mm256_set1_epi8('0'));
    const __m256i isDigit = _mm256_cmpeq_epi8(_mm256_min_epu8(d, _mm256_set1_epi8(9)), d);
    const __m256i a = _mm256_sub_epi8(b, _mm256_set1_epi8('A'));
    const __m256i v =
        _mm256_or_si256(_mm256_and_si256(d, isDigit),
                        _mm256_andnot_si256(isDigit, _mm256_add_epi8(a, _mm256_set1_epi8(10))));
    // First digit times 16 plus the second, in each 16-bit lane; packed, then the two halves'
    // eight bytes side by side.
    const __m256i pairs = _mm256_maddubs_epi16(v, _mm256_set1_epi16(0x0110));
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(pairs, pairs), 0x08);
    const __m128i keyed =
        _mm_xor_si128(_mm256_castsi256_si128(packed),
                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeyRun.data() + key)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), keyed);
    return static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(keyed, _mm_setzero_si128())));
}

// Most lines are short and clean: under 128 bytes before their line feed, nothing but pairs of
// hex digits (a carriage return may stand before the line feed). Such a line is decoded in one
// go, from two blocks or four whatever its length within them, with no branch on where in them
// it ends; answers false, having decided nothing, for any other line.
__attribute__((target("avx2"))) bool unscrambleShortLine(const unsigned char* s, size_t window,
                                                         char* out, size_t& length,
                                                         size_t& rawLength) {
    const __m256i c0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
    const __m256i c1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 32));
    const BlockMasks m0 = masksOf(c0);
    const BlockMasks m1 = masksOf(c1);
    const uint64_t feedsLow = m0.feeds | static_cast<uint64_t>(m1.feeds) << 32;
    const uint64_t hexLow = m0.hex | static_cast<uint64_t>(m1.hex) << 32;
    if (feedsLow != 0) {
        // Under 64 bytes: two blocks do.
        const auto end = static_cast<size_t>(__builtin_ctzll(feedsLow));
        if (end >= window) {
            return false;
        }
        size_t digits = end;
        if (digits > 0 && s[digits - 1] == '\r') {
            --digits;
        }
        const uint64_t low = (uint64_t{1} << digits) - 1;
        if (digits % 2 != 0 || (~hexLow & low) != 0) {
            return false;
        }
        uint64_t zeros = decodeBlock(c0, 0, out);
        zeros |= decodeBlock(c1, 16, out + 16) << 16;
        zeros |= uint64_t{1} << (digits / 2);
        length = static_cast<size_t>(__builtin_ctzll(zeros));
        rawLength = end + 1;
        return true;
    }
    const __m256i c2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 64));
    const __m256i c3 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 96));
    const BlockMasks m2 = masksOf(c2);
    const BlockMasks m3 = masksOf(c3);
    const uint64_t feedsHigh = m2.feeds | static_cast<uint64_t>(m3.feeds) << 32;
    if (feedsHigh == 0) {
        return false;
    }
    const size_t end = 64 + static_cast<size_t>(__builtin_ctzll(feedsHigh)); // the line feed
    if (end >= window) {
        return false;
    }
    size_t digits = end;
    if (s[digits - 1] == '\r') {
        --digits;
    }
    // Whole pairs of hex digits before `digits`. An odd count goes first: a carriage return
    // just before a line feed at 64 leaves 63, from which no mask of the upper blocks is made.
    if (digits % 2 != 0) {
        return false;
    }
    const uint64_t hexHigh = m2.hex | static_cast<uint64_t>(m3.hex) << 32;
    const uint64_t high = digits == 64 ? 0 : (uint64_t{1} << (digits - 64)) - 1;
    if (hexLow != ~uint64_t{0} || (~hexHigh & high) != 0) {
        return false;
    }
    uint64_t zeros = decodeBlock(c0, 0, out);
    zeros |= decodeBlock(c1, 16, out + 16) << 16;
    zeros |= decodeBlock(c2, 32, out + 32) << 32;
    zeros |= decodeBlock(c3, 48 % kLineKey.size(), out + 48) << 48;
    // The line ends at its first pair that decodes to 0.
    zeros |= uint64_t{1} << (digits / 2);
    length = static_cast<size_t>(__builtin_ctzll(zeros));
    rawLength = end + 1;
    return true;
}

const bool kHaveAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif

// Decodes one scrambled line into `out` (room for n / 2 + 16 characters); answers the number
// of characters. The line ends at a carriage return or line feed where a pair would begin, at a
// decoded 0 and, for a line read from a file, at a NUL byte (nothing after one counts); a
// missing second digit counts as 0. The input must be followed by kInputSlack readable bytes.
// `firstKey` is the position in LineKey of the first pair (the rest of a line whose beginning
// was decoded already starts further on).
//
// Without `rawLength` the input is the n bytes given. With it, n is a window of the input: the
// line takes it up to its first line feed (a pair whose second digit is that line feed counts
// as one lacking it), and `rawLength` gets how many bytes the line took, through the line feed.
template <bool kNulEnds>
size_t unscrambleInto(const char* text, size_t n, char* out, size_t firstKey = 0,
                      size_t* rawLength = nullptr) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    size_t length = 0;
    size_t key = firstKey % kLineKey.size(); // position in LineKey
    bool endKnown = rawLength == nullptr;
#if defined(__SSE2__)
    size_t i = 0;
#if defined(CORVANE_AVX2_DISPATCH)
    if (kHaveAvx2) {
        i = unscrambleWholeBlocks(s, n, out, length, key);
    }
#endif
    // Eight pairs at a time; bytes past the line are read but never count.
    for (; i < n; i += 16) {
        size_t remaining = n - i;
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        // Digit values: "0"-"9" and "A"-"F", anything else 0.
        const __m128i d = _mm_sub_epi8(c, _mm_set1_epi8('0'));
        const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(d, _mm_set1_epi8(9)), d);
        const __m128i a = _mm_sub_epi8(c, _mm_set1_epi8('A'));
        const __m128i isLetter = _mm_cmpeq_epi8(_mm_min_epu8(a, _mm_set1_epi8(5)), a);
        const __m128i v = _mm_or_si128(_mm_and_si128(d, isDigit),
                                       _mm_and_si128(_mm_add_epi8(a, _mm_set1_epi8(10)), isLetter));
        // Each 16-bit lane holds a pair: its first digit in the low byte, its second in the high.
        const __m128i bytes = _mm_or_si128(
            _mm_and_si128(_mm_slli_epi16(v, 4), _mm_set1_epi16(0x00F0)), _mm_srli_epi16(v, 8));
        const __m128i keyed =
            _mm_xor_si128(_mm_packus_epi16(bytes, bytes),
                          _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kKeyRun.data() + key)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + length), keyed);
        unsigned zeros =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(keyed, _mm_setzero_si128()))) &
            0xFF;
        // Mostly sixteen hex digits inside the line that decode to no 0: nothing can stop there,
        // and no line feed is among them.
        if (remaining >= 16 && zeros == 0 &&
            _mm_movemask_epi8(_mm_or_si128(isDigit, isLetter)) == 0xFFFF) {
            length += 8;
            key += 8;
            if (key >= kLineKey.size()) {
                key -= kLineKey.size();
            }
            continue;
        }
        const __m128i lf = _mm_cmpeq_epi8(c, _mm_set1_epi8('\n'));
        unsigned inLine = remaining >= 16 ? 0xFFFFu : (1u << remaining) - 1;
        if (!endKnown) {
            if (const unsigned feeds = static_cast<unsigned>(_mm_movemask_epi8(lf)) & inLine;
                feeds != 0) {
                // The line ends here: the window shrinks to it.
                n = i + static_cast<size_t>(__builtin_ctz(feeds)) + 1;
                *rawLength = n;
                endKnown = true;
                remaining = n - i;
                inLine = remaining >= 16 ? 0xFFFFu : (1u << remaining) - 1;
            }
        }
        const __m128i nul = kNulEnds ? _mm_cmpeq_epi8(c, _mm_setzero_si128()) : _mm_setzero_si128();
        const __m128i stops =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(c, _mm_set1_epi8('\r')), lf), nul);
        const unsigned stopBefore =
            static_cast<unsigned>(_mm_movemask_epi8(stops)) & 0x5555 & inLine;
        const unsigned nulSecond = static_cast<unsigned>(_mm_movemask_epi8(nul)) & 0xAAAA & inLine;

        // The pairs that begin inside the line, cut at the first stop.
        size_t count = std::min<size_t>(8, (remaining + 1) / 2);
        if (stopBefore != 0) {
            count = std::min<size_t>(count, static_cast<size_t>(__builtin_ctz(stopBefore)) / 2);
        }
        if (nulSecond != 0) {
            count = std::min<size_t>(count, static_cast<size_t>(__builtin_ctz(nulSecond)) / 2 + 1);
        }
        if (remaining < 16 && remaining % 2 != 0 && remaining / 2 < count) {
            // The last pair lacks its second digit, which counts as 0.
            const size_t k = remaining / 2;
            out[length + k] = static_cast<char>(kPairValue[static_cast<size_t>(s[i + 2 * k]) << 8] ^
                                                kKeyRun[key + k]);
            zeros = (zeros & ~(1u << k)) | (out[length + k] == '\0' ? 1u << k : 0u);
        }
        zeros &= (1u << count) - 1;
        if (zeros != 0) {
            count = static_cast<size_t>(__builtin_ctz(zeros));
        }
        length += count;
        if (count < 8 || nulSecond != 0) {
            // A NUL as the eighth pair's second digit ends the line after that pair. The rest
            // of the line up to its line feed is taken unread.
            if (!endKnown) {
                *rawLength = i + lineLengthIn(text + i, n - i);
            }
            return length;
        }
        key += 8;
        if (key >= kLineKey.size()) {
            key -= kLineKey.size();
        }
    }
    if (!endKnown) {
        *rawLength = n;
    }
#else
    if (!endKnown) {
        n = lineLengthIn(text, n);
        *rawLength = n;
    }
    for (size_t i = 0; i < n; i += 2) {
        const unsigned char hi = s[i];
        if (hi == '\r' || hi == '\n' || (kNulEnds && hi == '\0')) {
            break;
        }
        const unsigned char lo = i + 1 < n ? s[i + 1] : 0;
        const char c =
            static_cast<char>(kPairValue[static_cast<size_t>(hi) << 8 | lo] ^ kKeyRun[key]);
        if (c == '\0') {
            break;
        }
        out[length++] = c;
        if (kNulEnds && lo == 0) {
            break; // nothing after a NUL byte counts
        }
        if (++key == kLineKey.size()) {
            key = 0;
        }
    }
#endif
    return length;
}

// Parses an optionally signed decimal number after blanks (as the C library's conversion
// skips them), from `text`, which a NUL and a few readable bytes follow. Digits beyond 2^40 no
// longer add to the value, so that a long run of digits cannot overflow; the caller keeps the
// low bits.
constexpr std::array<bool, 256> kBlank = [] {
    std::array<bool, 256> blank{};
    for (char c : {' ', '\t', '\n', '\v', '\f', '\r'}) {
        blank[static_cast<unsigned char>(c)] = true;
    }
    return blank;
}();

inline bool parseNumber(const char* text, size_t& pos, int64_t& value) {
    const char* p = text + pos;
    // The NUL behind the line stops every loop here without a length check.
    while (kBlank[static_cast<unsigned char>(*p)]) {
        ++p;
    }
    const bool negative = *p == '-';
    if (negative || *p == '+') {
        ++p;
    }
    const unsigned d0 = static_cast<unsigned char>(p[0]) - unsigned{'0'};
    if (d0 >= 10) {
        return false;
    }
    // Counts are short: up to three digits without a loop (p[2] is readable even when p[1]
    // is the NUL).
    const unsigned d1 = static_cast<unsigned char>(p[1]) - unsigned{'0'};
    const unsigned d2 = static_cast<unsigned char>(p[2]) - unsigned{'0'};
    uint64_t v = d0;
    if (d1 < 10) {
        v = v * 10 + d1;
        if (d2 < 10) {
            v = v * 10 + d2;
            p += 3;
            constexpr uint64_t kCap = uint64_t{1} << 40;
            for (unsigned d; (d = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10; ++p) {
                if (v < kCap) {
                    v = v * 10 + d;
                }
            }
        } else {
            p += 2;
        }
    } else {
        p += 1;
    }
    const auto signedValue = static_cast<int64_t>(v);
    value = negative ? -signedValue : signedValue;
    pos = static_cast<size_t>(p - text);
    return true;
}

std::string systemErrorText(int error) {
    return std::generic_category().message(error);
}

bool flushToDisk(std::FILE* f) {
    if (std::fflush(f) != 0) {
        return false;
    }
#if defined(_WIN32)
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

// Makes a rename into `folder` survive a power cut: the folder's entry is on the disk once this
// returns. Where folders cannot be synced this does nothing; the new file itself is on the disk.
void syncFolderEntry(const std::filesystem::path& folder) {
#if !defined(_WIN32)
    const std::string name = folder.empty() ? std::string(".") : folder.string();
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    (void)folder;
#endif
}

// False for an existing file that may not be replaced: one the user protected (writing it in
// place would be refused), or anything that is not a regular file (a FIFO, a device, a folder).
bool mayReplace(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        return true;
    }
    if (!std::filesystem::is_regular_file(status)) {
        return false;
    }
#if defined(_WIN32)
    return _access(path.c_str(), 2) == 0;
#else
    return access(path.c_str(), W_OK) == 0;
#endif
}

// The error text keeps at most 300 characters, cut before a UTF-8 character's lead byte.
std::string cutErrorText(std::string text) {
    constexpr size_t kMaxError = 300;
    if (text.size() > kMaxError) {
        size_t length = kMaxError;
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
            --length;
        }
        text.resize(length);
    }
    return text;
}

// Temporary files are the final name, ".tmp" and twelve lower-case hex digits.
constexpr std::string_view kTempMark = ".tmp";
constexpr size_t kTempDigits = 12;

std::string tempNameBeside(const std::string& path) {
    static std::mt19937_64 gen{std::random_device{}()};
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".tmp%012llx",
                  static_cast<unsigned long long>(gen() & 0xFFFFFFFFFFFFull));
    return path + suffix;
}

bool isTempNameOf(std::string_view candidate, std::string_view finalName) {
    if (candidate.size() != finalName.size() + kTempMark.size() + kTempDigits ||
        candidate.substr(0, finalName.size()) != finalName ||
        candidate.substr(finalName.size(), kTempMark.size()) != kTempMark) {
        return false;
    }
    const std::string_view digits = candidate.substr(finalName.size() + kTempMark.size());
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

const char* tagName(Tag tag) {
    const int i = static_cast<int>(tag);
    return (i >= 0 && i < kTagCount) ? kTagNames[static_cast<size_t>(i)].data() : "";
}

int findTag(std::string_view name) {
    if (name.size() > kLongestTag || name.empty()) {
        return -1;
    }
    NameWords w;
    std::memcpy(w.word, name.data(), name.size());
    for (size_t slot = slotOf(w, name.size());; slot = (slot + 1) & (kTagSlots - 1)) {
        const TagSlot& candidate = kTagSlotTable[slot];
        if (candidate.tag < 0) {
            return -1;
        }
        bool same = candidate.length == name.size();
        for (size_t k = 0; k < kNameWords && same; ++k) {
            same = (w.word[k] | candidate.mask.word[k]) == candidate.word.word[k];
        }
        if (same) {
            return candidate.tag;
        }
    }
}

std::string scrambleLine(std::string_view plain) {
    std::string out;
    appendScrambled(out, plain, 0);
    return out;
}

std::string unscrambleLine(std::string_view scrambled) {
    std::string padded(scrambled.size() + kInputSlack, '\0');
    padded.replace(0, scrambled.size(), scrambled);
    std::string out(scrambled.size() / 2 + 16, '\0');
    out.resize(unscrambleInto<false>(padded.data(), scrambled.size(), out.data()));
    return out;
}

bool isScrambledLine(std::string_view line) {
    if (line.empty()) {
        return false;
    }
    const char c = line.front();
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

std::FILE* openRegularFile(const std::string& path, std::string* reason) {
    auto refuse = [&](std::string why) -> std::FILE* {
        if (reason) {
            *reason = std::move(why);
        }
        return nullptr;
    };
#if defined(_WIN32)
    struct _stat64 st {};
    if (_stat64(path.c_str(), &st) != 0) {
        return refuse(systemErrorText(errno));
    }
    if ((st.st_mode & _S_IFMT) != _S_IFREG) {
        return refuse("not a regular file");
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        return refuse(systemErrorText(errno));
    }
    return f;
#else
    // Without O_NONBLOCK the open of a FIFO would wait for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return refuse(systemErrorText(errno));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse("not a regular file");
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        const int error = errno;
        ::close(fd);
        return refuse(systemErrorText(error));
    }
    return f;
#endif
}

std::optional<std::string> writeTargetOf(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path target(path);
    // The same bound on links in a row as the system's own path look-up.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec)) || ec) {
            return target.string();
        }
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) {
            return std::nullopt;
        }
        // Not normalised: ".." after a linked folder must be resolved by the system.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return std::nullopt;
}

int removeStaleTemporaries(const std::string& path, std::filesystem::file_time_type before) {
    namespace fs = std::filesystem;
    const std::optional<std::string> target = writeTargetOf(path);
    if (!target) {
        return 0;
    }
    const fs::path final(*target);
    const std::string finalName = final.filename().string();
    const fs::path folder = final.has_parent_path() ? final.parent_path() : fs::path(".");
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::error_code entryError;
        if (!isTempNameOf(entry.path().filename().string(), finalName) ||
            !entry.is_regular_file(entryError) || entry.is_symlink(entryError)) {
            continue;
        }
        const auto changed = entry.last_write_time(entryError);
        if (!entryError && changed < before && fs::remove(entry.path(), entryError)) {
            ++removed;
        }
    }
    return removed;
}

// The line buffer has a few bytes behind its 5000 so that the value readers may look ahead.
// The decoded lines have room for a whole batch and one line more, and a few bytes behind the
// last so that the value readers may look ahead.
TagFile::TagFile() : m_plain(std::make_unique<char[]>(kPlainBatch + kLineBufferSize + kLineSlack)) {
    static_assert(sizeof m_noLine >= kLineSlack);
    m_ahead.reserve(kMaxAhead);
}

TagFile::~TagFile() {
    if (m_writing) {
        abandon();
    }
    close();
}

bool TagFile::openForWrite(const std::string& path, LineForm form) {
    close();
    m_error.clear();
    m_failureReason.clear();
    const std::optional<std::string> target = writeTargetOf(path);
    if (!target) {
        m_failureReason = "too many levels of symbolic links";
        return false;
    }
    if (!mayReplace(*target)) {
        m_failureReason = "the file may not be replaced";
        return false;
    }
    // A fresh name beside the target, created exclusively so that no other file is clobbered.
    int error = 0;
    for (int attempt = 0; attempt < 8 && !m_out; ++attempt) {
        m_tempPath = tempNameBeside(*target);
        m_out = std::fopen(m_tempPath.c_str(), "wbx");
        error = errno;
        if (!m_out && error != EEXIST) {
            break;
        }
    }
    if (!m_out) {
        m_tempPath.clear();
        m_failureReason = systemErrorText(error);
        return false;
    }
    // Lines gather in the output buffer and leave in large pieces: a stream buffer would only
    // copy them once more on their way.
    std::setvbuf(m_out, nullptr, _IONBF, 0);
    m_finalPath = *target;
    m_form = form;
    m_writing = true;
    m_writeError = 0;
    m_outUsed = 0;
    m_outWritten = 0;
    if (m_outCapacity < kWriteChunk + kLineBufferSize * 2) {
        growOutput(kWriteChunk + kLineBufferSize * 2);
    }
    return true;
}

void TagFile::openForWriteText(LineForm form) {
    close();
    m_error.clear();
    m_failureReason.clear();
    m_outUsed = 0;
    m_form = form;
    m_writing = true;
    m_writeError = 0;
}

void TagFile::noteWriteError(int error) {
    // The first failure decides: bytes lost then are lost even if later writes succeed.
    if (m_writeError == 0) {
        m_writeError = error != 0 ? error : EIO;
        m_failureReason = systemErrorText(m_writeError);
    }
}

void TagFile::flushOutput() {
    if (!m_out || m_outUsed == 0) {
        return;
    }
#if defined(__linux__)
    // The piece's blocks reserved in one step: the file system then need not reserve them page
    // by page as the bytes arrive. Only a hint: the size still follows the bytes written, and a
    // file system that cannot do it leaves the write as it was.
    ::fallocate(fileno(m_out), FALLOC_FL_KEEP_SIZE, static_cast<off_t>(m_outWritten),
                static_cast<off_t>(m_outUsed));
#endif
    errno = 0;
    const size_t written = std::fwrite(m_outBuffer.get(), 1, m_outUsed, m_out);
    if (written != m_outUsed || std::ferror(m_out)) {
        noteWriteError(errno);
    }
    m_outWritten += written;
    m_outUsed = 0;
}

void TagFile::growOutput(size_t capacity) {
    // Not zero-filled: every byte is written before it counts.
    std::unique_ptr<char[]> grown(new char[capacity + kOutputSlack]);
    if (m_outUsed > 0) {
        std::memcpy(grown.get(), m_outBuffer.get(), m_outUsed);
    }
    m_outBuffer = std::move(grown);
    m_outCapacity = capacity;
}

void TagFile::makeRoom(size_t bytes) {
    if (m_out) {
        flushOutput();
    }
    if (m_outCapacity - m_outUsed < bytes) {
        growOutput(std::max({2 * m_outCapacity, m_outUsed + bytes, size_t{64 * 1024}}));
    }
}

namespace {
bool hasLineBreak(std::string_view text) {
    // An empty view may have no data at all, which memchr may not be given.
    return !text.empty() && (std::memchr(text.data(), '\n', text.size()) != nullptr ||
                             std::memchr(text.data(), '\r', text.size()) != nullptr);
}
} // namespace

void TagFile::putLine(Tag tag, bool withValue, std::string_view value) {
    if (!m_writing) {
        return;
    }
    const auto i = static_cast<size_t>(tag);
    if (i >= static_cast<size_t>(kTagCount)) {
        return;
    }
    const LineStart& start = withValue ? kSpacedLineStarts[i] : kBareLineStarts[i];
    const size_t longest = 2 * (start.length + value.size()) + 1;
    if (m_outCapacity - m_outUsed < longest) {
        makeRoom(longest);
    }
    char* const begin = m_outBuffer.get() + m_outUsed;
    char* dest = begin;
    // The starts are copied whole, padding and all, into the buffer's slack; the rest of the
    // line then overwrites the padding.
    static_assert(sizeof start.scrambled <= kOutputSlack);
    // A plain line holding a line break would come back as two lines; scrambled it stays one.
    if (m_form == LineForm::Plain && !hasLineBreak(value)) {
        std::memcpy(dest, start.plain, sizeof start.plain);
        dest += start.length;
        if (!value.empty()) {
            std::memcpy(dest, value.data(), value.size());
        }
        dest += value.size();
    } else {
        std::memcpy(dest, start.scrambled, sizeof start.scrambled);
        dest = putScrambled(dest + 2 * start.length, value, start.length);
    }
    *dest++ = '\n';
    m_outUsed += static_cast<size_t>(dest - begin);
    if (m_out && m_outUsed >= kWriteChunk) {
        flushOutput();
    }
}

void TagFile::writeTag(Tag tag) {
    putLine(tag, false, {});
}

void TagFile::writeValue(Tag tag, std::string_view text) {
    putLine(tag, true, text);
}

void TagFile::writeInt(Tag tag, int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    writeValue(tag, std::string_view(digits, static_cast<size_t>(end - digits)));
}

void TagFile::writeShort(Tag tag, int16_t value) {
    writeInt(tag, value);
}

void TagFile::writeUnsigned(Tag tag, unsigned value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    writeValue(tag, std::string_view(digits, static_cast<size_t>(end - digits)));
}

std::string TagFile::takeText() {
    std::string text(m_outBuffer.get() ? m_outBuffer.get() : "", m_outUsed);
    m_outUsed = 0;
    return text;
}

bool TagFile::openForRead(const std::string& path) {
    close();
    m_error.clear();
    m_failureReason.clear();
    m_in = openRegularFile(path, &m_failureReason);
    if (!m_in) {
        m_error = cutErrorText("Could not open file '" + path + "'");
        return false;
    }
    m_input.assign(kReadChunk + kLineBufferSize + kInputSlack, '\0');
    m_inputPos = 0;
    m_inputEnd = 0;
    m_reading = true;
    m_fileEnded = false;
    startLines();
    return true;
}

void TagFile::openText(std::string_view text) {
    close();
    m_error.clear();
    m_input.assign(text.size() + kInputSlack, '\0');
    m_input.replace(0, text.size(), text);
    m_inputPos = 0;
    m_inputEnd = text.size();
    m_reading = true;
    m_fileEnded = true;
    startLines();
}

bool TagFile::close() {
    bool ok = true;
    if (m_in) {
        std::fclose(m_in);
        m_in = nullptr;
    }
    if (m_reading) {
        m_reading = false;
        m_input.clear();
        m_inputPos = m_inputEnd = 0;
    }
    if (m_writing) {
        m_writing = false;
        if (m_out) {
            flushOutput();
            if (m_writeError == 0 && (std::ferror(m_out) || !flushToDisk(m_out))) {
                noteWriteError(errno);
            }
            if (std::fclose(m_out) != 0) {
                noteWriteError(errno);
            }
            m_out = nullptr;
            ok = m_writeError == 0;
            std::error_code ec;
            if (ok) {
                // The new file takes over the old one's permissions, then its name.
                const auto status = std::filesystem::status(m_finalPath, ec);
                if (!ec && std::filesystem::exists(status)) {
                    std::filesystem::permissions(m_tempPath, status.permissions(), ec);
                }
                ec.clear();
                std::filesystem::rename(m_tempPath, m_finalPath, ec);
                if (ec) {
                    ok = false;
                    m_failureReason = ec.message();
                } else {
                    syncFolderEntry(std::filesystem::path(m_finalPath).parent_path());
                }
            }
            if (!ok) {
                std::filesystem::remove(m_tempPath, ec);
            }
            m_tempPath.clear();
            m_outUsed = 0;
        } else {
            ok = m_writeError == 0;
        }
    }
    return ok;
}

void TagFile::abandon() {
    if (m_out) {
        std::fclose(m_out);
        m_out = nullptr;
        std::error_code ec;
        std::filesystem::remove(m_tempPath, ec);
        m_tempPath.clear();
        m_outUsed = 0;
    }
    m_writing = false;
}

void TagFile::startLines() {
    m_ahead.clear();
    m_aheadNext = 0;
    m_plainUsed = 0;
    m_linesDecoded = 0;
    m_lineNumber = 0;
    m_line = m_noLine;
    m_lineLength = 0;
    m_pos = 0;
}

bool TagFile::isOpen() const {
    return m_reading || m_writing;
}

// Moves what is left of the input to the front and reads more behind it.
bool TagFile::refill() {
    if (!m_in || m_fileEnded) {
        return false;
    }
    if (m_inputPos > 0) {
        std::memmove(m_input.data(), m_input.data() + m_inputPos, m_inputEnd - m_inputPos);
        m_inputEnd -= m_inputPos;
        m_inputPos = 0;
    }
    bool got = false;
    const size_t room = m_input.size() - kInputSlack;
    while (m_inputEnd < room) {
        const size_t n = std::fread(m_input.data() + m_inputEnd, 1, room - m_inputEnd, m_in);
        if (n == 0) {
            m_fileEnded = true;
            break;
        }
        m_inputEnd += n;
        got = true;
    }
    return got;
}

// Lines are decoded a batch ahead of their reading: the decoder runs in a loop of its own over
// the input, one call per line, and the readers take lines that are ready. Each line takes the
// input up to its first line feed, at most 4999 bytes, like a fixed line buffer would; a longer
// line goes on as the next one.
bool TagFile::decodeAhead() {
    m_ahead.clear();
    m_aheadNext = 0;
    m_plainUsed = 0;
    while (m_plainUsed < kPlainBatch && m_ahead.size() < kMaxAhead) {
        if (m_inputEnd - m_inputPos < kMaxLine) {
            refill();
        }
        const size_t avail = m_inputEnd - m_inputPos;
        if (avail == 0) {
            break;
        }
        const std::string_view window(m_input.data() + m_inputPos, std::min(avail, kMaxLine));
        ++m_linesDecoded;
        char* out = m_plain.get() + m_plainUsed;
        size_t length = 0;
        size_t rawLength = 0;
#if defined(CORVANE_AVX2_DISPATCH)
        // The common line straight to the one-pass decoder; the first line may carry a byte
        // order mark, so it takes the general way.
        if (!(kHaveAvx2 && m_linesDecoded > 1 && isScrambledLine(window) &&
              unscrambleShortLine(reinterpret_cast<const unsigned char*>(window.data()),
                                  window.size(), out, length, rawLength)))
#endif
        {
            rawLength = decodeLine(window, out, length);
        }
        m_inputPos += rawLength;
        out[length] = '\0'; // the value readers stop at it
        m_ahead.push_back({static_cast<uint32_t>(m_plainUsed), static_cast<uint32_t>(length)});
        m_plainUsed += length + 1;
    }
    return !m_ahead.empty();
}

// The next decoded line, decoding a batch when none is left; kept in line in the readers.
[[gnu::always_inline]] inline bool TagFile::nextLine() {
    m_pos = 0;
    if (m_aheadNext == m_ahead.size() && !decodeAhead()) [[unlikely]] {
        m_line = m_noLine;
        m_lineLength = 0;
        m_error = "Premature end of file";
        return false;
    }
    const AheadLine& next = m_ahead[m_aheadNext++];
    m_line = m_plain.get() + next.offset;
    m_lineLength = next.length;
    ++m_lineNumber;
    return true;
}

bool TagFile::readLine() {
    return nextLine();
}

size_t TagFile::decodeLine(std::string_view window, char* out, size_t& length) {
    // A byte order mark that an editor put before the first line is no part of the header.
    size_t skipped = 0;
    if (m_linesDecoded == 1 && window.substr(0, 3) == "\xEF\xBB\xBF") {
        window.remove_prefix(3);
        skipped = 3;
    }
    // Lines are C text: nothing after a NUL byte counts (the decoder sees to that itself). A
    // scrambled line's end is found by its decoder, on the way.
    if (isScrambledLine(window)) {
        size_t rawLength = 0;
#if defined(CORVANE_AVX2_DISPATCH)
        if (kHaveAvx2 && unscrambleShortLine(reinterpret_cast<const unsigned char*>(window.data()),
                                             window.size(), out, length, rawLength)) {
            return skipped + rawLength;
        }
#endif
        length = unscrambleInto<true>(window.data(), window.size(), out, 0, &rawLength);
        return skipped + rawLength;
    }
    const size_t rawLength = lineLengthIn(window.data(), window.size());
    std::string_view raw = window.substr(0, rawLength);
    if (const void* nul = std::memchr(raw.data(), '\0', raw.size())) {
        raw = raw.substr(0, static_cast<size_t>(static_cast<const char*>(nul) - raw.data()));
    }
    while (!raw.empty() && (raw.back() == '\n' || raw.back() == '\r')) {
        raw.remove_suffix(1);
    }
    std::memcpy(out, raw.data(), raw.size());
    length = raw.size();
    return skipped + rawLength;
}

int TagFile::readTag() {
    if (!nextLine()) {
        return -1;
    }
    return tagOfLine();
}

int TagFile::readTag(Tag expected) {
    const auto i = static_cast<size_t>(expected);
    if (!nextLine()) {
        return -1;
    }
    // Most lines of a block carry the tag the block expects: such a beginning is known without
    // looking the name up. The decoded lines have room behind them for the compare's loads.
    if (i < static_cast<size_t>(kTagCount)) {
        const SpacedStart& start = kSpacedStarts[i];
        if (m_lineLength >= start.length) {
#if defined(__SSE2__)
            const __m128i* at = reinterpret_cast<const __m128i*>(m_line);
            const __m128i* want = reinterpret_cast<const __m128i*>(start.text);
            const auto same = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(at), _mm_load_si128(want))) |
                _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(at + 1), _mm_load_si128(want + 1)))
                    << 16);
            const bool matches = (same | ~start.mask) == 0xFFFFFFFFu;
#else
            const bool matches = std::memcmp(m_line, start.text, start.length) == 0;
#endif
            if (matches) {
                m_pos = start.length - 1; // behind the colon
                return static_cast<int>(i);
            }
        }
    }
    return tagOfLine();
}

int TagFile::tagOfLine() {
    const std::string_view text = line();
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return -1;
    }
    const std::string_view name = text.substr(0, colon);
    const int tag = findTag(name);
    if (tag < 0) {
        m_error = cutErrorText("unrecognized tag name: " + std::string(name));
        return -1;
    }
    m_pos = colon + 1;
    return tag;
}

bool TagFile::readShort(int16_t& value) {
    int64_t v = 0;
    if (!parseNumber(m_line, m_pos, v)) {
        return false;
    }
    value = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint64_t>(v)));
    return true;
}

bool TagFile::readInt(int& value) {
    int64_t v = 0;
    if (!parseNumber(m_line, m_pos, v)) {
        return false;
    }
    value = static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
    return true;
}

int TagFile::readInts(int* values, int n) {
    const char* const text = m_line;
    size_t pos = m_pos;
    int i = 0;
    while (i < n) {
#if defined(__SSE2__)
        // The lists are short numbers each behind one space (" 3 0 -2 1"): all of a block's
        // numbers are found from its masks of spaces, minus signs and digits, which spares the
        // per-byte branches. Anything else (other blanks, a plus, a longer number, the line's
        // end) goes to parseNumber. The NUL behind the line is no digit, so no number runs past
        // it, and the decoded lines have room for the four blocks (and one byte) behind any
        // position.
        const auto* block = reinterpret_cast<const __m128i*>(text + pos);
        const __m128i c = _mm_loadu_si128(block);
        const __m128i c1 = _mm_loadu_si128(block + 1);
        const __m128i c2 = _mm_loadu_si128(block + 2);
        const __m128i c3 = _mm_loadu_si128(block + 3);
        const __m128i zeroDigit = _mm_set1_epi8('0');
        const __m128i d = _mm_sub_epi8(c, zeroDigit);
        const __m128i d1 = _mm_sub_epi8(c1, zeroDigit);
        const __m128i d2 = _mm_sub_epi8(c2, zeroDigit);
        const __m128i d3 = _mm_sub_epi8(c3, zeroDigit);
        auto digitMask = [](__m128i v) {
            return static_cast<uint64_t>(static_cast<uint16_t>(
                _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(9)), v))));
        };
        auto spaceMask = [](__m128i v) {
            return static_cast<uint64_t>(
                static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')))));
        };
        const uint64_t digits64 =
            digitMask(d) | digitMask(d1) << 16 | digitMask(d2) << 32 | digitMask(d3) << 48;
        const uint64_t spaces64 =
            spaceMask(c) | spaceMask(c1) << 16 | spaceMask(c2) << 32 | spaceMask(c3) << 48;
        // The commonest run, single digits (" 0 0 1 0"), is taken up to 32 at a time from four
        // blocks: the pairs from the first block's start that are a space and a digit, less a
        // last one whose number goes on.
        const uint64_t mismatch =
            (spaces64 ^ 0x5555555555555555ull) | (digits64 ^ 0xAAAAAAAAAAAAAAAAull);
        unsigned pairs = mismatch != 0 ? static_cast<unsigned>(__builtin_ctzll(mismatch)) / 2 : 32;
        const bool goesOn = pairs < 32 ? (digits64 >> (2 * pairs) & 1) != 0
                                       : static_cast<unsigned char>(text[pos + 64] - '0') < 10;
        if (pairs > 0 && goesOn) {
            --pairs;
        }
        pairs = std::min(pairs, static_cast<unsigned>(n - i));
        if (pairs >= 2) {
            // Each 16-bit lane holds a space and a digit's value: the value is the high byte.
            // Whole vectors where the target has room for them, else one by one (a copy loop
            // here would become a call).
            auto put = [](__m128i digitBlock, int* to, unsigned take, bool room) {
                const __m128i v = _mm_srli_epi16(digitBlock, 8);
                const __m128i low = _mm_unpacklo_epi16(v, _mm_setzero_si128());
                const __m128i high = _mm_unpackhi_epi16(v, _mm_setzero_si128());
                if (room) {
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), low);
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4), high);
                    return;
                }
                alignas(16) int32_t got[8];
                _mm_store_si128(reinterpret_cast<__m128i*>(got), low);
                _mm_store_si128(reinterpret_cast<__m128i*>(got + 4), high);
                switch (take) {
                case 7:
                    to[6] = got[6];
                    [[fallthrough]];
                case 6:
                    to[5] = got[5];
                    [[fallthrough]];
                case 5:
                    to[4] = got[4];
                    [[fallthrough]];
                case 4:
                    to[3] = got[3];
                    [[fallthrough]];
                case 3:
                    to[2] = got[2];
                    [[fallthrough]];
                case 2:
                    to[1] = got[1];
                    [[fallthrough]];
                default:
                    to[0] = got[0];
                }
            };
            const __m128i digitBlocks[4] = {d, d1, d2, d3};
            for (unsigned k = 0; k < 4 && 8 * k < pairs; ++k) {
                const int at = i + static_cast<int>(8 * k);
                put(digitBlocks[k], values + at, std::min(8u, pairs - 8 * k), n - at >= 8);
            }
            i += static_cast<int>(pairs);
            pos += 2 * pairs;
            continue;
        }
        const auto digits = static_cast<unsigned>(digits64 & 0xFFFF);
        const auto spaces = static_cast<unsigned>(spaces64 & 0xFFFF);
        const auto minus =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(c, _mm_set1_epi8('-'))));
        // Otherwise the block's numbers of up to three digits, each ending in a space, are
        // worked out side by side: each byte gets the value of the number whose last digit it
        // is, and the numbers' last digits pick them out. The block counts up to its first
        // byte that breaks that form, and up to the space before it.
        unsigned bad = ~(spaces | digits | minus) & 0xFFFFu;
        bad |= minus & ~(spaces << 1);                                 // a sign behind no space
        bad |= minus & ~(digits >> 1);                                 // a sign before no digit
        bad |= digits & (digits << 1) & (digits << 2) & (digits << 3); // a fourth digit
        const unsigned before = bad != 0 ? (bad & (0u - bad)) - 1 : 0xFFFFu;
        const unsigned lastSpace = spaces & before;
        unsigned ends = 0;
        if (lastSpace != 0) {
            const unsigned region = (1u << (31 - __builtin_clz(lastSpace))) - 1;
            ends = digits & ~(digits >> 1) & region;
        }
        if (ends != 0) {
            const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(d, _mm_set1_epi8(9)), d);
            const __m128i isMinus = _mm_cmpeq_epi8(c, _mm_set1_epi8('-'));
            const __m128i d0 = _mm_and_si128(d, isDigit);
            const __m128i digit1 = _mm_slli_si128(isDigit, 1);
            const __m128i dd1 = _mm_slli_si128(d0, 1);
            const __m128i dd2 = _mm_and_si128(_mm_slli_si128(d0, 2), digit1);
            // The sign stands just before the number's first digit.
            const __m128i negative =
                _mm_or_si128(_mm_slli_si128(isMinus, 1),
                             _mm_and_si128(_mm_or_si128(_mm_slli_si128(isMinus, 2),
                                                        _mm_and_si128(_mm_slli_si128(isMinus, 3),
                                                                      _mm_slli_si128(isDigit, 2))),
                                           digit1));
            const __m128i zero = _mm_setzero_si128();
            alignas(16) int16_t number[16];
            auto widen = [&](__m128i v0, __m128i v1, __m128i v2, __m128i neg) {
                const __m128i v =
                    _mm_add_epi16(_mm_add_epi16(v0, _mm_mullo_epi16(v1, _mm_set1_epi16(10))),
                                  _mm_mullo_epi16(v2, _mm_set1_epi16(100)));
                return _mm_sub_epi16(_mm_xor_si128(v, neg), neg);
            };
            _mm_store_si128(reinterpret_cast<__m128i*>(number),
                            widen(_mm_unpacklo_epi8(d0, zero), _mm_unpacklo_epi8(dd1, zero),
                                  _mm_unpacklo_epi8(dd2, zero),
                                  _mm_unpacklo_epi8(negative, negative)));
            _mm_store_si128(reinterpret_cast<__m128i*>(number + 8),
                            widen(_mm_unpackhi_epi8(d0, zero), _mm_unpackhi_epi8(dd1, zero),
                                  _mm_unpackhi_epi8(dd2, zero),
                                  _mm_unpackhi_epi8(negative, negative)));
            unsigned last = 0;
            for (unsigned e = ends; e != 0 && i < n; e &= e - 1) {
                last = static_cast<unsigned>(__builtin_ctz(e));
                values[i++] = number[last];
            }
            pos += last + 1;
            continue;
        }
#endif
        int64_t v = 0;
        if (!parseNumber(text, pos, v)) {
            break;
        }
        values[i++] = static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
    }
    m_pos = pos;
    return i;
}

bool TagFile::readUnsigned(unsigned& value) {
    int64_t v = 0;
    if (!parseNumber(m_line, m_pos, v)) {
        return false;
    }
    value = static_cast<unsigned>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
    return true;
}

bool TagFile::readFlag(uint8_t& value) {
    int64_t v = 0;
    if (!parseNumber(m_line, m_pos, v)) {
        return false;
    }
    value = v != 0 ? 1 : 0;
    return true;
}

bool TagFile::readText(std::string& text) {
    if (m_pos >= m_lineLength || m_line[m_pos] != ' ') {
        return false;
    }
    text.assign(line().substr(m_pos + 1));
    m_pos = m_lineLength;
    return true;
}

void TagFile::skipRestOfLine() {
    m_pos = m_lineLength;
}

} // namespace corvane::storage
