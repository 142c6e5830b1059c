/*
 * Constant tables pair coded values with display text, and each accessor returns a read-only view
 * of one table. An entry's text is a literal, a text variable, or a literal followed by a text
 * variable, so it has to be composed with the current texts before it is shown. No lookup happens
 * here: the caller searches the span and decides what to do with a value that has no entry.
 */
#include "descriptions/content/ImageValueNames.h"

namespace quillmark {

namespace {

using enum TextVariable;

// The codes have gaps, for example 2, 196, 200 and 204, so an entry must be found by comparing its
// code and not by using the code as an index.
constexpr ValueName kCompression[] = {
    {1, ": IBM MMR-Modified READ"},
    {3, ": No Compression"},
    {6, ": RL4 (Run-Length 4)"},
    {8, ": ABIC (bilevel Q-coder)"},
    {9, ": TIFF algorithm 2"},
    {10, ": Concatenated ABIC"},
    {11, ": OS/2 color compression"},
    {12, ": TIFF Packbits"},
    {13, ": TIFF LZW"},
    {14, ": TIFF LZW with Differencing Predictor"},
    {32, ": Solid Fill Rectangle"},
    {128, ": G3 MH (Modified Huffman)"},
    {129, ": G3 MR (Modified READ)"},
    {130, ": G4 MMR (Modified Modified READ)"},
    {131, ": JPEG"},
    {132, ": JBIG2"},
    {192, ": JPEG, Non-differental Huffman, Baseline DCT"},
    {193, ": JPEG, Non-differental Huffman, Extended sequential DCT"},
    {194, ": JPEG, Non-differental Huffman, Progressive DCT"},
    {195, ": JPEG, Non-differental Huffman, Lossless"},
    {197, ": JPEG, Differental Huffman, Sequential DCT"},
    {198, ": JPEG, Differental Huffman, Progressive DCT"},
    {199, ": JPEG, Differental Huffman, Lossless"},
    {201, ": JPEG, Non-differental arithmetic, Extended sequential DCT"},
    {202, ": JPEG, Non-differental arithmetic, Progressive DCT"},
    {203, ": JPEG, Non-differental arithmetic, Losless"},
    {205, ": JPEG, Differental arithmetic, Sequential DCT"},
    {206, ": JPEG, Differental arithmetic, Progressive DCT"},
    {207, ": JPEG, Differental arithmetic, Losless"},
    {254, ": User-defined -> see External Algorithm Specification parameter"},
};

constexpr ValueName kRecording[] = {
    {1, ": RIDIC"},
    {3, ": Bottom-to-top"},
    {4, ": Unpadded RIDIC"},
    {254, ": -> see External Algorithm Specification parameter"},
};

// Values 0 and 1 join the literal ": 10 " to the unit's name, while 2 has no number because its
// unit is relative.
constexpr ValueName kUnitBase[] = {
    {0, {": 10 ", txtInch}},
    {1, {": 10 ", txtCentimeter}},
    {2, {": ", txtRelative}},
};

// Unlike the other tables, these entries have no ": " literal in front of the text variable.
constexpr ValueName kTileResolution[] = {
    {1, txtEqualsImageResolution},
    {2, txtHalfOfImageResolution},
};

}  // namespace

// The tables have static storage duration, so the returned spans stay valid for the whole run.
std::span<const ValueName> CompressionAlgorithmNames() { return kCompression; }
std::span<const ValueName> RecordingAlgorithmNames() { return kRecording; }
std::span<const ValueName> ImageUnitBaseNames() { return kUnitBase; }
std::span<const ValueName> TileResolutionNames() { return kTileResolution; }

}  // namespace quillmark
