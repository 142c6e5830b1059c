/*
 * Turns the raster data of IOCA images into pixels. Data of one bit a point stay packed bits
 * (DecodeBilevel) until BilevelImage colours and shrinks them or ApplyMask cuts another image with
 * them; other data become one plane of 8-bit samples a component (DecodeContinuous), which ToImage
 * joins into a grey or RGB image. Both paths get their rows from UnpackRows, which copies
 * uncompressed data and wraps compressed data in a small TIFF file in memory for libtiff; JPEG
 * goes to Qt instead. Problems with the data are collected in a DecodeReport, and the result is
 * then empty or partly filled.
 */
#include "viewengine/gui/ImageDecoding.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <tiffio.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstring>
#include <memory>

#include "viewengine/gui/ImageMemory.h"

namespace quillmark {

namespace {

namespace msg = ve_image_message;
namespace comp = ioca_compression;

// These matter for uncompressed data only; any other value is read as padded rows from top to
// bottom.
constexpr std::uint8_t kRecordingBottomToTop = 0x03;
constexpr std::uint8_t kRecordingUnpadded = 0x04;

// libtiff decodes no more than this many bytes of one raster (the pixel limit at 32 bits).
constexpr std::uint64_t kTiffByteLimit = kImagePixelLimit * 4;

// Mirrors the bits by swapping halves, then pairs, then neighbours: X'01' becomes X'10', X'40' and
// at last X'80'.
std::uint8_t Reversed(std::uint8_t b)
{
    b = static_cast<std::uint8_t>((b & 0xF0) >> 4 | (b & 0x0F) << 4);
    b = static_cast<std::uint8_t>((b & 0xCC) >> 2 | (b & 0x33) << 2);
    return static_cast<std::uint8_t>((b & 0xAA) >> 1 | (b & 0x55) << 1);
}

// ---- libtiff over memory --------------------------------------------------------

// A TIFF file whose header and directory are built here and whose strip is
// the image data, served without a copy.
struct MemoryTiff {
    std::vector<std::uint8_t> head;
    // Only a view: the image data must stay in place until libtiff has closed the file.
    std::span<const std::uint8_t> strip;
    // Counts through head and strip as if they were one file.
    std::uint64_t position = 0;
    std::uint64_t Size() const { return head.size() + strip.size(); }
};

// Fills the buffer in at most two steps, the rest of the head and then the strip. It returns fewer
// bytes at the end of the file, and none when a seek has gone past it.
tmsize_t TiffRead(thandle_t handle, void* buffer, tmsize_t size)
{
    auto* file = static_cast<MemoryTiff*>(handle);
    auto* out = static_cast<std::uint8_t*>(buffer);
    tmsize_t done = 0;
    while (done < size && file->position < file->Size()) {
        const std::uint64_t at = file->position;
        std::size_t n;
        if (at < file->head.size()) {
            n = std::min<std::size_t>(file->head.size() - at, static_cast<std::size_t>(size - done));
            std::memcpy(out + done, file->head.data() + at, n);
        } else {
            const std::size_t s = at - file->head.size();
            n = std::min<std::size_t>(file->strip.size() - s, static_cast<std::size_t>(size - done));
            std::memcpy(out + done, file->strip.data() + s, n);
        }
        done += static_cast<tmsize_t>(n);
        file->position += n;
    }
    return done;
}
tmsize_t TiffWrite(thandle_t, void*, tmsize_t) { return 0; }
// The offset is unsigned; a step backwards arrives as a huge value, and the sum wraps round to the
// right place. The position is not checked here, since TiffRead copes with one past the end.
toff_t TiffSeek(thandle_t handle, toff_t offset, int whence)
{
    auto* file = static_cast<MemoryTiff*>(handle);
    std::uint64_t base = whence == SEEK_CUR ? file->position : whence == SEEK_END ? file->Size() : 0;
    file->position = base + offset;
    return file->position;
}
int TiffClose(thandle_t) { return 0; }
toff_t TiffSize(thandle_t handle) { return static_cast<MemoryTiff*>(handle)->Size(); }
// Refuses to map the file, so libtiff reads it through TiffRead.
int TiffMap(thandle_t, void**, toff_t*) { return 0; }
void TiffUnmap(thandle_t, void*, toff_t) {}
// Serves errors and warnings alike: it raises the caller's flag and returns 1, which tells libtiff
// that the message is dealt with and need not go to its global handler.
int TiffQuiet(TIFF*, void* user, const char*, const char*, va_list)
{
    if (user != nullptr)
        *static_cast<bool*>(user) = true;
    return 1;
}

// Writes the low 16 bits, low byte first; the vector must already reach past the place.
void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

// A little-endian TIFF header with one directory describing one strip.
std::vector<std::uint8_t> TiffHead(const TiffDecodeRequest& r)
{
    struct Tag {
        std::uint16_t tag, type;  // 3 SHORT, 4 LONG
        std::uint32_t value;
    };
    const std::uint16_t photometric = r.samples >= 3 ? 2 : (r.bitsPerSample == 1 ? 0 : 1);
    // TIFF wants the entries in ascending order of their tags, so further ones must keep to it, as
    // the optional ones below do. Image height and rows a strip are both r.rows, which makes the
    // whole image one strip.
    std::vector<Tag> tags{{256, 4, r.width},
                          {257, 4, r.rows},
                          {258, 3, r.bitsPerSample},
                          {259, 3, r.compression},
                          {262, 3, photometric},
                          {266, 3, r.fillLowBitFirst ? 2u : 1u},
                          {273, 4, 0},  // the strip's offset, set below
                          {277, 3, r.samples},
                          {278, 4, r.rows},
                          {279, 4, static_cast<std::uint32_t>(r.data.size())},
                          {284, 3, 1}};
    if (r.compression == COMPRESSION_CCITTFAX3)
        tags.push_back({292, 4, r.t4Options});
    if (r.compression == COMPRESSION_CCITTFAX4)
        tags.push_back({293, 4, 0});
    if (r.predictor != 1)
        tags.push_back({317, 3, r.predictor});
    const std::size_t directory = 8;
    // The directory takes 2 bytes for the count, 12 for each entry and 4 for the next directory,
    // which stay zero. With the 11 entries above that is 8 + 2 + 132 + 4 = 146, where the bits of
    // several samples, or else the strip, begin.
    const std::size_t extra = directory + 2 + tags.size() * 12 + 4;
    const bool manySamples = r.samples > 1;
    std::vector<std::uint8_t> head(extra + (manySamples ? 2u * r.samples : 0u), 0);
    head[0] = head[1] = 'I';
    Put16(head, 2, 42);
    Put32(head, 4, directory);
    Put16(head, directory, static_cast<std::uint32_t>(tags.size()));
    for (std::size_t k = 0; k < tags.size(); ++k) {
        Tag t = tags[k];
        const std::size_t at = directory + 2 + k * 12;
        std::uint32_t count = 1;
        // The strip follows the head directly, as MemoryTiff serves it; the offset is known only
        // now that the head has its full size.
        if (t.tag == 273)
            t.value = static_cast<std::uint32_t>(head.size());
        // Three 16-bit values need six bytes, more than the four an entry has, so they stand
        // behind the directory and the entry holds their offset.
        if (t.tag == 258 && manySamples) {
            count = r.samples;
            for (std::uint16_t s = 0; s < r.samples; ++s)
                Put16(head, extra + 2u * s, r.bitsPerSample);
            t.value = static_cast<std::uint32_t>(extra);
            Put16(head, at, t.tag);
            Put16(head, at + 2, t.type);
            Put32(head, at + 4, count);
            Put32(head, at + 8, t.value);
            continue;
        }
        Put16(head, at, t.tag);
        Put16(head, at + 2, t.type);
        Put32(head, at + 4, count);
        // A SHORT fills the first two of the four value bytes; the others stay zero.
        if (t.type == 3)
            Put16(head, at + 8, t.value);
        else
            Put32(head, at + 8, t.value);
    }
    return head;
}

// The TIFF compression of an IOCA compression; 0 when libtiff does not decode it.
std::uint16_t TiffCompression(std::uint8_t c)
{
    // Uncompressed data also end at 0, so callers have to test for them first.
    switch (c) {
    case comp::kG3Mh:
    case comp::kG3Mr: return COMPRESSION_CCITTFAX3;
    case comp::kG4Mmr:
    case comp::kIbmMmr: return COMPRESSION_CCITTFAX4;
    case comp::kTiff2: return COMPRESSION_CCITTRLE;
    case comp::kPackBits: return COMPRESSION_PACKBITS;
    case comp::kLzw:
    case comp::kLzwPredictor: return COMPRESSION_LZW;
    default: return 0;
    }
}

// How many bytes of decoded data the compressed bytes can produce at most
// (CCITT codes take at least one bit a row).
std::uint64_t RowsTheDataCanFill(std::uint8_t c, std::size_t bytes, std::uint64_t rowBytes)
{
    // The result is a count of rows. It keeps a great height claimed by an image with little data
    // from taking memory: 100 PackBits bytes with rows of 200 bytes fill at most 100 * 128 / 200 +
    // 1 = 65 rows. The 1 allows for a last row that is cut off.
    switch (c) {
    case comp::kPackBits: return bytes * 128ull / std::max<std::uint64_t>(rowBytes, 1) + 1;
    case comp::kLzw:
    case comp::kLzwPredictor: return bytes * 4096ull / std::max<std::uint64_t>(rowBytes, 1) + 1;
    default: return bytes * 8ull + 1;
    }
}

std::string CompressionName(std::uint8_t c)
{
    switch (c) {
    case comp::kRl4: return "RL4";
    case comp::kAbic: return "ABIC";
    case comp::kConcatenatedAbic: return "concatenated ABIC";
    case comp::kJbig2: return "JBIG2";
    case 0x0B: return "OS/2 colour compression";
    default: return "X'" + QByteArray::number(c, 16).toUpper().toStdString() + "'";
    }
}

void ReportUnsupported(std::uint8_t c, DecodeReport& report)
{
    report.Add(msg::kCompressionUnsupported,
               "An image is compressed with " + CompressionName(c) + ", which is not decoded; it is shown as a box.");
}

// Rows of packed samples (`rowBits` bits a row, each row starting on a byte
// when `padded`) from uncompressed or libtiff-compressed data. The result
// holds `rows` rows of `stride` bytes; fewer when the data end.
struct PackedRows {
    std::vector<std::uint8_t> bytes;
    std::size_t stride = 0;
    std::uint32_t rows = 0;
};

// Returns rows of one common form whatever the coding, always with stride * rows bytes, as the
// readers index them unchecked. No rows means that nothing can be drawn, and the reason is then in
// the report unless the row itself has no bits.
PackedRows UnpackRows(std::span<const std::uint8_t> data, const IocaCoding& coding, std::uint32_t width,
                      std::uint32_t height, std::uint32_t bitsPerPoint, std::uint16_t samples, DecodeReport& report)
{
    PackedRows out;
    const std::uint64_t rowBits = std::uint64_t{width} * bitsPerPoint;
    out.stride = static_cast<std::size_t>((rowBits + 7) / 8);
    if (out.stride == 0)
        return out;
    if (coding.compression == comp::kNone) {
        const bool unpadded = coding.recording == kRecordingUnpadded;
        // Unpadded rows are counted in bits: 5 bytes hold 4 rows of 10 points at one bit, but only
        // 2 rows when each is padded to 2 bytes.
        const std::uint64_t available = unpadded ? data.size() * 8ull / rowBits : data.size() / out.stride;
        out.rows = static_cast<std::uint32_t>(std::min<std::uint64_t>(height, available));
        if (out.rows < height)
            report.Add(msg::kDataShort, "The data of an image are shorter than its size; the rest of it stays empty.");
        out.bytes.assign(out.stride * out.rows, 0);
        for (std::uint32_t y = 0; y < out.rows; ++y) {
            // Bottom-to-top data are mirrored within the rows that are there, not within the full
            // height.
            const std::uint32_t target = coding.recording == kRecordingBottomToTop ? out.rows - 1 - y : y;
            std::uint8_t* row = out.bytes.data() + std::size_t{target} * out.stride;
            if (!unpadded || rowBits % 8 == 0) {
                const std::uint64_t from = unpadded ? y * rowBits / 8 : std::uint64_t{y} * out.stride;
                std::memcpy(row, data.data() + from, out.stride);
            } else {
                // Rows that start inside a byte: shifted into place.
                const std::uint64_t firstBit = y * rowBits;
                // With rows of 10 bits, row 1 starts at bit 10: byte 1, shift 2. Its first byte
                // takes the low six bits of byte 1 and the top two of byte 2. Bytes past the end
                // count as 0. The last byte of a row may also hold bits of the next row, so
                // readers must stop at the width.
                for (std::size_t k = 0; k < out.stride; ++k) {
                    const std::uint64_t bit = firstBit + 8 * k;
                    const std::size_t at = static_cast<std::size_t>(bit / 8);
                    const unsigned shift = static_cast<unsigned>(bit % 8);
                    const unsigned hi = at < data.size() ? data[at] : 0;
                    const unsigned lo = at + 1 < data.size() ? data[at + 1] : 0;
                    row[k] = static_cast<std::uint8_t>(((hi << 8 | lo) >> (8 - shift)) & 0xFF);
                }
            }
        }
        // Uncompressed bytes are mirrored here; for compressed data the same flag goes to libtiff
        // as the fill order, because the codes have to be read that way round.
        if (coding.rightToLeft)
            for (std::uint8_t& b : out.bytes)
                b = Reversed(b);
        return out;
    }
    const std::uint16_t tiff = TiffCompression(coding.compression);
    if (tiff == 0) {
        ReportUnsupported(coding.compression, report);
        return out;
    }
    out.rows = static_cast<std::uint32_t>(std::min<std::uint64_t>(height, RowsTheDataCanFill(coding.compression, data.size(), out.stride)));
    // Checked before decoding, so that neither libtiff nor the result takes more than the limit.
    if (std::uint64_t{out.rows} * out.stride > kTiffByteLimit) {
        report.Add(msg::kTooLarge, "An image is larger than the viewer draws; it is shown as a box.");
        out.rows = 0;
        return out;
    }
    TiffDecodeRequest request;
    request.data = data;
    request.width = width;
    request.rows = out.rows;
    request.compression = tiff;
    request.samples = samples;
    // Three samples in a point of 24 bits give 8 each; callers pass more than one sample only when
    // all parts are equal.
    request.bitsPerSample = static_cast<std::uint16_t>(bitsPerPoint / samples);
    request.fillLowBitFirst = coding.rightToLeft;
    request.t4Options = coding.compression == comp::kG3Mr ? GROUP3OPT_2DENCODING : 0;
    request.predictor = coding.compression == comp::kLzwPredictor ? 2 : 1;
    bool complete = false;
    out.bytes = DecodeWithTiff(request, complete);
    // The first try expects the T.4 form. It comes back empty only when it yielded nothing at all,
    // so a partly decoded image is kept and not decoded anew.
    if (out.bytes.empty() && coding.compression == comp::kG3Mh) {
        // One-dimensional data without end-of-line codes: byte-aligned rows.
        request.compression = COMPRESSION_CCITTRLE;
        out.bytes = DecodeWithTiff(request, complete);
    }
    // Missing rows are filled with zeros to keep the promised size.
    if (out.bytes.size() < out.stride * out.rows) {
        out.bytes.resize(out.stride * out.rows, 0);
        complete = false;
    }
    if (!complete || out.rows < height)
        report.Add(msg::kDataCorrupt, "The compressed data of an image are cut short or damaged; it is drawn as far as they go.");
    return out;
}

bool CheckSize(std::uint32_t width, std::uint32_t height, DecodeReport& report)
{
    if (width == 0 || height == 0) {
        report.Add(msg::kSizeInvalid, "An image has no size; it is shown as a box.");
        return false;
    }
    // The product is taken in 64 bits, as two large 32-bit sizes would overflow.
    if (std::uint64_t{width} * height > kImagePixelLimit) {
        report.Add(msg::kTooLarge, "An image is larger than the viewer draws; it is shown as a box.");
        return false;
    }
    return true;
}

// ---- Continuous-tone rasters ------------------------------------------------------

// Components of the colour space and their bits.
struct Components {
    std::uint8_t space = 0;  // 0: grey
    std::vector<std::uint8_t> bits;
};

// Grey and unknown spaces count as one component.
std::size_t SpaceComponents(std::uint8_t space)
{
    switch (space) {
    case ioca_space::kRgb:
    case ioca_space::kYCrCb:
    case ioca_space::kYCbCr: return 3;
    case ioca_space::kCmyk: return 4;
    default: return 1;
    }
}

// Finds the bits of each component, from the bands first, then from the structure, and otherwise
// from the size of the whole point.
Components ComponentsOf(const IocaCoding& coding)
{
    Components c;
    c.space = coding.hasStructure ? coding.colorSpace : 0;
    const std::size_t count = SpaceComponents(c.space);
    if (!coding.bandBits.empty()) {
        c.bits = coding.bandBits;
    } else if (coding.hasStructure) {
        for (std::size_t k = 0; k < count && coding.componentBits[k] != 0; ++k)
            c.bits.push_back(coding.componentBits[k]);
    }
    unsigned sum = 0;
    for (std::uint8_t b : c.bits)
        sum += b;
    // A structure that claims more bits than a point has is not believed, and the point is split
    // evenly: 24 bits in RGB give 8, 8, 8. When that leaves a remainder, as with 8 bits in RGB,
    // the whole point is one component, which ToImage draws as grey.
    if (c.bits.empty() || (coding.bandBits.empty() && sum > coding.ideSize)) {
        c.bits.clear();
        if (coding.ideSize % count == 0)
            c.bits.assign(count, static_cast<std::uint8_t>(coding.ideSize / count));
        else
            c.bits.assign(1, coding.ideSize);
    }
    return c;
}

std::uint32_t FromGrayCode(std::uint32_t v)
{
    // Each bit becomes the XOR of itself and all bits above it: binary 110 is XORed with 011 and
    // then 001, which gives 100, or 4.
    for (std::uint32_t shift = v >> 1; shift != 0; shift >>= 1)
        v ^= shift;
    return v;
}

// Reads a sample of `bits` bits (1 to 32) at a bit position.
std::uint32_t ReadBits(const std::uint8_t* row, std::uint64_t bit, unsigned bits)
{
    // The highest bit comes first: three bits from bit 1 of X'B0' (1011 0000) are 011, or 3. The
    // row is not checked for length, so the caller must stay within the stride.
    std::uint32_t v = 0;
    for (unsigned k = 0; k < bits; ++k, ++bit)
        v = (v << 1) | ((row[bit >> 3] >> (7 - (bit & 7))) & 1u);
    return v;
}

// One plane of 8-bit samples a component.
using Plane = std::vector<std::uint8_t>;

// Takes one component out of the packed points and stretches it to 0 to 255. offset is where the
// component begins in a point of pointBits bits. Rows that the data lack stay 0.
void AddPlane(std::vector<Plane>& planes, const PackedRows& rows, std::uint32_t width, std::uint32_t height,
              unsigned pointBits, unsigned offset, unsigned bits, bool grayCoding)
{
    Plane plane(std::size_t{width} * height, 0);
    const unsigned used = std::min(bits, 16u);
    // bits must not be 0, or the division by top would fail; DecodeContinuous turns such images
    // away beforehand.
    const std::uint32_t top = (1u << used) - 1u;
    for (std::uint32_t y = 0; y < std::min(height, rows.rows); ++y) {
        const std::uint8_t* row = rows.bytes.data() + std::size_t{y} * rows.stride;
        std::uint8_t* out = plane.data() + std::size_t{y} * width;
        // Whole bytes are copied without going through the bits; Gray-coded samples have to take
        // the slower way.
        if (bits == 8 && pointBits % 8 == 0 && offset % 8 == 0 && !grayCoding) {
            for (std::uint32_t x = 0; x < width; ++x)
                out[x] = row[(std::size_t{x} * pointBits + offset) / 8];
            continue;
        }
        for (std::uint32_t x = 0; x < width; ++x) {
            std::uint32_t v = ReadBits(row, std::uint64_t{x} * pointBits + offset, used);
            if (grayCoding)
                v = FromGrayCode(v);
            // A 4-bit sample of 8 becomes 8 * 255 / 15 = 136. With 16 bits the product still fits
            // 32 bits.
            out[x] = static_cast<std::uint8_t>(v * 255u / top);
        }
    }
    planes.push_back(std::move(plane));
}

// Rounds to the nearest value by adding a half before the cut, and holds results outside 0 to 255
// at the ends.
std::uint8_t Clamp(double v) { return static_cast<std::uint8_t>(std::clamp(v + 0.5, 0.0, 255.0)); }

QImage ToImage(const std::vector<Plane>& planes, const Components& c, bool subtractive, std::uint32_t width,
               std::uint32_t height)
{
    // One plane makes a grey image whatever the colour space says.
    if (planes.size() == 1) {
        QImage image = NewImage(QSize(static_cast<int>(width), static_cast<int>(height)), QImage::Format_Grayscale8);
        if (image.isNull())
            return image;
        for (std::uint32_t y = 0; y < height; ++y) {
            std::uint8_t* line = image.scanLine(static_cast<int>(y));
            const std::uint8_t* in = planes[0].data() + std::size_t{y} * width;
            for (std::uint32_t x = 0; x < width; ++x)
                line[x] = subtractive ? static_cast<std::uint8_t>(255 - in[x]) : in[x];
        }
        return image;
    }
    QImage image = NewImage(QSize(static_cast<int>(width), static_cast<int>(height)), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // A component without a plane reads as 0, so two planes can still be joined.
    const auto at = [&](std::size_t k, std::size_t i) -> double { return k < planes.size() ? planes[k][i] : 0.0; };
    for (std::uint32_t y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::size_t i = std::size_t{y} * width + x;
            double r = at(0, i), g = at(1, i), b = at(2, i);
            if (c.space == ioca_space::kYCbCr || c.space == ioca_space::kYCrCb) {
                const double Y = r;
                // The two spaces differ only in which of the second and third planes holds Cb.
                // Both are centred on 128: Y = 100 with Cr = 228 gives red 100 + 1.402 * 100 =
                // 240.
                const double cb = (c.space == ioca_space::kYCbCr ? g : b) - 128.0;
                const double cr = (c.space == ioca_space::kYCbCr ? b : g) - 128.0;
                r = Y + 1.402 * cr;
                g = Y - 0.344136 * cb - 0.714136 * cr;
                b = Y + 1.772 * cb;
            } else if (c.space == ioca_space::kCmyk) {
                // Black leaves only a share of the light: with K = 51 the factor is 0.8, and C =
                // 55 then gives red (255 - 55) * 0.8 = 160.
                const double k = 1.0 - at(3, i) / 255.0;
                r = (255.0 - r) * k;
                g = (255.0 - g) * k;
                b = (255.0 - b) * k;
            }
            line[x] = qRgb(Clamp(r), Clamp(g), Clamp(b));
        }
    }
    return image;
}

QImage ReadJpeg(std::span<const std::uint8_t> data)
{
    QByteArray bytes(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    // The size comes from the JPEG header, so an image over the limit is refused before its pixels
    // take memory. The null image is the sign of failure for the caller.
    const QSize size = reader.size();
    if (size.isValid() && std::uint64_t(size.width()) * std::uint64_t(size.height()) > kImagePixelLimit)
        return {};
    return reader.read();
}

}  // namespace

// Keeps the first text for each number, so an image with many bad bands reports the problem once.
void DecodeReport::Add(std::int32_t number, std::string text)
{
    for (const PageNote& p : problems)
        if (p.number == number)
            return;
    problems.push_back({number, std::move(text)});
}

// Returns the decoded strip, which may be filled only in part: complete tells whether it is whole
// and libtiff raised no message. An empty result means that nothing could be decoded.
std::vector<std::uint8_t> DecodeWithTiff(const TiffDecodeRequest& request, bool& complete)
{
    complete = false;
    if (request.width == 0 || request.rows == 0 || request.samples == 0 || request.bitsPerSample == 0)
        return {};
    MemoryTiff file;
    file.head = TiffHead(request);
    file.strip = request.data;
    // file, failed and options stand before tiff because locals are destroyed in reverse: closing
    // the TIFF may still use the first two.
    bool failed = false;
    std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(), TIFFOpenOptionsFree);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), TiffQuiet, &failed);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), TiffQuiet, &failed);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), static_cast<tmsize_t>(kTiffByteLimit + 1024));
    std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(
        TIFFClientOpenExt("image", "rm", &file, TiffRead, TiffWrite, TiffSeek, TiffClose, TiffSize, TiffMap,
                          TiffUnmap, options.get()),
        TIFFClose);
    if (!tiff)
        return {};
    // libtiff works the size out from the tags in the head; it is checked again before that much
    // memory is taken.
    const tmsize_t size = TIFFStripSize(tiff.get());
    if (size <= 0 || static_cast<std::uint64_t>(size) > kTiffByteLimit)
        return {};
    std::vector<std::uint8_t> out(static_cast<std::size_t>(size), 0);
    const tmsize_t read = TIFFReadEncodedStrip(tiff.get(), 0, out.data(), size);
    complete = read == size && !failed;
    // A failed read may still have filled some rows, and these are worth drawing. Only when every
    // byte is still zero is it taken as a total failure, which lets UnpackRows try the other
    // coding.
    if (read < 0 && std::ranges::all_of(out, [](std::uint8_t b) { return b == 0; }))
        return {};
    return out;
}

bool IsBilevel(const IocaCoding& coding)
{
    return coding.ideSize == 1 && coding.bandBits.size() <= 1;
}

std::optional<BilevelRaster> DecodeBilevel(const IocaRaster& raster, DecodeReport& report)
{
    if (!CheckSize(raster.width, raster.height, report))
        return std::nullopt;
    // An image whose data stand only in bands is read from its first band.
    const std::vector<std::uint8_t>& data = raster.data.empty() && !raster.bands.empty() ? raster.bands[0] : raster.data;
    if (data.empty()) {
        report.Add(msg::kNoImageData, "An image holds no image data; it is shown as a box.");
        return std::nullopt;
    }
    PackedRows rows = UnpackRows(data, raster.coding, raster.width, raster.height, 1, 1, report);
    // UnpackRows has already reported why there are no rows.
    if (rows.rows == 0)
        return std::nullopt;
    BilevelRaster out;
    out.width = raster.width;
    // The rows really present, which can be fewer than the image claims.
    out.height = rows.rows;
    out.stride = rows.stride;
    out.bits = std::move(rows.bytes);
    return out;
}

// Returns a null image when nothing can be drawn. The result can be lower than raster.height when
// data are missing, and an image in JPEG has the size that its own data give.
QImage DecodeContinuous(const IocaRaster& raster, DecodeReport& report)
{
    const IocaCoding& coding = raster.coding;
    const Components c = ComponentsOf(coding);
    const bool banded = !coding.bandBits.empty() && !raster.bands.empty();
    if (comp::IsJpeg(coding.compression)) {
        if (!banded) {
            QImage image = ReadJpeg(raster.data);
            if (image.isNull())
                report.Add(msg::kDataCorrupt, "The JPEG data of an image cannot be read; it is shown as a box.");
            return image;
        }
        // One JPEG a band, each a component.
        std::vector<Plane> planes;
        QSize size;
        for (std::size_t k = 0; k < c.bits.size() && k < raster.bands.size(); ++k) {
            QImage band = ReadJpeg(raster.bands[k]);
            if (!band.isNull())
                band = CheckedImage(band.convertToFormat(QImage::Format_Grayscale8));
            // Bands are joined point by point, so each must have the size of the first.
            if (band.isNull() || (size.isValid() && band.size() != size)) {
                report.Add(msg::kDataCorrupt, "The JPEG data of an image cannot be read; it is shown as a box.");
                return {};
            }
            size = band.size();
            Plane plane(static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()));
            // Copied line by line, since QImage pads its lines to four bytes and a plane has no
            // padding.
            for (int y = 0; y < size.height(); ++y)
                std::memcpy(plane.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width()),
                            band.constScanLine(y), static_cast<std::size_t>(size.width()));
            planes.push_back(std::move(plane));
        }
        if (planes.empty())
            return {};
        return ToImage(planes, c, coding.subtractive, static_cast<std::uint32_t>(size.width()),
                       static_cast<std::uint32_t>(size.height()));
    }
    if (!CheckSize(raster.width, raster.height, report))
        return {};
    if (coding.compression != comp::kNone && TiffCompression(coding.compression) == 0) {
        ReportUnsupported(coding.compression, report);
        return {};
    }
    unsigned sum = 0;
    for (std::uint8_t b : c.bits)
        sum += b;
    // These bounds are what AddPlane relies on: each component has 1 to 16 bits.
    if (sum == 0 || sum > 64 || std::ranges::any_of(c.bits, [](std::uint8_t b) { return b == 0 || b > 16; })) {
        report.Add(msg::kFormatUnsupported, "An image has an image data element of a size that is not drawn; it is shown as a box.");
        return {};
    }
    std::vector<Plane> planes;
    std::uint32_t height = raster.height;
    if (banded) {
        std::vector<PackedRows> bands;
        for (std::size_t k = 0; k < c.bits.size(); ++k) {
            static const std::vector<std::uint8_t> kEmpty;
            const std::vector<std::uint8_t>& data = k < raster.bands.size() ? raster.bands[k] : kEmpty;
            bands.push_back(UnpackRows(data, coding, raster.width, raster.height, c.bits[k], 1, report));
            // The shortest band sets the height: bands of 100, 100 and 80 rows give 80. The planes
            // are therefore made only after all bands have been unpacked.
            height = std::min(height, bands.back().rows);
        }
        for (std::size_t k = 0; k < bands.size(); ++k)
            AddPlane(planes, bands[k], raster.width, height, c.bits[k], 0, c.bits[k], coding.grayCoding);
    } else {
        // Parts of equal whole bytes are given to libtiff as separate samples, which the LZW
        // predictor needs to add each colour to its own neighbour. Parts of 5, 6 and 5 bits go as
        // one sample of 16.
        const bool even = std::ranges::all_of(c.bits, [&](std::uint8_t b) { return b == c.bits[0]; }) && c.bits[0] % 8 == 0;
        const auto samples = static_cast<std::uint16_t>(even ? c.bits.size() : 1);
        const std::vector<std::uint8_t>& data = raster.data.empty() && !raster.bands.empty() ? raster.bands[0] : raster.data;
        const PackedRows rows = UnpackRows(data, coding, raster.width, raster.height, sum, samples, report);
        height = rows.rows;
        unsigned offset = 0;
        // The offset moves on by each component: 5, 6 and 5 bits start at 0, 5 and 11.
        for (std::uint8_t b : c.bits) {
            AddPlane(planes, rows, raster.width, height, sum, offset, b, coding.grayCoding);
            offset += b;
        }
    }
    if (height == 0)
        return {};
    // CMYK is not inverted as subtractive, because its values already measure ink and ToImage
    // turns them into light.
    return ToImage(planes, c, coding.subtractive && c.space != ioca_space::kCmyk, raster.width, height);
}

namespace {

// Each byte value spread over eight bytes, one a bit, the X'80' bit first.
constexpr std::array<std::uint64_t, 256> kSpread = [] {
    // The highest bit goes to the lowest byte: X'80' gives 1 and X'C0' gives X'0101'. Adding such
    // words counts eight columns at once.
    std::array<std::uint64_t, 256> table{};
    for (unsigned b = 0; b < 256; ++b)
        for (unsigned bit = 0; bit < 8; ++bit)
            if ((b >> (7 - bit) & 1u) != 0)
                table[b] |= std::uint64_t{1} << (8 * bit);
    return table;
}();

}  // namespace

// Draws the set bits in the ink colour on a transparent ground, one pixel for each block of factor
// x factor points, whose share of ink becomes the opacity.
QImage BilevelImage(const BilevelRaster& raster, QColor ink, std::uint32_t factor)
{
    // Blocks of at most 255 rows: the count of each column fits a byte.
    factor = std::clamp<std::uint32_t>(factor, 1, 255);
    // Rounded up so that a partial block keeps its pixel: 10 points at factor 4 give 3.
    const std::uint32_t w = (raster.width + factor - 1) / factor, h = (raster.height + factor - 1) / factor;
    QImage image = NewImage(QSize(static_cast<int>(w), static_cast<int>(h)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    const QRgb solid = qPremultiply(ink.rgba());
    // Filled as levels turn up, with 0 meaning not computed yet. An ink that is fully transparent
    // always gives 0 and is just computed again.
    std::array<QRgb, 256> shades{};
    // Ink points of each column in the current block of rows, eight columns a word.
    std::vector<std::uint64_t> columns(raster.stride);
    // Always the full block, so points beyond the raster's edge count as blank.
    const std::uint32_t block = factor * factor;
    for (std::uint32_t oy = 0; oy < h; ++oy) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(oy)));
        if (factor == 1) {
            const std::uint8_t* row = raster.bits.data() + std::size_t{oy} * raster.stride;
            for (std::uint32_t x = 0; x < w; ++x)
                line[x] = (row[x >> 3] >> (7 - (x & 7)) & 1u) != 0 ? solid : 0u;
            continue;
        }
        std::fill(columns.begin(), columns.end(), std::uint64_t{0});
        const std::uint32_t y0 = oy * factor, y1 = std::min(raster.height, y0 + factor);
        for (std::uint32_t y = y0; y < y1; ++y) {
            const std::uint8_t* row = raster.bits.data() + std::size_t{y} * raster.stride;
            // No byte can carry into its neighbour, as at most 255 rows of 0 or 1 are added.
            for (std::size_t k = 0; k < raster.stride; ++k)
                columns[k] += kSpread[row[k]];
        }
        for (std::uint32_t x = 0; x < w; ++x) {
            const std::uint32_t first = x * factor, last = std::min(first + factor, raster.width);
            std::uint32_t count = 0;
            // Column 10 stands in word 1, byte 2, and is reached by a shift of 16.
            for (std::uint32_t c = first; c < last; ++c)
                count += static_cast<std::uint32_t>(columns[c >> 3] >> (8 * (c & 7u))) & 0xFFu;
            if (count == 0) {
                line[x] = 0;
                continue;
            }
            // One ink point in a 2 x 2 block gives 255 / 4 = 63, about a quarter of the ink's own
            // alpha.
            const std::uint32_t level = std::min<std::uint32_t>(count * 255u / block, 255u);
            if (shades[level] == 0)
                shades[level] = qPremultiply(qRgba(ink.red(), ink.green(), ink.blue(), static_cast<int>(level * static_cast<std::uint32_t>(ink.alpha()) / 255u)));
            line[x] = shades[level];
        }
    }
    return image;
}

// Makes the points of the image transparent where the mask has a 0 bit. The mask is stretched over
// the whole image, whatever the two sizes are.
void ApplyMask(QImage& image, const BilevelRaster& mask)
{
    if (image.isNull() || mask.width == 0 || mask.height == 0)
        return;
    // The format needs an alpha channel; a premultiplied pixel of 0 is fully transparent.
    image = CheckedImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    const int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y) {
        // Takes the mask row at the same relative height: with 100 image rows and 50 mask rows,
        // row 99 reads row 49. As y is below h, the result stays below the mask's height.
        const std::uint64_t my = std::uint64_t(y) * mask.height / static_cast<std::uint64_t>(h);
        const std::uint8_t* row = mask.bits.data() + static_cast<std::size_t>(my) * mask.stride;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const std::uint64_t mx = std::uint64_t(x) * mask.width / static_cast<std::uint64_t>(w);
            if ((row[mx >> 3] >> (7 - (mx & 7)) & 1u) == 0)
                line[x] = 0;
        }
    }
}

}  // namespace quillmark
