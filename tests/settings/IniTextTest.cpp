/*
 * Checks the functions that find, read and change values in INI text held in memory. The table
 * tests fix the exact results for blanks, line ends, a byte order mark, repeated sections and
 * malformed lines. The LongText tests then bound how much heap the same functions may take on very
 * long input. For that, the program replaces the global new and delete, and BytesAllocatedBy
 * switches a shared counter on around one call, so whatever is not under measurement has to be
 * prepared before it.
 */
#include "settings/IniText.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every allocation of this test program goes through here, so that a test
// can see how much memory a call takes from the heap.
namespace {

// Both atomics are constant-initialized, so allocations made by static constructors before main
// already find the flag off.
std::atomic<bool> counting{false};
// A running sum of the sizes asked for. Freeing does not lower it, so a buffer that is grown and
// copied counts once for each of its sizes.
std::atomic<size_t> allocatedBytes{0};

// malloc(0) may return null, which operator new would take for a failure, so an empty request gets
// one byte. The counter still adds the size asked for, here 0.
void* Allocate(size_t size) {
    if (counting) allocatedBytes += size;
    return std::malloc(size == 0 ? 1 : size);
}

// Out of line, so that the compiler does not pair a free here with the new of a caller.
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }

}  // namespace

void* operator new(size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
// Forwarding to the single-object form keeps the throw in one place and counts the request once.
void* operator new[](size_t size) { return ::operator new(size); }
// The nothrow forms pass a null from malloc on to the caller instead of throwing.
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
// The replaced forms of new take their memory from malloc, so the matching deletes must all end in
// free. A null pointer is fine, as free ignores it.
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
// The size can be ignored, because malloc keeps track of the block's length itself.
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }

namespace gridmoor {
namespace {

// The bytes allocated by `call`.
template <class Call>
size_t BytesAllocatedBy(Call call) {
    // The total is cleared before counting starts and read after it stops. Calls must not be
    // nested, since an inner one would clear the outer total and switch counting off early.
    allocatedBytes = 0;
    counting = true;
    call();
    counting = false;
    return allocatedBytes;
}

using Value = std::optional<std::string_view>;

TEST(IniLineCursor, GivesTheLinesThatHoldMoreThanBlanks) {
    struct Case {
        std::string Text;
        std::vector<TIniLine> Lines;
    };
    // Begin and End are byte offsets into the whole text, with End just past the content, and
    // EolLength is 2 for CRLF, 1 for LF and 0 where the text ends without one. In the fifth case
    // the mark takes bytes 0 to 2 and the blank byte 3, so 'a' is {4, 5} and its CRLF gives 2.
    // Only the CR directly before an LF belongs to the line end: "a\rb\r\r\n" has content up to 4.
    const Case cases[] = {
        {"", {}},
        {"\n \r\n\t\r\r\n  ", {}},
        {"a", {{0, 1, 0}}},
        {"a\nb\r\n", {{0, 1, 1}, {2, 3, 2}}},
        // A line's content starts at its first non-blank byte.
        {"\xEF\xBB\xBF a\r\n\n \r\n\tb\nc", {{4, 5, 2}, {12, 13, 1}, {14, 15, 0}}},
        // A lone CR is no line end.
        {"a\rb\r\r\n", {{0, 4, 2}}},
        {"\xEF\xBB\xBF", {}},
    };
    for (const Case& c : cases) {
        TIniLineCursor cursor(c.Text);
        std::vector<TIniLine> lines;
        while (const auto line = cursor.NextFilled()) lines.push_back(*line);
        // Has to be an ASSERT: with differing counts the loop below would index past the end of
        // c.Lines.
        ASSERT_EQ(lines.size(), c.Lines.size()) << testing::PrintToString(c.Text);
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].Begin, c.Lines[i].Begin)
                << testing::PrintToString(c.Text) << " line " << i;
            EXPECT_EQ(lines[i].End, c.Lines[i].End)
                << testing::PrintToString(c.Text) << " line " << i;
            EXPECT_EQ(lines[i].EolLength, c.Lines[i].EolLength)
                << testing::PrintToString(c.Text) << " line " << i;
        }
        EXPECT_FALSE(cursor.NextFilled()) << "a cursor at the end stays there";
    }
}

TEST(IniValues, EachKeyHasTheValueItsOwnLookUpGives) {
    // The keys stand in another order than in most of the texts, and "sizey" repeats "SizeY" in
    // other letters. The results must follow the order of this array, and both spellings must get
    // the value.
    constexpr std::string_view Keys[] = {"SizeY", "SizeX", "HintType", "sizey"};
    struct Case {
        std::string Text;
        std::vector<Value> Values;
    };
    // In the third case sizey=1 beats SIZEY=9 and the later SizeY=8, SizeX=5 is passed over
    // because it stands in [Other], and "HintType=" gives "" rather than no value. The unclosed
    // "[OPTIONS" does not end the section, so HintType=3 still counts. "SizeY==1" is split at its
    // first '=', which leaves "=1".
    const Case cases[] = {
        {"", {{}, {}, {}, {}}},
        {"[OPTIONS]\nSizeX=2\nSizeY=1\n", {"1", "2", {}, "1"}},
        // The first line of each key, over all the sections of the name.
        {"[OPTIONS]\nsizey=1\nSIZEY=9\n[Other]\nSizeX=5\nHintType=6\n[options]\nSizeX=2\nSizeY="
         "8\nHintType=\n",
         {"1", "2", "", "1"}},
        {"\r\n \t\r\n[OPTIONS]\r\n\r\r\n  SizeY = 1 \r\n\n", {"1", {}, {}, "1"}},
        {"\xEF\xBB\xBF[OPTIONS]\nSizeY=1", {"1", {}, {}, "1"}},
        {"[OPTIONS]\n; SizeY=1\n#SizeX=2\n[OPTIONS\nHintType=3\nSizeY==1\n", {"=1", {}, "3", "=1"}},
        {"SizeY=1\n[OPTIONS2]\nSizeX=2\n", {{}, {}, {}, {}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IniValues(c.Text, "OPTIONS", Keys), c.Values) << testing::PrintToString(c.Text);
        for (size_t i = 0; i < std::size(Keys); ++i) {
            EXPECT_EQ(IniValue(c.Text, "OPTIONS", Keys[i]), c.Values[i])
                << testing::PrintToString(c.Text) << " key " << Keys[i];
        }
    }
}

TEST(WithIniValue, NewKeyGoesAfterTheLastFilledLineOfTheSection) {
    struct Case {
        std::string Before;
        std::string After;
    };
    // Blank lines at the end of a section stay below the new key. With two sections of the name
    // the key goes into the first, directly under the header if nothing else is there. The new
    // line takes over the CRLF of its neighbour but not its indentation.
    const Case cases[] = {
        {"[OPTIONS]\nSizeY=1\n\r\n \n[X]\n", "[OPTIONS]\nSizeY=1\nSizeX=2\n\r\n \n[X]\n"},
        {"[OPTIONS]\nSizeY=1\n  ", "[OPTIONS]\nSizeY=1\nSizeX=2\n  "},
        {"\n\n[OPTIONS]\n\n\n[X]\n[OPTIONS]\nSizeY=1\n",
         "\n\n[OPTIONS]\nSizeX=2\n\n\n[X]\n[OPTIONS]\nSizeY=1\n"},
        {"[OPTIONS]\r\n\tSizeY=1 ;\r\n\r\n", "[OPTIONS]\r\n\tSizeY=1 ;\r\nSizeX=2\r\n\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithIniValue(c.Before, "OPTIONS", "SizeX", "2"), c.After)
            << testing::PrintToString(c.Before);
    }
}

// Texts of a hundred thousand lines with the key at the very end.
std::vector<std::string> LongTexts() {
    const auto repeated = [](std::string_view line) {
        std::string text;
        for (int i = 0; i < 100'000; ++i) text.append(line);
        return text;
    };
    // Each text fills the way to the key with another kind of line: empty, blank, comment, foreign
    // section, and another key of the right section. A reader that stored something for any of
    // these kinds would show up in the byte counts.
    return {
        repeated("\n") + "[OPTIONS]\nSizeY=1\n",
        repeated(" \r\t\n") + "[OPTIONS]\nSizeY=1\n",
        "[OPTIONS]\n" + repeated("; note\n") + "SizeY=1\n",
        repeated("[OTHER]\nSizeY=2\n") + "[OPTIONS]\nSizeY=1\n",
        "[OPTIONS]\n" + repeated("SizeX=2\n") + "SizeY=1\n",
    };
}

TEST(LongText, ReadingTakesNoMemoryPerLine) {
    constexpr std::string_view Keys[] = {"SizeY",       "SizeX",    "ConnectLength", "PlayerType0",
                                         "PlayerType1", "HintType", "BeginTile"};
    for (const std::string& text : LongTexts()) {
        const std::string start = testing::PrintToString(text.substr(0, 20));
        Value one;
        // Zero is possible because the result is a view, which owns no characters.
        EXPECT_EQ(BytesAllocatedBy([&] { one = IniValue(text, "OPTIONS", "SizeY"); }), 0u) << start;
        EXPECT_EQ(one, "1") << start;

        std::vector<Value> seven;
        // Room for the seven results and nothing else, for example 7 * 24 = 168 bytes where a
        // Value takes 24. Assigning the returned vector moves its buffer, so it adds nothing.
        EXPECT_LE(BytesAllocatedBy([&] { seven = IniValues(text, "OPTIONS", Keys); }),
                  sizeof(Value) * 7)
            << start;
        ASSERT_EQ(seven.size(), 7u);
        EXPECT_EQ(seven[0], "1") << start;
    }
}

TEST(LongText, WritingTakesMemoryForTheNewTextOnly) {
    for (const std::string& text : LongTexts()) {
        const std::string start = testing::PrintToString(text.substr(0, 20));
        std::string changed;
        std::string added;
        // The new text and the few bytes of the new line.
        constexpr size_t Slack = 256;
        // The limit leaves room for one copy of the text. The shortest text has 100,018 bytes, so
        // a second copy, or even one byte noted per line, would go far over the 256 to spare.
        EXPECT_LE(BytesAllocatedBy([&] { changed = WithIniValue(text, "OPTIONS", "SizeY", "3"); }),
                  text.size() + Slack)
            << start;
        EXPECT_LE(BytesAllocatedBy([&] { added = WithIniValue(text, "OPTIONS", "HintType", "3"); }),
                  text.size() + Slack)
            << start;
        EXPECT_EQ(IniValue(changed, "OPTIONS", "SizeY"), "3") << start;
        EXPECT_EQ(IniValue(added, "OPTIONS", "HintType"), "3") << start;
        // "3" replaces "1", so the length must not change. The added line below brings exactly 11
        // bytes.
        EXPECT_EQ(changed.size(), text.size()) << start;
        EXPECT_EQ(added.size(), text.size() + std::string_view("HintType=3\n").size()) << start;
    }
}

}  // namespace
}  // namespace gridmoor
