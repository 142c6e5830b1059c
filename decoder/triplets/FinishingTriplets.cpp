// Triplets of finishing and of fidelity: X'85' Finishing Operation, X'86'
// Text Fidelity, X'87' Media Fidelity, X'88' Finishing Fidelity, X'8E' UP3i
// Finishing Operation and X'96' CMR Tag Fidelity.

#include "decoder/triplets/TripletLayout.h"

namespace quillmark {

namespace {

// The positions of a finishing operation start at this offset, two bytes each.
constexpr std::int32_t kFinishingPositions = 9;

constexpr LayoutRow kFinishingOperationRows[] = {
    ByteAt("FinishingOperation", 2),
    ByteAt("ReferenceEdge", 5),
    ByteAt("FinishingCount", 6),
    UnsignedAt("FinishingAxis", 7, 2),
};

void DecodeFinishingOperation(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    AddLayout(d, t.start, kFinishingOperationRows);
    // A position is taken only while both its bytes lie inside the triplet:
    // an odd byte at the end is no position.
    for (std::int32_t k = kFinishingPositions; k + 1 <= t.length - 1; k += 2)
        d.AddElement("FinishingPosition", d.TripletWord(t, k));
    d.AddElement("ShowTripletContent", "Finishing operation");
}

// The continuation rule and the reporting rule of a fidelity triplet.
constexpr LayoutRow kTextFidelityRows[] = {ByteAt("TextContinuation", 2), ByteAt("TextReporting", 4)};
constexpr LayoutRow kMediaFidelityRows[] = {ByteAt("MediaException", 2)};
constexpr LayoutRow kFinishingFidelityRows[] = {ByteAt("FinishContinuation", 2), ByteAt("FinishReporting", 4)};
constexpr LayoutRow kCmrTagFidelityRows[] = {ByteAt("CMRException", 2), ByteAt("CMRExReport", 4)};

constexpr TripletLayout kTextFidelity{kTextFidelityRows, "Text fidelity"};
constexpr TripletLayout kMediaFidelity{kMediaFidelityRows, "Media fidelity"};
constexpr TripletLayout kFinishingFidelity{kFinishingFidelityRows, "Finishing fidelity"};
constexpr TripletLayout kCmrTagFidelity{kCmrTagFidelityRows, "CMR tag fidelity"};

void DecodeUp3iFinishing(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    d.AddElement("SequenceNo", d.TripletByte(t, 2));
    d.AddElement("UP3iFinishing", d.ReadHex(t.At(4), TripletBytesFrom(t, 4)));
    d.AddElement("ShowTripletContent", "UP3i operation");
}

}  // namespace

std::span<const TripletEntry> FinishingTriplets()
{
    static constexpr TripletEntry kTriplets[] = {
        {0x85, &DecodeFinishingOperation},
        {0x86, &DecodeTripletLayout<kTextFidelity>},
        {0x87, &DecodeTripletLayout<kMediaFidelity>},
        {0x88, &DecodeTripletLayout<kFinishingFidelity>},
        {0x8E, &DecodeUp3iFinishing},
        {0x96, &DecodeTripletLayout<kCmrTagFidelity>},
    };
    return kTriplets;
}

}  // namespace quillmark
