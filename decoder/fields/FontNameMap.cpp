// The Font Name Map of a font character set: pairs each IBM character
// identifier with the technology-specific identifier of the same character
// (an ASCII glyph name or a CMAP code).
//
// Only the first map after a Begin Font is decoded; it lists all name entries
// of the font at once, their number taken from the last Font Control. A
// large map is split over several consecutive map fields whose data form one
// stream: an entry's identifier offset counts in that stream and may point
// into a map field after the first.

#include "decoder/ByteReader.h"
#include "decoder/DecoderCore.h"
#include "decoder/FieldRegistry.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace quillmark {

namespace {

constexpr std::uint8_t kASCIINames = 3;
constexpr std::uint8_t kCMAPCodes = 5;
constexpr std::int64_t kEntryLength = 12;
constexpr std::int64_t kFirstEntry = 2;
// The map data are followed at most this far (the read window's size), in
// bytes of data and in bytes of the file after the framed field: an offset
// beyond gives no identifier.
constexpr std::int64_t kMaxNameMapBytes = 10'240'000;

// The data of the framed font name map followed, as far as they are needed,
// by the data of the font name map fields right behind it in the file. Each
// following field's introducer, extension, padding and the record framing
// between the fields are stepped over.
class NameMapData {
public:
    explicit NameMapData(DecoderCore& d) : d_(d)
    {
        if (d.lngPos <= d.lngEnd)
            bytes_.assign(d.bytWindow.begin() + (d.lngPos - 1), d.bytWindow.begin() + d.lngEnd);
        nextRecord_ = d.bolRecordTruncated ? -1 : d.RecordFilePosition() + d.lngRecordDeclared;
        followFrom_ = nextRecord_;
    }

    // True when the stream holds the `length` bytes from `offset` on.
    bool Holds(std::int64_t offset, std::int64_t length)
    {
        if (offset < 0 || length < 0)
            return false;
        const std::int64_t end = offset + length;
        while (std::ssize(bytes_) < end && end <= kMaxNameMapBytes && AppendNextField()) {
        }
        return end <= std::ssize(bytes_);
    }

    ByteReader Reader() const { return ByteReader(bytes_, 0, 0, std::ssize(bytes_) - 1); }

private:
    // Appends the data of the next font name map field; false when the field
    // after the last one appended is none.
    bool AppendNextField()
    {
        if (nextRecord_ < 0)
            return false;
        const std::int64_t introducer = nextRecord_ + d_.intLineEnd + d_.intRDW + d_.int5AByte;
        nextRecord_ = -1;

        std::array<std::uint8_t, 8> head{};
        if (d_.PeekFile(introducer, head) != std::ssize(head))
            return false;
        if (d_.int5AByte != 0) {
            std::array<std::uint8_t, 1> carriage{};
            if (d_.PeekFile(introducer - 1, carriage) != 1 || carriage[0] != 0x5A)
                return false;
        }
        const std::int32_t length = head[0] << 8 | head[1];
        if (head[2] != 0xD3 || head[3] != 0xAB || head[4] != 0x89 || length < 8)
            return false;
        // Many short fields end the following as a few long ones do.
        if (introducer + length - followFrom_ > kMaxNameMapBytes)
            return false;

        std::vector<std::uint8_t> field(static_cast<std::size_t>(length));
        const int got = d_.PeekFile(introducer, field);
        const ByteReader reader(field, 1, 1, got);
        const DecoderCore::DataRange range = DecoderCore::DataRangeOf(reader, 1, got);
        if (range.dataEnd >= range.dataStart) {
            const std::int64_t room = kMaxNameMapBytes - std::min(std::ssize(bytes_), kMaxNameMapBytes);
            const std::int64_t count = std::min<std::int64_t>(range.dataEnd - range.dataStart + 1, room);
            const auto first = field.begin() + (range.dataStart - 1);
            bytes_.insert(bytes_.end(), first, first + count);
        }
        if (got == length)
            nextRecord_ = introducer + length;
        return true;
    }

    DecoderCore& d_;
    std::vector<std::uint8_t> bytes_;
    std::int64_t nextRecord_ = -1;  // file position of the record after the last field appended
    std::int64_t followFrom_ = -1;  // file position of the record after the framed field
};

// One name entry into the repeating-group arrays. An entry whose identifier
// the stream does not hold keeps only its number, IBM identifier and offset.
void AddNameEntry(DecoderCore& d, NameMapData& data, std::int16_t number, std::int64_t at)
{
    ByteReader reader = data.Reader();
    d.AddArrayElement("BeginRepetition", number);
    d.AddArrayElement("IBMCharID",
                      reader.ReadTextInCodepage(d.Conversions(), d.lngOutputCodepage, 500, at, 8, d.ByteTextsOf(500)));
    const std::int32_t storedOffset = reader.ReadUnsigned(at + 8, 4);
    d.AddArrayElement("IndexedObjOffset", storedOffset);
    const std::int64_t offset = storedOffset;

    if (!data.Holds(offset, 1))
        return;
    reader = data.Reader();
    const std::int32_t identifierLength = reader.Byte(offset) - 1;
    d.AddArrayElement("CharIDLength", static_cast<std::int16_t>(identifierLength));
    if (data.Holds(offset + 1, std::max(identifierLength, 0))) {
        reader = data.Reader();
        if (d.bytExtGCGIDFormat == kASCIINames)
            d.AddArrayElement("ExtCharIDASCII", reader.ReadTextInCodepage(d.Conversions(), d.lngOutputCodepage, 850,
                                                                          offset + 1, identifierLength,
                                                                          d.ByteTextsOf(850)));
        else if (d.bytExtGCGIDFormat == kCMAPCodes)
            d.AddArrayElement("ExtCharIDCMAP", reader.ReadUnsigned(offset + 1, identifierLength));
    }
    d.AddArrayElement("EndRepetition", number);
}

void DecodeFontNameMap(DecoderCore& d)
{
    if (!d.bolFNNPending)
        return;
    d.bolFNNPending = false;

    NameMapData data(d);
    if (data.Holds(0, 1))
        d.AddElement("IBMGCGIDFormat", data.Reader().Byte(0));
    if (data.Holds(1, 1)) {
        d.bytExtGCGIDFormat = data.Reader().Byte(1);
        d.AddElement("ExtGCGIDFormat", d.bytExtGCGIDFormat);
    }

    // The count of the last font control, as a 16-bit number; entries that
    // the map's data do not hold are left out.
    const auto count = static_cast<std::int16_t>(d.lngFNNNameCount & 0xFFFF);
    d.ResetArrayElements();
    for (std::int32_t i = 1; i <= count; ++i) {
        const std::int64_t at = kFirstEntry + kEntryLength * (i - 1);
        if (!data.Holds(at, kEntryLength))
            break;
        AddNameEntry(d, data, static_cast<std::int16_t>(i), at);
    }
    d.AddArrays("FontArrayType", "FontArrayValue");
}

}  // namespace

std::span<const FieldEntry> FontNameMapFields()
{
    static constexpr FieldEntry kFields[] = {
        {0xAB, 0x89, "FNN", "Font Name Map", &DecodeFontNameMap},
    };
    return kFields;
}

}  // namespace quillmark
