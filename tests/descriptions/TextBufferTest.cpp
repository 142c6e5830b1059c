#include "descriptions/TextBuffer.h"

#include "descriptions/CharacterText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmark {
namespace {

constexpr std::int32_t kSize = 65'536;

// A property-sized buffer whose next write position is `position`.
TextBuffer BufferAt(std::int32_t position)
{
    TextBuffer buffer(kSize);
    buffer.Append(std::string(static_cast<std::size_t>(position - 1), 'a'));
    return buffer;
}

// Parts appended at once, or written one after another into an open piece,
// behave as their joined text appended: whole, as dots or not at all, a
// character split between parts counted once.
TEST(TextBuffer, PartsAreWrittenAsTheirJoinedText)
{
    const struct Case {
        std::int32_t position;
        std::vector<std::string_view> parts;
    } cases[] = {
        {1, {"AMB", ": ", "Set cursor", ": ", "1,234", "\r\n"}},
        {65'530, {"ab", "", "cd", "ef"}},        // 6 characters end at 65,535: whole
        {65'531, {"ab", "cd", "ef"}},            // one too many: the dots
        {65'534, {"ab", "c"}},                   // neither fits
        {65'533, {"\xC3", "\xA4", "x", "\xE2\x82", "\xAC"}},  // "äx€": 3 characters fit
        {65'534, {"\xC3", "\xA4", "\xE2\x82", "\xAC"}},       // "ä€": 2 characters fit
        {65'535, {"\xC3\xA4", "\xE2", "\x82\xAC"}},           // "ä€": too long
        {10, {}},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string_view part : c.parts)
            joined += part;
        TextBuffer expected = BufferAt(c.position);
        expected.Append(joined);
        TextBuffer buffer = BufferAt(c.position);
        switch (c.parts.size()) {
        case 0: buffer.AppendParts({}); break;
        case 2: buffer.AppendParts({c.parts[0], c.parts[1]}); break;
        case 3: buffer.AppendParts({c.parts[0], c.parts[1], c.parts[2]}); break;
        case 4: buffer.AppendParts({c.parts[0], c.parts[1], c.parts[2], c.parts[3]}); break;
        case 5: buffer.AppendParts({c.parts[0], c.parts[1], c.parts[2], c.parts[3], c.parts[4]}); break;
        default: buffer.AppendParts({c.parts[0], c.parts[1], c.parts[2], c.parts[3], c.parts[4], c.parts[5]});
        }
        EXPECT_EQ(buffer.Written(), expected.Written()) << c.position << " " << joined;
        EXPECT_EQ(buffer.Position(), expected.Position()) << c.position << " " << joined;

        TextBuffer piece = BufferAt(c.position);
        std::string& text = piece.OpenPiece();
        for (const std::string_view part : c.parts)
            text += part;
        piece.ClosePiece();
        EXPECT_EQ(piece.Written(), expected.Written()) << c.position << " " << joined;
        EXPECT_EQ(piece.Position(), expected.Position()) << c.position << " " << joined;
    }
}

TEST(TextBuffer, WritesWholeTextsUpToTheLastPositionAndDotsBeyond)
{
    const struct Case {
        std::int32_t position;
        std::int32_t length;
        std::string_view expectedTail;  // what the append wrote
        std::int32_t expectedPosition;
    } cases[] = {
        {1, 65'535, "x", 65'536},      // ends exactly at 65,535: written whole
        {1, 65'536, "...", 4},         // one character more: "..."
        {100, 65'436, "x", 65'536},
        {100, 65'437, "...", 103},
        {65'533, 4, "...", 65'536},    // the dots still fit
        {65'534, 2, "x", 65'536},
        {65'534, 3, "", 65'534},       // neither the text nor the dots fit
        {65'536, 1, "", 65'536},
        {65'536, 0, "", 65'536},       // an empty text is always accepted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " + " + std::to_string(c.length));
        TextBuffer buffer = BufferAt(c.position);
        buffer.Append(std::string(static_cast<std::size_t>(c.length), 'x'));
        EXPECT_EQ(buffer.Position(), c.expectedPosition);
        const std::string_view written = buffer.Written().substr(static_cast<std::size_t>(c.position - 1));
        if (c.expectedTail == "x")
            EXPECT_EQ(written, std::string(static_cast<std::size_t>(c.length), 'x'));
        else
            EXPECT_EQ(written, c.expectedTail);
    }
}

TEST(TextBuffer, TestsTheLimitPerCallSoDotsCanAppearMoreThanOnce)
{
    TextBuffer buffer(20);
    buffer.Append("0123456789");
    buffer.Append("too long for the rest");
    buffer.Append("ab");
    buffer.Append("too long again");
    buffer.Append("c");
    EXPECT_EQ(buffer.Written(), "0123456789...ab...c");
    buffer.Append("dd");  // 20 + 2 > 20 and no room for dots either
    EXPECT_EQ(buffer.Written(), "0123456789...ab...c");
    EXPECT_EQ(buffer.Position(), 20);
}

TEST(TextBuffer, CountsCharactersNotBytes)
{
    TextBuffer buffer(10);
    buffer.Append("\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0");  // nine characters, 18 bytes
    EXPECT_EQ(buffer.Position(), 10);
    buffer.Append("\u00B0");
    EXPECT_EQ(buffer.Position(), 10);
    EXPECT_EQ(CharacterCount(buffer.Written()), 9u);
}

TEST(TextBuffer, CharacterCountAgreesWithAByteWiseCountAtEveryLengthAndOffset)
{
    // Characters of one to four bytes, so that they straddle the eight-byte
    // blocks of the count in every way; a leading continuation byte counts.
    const std::string text = std::string("\x80") + "a\u00B0b\u20AC\U0001F600cd\u00E9\u00E9efgh\u4E2D\u00B0^\u00B0B~xyz";
    for (std::size_t from = 0; from < text.size(); ++from) {
        for (std::size_t length = 0; from + length <= text.size(); ++length) {
            const std::string_view part = std::string_view(text).substr(from, length);
            std::size_t expected = 0;
            for (std::size_t i = 0; i < part.size(); ++i)
                expected += i == 0 || (static_cast<unsigned char>(part[i]) & 0xC0) != 0x80 ? 1 : 0;
            ASSERT_EQ(CharacterCount(part), expected) << "from " << from << ", length " << length;
        }
    }
}

// Texts far from the end are written without counting their characters at
// once; the buffer still decides as if it had counted every text when it was
// written. A model that counts every call is run beside it over random texts
// of one- to four-byte characters, some beginning inside a character.
TEST(TextBuffer, DecidesAsIfEveryTextWereCountedWhenWritten)
{
    struct Model {
        std::int64_t characters = 0;
        std::string text;
        std::int32_t size;
        void Put(std::string_view piece, std::size_t length)
        {
            if (characters + 1 + static_cast<std::int64_t>(length) <= size) {
                text += piece;
                characters += static_cast<std::int64_t>(length);
            } else if (characters + 4 <= size) {
                text += "...";
                characters += 3;
            }
        }
    };
    const std::string_view pieces[] = {"a", "\xC3\xA4", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xA4x", "\x82\xAC", "", "bc"};
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (const std::int32_t size : {40, 200, 1000}) {
        for (int round = 0; round < 50; ++round) {
            TextBuffer buffer(size);
            Model model{0, {}, size};
            for (int call = 0; call < 120; ++call) {
                std::string text;
                for (std::uint32_t k = next() % 9; k > 0; --k)
                    text += pieces[next() % std::size(pieces)];
                const std::string second(pieces[next() % std::size(pieces)]);
                switch (next() % 4) {
                case 0:
                    buffer.Append(text);
                    model.Put(text, CharacterCount(text));
                    break;
                case 1: {
                    buffer.AppendParts({text, second});
                    std::size_t length = CharacterCount(text) + CharacterCount(second);
                    if (!text.empty() && !second.empty() && (static_cast<unsigned char>(second[0]) & 0xC0) == 0x80)
                        --length;
                    model.Put(text + second, length);
                    break;
                }
                case 2:
                    buffer.OpenPiece() += text;
                    buffer.ClosePiece();
                    model.Put(text, CharacterCount(text));
                    break;
                default:
                    ASSERT_EQ(buffer.Position(), model.characters + 1);
                    break;
                }
                ASSERT_EQ(buffer.Written(), model.text) << size << " " << round << " " << call;
            }
            EXPECT_EQ(buffer.Position(), model.characters + 1);
        }
    }
}

TEST(TextBuffer, ReadsBackTrimmedOfBlanksOnly)
{
    TextBuffer buffer(kSize);
    EXPECT_EQ(buffer.Text(), "");  // reset and never written
    buffer.Append("  \tStart byte: 0\r\n  ");
    EXPECT_EQ(buffer.Text(), "\tStart byte: 0\r\n");
    buffer.Reset();
    EXPECT_TRUE(buffer.IsEmpty());
    EXPECT_EQ(buffer.Position(), 1);
    EXPECT_EQ(buffer.Text(), "");
}

TEST(TextBuffer, ClippedAppendStaysWithinTheBuffer)
{
    TextBuffer buffer(10);
    buffer.AppendClipped("F0 F1 ");
    buffer.AppendClipped("F2 F3 ");  // only "F2 F" fits
    buffer.AppendClipped("F4");
    EXPECT_EQ(buffer.Written(), "F0 F1 F2 F");
    EXPECT_EQ(buffer.Position(), 11);

    TextBuffer characters(3);
    characters.AppendClipped("a\u00E4\u00F6\u00FC");  // cut between characters, never inside one
    EXPECT_EQ(characters.Written(), "a\u00E4\u00F6");

    buffer.Reset(4);
    buffer.AppendClipped("ABCDEF");
    EXPECT_EQ(buffer.Written(), "ABCD");
}

TEST(TextBuffer, ClearedBufferTakesNoTextUntilReset)
{
    TextBuffer buffer(100);
    buffer.Clear();
    EXPECT_TRUE(buffer.IsCleared());
    buffer.Append("lost");
    buffer.OpenPiece() += "lost too";
    buffer.ClosePiece();
    EXPECT_EQ(buffer.Written(), "");
    buffer.Reset();
    EXPECT_FALSE(buffer.IsCleared());
    buffer.Append("kept");
    EXPECT_EQ(buffer.Written(), "kept");
}

}  // namespace
}  // namespace quillmark
