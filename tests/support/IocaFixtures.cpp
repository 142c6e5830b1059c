/*
 * Builds image objects from the inside out, and compresses the rasters that go into them.
 * Parameters and data become self-defining fields through Sdf and Sdf2, Segment wraps their
 * concatenation, and ImageObject cuts that segment into IPD fields ahead of the end field.
 * CompressWithTiff has libtiff write a one-strip TIFF into a Memory, then opens the same bytes
 * again and takes the strip out still compressed. The callbacks given to libtiff share the
 * Memory's position, as reads and writes on a file descriptor do.
 */
#include "tests/support/IocaFixtures.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>

namespace quillmark::testing::ioca {

namespace {

constexpr std::uint32_t BIM = 0xD3A8FB, EIM = 0xD3A9FB, BOG = 0xD3A8C7, EOG = 0xD3A9C7;

// A growing file in memory for libtiff to write into.
struct Memory {
    Bytes bytes;
    std::uint64_t position = 0;
};

tmsize_t Read(thandle_t h, void* buffer, tmsize_t size)
{
    auto* m = static_cast<Memory*>(h);
    // A position past the end counts as nothing left; the bare unsigned subtraction would wrap to
    // a huge count.
    const std::uint64_t n = std::min<std::uint64_t>(static_cast<std::uint64_t>(size), m->bytes.size() > m->position ? m->bytes.size() - m->position : 0);
    std::memcpy(buffer, m->bytes.data() + m->position, n);
    m->position += n;
    return static_cast<tmsize_t>(n);
}
tmsize_t Write(thandle_t h, void* buffer, tmsize_t size)
{
    auto* m = static_cast<Memory*>(h);
    // Grows only when the write passes the end, because libtiff also goes back to overwrite
    // earlier bytes, such as the directory offset in the header.
    if (m->bytes.size() < m->position + static_cast<std::uint64_t>(size))
        m->bytes.resize(m->position + static_cast<std::uint64_t>(size));
    std::memcpy(m->bytes.data() + m->position, buffer, static_cast<std::size_t>(size));
    m->position += static_cast<std::uint64_t>(size);
    return size;
}
toff_t Seek(thandle_t h, toff_t offset, int whence)
{
    auto* m = static_cast<Memory*>(h);
    m->position = (whence == SEEK_CUR ? m->position : whence == SEEK_END ? m->bytes.size() : 0) + offset;
    return m->position;
}
int Close(thandle_t) { return 0; }
toff_t Size(thandle_t h) { return static_cast<Memory*>(h)->bytes.size(); }
// Returning 0 says that mapping is not possible, so libtiff reads through Read.
int Map(thandle_t, void**, toff_t*) { return 0; }
void Unmap(thandle_t, void*, toff_t) {}

}  // namespace

// The length is one byte, so data may be at most 255 bytes long.
Bytes Sdf(std::uint8_t id, const Bytes& data) { return Bytes{id, static_cast<std::uint8_t>(data.size())} + data; }
Bytes Sdf2(std::uint8_t id, const Bytes& data) { return Bytes{0xFE, id} + be16(static_cast<std::uint16_t>(data.size())) + data; }

Bytes SizeParameter(std::uint16_t resolution, std::uint16_t width, std::uint16_t height)
{
    return Sdf(0x94, Bytes{0x00} + be16(resolution) + be16(resolution) + be16(width) + be16(height));
}
Bytes EncodingParameter(std::uint8_t compression, std::uint8_t recording, std::uint8_t bitOrder)
{
    return Sdf(0x95, Bytes{compression, recording, bitOrder});
}
Bytes IdeSize(std::uint8_t bits) { return Sdf(0x96, Bytes{bits}); }
Bytes IdeStructure(std::uint8_t space, std::array<std::uint8_t, 4> bits, bool subtractive)
{
    return Sdf(0x9B, Bytes{static_cast<std::uint8_t>(subtractive ? 0x80 : 0x00), space, 0, 0, 0, bits[0], bits[1], bits[2], bits[3]});
}
Bytes BandParameter(const std::vector<std::uint8_t>& bits)
{
    return Sdf(0x98, Bytes{static_cast<std::uint8_t>(bits.size())} + Bytes(bits.begin(), bits.end()));
}
Bytes ImageData(const Bytes& data)
{
    Bytes out;
    // The length in Sdf2 has 16 bits: 70000 bytes become fields of 65535 and 4465 bytes, and empty
    // data gives no field at all.
    for (std::size_t at = 0; at < data.size(); at += 0xFFFF) {
        const std::size_t n = std::min<std::size_t>(0xFFFF, data.size() - at);
        append(out, Sdf2(0x92, Bytes(data.begin() + static_cast<std::ptrdiff_t>(at), data.begin() + static_cast<std::ptrdiff_t>(at + n))));
    }
    return out;
}
// The band number and two zero bytes count in the length too, which leaves 65532 bytes for data;
// unlike in ImageData, nothing is split here.
Bytes BandData(std::uint8_t band, const Bytes& data) { return Sdf2(0x9C, Bytes{band, 0, 0} + data); }
Bytes Segment(const Bytes& content) { return Bytes{0x70, 0x00, 0x91, 0x01, 0xFF} + content + Bytes{0x93, 0x00, 0x71, 0x00}; }

FieldList ImageObject(std::uint16_t resolution, std::uint16_t width, std::uint16_t height, const Bytes& segment,
                      std::uint32_t areaWidth, std::uint32_t areaHeight, int mapping, std::uint32_t x, std::uint32_t y,
                      std::size_t ipdSize)
{
    FieldList fields;
    fields.push_back({BIM, name8("IMG1")});
    fields.push_back({BOG, name8("IMG1")});
    if (areaWidth != 0)
        fields.push_back({OBD, triplet(0x4B, Bytes{0x00, 0x00} + be16(14400) + be16(14400)) +
                                   triplet(0x4C, Bytes{0x02} + be24(areaWidth) + be24(areaHeight))});
    fields.push_back({OBP, Bytes{0x01, 0x17} + be24(x) + be24(y) + Bytes{0x00, 0x00, 0x2D, 0x00, 0x00} + be24(0) + be24(0) +
                               Bytes{0x00, 0x00, 0x2D, 0x00, 0x00}});
    // A negative mapping leaves the field out, since 0 is a value that can be given. The 5 is the
    // length of the group: its own two bytes and a three-byte triplet.
    if (mapping >= 0)
        fields.push_back({MIO, be16(5) + triplet(0x04, Bytes{static_cast<std::uint8_t>(mapping)})});
    fields.push_back({EOG, name8("IMG1")});
    fields.push_back({IDD, Bytes{0x00} + be16(resolution) + be16(resolution) + be16(width) + be16(height)});
    // ipdSize must not be 0, or the loop would never advance. Cuts fall at any byte, even inside a
    // self-defining field.
    for (std::size_t at = 0; at < segment.size(); at += ipdSize) {
        const std::size_t n = std::min(ipdSize, segment.size() - at);
        fields.push_back({IPD, Bytes(segment.begin() + static_cast<std::ptrdiff_t>(at), segment.begin() + static_cast<std::ptrdiff_t>(at + n))});
    }
    fields.push_back({EIM, name8("IMG1")});
    return fields;
}

Bytes CompressWithTiff(const Bytes& rows, std::uint32_t width, std::uint32_t height, std::uint16_t compression,
                       std::uint32_t t4Options, std::uint16_t bitsPerSample)
{
    Memory memory;
    TIFF* out = TIFFClientOpen("fixture", "w", &memory, Read, Write, Seek, Close, Size, Map, Unmap);
    if (out == nullptr)
        return {};
    TIFFSetField(out, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(out, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(out, TIFFTAG_BITSPERSAMPLE, bitsPerSample);
    TIFFSetField(out, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(out, TIFFTAG_COMPRESSION, compression);
    TIFFSetField(out, TIFFTAG_PHOTOMETRIC, bitsPerSample == 1 ? PHOTOMETRIC_MINISWHITE : PHOTOMETRIC_MINISBLACK);
    // One strip for the whole height makes strip 0 the complete compressed image.
    TIFFSetField(out, TIFFTAG_ROWSPERSTRIP, height);
    TIFFSetField(out, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    // The options tag belongs to the Group 3 codec, so it is set only after that compression has
    // been chosen.
    if (compression == COMPRESSION_CCITTFAX3)
        TIFFSetField(out, TIFFTAG_GROUP3OPTIONS, t4Options);
    // Rounds a row up to whole bytes: 10 points of 1 bit take (10 + 7) / 8 = 2 bytes. rows must
    // hold stride * height bytes.
    const std::size_t stride = (std::size_t{width} * bitsPerSample + 7) / 8;
    Bytes row(stride);
    for (std::uint32_t y = 0; y < height; ++y) {
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(y * stride), stride, row.begin());
        TIFFWriteScanline(out, row.data(), y, 0);
    }
    // Closing flushes the strip and writes the directory; the bytes cannot be read back as a TIFF
    // before that.
    TIFFClose(out);
    memory.position = 0;
    TIFF* in = TIFFClientOpen("fixture", "rm", &memory, Read, Write, Seek, Close, Size, Map, Unmap);
    if (in == nullptr)
        return {};
    Bytes strip(static_cast<std::size_t>(TIFFRawStripSize(in, 0)));
    const tmsize_t n = TIFFReadRawStrip(in, 0, strip.data(), static_cast<tmsize_t>(strip.size()));
    TIFFClose(in);
    // A failed read returns -1 and so gives an empty result.
    strip.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return strip;
}

Bytes HalfInk(std::uint32_t width, std::uint32_t height)
{
    // For a width of 10 a row is two bytes, and x from 0 to 4 makes them X'F8' and X'00'; an odd
    // width rounds the ink down.
    const std::size_t stride = (width + 7) / 8;
    Bytes rows(stride * height, 0);
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width / 2; ++x)
            rows[y * stride + x / 8] = static_cast<std::uint8_t>(rows[y * stride + x / 8] | (0x80u >> (x % 8)));
    return rows;
}

}  // namespace quillmark::testing::ioca
