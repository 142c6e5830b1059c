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

#include <array>
#include <cstdint>
#include <memory>

namespace quillmark {

class DecoderCore;

// The encodings of fonts that declare one of their own, by the font's local
// identifier (0: none, the text takes the input code page in force). Shared
// and never changed once made: a map that changes is copied.
struct FontEncodings {
    std::array<std::int32_t, 256> lngCodepage{};
};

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
    // The fonts' own encodings and the encoding of the font the text is set in.
    std::shared_ptr<const FontEncodings> fontEncodings;
    std::int32_t lngTextFontCP = 0;

    friend bool operator==(const DecodingContext&, const DecodingContext&) = default;
};

// The context as the decoder's state holds it now.
DecodingContext CaptureContext(const DecoderCore& core);
// The same, into a context held already.
void CaptureContext(const DecoderCore& core, DecodingContext& context);
// Puts a captured context back: the code page stack becomes one level holding
// the captured input code page.
void RestoreContext(DecoderCore& core, const DecodingContext& context);

}  // namespace quillmark
