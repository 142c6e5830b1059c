// The decoder state that one structured field's decoding reads, as it stood
// when the field was framed.
//
// The parse keeps it with each field; decoding the field later (on demand, on
// a decoder of its own) restores it first, so the result is the same whatever
// was decoded before. It is small and has no strings: a parse may keep one
// per field of a file with millions of fields.
//
// Adding state: add a member here and one line to BindContext in
// DecodingContext.cpp; capture and restore both go through that one list.
#pragma once

#include <cstdint>

namespace quillmark {

class DecoderCore;

struct DecodingContext {
    // Code pages: the top of the code page stack (the input code page in force),
    // the NOP and TLE input code pages, the output code page, auto-detection.
    std::int32_t lngCurrentCP = 37;
    std::int32_t lngNOPCP = 37;
    std::int32_t lngTLECP = 37;
    std::int32_t lngOutputCodepage = 1252;
    std::int32_t lngCPAutoDetect = 1;
    // The file's record framing.
    std::int16_t intRDW = 0;
    std::int16_t int5AByte = 0;
    // Object content continued from the field before.
    std::int32_t intContinuationCount = 0;
    // The object container kinds and the link-target flag that triplets read.
    bool bolCMRContainer = false;
    bool bolMOContainer = false;
    bool bolLinkAttributes = false;
    // What the code page and font controls left for the index and map
    // fields after them, and the font name map state of the open font.
    std::int16_t intCPIGroupLength = 0;
    std::uint8_t bytPatternTechnology = 0;
    std::int16_t intFNIGroupLength = 0;
    std::int32_t lngFNNNameCount = 0;
    std::uint8_t bytExtGCGIDFormat = 0;
    bool bolFNNPending = false;

    friend bool operator==(const DecodingContext&, const DecodingContext&) = default;
};

// The context as the decoder's state holds it now.
DecodingContext CaptureContext(const DecoderCore& core);
// Puts a captured context back: the code page stack becomes one level holding
// the captured input code page.
void RestoreContext(DecoderCore& core, const DecodingContext& context);

}  // namespace quillmark
