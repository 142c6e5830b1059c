// The walk over presentation text: text runs, chains, and control sequences
// that continue in the next structured field.

#include "decoder/DecodingContext.h"
#include "tests/decoder/FieldDecodeSupport.h"
#include "tests/decoder/TextChainSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace quillmark::testing {
namespace {

using Pair = std::pair<std::string, ElementValue>;

Expected FreeText(std::string_view text) { return {{"BeginSequence", "Free Text"}, {"TransparentData", text}}; }

// The items of several pieces one after the other.
Expected Items(std::initializer_list<Expected> pieces)
{
    Expected all;
    for (const auto& piece : pieces)
        all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

const Expected kNewLine = {{"BeginSequence", "BLN"}, {"NewLine", true}};

TEST(TextChain, TextRunsAroundControlSequences)
{
    // Text first, then the sequences; a single byte after them is a run too.
    EXPECT_EQ(WalkText(ebcdic037("Hello") + Sequence(0xD8, {}) + ebcdic037("!")).items,
              Items({FreeText("Hello"), kNewLine, FreeText("!")}));
    // An X'2B' not followed by X'D3' ends the run before it and begins the
    // next one: no byte is lost (X'2B' has no character in code page 037).
    EXPECT_EQ(WalkText(ebcdic037("ab") + Bytes{0x2B} + ebcdic037("cd")).items,
              Items({FreeText("ab"), FreeText(".cd")}));
    // A chain ends with an even function type; text may follow it directly.
    EXPECT_EQ(WalkText(Sequence(0xD3, be16(5)) + Chained(0xD8, {}) + ebcdic037("x")).items,
              Items({{{"BeginSequence", "AMB"}, {"AbsoluteBaseline", 5}}, kNewLine, FreeText("x")}));
    // A run of nulls only is the one character U+0000; a run that only
    // begins with two is text (X'00' reads as X'20', which code page 037
    // has no character for).
    EXPECT_EQ(WalkText(Bytes{0x00, 0x00, 0x00}).items, FreeText(std::string(1, '\0')));
    EXPECT_EQ(WalkText(Bytes{0x00, 0x00, 0x40}).items, FreeText(".. "));
    // Text in the current input code page.
    EXPECT_EQ(WalkText(Bytes{0x4A}, 0, 500).items, FreeText("["));
    EXPECT_EQ(WalkText(Bytes{0x4A}, 0, 37).items, FreeText("\u00A2"));
}

TEST(TextChain, ElementsAroundTheArrays)
{
    // A sequence that ends on the field's last byte: nothing more.
    const TextWalk exact = WalkText(Sequence(0xD8, {}));
    EXPECT_EQ(NamesOf(exact.elements), (std::vector<std::string>{"ArrayElementType", "ArrayElementValue"}));
    EXPECT_EQ(exact.continuation, 0);
    // A field that ends inside a chain.
    const TextWalk open = WalkText(Sequence(0xD9, {}));
    EXPECT_EQ(open.elements.back(), (Pair{"ChainingActiveAtEnd", true}));
    EXPECT_EQ(open.continuation, 0);
    // The next field starts unchained: its bytes are text.
    EXPECT_EQ(WalkText(Chained(0xD8, {})).items, FreeText("\x02Q"));
}

TEST(TextChain, SequenceContinuedInTheNextField)
{
    // A TRN whose last 5 bytes lie in the next field: its text stops at the
    // field's end.
    const Bytes trn = Bytes{0x2B, 0xD3, 12, 0xDA} + ebcdic037("abcde");
    const TextWalk first = WalkText(trn);
    EXPECT_EQ(first.items, (Expected{{"BeginSequence", "TRN"}, {"TransparentData", "abcde"}}));
    EXPECT_EQ(first.elements.back(), (Pair{"ContInNextSF", true}));
    EXPECT_EQ(first.continuation, 5);
    // The next field skips those 5 bytes.
    const TextWalk next = WalkText(ebcdic037("fghij") + ebcdic037("Text"), first.continuation);
    EXPECT_EQ(next.elements.front(), (Pair{"ContFromLastSF", true}));
    EXPECT_EQ(next.items, FreeText("Text"));
    EXPECT_EQ(NamesOf(next.elements),
              (std::vector<std::string>{"ContFromLastSF", "ArrayElementType", "ArrayElementValue"}));
    EXPECT_EQ(next.continuation, 0);
    // A count beyond the whole field passes the rest on.
    const TextWalk passed = WalkText(ebcdic037("abc"), 10);
    EXPECT_TRUE(passed.items.empty());
    EXPECT_EQ(NamesOf(passed.elements), (std::vector<std::string>{"ContFromLastSF", "ArrayElementType",
                                                                  "ArrayElementValue", "ContInNextSF"}));
    EXPECT_EQ(passed.continuation, 7);
}

TEST(TextChain, SequenceOfLengthZeroEndsTheWalk)
{
    // A chained sequence of length 0 would start again at the same byte.
    const TextWalk chained = WalkText(Sequence(0xD9, {}) + Bytes{0x00, 0xD9} + ebcdic037("more"));
    EXPECT_EQ(chained.items, Items({kNewLine, kNewLine}));
    EXPECT_EQ(chained.elements.back(), (Pair{"ChainingActiveAtEnd", true}));
    const TextWalk unchained = WalkText(Bytes{0x2B, 0xD3, 0x00, 0xD8} + ebcdic037("more"));
    EXPECT_EQ(unchained.items, kNewLine);
}

TEST(TextChain, MovingOverTheTextLeavesTheCountOfTheWalk)
{
    // Random blocks of sequences and text, and plain noise: the walk that only moves
    // leaves the same position and count as the one that decodes.
    std::mt19937 random(12);
    const Bytes pieces[] = {Sequence(0xD9, {}), Chained(0xDA, ebcdic037("xy")), Sequence(0xDA, ebcdic037("t")),
                            Bytes{0x2B, 0xD3, 0x00, 0xD9}, Sequence(0x91, {}), ebcdic037("text"), Bytes{0x2B},
                            Chained(0xE4, be16(5) + be16(1) + Bytes{0}), Bytes{0x2B, 0xD3, 0x30, 0xDA}};
    for (int round = 0; round < 2000; ++round) {
        Bytes data;
        const int count = static_cast<int>(random() % 6) + 1;
        for (int i = 0; i < count; ++i)
            data = data + pieces[random() % std::size(pieces)];
        if (round % 4 == 0) {
            // Plain noise.
            data.resize(random() % 300);
            for (auto& byte : data)
                byte = static_cast<std::uint8_t>(random() % 3 == 0 ? 0x2B : random());
        }
        const auto incoming = static_cast<std::int32_t>(random() % 4 == 0 ? random() % 40 : 0);
        DecoderCore decoding, moving;
        for (DecoderCore* core : {&decoding, &moving}) {
            LoadField(*core, FieldBytes(sf::PTX, data));
            core->intContinuationCount = incoming;
        }
        decoding.WalkTextChain(decoding.lngEnd);
        moving.CarryTextChain(moving.lngEnd);
        EXPECT_TRUE(moving.Elements().empty());
        ASSERT_EQ(moving.intContinuationCount, decoding.intContinuationCount) << round;
        ASSERT_GT(decoding.lngPos, decoding.lngEnd) << round;
    }
}

// ---- Through the decoder -------------------------------------------------------

class TextChainFile : public ::testing::Test {
protected:
    TempDir dir;
};

TEST_F(TextChainFile, SplitSequenceDecodesTheSameInAnyOrder)
{
    // A TRN split over two text fields, then a third field of plain text.
    const Bytes trn = Bytes{0x2B, 0xD3, 12, 0xDA} + ebcdic037("abcdefghij");
    const Bytes first = ebcdic037("A") + Bytes(trn.begin(), trn.begin() + 9);
    const Bytes second = Bytes(trn.begin() + 9, trn.end()) + ebcdic037("B") + Sequence(0xD8, {});
    AfpBuilder builder(Framing{RecordPrefix::None, true, LineEnd::None});
    builder.add(sf::PTX, first).add(sf::PTX, second).add(sf::PTX, ebcdic037("C"));
    const auto path = WriteFile(dir, "split.afp", builder.bytes());

    const std::vector<ParsedField> parsed = ParseFields(path);
    ASSERT_EQ(parsed.size(), 3U);
    EXPECT_EQ(parsed[1].context.intContinuationCount, 5);

    const Expected expected[] = {
        Expected{{"ArrayElementType", {}}, {"ArrayElementValue", {}}, {"ContInNextSF", true}},
        Expected{{"ContFromLastSF", true}, {"ArrayElementType", {}}, {"ArrayElementValue", {}}},
        Expected{{"ArrayElementType", {}}, {"ArrayElementValue", {}}},
    };
    const Expected items[] = {
        Items({FreeText("A"), {{"BeginSequence", "TRN"}, {"TransparentData", "abcde"}}}),
        Items({FreeText("B"), kNewLine}),
        FreeText("C"),
    };
    // Last field first, then the second, then the first, and again in file order.
    for (const int i : {2, 1, 0, 1, 0, 1, 2}) {
        SCOPED_TRACE(i);
        const Expected elements = DecodeOnDemand(path, parsed[static_cast<std::size_t>(i)]);
        EXPECT_EQ(NamesOf(elements), NamesOf(expected[i]));
        EXPECT_EQ(ArrayItems(elements), items[i]);
    }
}

TEST(TextChain, InitialTextConditionsOfTheTextDescriptor)
{
    const Bytes fixed = Bytes{0, 0} + be16(1440) + be16(1440) + be24(100) + be24(200) + Bytes{0, 0};
    DecoderCore core;
    const Expected body = FamilyElements(DecodeField(core, 0xD3B19B, fixed + Sequence(0xD2, be16(7))));
    EXPECT_EQ(ArrayItems(body), (Expected{{"BeginSequence", "AMB"}, {"AbsoluteBaseline", 7}}));
}

}  // namespace
}  // namespace quillmark::testing
