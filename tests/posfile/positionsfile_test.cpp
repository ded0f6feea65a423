// Positions file as text: the writer's lines, the number conversion, the reader's lines.
#include "positionsfile.h"
#include "positionsreader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using lacunex::BestRect;
using lacunex::MaxPositions;
using lacunex::PictureHeight;
using lacunex::PictureWidth;
using lacunex::PointSet;
using lacunex::Position;
using lacunex::posfile::ReadResult;
using namespace std::string_view_literals;

// The writer's example: three positions in array order and a best rectangle.
constexpr std::string_view WriterExample = "1;300;400\r\n"
                                           "2;600;200\r\n"
                                           "0;900;600\r\n"
                                           "R0;300;200\r\n"
                                           "R1;1199;600\r\n";

// Fills four entries but sets the count to `count`, so the writer is shown to stop at the count.
PointSet examplePositions(std::int32_t count)
{
    PointSet positions;
    positions.setCount(count);
    positions[0] = {300, 400, 1};
    positions[1] = {600, 200, 2};
    positions[2] = {900, 600, 0};
    positions[3] = {1199, 799, 9}; // a sentinel, never written
    return positions;
}

// BestRect{300, 200, 899, 400, …} gives R0;300;200 for its corner and R1;1199;600 for the far
// corner: 300 + 899 = 1199 and 200 + 400 = 600. The fifth value, 899 * 400, does not appear in the
// text.
TEST(WritingPositions, WritesTheExampleByteForByte)
{
    EXPECT_EQ(lacunex::posfile::formatPositions(examplePositions(3),
                                                BestRect{300, 200, 899, 400, 899 * 400}),
              WriterExample);
}

// A default BestRect is all zeros, so both result lines read 0;0.
TEST(WritingPositions, WritesAnAllZeroResult)
{
    EXPECT_EQ(lacunex::posfile::formatPositions(examplePositions(1), BestRect{}),
              "1;300;400\r\nR0;0;0\r\nR1;0;0\r\n");
}

// Max + Max = 4294967294 and Min + (−1) = −2147483649 both lie outside 32 bits, so R1 is right
// only when the sums are formed in 64 bits. An empty PointSet writes the two result lines alone.
TEST(WritingPositions, FormsTheCornerSumsIn64Bit)
{
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(lacunex::posfile::formatPositions(PointSet{}, BestRect{Max, Min, Max, -1, 0}),
              "R0;2147483647;-2147483648\r\nR1;4294967294;-2147483649\r\n");
}

// tm_year counts from 1900 and tm_mon from 0, hence the −1900 and −1. Month, day, hour and minute
// are padded to two digits with "h" between hour and minute. The seconds, set to 42, do not appear
// in the name.
TEST(ProposedSaveName, FormatsTheLocalDateAndTime)
{
    const struct {
        int year, month, day, hour, minute;
        const char *expected;
    } cases[] = {
        {2024, 3, 5, 14, 7, "2024-03-05-14h07.csv"},
        {2025, 1, 1, 9, 5, "2025-01-01-09h05.csv"},
        {1999, 12, 31, 23, 59, "1999-12-31-23h59.csv"},
        {2000, 10, 10, 0, 0, "2000-10-10-00h00.csv"},
    };
    for (const auto &c : cases) {
        std::tm local{};
        local.tm_year = c.year - 1900;
        local.tm_mon = c.month - 1;
        local.tm_mday = c.day;
        local.tm_hour = c.hour;
        local.tm_min = c.minute;
        local.tm_sec = 42;
        EXPECT_EQ(lacunex::posfile::proposedFileName(local), c.expected);
    }
}

// Accepted: leading blanks and tabs, one sign, any leading zeros, $, x, X, 0x and 0X for base 16,
// % for base 2 and & for base 8. For example "&17" is 1·8 + 7 = 15 and "%101" is 5. Refused: a
// trailing blank, a blank after the sign, a sign after the prefix, a digit outside the base and a
// line end. A magnitude of 2^31 is only accepted with a minus: "-$80000000" gives Min, while
// "$80000000" falls back.
TEST(NumberConversion, ConvertsTheAcceptedFormsAndRejectsTheRest)
{
    constexpr std::int32_t Fallback = -7; // differs from every value below
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    const std::pair<std::string_view, std::int32_t> cases[] = {
        // decimal, sign, blanks, leading zeros
        {"0", 0},
        {"-0", 0},
        {"+0", 0},
        {"123", 123},
        {"034", 34},
        {"+12", 12},
        {"-12", -12},
        {"  \t 42", 42},
        {"\t-5", -5},
        {"0000000000000000000000000012", 12},
        // base prefixes
        {"$10", 16},
        {"$ff", 255},
        {"$FF", 255},
        {"x1F", 31},
        {"X10", 16},
        {"0x10", 16},
        {"0X1a", 26},
        {"-0x10", -16},
        {"+$A", 10},
        {"$000F", 15},
        {"%101", 5},
        {"&17", 15},
        // limits of 32 bits
        {"2147483647", Max},
        {"-2147483648", Min},
        {"$7FFFFFFF", Max},
        {"-$80000000", Min},
        {"2147483648", Fallback},
        {"-2147483649", Fallback},
        {"$80000000", Fallback},
        {"$FFFFFFFF", Fallback},
        {"99999999999999999999999", Fallback},
        // texts that do not convert
        {"", Fallback},
        {" ", Fallback},
        {"+", Fallback},
        {"-", Fallback},
        {"$", Fallback},
        {"x", Fallback},
        {"0x", Fallback},
        {"%", Fallback},
        {"&", Fallback},
        {"12 ", Fallback},
        {"1 2", Fallback},
        {"- 1", Fallback},
        {"+-1", Fallback},
        {"12a", Fallback},
        {"ff", Fallback},
        {"$g", Fallback},
        {"$-1", Fallback},
        {"%102", Fallback},
        {"&8", Fallback},
        {"00x1", Fallback},
        {"0x0x1", Fallback},
        {"1\r", Fallback},
        {"\n1", Fallback},
        {"1;2", Fallback},
        {"\xEF\xBB\xBF"
         "1",
         Fallback},
    };
    for (const auto &[text, expected] : cases) {
        // A fresh scanner for each case, so no state carries over from the previous text.
        lacunex::posfile::NumberScanner scanner;
        for (const char c : std::string_view(text))
            scanner.put(c);
        EXPECT_EQ(scanner.value(Fallback), expected) << '"' << text << '"';
    }
}

// Reads bytes handing them to the reader one at a time, so every chunk boundary is tried.
ReadResult ParseByteByByte(std::string_view bytes)
{
    // What feed returns is ignored here, so every byte is offered even after the reading has
    // ended.
    lacunex::posfile::PositionsReader reader;
    for (const char c : bytes)
        reader.feed(std::string_view(&c, 1));
    // finish is needed for a last line without a line end, as the "last line without end" case
    // shows.
    reader.finish();
    return reader.result();
}

// Compares every entry of the fixed-size array, not only the first count. Entries past the count
// can hold a dropped line, and the two ways of reading must agree on those too.
bool SameResult(const ReadResult &a, const ReadResult &b)
{
    if (a.count != b.count)
        return false;
    for (std::size_t i = 0; i < a.positions.size(); ++i) {
        const Position &p = a.positions[i];
        const Position &q = b.positions[i];
        if (p.x != q.x || p.y != q.y || p.number != q.number)
            return false;
    }
    return true;
}

// The accepted positions of a result as (X, Y) pairs; fails when Num does not run 0, 1, 2.
std::vector<std::pair<std::int32_t, std::int32_t>> Accepted(const ReadResult &result)
{
    // Lines "X;Y" are numbered in the order they are accepted, so entry i must carry number i.
    std::vector<std::pair<std::int32_t, std::int32_t>> points;
    for (std::int32_t i = 0; i < result.count; ++i) {
        const Position &p = result.positions[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.number, i);
        points.emplace_back(p.x, p.y);
    }
    return points;
}

// Rules shown by the cases: an empty line, a line without ';' or a lone leading ';' ends the
// reading. ";;5" and " ;5" are only dropped. Byte 26 ends the reading even inside a line, so
// "10;2\x1a0" gives 10;2. "LF CR" and "CR CR LF" each count as two line ends, and the empty line
// between them ends the reading. Without R1, the writer's text is not a saved file, and its
// three-field lines are all dropped.
TEST(ReadingPositions, ReadsLinesAsTheFileRulesSay)
{
    using Points = std::vector<std::pair<std::int32_t, std::int32_t>>;
    const struct {
        const char *name;
        std::string_view bytes;
        Points expected;
    } cases[] = {
        {"file written by the writer, without its last result line",
         WriterExample.substr(0, WriterExample.size() - "R1;1199;600\r\n"sv.size()),
         {}},
        {"three lines", "300;400\r\n600;200\r\n900;600\r\n", {{300, 400}, {600, 200}, {900, 600}}},
        {"unusable lines dropped", "10;20\r\nabc;5\r\n30;-1\r\n40;50\r\n", {{10, 20}, {40, 50}}},
        {"empty line ends", "10;20\r\n\r\n30;40\r\n", {{10, 20}}},
        {"line without ; ends", "10;20\r\n3040\r\n30;40\r\n", {{10, 20}}},
        {"lone leading ; ends", "10;20\r\n;40\r\n30;40\r\n", {{10, 20}}},
        {"leading ; with another goes on", ";;5\r\n10;20\r\n", {{10, 20}}},
        {"blank before lone ; goes on", " ;5\r\n10;20\r\n", {{10, 20}}},
        {"empty Y dropped", "12;\r\n10;20\r\n", {{10, 20}}},
        {"leading blank and tab", " 12;\t34\r\n", {{12, 34}}},
        {"blank before ; dropped", "12 ;34\r\n10;20\r\n", {{10, 20}}},
        {"sign and leading zero", "+12;034\r\n", {{12, 34}}},
        {"hexadecimal", "$10;20\r\n", {{16, 20}}},
        {"two ; dropped", "1;2;3\r\n4;5\r\n", {{4, 5}}},
        {"NUL byte in a number", "1\0;2\r\n3;4\r\n"sv, {{3, 4}}},
        {"byte order mark skipped",
         "\xEF\xBB\xBF"
         "10;20\r\n30;40\r\n",
         {{10, 20}, {30, 40}}},
        {"only the start of a byte order mark",
         "\xEF\xBB"
         "10;20\r\n30;40\r\n",
         {{30, 40}}},
        {"byte order mark not at the start",
         "10;20\r\n\xEF\xBB\xBF"
         "30;40\r\n",
         {{10, 20}}},
        {"byte 26 between lines",
         "10;20\r\n\x1a"
         "30;40\r\n",
         {{10, 20}}},
        {"byte 26 inside a line",
         "10;2\x1a"
         "0\r\n30;40\r\n",
         {{10, 2}}},
        {"CR only", "1;2\r3;4\r5;6\r", {{1, 2}, {3, 4}, {5, 6}}},
        {"LF only", "1;2\n3;4\n", {{1, 2}, {3, 4}}},
        {"last line without end", "1;2\r\n3;4", {{1, 2}, {3, 4}}},
        {"LF CR is two line ends", "1;2\n\r3;4\r\n", {{1, 2}}},
        {"CR CR LF is two line ends", "1;2\r\r\n3;4\r\n", {{1, 2}}},
        {"beyond the picture", "1200;5\r\n5;800\r\n1199;799\r\n0;0\r\n", {{1199, 799}, {0, 0}}},
        {"beyond 32 bits", "4294967306;5\r\n5;99999999999\r\n7;8\r\n", {{7, 8}}},
        {"empty", "", {}},
        {"only a line end", "\r\n10;20\r\n", {}},
        {"only byte 26", "\x1a", {}},
    };
    // Each case is read from one buffer and again byte by byte, and both readings must agree,
    // entries past the count included.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult whole = lacunex::posfile::parsePositions(c.bytes);
        EXPECT_EQ(Accepted(whole), c.expected);
        EXPECT_TRUE(SameResult(whole, ParseByteByByte(c.bytes)));
    }
}

// Line i is i;(i % 7). Only the first 256 are kept, so the last entry is 255;3 with number 255.
TEST(ReadingPositions, StopsAfter256AcceptedLines)
{
    std::string bytes;
    for (int i = 0; i < 300; ++i)
        bytes += std::to_string(i) + ";" + std::to_string(i % 7) + "\r\n";
    const ReadResult result = lacunex::posfile::parsePositions(bytes);
    ASSERT_EQ(result.count, MaxPositions);
    EXPECT_EQ(result.positions[255].x, 255);
    EXPECT_EQ(result.positions[255].y, 255 % 7);
    EXPECT_EQ(result.positions[255].number, 255);
}

// What a reading leaves out is counted, so that it can be said: lines beyond the limit,
// the line that ended the reading when text follows it, lines that give no position, and
// where a text that began as a saved file left that layout.
TEST(ReadingPositions, CountsWhatItLeavesOut)
{
    std::string over;
    for (int i = 0; i < 300; ++i)
        over += std::to_string(i) + ";" + std::to_string(i % 7) + "\r\n";
    const struct {
        const char *name;
        std::string text;
        std::int32_t count;
        // 300 − 256 = 44 lines past the limit.
        std::int32_t beyondLimit;
        // The line number of the line that ended the reading, counted from 1. It stays 0 when
        // nothing follows that line, as with trailing empty lines.
        std::int64_t stopLine;
        bool stopLineEmpty;
        std::int32_t skipped;
        // The line at which a text that began as a saved file stopped matching that layout. In the
        // stray-line case it is 3, and the two three-field lines before it count as skipped.
        std::int64_t savedLeftAt;
    } cases[] = {
        {"300 positions", over, 256, 44, 0, false, 0, 0},
        {"CR CR LF", "10;20\r\r\n30;40\r\n", 1, 0, 2, true, 0, 0},
        {"a trailing empty line says nothing", "10;20\r\n\r\n\r\n", 1, 0, 0, false, 0, 0},
        {"a line without ;", "10;20\r\nabc\r\n30;40\r\n", 1, 0, 2, false, 0, 0},
        {"lines outside the picture", "10;20\r\n1200;5\r\n-1;3\r\n30;40\r\n", 2, 0, 0, false, 2, 0},
        {"a saved file with a stray line", "0;300;400\r\n1;600;200\r\nnote\r\n", 0, 0, 0, false, 2,
         3},
        {"a saved file", "0;300;400\r\n1;600;200\r\n", 2, 0, 0, false, 0, 0},
    };
    for (const auto &c : cases) {
        const ReadResult read = lacunex::posfile::parsePositions(c.text);
        EXPECT_EQ(read.count, c.count) << c.name;
        EXPECT_EQ(read.leftOutBeyondLimit, c.beyondLimit) << c.name;
        EXPECT_EQ(read.stopLine, c.stopLine) << c.name;
        EXPECT_EQ(read.stopLineEmpty, c.stopLineEmpty) << c.name;
        EXPECT_EQ(read.skippedLines, c.skipped) << c.name;
        EXPECT_EQ(read.savedLayoutLeftAt, c.savedLeftAt) << c.name;
    }
}

// "abc" does not convert and is stored as −1, next to y 5 and number 1 in positions[1], while the
// count stays 1.
TEST(ReadingPositions, KeepsEachConvertedLineInTheEntryOfTheCount)
{
    // A dropped line sits in positions[Count] until the next converted line replaces it.
    ReadResult result = lacunex::posfile::parsePositions("10;20\r\nabc;5\r\n");
    EXPECT_EQ(result.count, 1);
    EXPECT_EQ(result.positions[1].x, -1);
    EXPECT_EQ(result.positions[1].y, 5);
    EXPECT_EQ(result.positions[1].number, 1);

    result = lacunex::posfile::parsePositions("10;20\r\nabc;5\r\n30;40\r\n");
    EXPECT_EQ(result.count, 2);
    EXPECT_EQ(result.positions[1].x, 30);
    EXPECT_EQ(result.positions[1].y, 40);

    // The line that ends the reading is not stored.
    result = lacunex::posfile::parsePositions("1200;7\r\n;3\r\n");
    EXPECT_EQ(result.count, 0);
    EXPECT_EQ(result.positions[0].x, 1200);
    EXPECT_EQ(result.positions[0].y, 7);
}

// 100000 blanks and 100000 zeros before "12" still give 12, so the line is converted as it arrives
// and is never kept whole.
TEST(PositionsReader, ReadsLongLinesAndIgnoresBytesAfterTheEnd)
{
    // A line of any length converts without being kept whole.
    const std::string longLine = std::string(100000, ' ') + std::string(100000, '0') + "12;34\r\n";
    lacunex::posfile::PositionsReader reader;
    EXPECT_TRUE(reader.feed(longLine));
    // The empty line ends the reading; the reader looks on only to see whether text
    // follows, which it then says was left out.
    EXPECT_TRUE(reader.feed("\r\n"));
    // This text follows the empty line, so feed now says no more is wanted and the text is noted
    // as left out.
    EXPECT_FALSE(reader.feed("5;6\r\n"));
    EXPECT_TRUE(reader.done());
    EXPECT_FALSE(reader.feed("7;8\r\n"));
    reader.finish();
    EXPECT_EQ(Accepted(reader.result()),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{12, 34}}));
    // The empty line was the second line.
    EXPECT_EQ(reader.result().stopLine, 2);
}

// A saved file reads back as its positions with the numbers written in it, also after
// small hand edits (blank lines, trailing blanks, a line or the result lines removed);
// repeated numbers are given again in the file's order. Anything else reads as lines
// "X;Y" do.
TEST(ReadingPositions, ReadsASavedFileWithItsNumbers)
{
    using Positions = std::vector<Position>;
    // The positions of WriterExample with the numbers written in its first field.
    const Positions example{{300, 400, 1}, {600, 200, 2}, {900, 600, 0}};
    const struct {
        const char *name;
        std::string_view bytes;
        Positions expected; // with the numbers as read
        // Whether the text was taken as a saved file. If not, it is read as "X;Y" lines, where
        // three-field lines give nothing.
        bool saved;
        // Set when the file's numbers repeat or fall outside 0 to 255. All numbers are then given
        // again as 0, 1, 2… in file order.
        bool renumbered;
    } cases[] = {
        {"the writer's example", WriterExample, example, true, false},
        {"LF only, no last line end", "1;300;400\n2;600;200\n0;900;600\nR0;0;0\nR1;0;0", example,
         true, false},
        {"byte 26 after the result",
         "0;5;6\r\nR0;0;0\r\nR1;0;0\r\n\x1a"
         "7;8\r\n",
         {{5, 6, 0}},
         true,
         false},
        {"number forms of the reader",
         " $1;0;799\r\n+0;1199;0\r\nR0;-5;0\r\nR1;%1;0\r\n",
         {{0, 799, 1}, {1199, 0, 0}},
         true,
         false},
        {"byte order mark",
         "\xEF\xBB\xBF"
         "0;5;6\r\nR0;0;0\r\nR1;0;0\r\n",
         {{5, 6, 0}},
         true,
         false},
        // Small hand edits.
        {"no result lines",
         "1;300;400\r\n0;900;600\r\n",
         {{300, 400, 1}, {900, 600, 0}},
         true,
         false},
        {"blank lines after the result",
         "0;300;400\r\nR0;0;0\r\nR1;0;0\r\n\r\n \t\r\n\r\n",
         {{300, 400, 0}},
         true,
         false},
        {"blank lines between positions",
         "0;300;400\r\n\r\n1;900;600\r\n\n",
         {{300, 400, 0}, {900, 600, 1}},
         true,
         false},
        {"trailing blanks",
         "0;300;400  \r\n1;900 ;600\t\r\nR0;0;0 \r\nR1;0;0   ",
         {{300, 400, 0}, {900, 600, 1}},
         true,
         false},
        {"a line removed: the others keep their numbers",
         "0;300;400\r\n2;900;600\r\nR0;0;0\r\nR1;0;0\r\n",
         {{300, 400, 0}, {900, 600, 2}},
         true,
         false},
        {"a duplicate number: renumbered",
         "0;300;400\r\n0;900;600\r\nR0;0;0\r\nR1;0;0\r\n",
         {{300, 400, 0}, {900, 600, 1}},
         true,
         true},
        {"number 256: renumbered",
         "256;300;400\r\n3;5;5\r\n",
         {{300, 400, 0}, {5, 5, 1}},
         true,
         true},
        {"a negative number: renumbered",
         "4;300;400\r\n-1;5;5\r\n",
         {{300, 400, 0}, {5, 5, 1}},
         true,
         true},
        // Not the layout: read as today, which gives nothing for three-field lines.
        {"only R0", "0;300;400\r\nR0;0;0\r\n", {}, false, false},
        {"R1 before R0", "0;300;400\r\nR1;0;0\r\nR0;0;0\r\n", {}, false, false},
        {"results without positions", "R0;0;0\r\nR1;0;0\r\n", {}, false, false},
        {"a line after the result", "0;300;400\r\nR0;0;0\r\nR1;0;0\r\n1;5;5\r\n", {}, false, false},
        {"a blank inside a number", "0;3 00;400\r\n", {}, false, false},
        {"a number that is no number", "a;300;400\r\n", {}, false, false},
        {"beyond the picture", "0;1200;400\r\nR0;0;0\r\nR1;0;0\r\n", {}, false, false},
        {"a result that is no number", "0;300;400\r\nR0;0;x\r\nR1;0;0\r\n", {}, false, false},
        {"R0 with more letters", "0;300;400\r\nR00;0;0\r\nR1;0;0\r\n", {}, false, false},
        {"four fields", "0;300;400;1\r\nR0;0;0\r\nR1;0;0\r\n", {}, false, false},
        {"a two-field line among them",
         "0;300;400\r\n600;200\r\n1;900;600\r\nR0;0;0\r\nR1;0;0\r\n",
         {{600, 200, 0}},
         false,
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult whole = lacunex::posfile::parsePositions(c.bytes);
        // accepted() is compared through its begin and end, which cover the first count entries.
        const auto accepted = whole.accepted();
        EXPECT_EQ(Positions(accepted.begin(), accepted.end()), c.expected);
        EXPECT_EQ(whole.savedLayout, c.saved);
        EXPECT_EQ(whole.renumbered, c.renumbered);
        const ReadResult piecewise = ParseByteByByte(c.bytes);
        EXPECT_TRUE(SameResult(whole, piecewise));
        // SameResult ignores savedLayout, so the byte-by-byte reading is checked for it
        // separately.
        EXPECT_EQ(piecewise.savedLayout, c.saved);
    }
}

// More position lines than a set holds is not a saved file.
TEST(ReadingPositions, ASavedLayoutOfMoreThan256PositionsIsNotOne)
{
    // Line i is "0;i;5": each line has number 0, x i and y 5. 257 lines are more than a set holds,
    // so the text is not a saved layout, and as "X;Y" lines each is dropped for its three fields,
    // leaving count 0.
    std::string bytes;
    for (int i = 0; i < 257; ++i)
        bytes += "0;" + std::to_string(i) + ";5\r\n";
    const ReadResult result = lacunex::posfile::parsePositions(bytes);
    EXPECT_FALSE(result.savedLayout);
    EXPECT_EQ(result.count, 0);
}

TEST(ReadingPositions, ReadsBackWhatItWritesNumbersIncluded)
{
    // 256 positions numbered in an order unlike the sorted one, duplicates included.
    std::vector<Position> positions;
    // 37 shares no factor with 256, so (37i + 11) mod 256 gives each number once: 11 for i = 0, 48
    // for i = 1, and so on. The numbers therefore follow neither the array order nor the sorted
    // one.
    for (int i = 0; i < MaxPositions; ++i)
        positions.push_back({(i * 7919) % PictureWidth, (i * 104729) % PictureHeight,
                             static_cast<std::uint8_t>((i * 37 + 11) % MaxPositions)});
    // Entry 10 takes the coordinates of entry 3 but keeps its own number, giving two equal
    // positions that differ only in number.
    positions[10] = {positions[3].x, positions[3].y, positions[10].number};
    const PointSet set = lacunex::preparedPointSet(positions);
    // The set is written in its array order, and the reader must give back that same order,
    // numbers included.
    const std::string text =
        lacunex::posfile::formatPositions(set, BestRect{300, 200, 899, 400, 899 * 400});

    const ReadResult read = lacunex::posfile::parsePositions(text);
    ASSERT_TRUE(read.savedLayout);
    ASSERT_EQ(read.count, MaxPositions);
    // In the written order, each with its number (the sort may later exchange the two
    // equal positions, each keeping its own number).
    for (std::int32_t i = 0; i < read.count; ++i)
        EXPECT_EQ(read.positions[static_cast<std::size_t>(i)], set[i]) << i;
}

} // namespace
