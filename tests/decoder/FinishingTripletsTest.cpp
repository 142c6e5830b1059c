/*
 * Runs finishing and fidelity triplets through the triplet decoder as raw bytes and compares the
 * fields of the first triplet in the run. Bytes that no element reports are filled with 0xEE, so a
 * read at the wrong offset shows up in the result. Lengths are varied, and some runs carry bytes
 * behind the triplet, to hold the decoder to the triplet's own length byte.
 */
#include "tests/decoder/TripletRunSupport.h"

#include <gtest/gtest.h>

namespace quillmark::testing {
namespace {

TEST(FinishingTriplets, FinishingOperationTakesWholePositionsInsideTheTriplet)
{
    // Keys are offsets from the triplet's length byte. The axis spans offsets 7 and 8, so 0x04B0
    // gives 1200. Positions are two bytes each from offset 9, with the low bytes given here at 10,
    // 12 and 14.
    const std::map<int, std::uint8_t> bytes = {{2, 0x01}, {3, 0xEE}, {4, 0xEE}, {5, 0x03}, {6, 2},
                                               {7, 0x04}, {8, 0xB0}, {10, 1},   {12, 2},   {14, 3}};
    const Expected header = {{"FinishingOperation", std::uint8_t{1}},
                             {"ReferenceEdge", std::uint8_t{3}},
                             {"FinishingCount", std::uint8_t{2}},
                             {"FinishingAxis", 1200}};
    // The number of positions is (length - 9) / 2 rounded down: 13 gives 2, and 14 still gives 2.
    const struct Case {
        std::uint8_t length;
        std::vector<std::int32_t> positions;
    } cases[] = {
        {9, {}},
        {10, {}},  // one byte after the fixed fields is no position
        {11, {1}},
        {13, {1, 2}},
        {14, {1, 2}},  // the odd last byte would need the byte after the triplet
        {15, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.length));
        // The full 15-byte triplet is built first, then both its length byte and its storage are
        // cut to the case's length, so that the next triplet starts exactly where this one claims
        // to end.
        Bytes run = Triplet(0x85, 15, bytes);
        run[0] = c.length;
        run.resize(c.length);
        // At length 14 a read past the end would join the last byte, 0x00, with this 0x04 and
        // report a false position 4.
        run = run + Bytes{0x04, 0x87, 0x7F, 0x7F};  // a next triplet whose bytes must not become a position
        Expected expected = header;
        for (const std::int32_t position : c.positions)
            expected.emplace_back("FinishingPosition", position);
        expected.emplace_back("ShowTripletContent", "Finishing operation");
        const Expected e = DecodeTripletRun(run);
        EXPECT_EQ(TripletFields(e), expected);
        // The lookup uses the whole run, since TripletFields leaves out the second triplet.
        // Finding 0x7F proves that decoding resumed at the right byte after an odd or short
        // length.
        EXPECT_EQ(ValueOf(e, "MediaException"), ElementValue(std::uint8_t{0x7F}));  // the run goes on
    }
}

TEST(FinishingTriplets, FidelityAndUp3iTriplets)
{
    // The fidelity rules sit at offset 2 and, where there is a second one, at offset 4. The UP3i
    // data starts at offset 4 and is shown as spaced hex; lengths 3 and 4 end before it and give
    // an empty string. In the length 3 case the trailing 0x00 lies outside the triplet.
    const struct Case {
        Bytes run;
        Expected fields;
    } cases[] = {
        {Bytes{0x05, 0x86, 0x01, 0xEE, 0x02},
         {{"TextContinuation", std::uint8_t{1}}, {"TextReporting", std::uint8_t{2}},
          {"ShowTripletContent", "Text fidelity"}}},
        {Bytes{0x05, 0x87, 0x02, 0xEE, 0xEE},
         {{"MediaException", std::uint8_t{2}}, {"ShowTripletContent", "Media fidelity"}}},
        {Bytes{0x05, 0x88, 0x02, 0xEE, 0x01},
         {{"FinishContinuation", std::uint8_t{2}}, {"FinishReporting", std::uint8_t{1}},
          {"ShowTripletContent", "Finishing fidelity"}}},
        {Bytes{0x05, 0x96, 0x01, 0xEE, 0x01},
         {{"CMRException", std::uint8_t{1}}, {"CMRExReport", std::uint8_t{1}},
          {"ShowTripletContent", "CMR tag fidelity"}}},
        // Shorter than its layout: the reporting rule reads as 0, never the
        // byte after the triplet.
        {Bytes{0x04, 0x86, 0x01, 0xEE, 0x02, 0x87},
         {{"TextContinuation", std::uint8_t{1}}, {"TextReporting", std::uint8_t{0}},
          {"ShowTripletContent", "Text fidelity"}}},
        {Bytes{0x04, 0x8E, 0x07, 0xEE},
         {{"SequenceNo", std::uint8_t{7}}, {"UP3iFinishing", ""}, {"ShowTripletContent", "UP3i operation"}}},
        {Bytes{0x07, 0x8E, 0x01, 0xEE, 0x0A, 0x0B, 0x0C},
         {{"SequenceNo", std::uint8_t{1}}, {"UP3iFinishing", "0A 0B 0C"}, {"ShowTripletContent", "UP3i operation"}}},
        {Bytes{0x03, 0x8E, 0x01, 0x00},
         {{"SequenceNo", std::uint8_t{1}}, {"UP3iFinishing", ""}, {"ShowTripletContent", "UP3i operation"}}},
    };
    for (const auto& c : cases) {
        // The triplet identifier labels a failure, printed in decimal, so 0x86 appears as 134.
        // Several cases share an identifier.
        SCOPED_TRACE(static_cast<int>(c.run[1]));
        EXPECT_EQ(TripletFields(DecodeTripletRun(c.run)), c.fields);
    }
}

}  // namespace
}  // namespace quillmark::testing
