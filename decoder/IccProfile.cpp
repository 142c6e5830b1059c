// An ICC profile carried by a colour management resource: its 128-byte
// header and its tag table (ICC.1), with the text of the tags whose type
// holds text. Offsets count from the profile's first byte; the offsets of the
// tag table count from the same byte.
//
// The tag count is bounded by the entries that the data hold, so a count of
// 2^31 walks no further than the bytes present; a table cut by the end of the
// data, like a header cut by it, is marked "DataTruncated".

#include "decoder/ColorResources.h"

#include "decoder/DecoderCore.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace quillmark::color_resource {

namespace {

constexpr std::int64_t kHeaderSize = 128;
constexpr std::int64_t kTagTable = 132;
constexpr std::int64_t kTagEntrySize = 12;

std::string Signature(DecoderCore& d, std::int64_t offset) { return CleanText(d, kAscii, offset, 4); }

std::string LastTwoDigits(std::int32_t value)
{
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%02d", value % 100);
    return text.data();
}

std::string VersionText(const DecoderCore& d, std::int64_t p)
{
    const std::uint8_t minor = Byte(d, p + 9);
    return std::to_string(Byte(d, p + 8)) + "." + std::to_string(minor >> 4) + "." + std::to_string(minor & 0x0F);
}

std::string DateTimeText(const DecoderCore& d, std::int64_t p)
{
    const auto word = [&](int k) { return Unsigned(d, p + 24 + 2 * k, 2); };
    return std::to_string(word(0)) + "/" + LastTwoDigits(word(1)) + "/" + LastTwoDigits(word(2)) + " " +
           LastTwoDigits(word(3)) + ":" + LastTwoDigits(word(4)) + ":" + LastTwoDigits(word(5)) + " UTC";
}

void Header(DecoderCore& d, std::int64_t p)
{
    d.AddArrayElement("ICCHProfileSize", Unsigned(d, p, 4));
    d.AddArrayElement("ICCHPrefCMMType", Signature(d, p + 4));
    d.AddArrayElement("ICCHVersion", VersionText(d, p));
    d.AddArrayElement("ICCHDevClass", Signature(d, p + 12));
    d.AddArrayElement("ICCHCSD", Signature(d, p + 16));
    d.AddArrayElement("ICCHPCS", Signature(d, p + 20));
    d.AddArrayElement("ICCHDateTime", DateTimeText(d, p));
    d.AddArrayElement("ICCHFileSig", Signature(d, p + 36));
    d.AddArrayElement("ICCHPlatform", Signature(d, p + 40));
    // Profile flags (bytes 44 to 47): bit 0 embedded, bit 1 not to be used
    // independently, both in the last byte.
    const std::uint8_t flags = Byte(d, p + 47);
    d.AddArrayElement("ICCHEmbedProfile", (flags & 0x01) != 0);
    d.AddArrayElement("ICCHNoIndepUse", (flags & 0x02) != 0);
    d.AddArrayElement("ICCHDevManu", Signature(d, p + 48));
    d.AddArrayElement("ICCHDevModel", Signature(d, p + 52));
    // Device attributes (bytes 56 to 63): bits 0 to 3 in the last byte,
    // transparency, matte, negative, black and white.
    const std::uint8_t attributes = Byte(d, p + 63);
    for (std::int16_t k = 0; k < 4; ++k)
        d.AddArrayElement("ICCHMediaAttr", static_cast<std::int16_t>(2 * k + 1 + ((attributes >> k) & 1)));
    d.AddArrayElement("ICCHRendIntent", Unsigned(d, p + 64, 4));
    d.AddArrayElement("ICCHIlluField", "X= 0.9642; Y = 1.0000; Z=0.8249");
    d.AddArrayElement("ICCHCreator", Signature(d, p + 80));
    d.AddArrayElement("ICCHMD5ID", Hex(d, p + 84, 16));
}

// The text of a tag whose type holds text; z is the tag's size.
void TagValue(DecoderCore& d, std::string_view type, std::int64_t at, std::int64_t z)
{
    if (type == "desc" || type == "crdi") {
        d.AddArrayElement("CMRValueStr", RawText(d, kAscii, at + 12, Unsigned(d, at + 8, 4) - 1));
    } else if (type == "text") {
        d.AddArrayElement("CMRValueStr", RawText(d, kAscii, at + 8, z - 9));
    } else if (type == "sig") {
        d.AddArrayElement("CMRValueStr", RawText(d, kAscii, at + 8, z - 8));
    } else if (type == "data") {
        const std::int32_t flag = Unsigned(d, at + 8, 4);
        if (flag == 0)
            d.AddArrayElement("CMRValueStr", RawText(d, kAscii, at + 12, z - 12));
        else if (flag == 1)
            d.AddArrayElement("CMRValueHex", Hex(d, at + 12, z - 12));
    } else if (type == "mluc") {
        d.AddArrayElement("CMRValueStr", RawText(d, kUtf16BE, at + Unsigned(d, at + 24, 4), Unsigned(d, at + 20, 4)));
    }
}

}  // namespace

void DecodeIccProfile(DecoderCore& d, std::int64_t p)
{
    d.AddArrayElement("BeginRepetition", "(Header)");
    Header(d, p);
    if (Present(d, p, kHeaderSize) < kHeaderSize)
        d.AddArrayElement("DataTruncated", "ICC header");
    d.AddArrayElement("EndRepetition", "(Header)");

    const std::int64_t count = Unsigned(d, p + kHeaderSize, 4);
    const std::int64_t held = Present(d, p + kTagTable, count * kTagEntrySize) / kTagEntrySize;
    for (std::int64_t j = 1; j <= held; ++j) {
        const std::int64_t entry = p + kTagTable + kTagEntrySize * (j - 1);
        const std::string name = "ICC-Tag " + std::to_string(j);
        d.AddArrayElement("BeginRepetition", name);
        const std::int64_t at = p + Unsigned(d, entry + 4, 4);
        const std::int64_t size = Unsigned(d, entry + 8, 4);
        d.AddArrayElement("ICCTagSig", Signature(d, entry));
        const std::string type = Signature(d, at);
        d.AddArrayElement("ICCTagType", type);
        TagValue(d, type, at, size);
        if (Present(d, at, size) < size)
            d.AddArrayElement("DataTruncated", name);
        d.AddArrayElement("EndRepetition", name);
    }
    if (held < count)
        d.AddArrayElement("DataTruncated", "ICC tag table");
}

}  // namespace quillmark::color_resource
