// Metadata objects: the header and the data of a metadata object collected
// from the data fields of its object container, decoded once at the End
// Object Container into the field's elements.
//
// The header length is a 16-bit word; a length beyond the data, like an
// object length beyond them, shows the bytes present only.

#include "decoder/ColorResources.h"

#include "decoder/DecoderCore.h"

#include <algorithm>

namespace quillmark {

using namespace color_resource;

void DecoderCore::DecodeMetadataObject()
{
    constexpr std::int32_t kWindowsLatin1 = 1252;
    const std::int64_t n = DataSize(*this);
    const std::int64_t length = Unsigned(*this, 0, 4);
    const std::int32_t h = Unsigned(*this, 4, 2);
    AddElement("MOLen", static_cast<std::int32_t>(length));
    AddElement("MOHeaderLen", static_cast<std::int32_t>(h));
    AddElement("MOType", RawText(*this, kUtf16BE, 6, 6));
    AddElement("MOFormat", CleanText(*this, kUtf16BE, 12, 8));
    const std::string compression = CleanText(*this, kUtf16BE, 20, 20);
    AddElement("MOCompression", compression);
    if (h > 46)
        AddElement("MOName", RawText(*this, kUtf16BE, 50, Unsigned(*this, 48, 2)));
    if (h + 5 < n) {
        const std::int64_t dataLength = std::max<std::int64_t>(length - h - 4, 0);
        if (compression == "NONE")
            AddElement("MOData", RawText(*this, kWindowsLatin1, h + 4, dataLength));
        else
            AddElement("MOHexCode", Hex(*this, h + 4, dataLength));
    }
}

}  // namespace quillmark
