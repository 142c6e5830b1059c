// When and where an object was made and what its maker noted about it:
// X'62' Object Date and Time Stamp, X'63' Object Checksum (Type 1) or Font
// Resource Management (Type 2), X'64' Object Origin Identifier, X'65' Comment
// and X'72' Universal Date and Time Stamp.
//
// The local stamps (X'62', X'63' Type 2) hold their digits as EBCDIC
// characters, of which only the low half-byte counts; the universal stamp
// (X'72') holds each part as a number. Nothing is checked: a stamp with
// letters for digits or a month 13 is shown as its bytes give it.

#include "decoder/DecoderCore.h"
#include "decoder/TripletRegistry.h"

#include <string>

namespace quillmark {

namespace {

// The digit value of a character digit: X'F7' gives 7.
std::int32_t Digit(const DecoderCore& d, const TripletFrame& t, std::int32_t offset)
{
    return d.TripletByte(t, offset) & 0x0F;
}

std::int32_t TwoDigits(const DecoderCore& d, const TripletFrame& t, std::int32_t offset)
{
    return 10 * Digit(d, t, offset) + Digit(d, t, offset + 1);
}

// The last two decimal digits, with a leading zero: 7 gives 07, 123 gives 23.
std::string TwoDigitText(std::int32_t value)
{
    const std::string text = "0" + std::to_string(value);
    return text.substr(text.size() - 2);
}

// The local stamp of the 14 character digits at `base`: year (century X'40'
// for 1900, else 2000 + 100 times the digit), day of the year, hour, minute,
// second and hundredths, as "2014/230 - 9:05:07.00". The last three have two
// digits each when `twoDigitTime` is set, else they are plain decimal.
std::string LocalStamp(const DecoderCore& d, const TripletFrame& t, std::int32_t base, bool twoDigitTime)
{
    const std::int32_t century = d.TripletByte(t, base) == 0x40 ? 1900 : 2000 + 100 * Digit(d, t, base);
    const std::int32_t year = century + TwoDigits(d, t, base + 1);
    const std::int32_t day = 100 * Digit(d, t, base + 3) + TwoDigits(d, t, base + 4);
    const std::int32_t hour = TwoDigits(d, t, base + 6);
    const auto time = [&](std::int32_t offset) {
        const std::int32_t value = TwoDigits(d, t, offset);
        return twoDigitTime ? TwoDigitText(value) : std::to_string(value);
    };
    return std::to_string(year) + "/" + std::to_string(day) + " - " + std::to_string(hour) + ":" + time(base + 8) +
           ":" + time(base + 10) + "." + time(base + 12);
}

// The universal stamp: "2014/08/18 09:05:00 Z UTC", or with the difference
// from UTC: "... +02:00", "... -05:30".
std::string UniversalStamp(const DecoderCore& d, const TripletFrame& t)
{
    const auto two = [&](std::int32_t offset) { return TwoDigitText(d.TripletByte(t, offset)); };
    std::string text = std::to_string(d.TripletWord(t, 3)) + "/" + two(5) + "/" + two(6) + " " + two(7) + ":" +
                       two(8) + ":" + two(9);
    switch (d.TripletByte(t, 10)) {
    case 0: return text + " Z UTC";
    case 1: text += " +"; break;
    default: text += " -"; break;
    }
    return text + two(11) + ":" + two(12);
}

void DecodeDateAndTimeStamp(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    d.AddElement("TSType", d.TripletByte(t, 2));
    const std::string stamp = LocalStamp(d, t, 3, true);
    d.AddElement("TimeStamp", stamp);
    d.AddElement("ShowTripletContent", "Time stamp: " + stamp);
}

// Type 1 (format 1) is an object checksum; any other format is Type 2, the
// font resource management of a font.
void DecodeResourceManagement(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    const std::uint8_t format = d.TripletByte(t, 2);
    d.AddElement("Format", format);
    if (format == 1) {
        d.AddElement("Checksum", d.TripletWord(t, 3));
        // 17: private and limited; 18: public and unlimited.
        d.AddElement("Scope", static_cast<std::int16_t>(d.ReadBit(t.At(5), 0) ? 17 : 18));
        d.AddElement("SaveResource", !d.ReadBit(t.At(5), 1));
    } else {
        d.AddElement("APSRMARKEC", d.ReadHex(t.At(3), 4));
        d.AddElement("TimeStamp", LocalStamp(d, t, 7, false));
    }
    d.AddElement("ShowTripletContent", "Object checksum");
}

void DecodeOriginIdentifier(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    d.AddElement("System", d.TripletByte(t, 2));
    d.AddElement("SystemID", d.ReadText(t.At(3), 8));
    d.AddElement("StorageID", d.ReadText(t.At(11), 6));
    d.AddElement("DSID", d.ReadText(t.At(17), 44));
    d.AddElement("ShowTripletContent", "Object origin");
}

void DecodeComment(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    const std::string text = d.ReadText(t.At(2), t.length - 2);
    d.AddElement("Content", text);
    d.AddElement("HexCode", d.ReadHex(t.At(2), t.length - 2));
    d.AddElement("ShowTripletContent", "Comment: " + text);
}

void DecodeUniversalStamp(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    const std::string stamp = UniversalStamp(d, t);
    d.AddElement("TimeStamp", stamp);
    d.AddElement("ShowTripletContent", "Time stamp: " + stamp);
}

}  // namespace

std::span<const TripletEntry> StampTriplets()
{
    static constexpr TripletEntry kTriplets[] = {
        {0x62, &DecodeDateAndTimeStamp}, {0x63, &DecodeResourceManagement}, {0x64, &DecodeOriginIdentifier},
        {0x65, &DecodeComment},          {0x72, &DecodeUniversalStamp},
    };
    return kTriplets;
}

}  // namespace quillmark
