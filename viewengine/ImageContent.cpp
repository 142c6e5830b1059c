/*
 * Collects what the structured fields of an image say about its size, coding and colour, together
 * with its raster bytes, which are left as coded. For an IOCA image, ReadIocaImage reads the
 * descriptor and mapping first, joins the picture fields into one stream and lets a SegmentReader
 * walk it; the reader's tile and mask pointers decide which raster a parameter or data field
 * reaches. ReadImImage needs one pass, with raster data going to the current cell. Both depend on
 * field order, because defaults must be read before the parts that use them.
 */
#include "viewengine/ImageContent.h"

#include <algorithm>

#include "viewengine/FieldBytes.h"
#include "viewengine/OcaColors.h"

namespace quillmark {

namespace {

using namespace field_bytes;

constexpr std::uint32_t kIDD = 0xD3A6FB, kIPD = 0xD3EEFB, kMIO = 0xD3ABFB;
constexpr std::uint32_t kIID = 0xD3A67B, kICP = 0xD3AC7B, kIRD = 0xD3EE7B, kIOC = 0xD3A77B;

// A band number beyond this is not kept (band numbers are one byte).
constexpr std::size_t kBandLimit = 255;

// Bases above 1 give 0, meaning that the size of a point is not known.
double TwipsPerPoint(std::uint8_t base, std::uint32_t resolution)
{
    return base <= 0x01 ? TwipsPerUnit(base, resolution) : 0.0;
}

// The picture data of the IPD fields as one stream. A writer may end an IPD
// with an Image Data field of length 0 and put the raster itself into the
// IPD fields that follow, without self-defining fields: those fields (up to
// one that begins with an end of the content, tile or segment, or with
// another data field) become Image Data fields of the stream.
std::vector<std::uint8_t> PictureStream(std::span<const ImageFieldView> fields)
{
    std::vector<std::uint8_t> stream;
    bool rawFollows = false;
    for (const ImageFieldView& f : fields) {
        if (f.id != kIPD)
            continue;
        const auto d = f.data;
        const bool closes = !d.empty() && (d[0] == 0x93 || d[0] == 0x8D || d[0] == 0x8F || d[0] == 0x71 ||
                                           (d.size() >= 2 && d[0] == 0xFE && (d[1] == 0x92 || d[1] == 0x9C)));
        // An empty field or one that closes is copied as it stands below, which works out
        // rawFollows afresh and so ends the raw run.
        if (rawFollows && !d.empty() && !closes) {
            // A length has two bytes, so a longer raster is split: 70,000 bytes become one field
            // of 65,535 and one of 4,465. rawFollows stays set, and the next field may carry on
            // the raster.
            for (std::size_t at = 0; at < d.size(); at += 0xFFFF) {
                const std::size_t n = std::min<std::size_t>(0xFFFF, d.size() - at);
                stream.insert(stream.end(), {0xFE, 0x92, static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
                stream.insert(stream.end(), d.begin() + static_cast<std::ptrdiff_t>(at),
                              d.begin() + static_cast<std::ptrdiff_t>(at + n));
            }
            continue;
        }
        stream.insert(stream.end(), d.begin(), d.end());
        rawFollows = d.size() >= 4 && d[d.size() - 4] == 0xFE && d[d.size() - 3] == 0x92 && d[d.size() - 2] == 0 &&
                     d[d.size() - 1] == 0;
    }
    return stream;
}

void Append(std::vector<std::uint8_t>& to, std::span<const std::uint8_t> from) { to.insert(to.end(), from.begin(), from.end()); }

// The walk over the self-defining fields: each parameter goes to the raster
// that is open (a transparency mask, a tile, the image content).
struct SegmentReader {
    IocaImage& image;
    IocaTile* tile = nullptr;
    IocaRaster* mask = nullptr;
    bool reportedUnknown = false;

    // The innermost open raster wins: a mask before the tile that holds it, a tile before the
    // content.
    IocaRaster& Target()
    {
        if (mask != nullptr)
            return *mask;
        return tile != nullptr ? tile->raster : image.content;
    }

    void Problem(std::int32_t number, std::string text)
    {
        for (const PageNote& p : image.problems)
            if (p.number == number)
                return;
        image.problems.push_back({number, std::move(text)});
    }

    void SizeParameter(std::span<const std::uint8_t> d)
    {
        if (d.size() < 9)
            return;
        IocaRaster& target = Target();
        // A mask takes only its own size; units and resolution stay the image's. Without a mask
        // the values go to the image even while a tile is open, since a tile's size comes from
        // field X'B6'.
        if (mask != nullptr) {
            target.width = U16(d, 5);
            target.height = U16(d, 7);
            return;
        }
        image.unitBase = d[0];
        image.resolutionX = U16(d, 1);
        image.resolutionY = U16(d, 3);
        image.width = U16(d, 5);
        image.height = U16(d, 7);
    }

    void Structure(std::span<const std::uint8_t> d)
    {
        IocaCoding& c = Target().coding;
        c.hasStructure = true;
        c.subtractive = (U8(d, 0) & 0x80) != 0;
        c.grayCoding = (U8(d, 0) & 0x40) != 0;
        c.colorSpace = U8(d, 1);
        // Component sizes start at byte 5; those beyond the end of a short field become 0, so no
        // size inherited from the content's coding is left.
        for (std::size_t k = 0; k < 4; ++k)
            c.componentBits[k] = k + 5 < d.size() ? d[k + 5] : 0;
    }

    void BandParameter(std::span<const std::uint8_t> d)
    {
        const std::size_t n = U8(d, 0);
        IocaCoding& c = Target().coding;
        // A tile starts with a copy of the content's coding, so its band list must be replaced,
        // not extended.
        c.bandBits.clear();
        for (std::size_t k = 1; k <= n && k < d.size(); ++k)
            c.bandBits.push_back(d[k]);
    }

    void BandData(std::span<const std::uint8_t> d)
    {
        const std::size_t band = U8(d, 0);
        if (band == 0 || band > kBandLimit || d.size() < 3)
            return;
        IocaRaster& target = Target();
        // Band numbers start at 1. If band 3 comes first, bands 1 and 2 are created empty. Data
        // for a band may come in several fields and are joined, less their three leading bytes.
        if (target.bands.size() < band)
            target.bands.resize(band);
        Append(target.bands[band - 1], d.subspan(3));
    }

    bool BeginTile()
    {
        // Returning false ends the whole walk, so whatever follows the last tile within the limit
        // is left unread.
        if (image.tiles.size() >= kImagePartLimit) {
            Problem(ve_image_message::kTooManyParts, "An image has more tiles or cells than are drawn; the rest are left out.");
            return false;
        }
        image.tiled = true;
        IocaTile t;
        // A tile that gives no coding of its own is read with the content's.
        t.raster.coding = image.content.coding;
        image.tiles.push_back(std::move(t));
        // Taken after the push, which may have moved the tiles; a mask pointer from before could
        // refer to the old storage and is dropped.
        tile = &image.tiles.back();
        mask = nullptr;
        return true;
    }

    void BeginMask()
    {
        std::optional<IocaRaster>& slot = tile != nullptr ? tile->mask : image.contentMask;
        // Replaces an earlier mask of the same owner. The size is a starting value from the owner,
        // so the owner's size must come first; a size parameter inside the mask overrides it.
        slot.emplace();
        slot->width = tile != nullptr ? tile->raster.width : image.width;
        slot->height = tile != nullptr ? tile->raster.height : image.height;
        mask = &*slot;
    }

    // One self-defining field; false ends the walk.
    bool Field(std::uint16_t id, std::span<const std::uint8_t> d)
    {
        switch (id) {
        case 0x70: case 0x71: case 0x93: case 0x97: case 0x9D: case 0x9F: case 0xF7:
        case 0xFEBB: case 0xFECE:
            return true;
        case 0x91:
            image.hasContent = true;
            tile = nullptr;
            mask = nullptr;
            return true;
        case 0x94: SizeParameter(d); return true;
        case 0x95: {
            IocaCoding& c = Target().coding;
            c.compression = U8(d, 0);
            c.recording = U8(d, 1);
            c.rightToLeft = d.size() >= 3 && d[2] == 0x01;
            return true;
        }
        case 0x96: Target().coding.ideSize = U8(d, 0); return true;
        case 0x98: BandParameter(d); return true;
        case 0x9B: Structure(d); return true;
        case 0x8C: return BeginTile();
        case 0x8D: tile = nullptr; mask = nullptr; return true;
        case 0x8E: BeginMask(); return true;
        case 0x8F: mask = nullptr; return true;
        case 0xB5:
            if (tile != nullptr) {
                tile->x = U32(d, 0);
                tile->y = U32(d, 4);
            }
            return true;
        case 0xB6:
            if (tile != nullptr) {
                tile->raster.width = U32(d, 0);
                tile->raster.height = U32(d, 4);
                if (d.size() >= 9 && d[8] != 0)
                    tile->relativeResolution = d[8];
            }
            return true;
        case 0xB7:
            if (tile != nullptr)
                tile->setColor = IocaTileSetColor(d);
            return true;
        case 0xF6:
            if (d.size() >= 4)
                image.bilevelColor = StandardOcaColor(static_cast<std::uint16_t>(U16(d, 2)));
            return true;
        case 0xF4:
            // A colour that cannot be converted leaves the earlier one in place; otherwise the
            // later of X'F6' and X'F4' holds.
            if (auto color = IocaExtendedBilevelColor(d))
                image.bilevelColor = *color;
            return true;
        case 0xFE92: Append(Target().data, d); return true;
        case 0xFE9C: BandData(d); return true;
        case 0xFEB8:
            Problem(ve_image_message::kIncludedTile, "An image includes tiles from a resource; they are not drawn.");
            return true;
        default:
            // X'FEA0' is passed over, while X'A0' ends the walk; what was read up to there stays
            // in the image.
            if (id > 0xFF)
                return true;  // an unknown two-byte field is skipped
            Problem(ve_image_message::kUnknownField,
                    "The image data hold an unknown self-defining field; the rest of them is skipped.");
            return false;
        }
    }

    void Walk(std::span<const std::uint8_t> s)
    {
        std::size_t at = 0;
        while (at + 2 <= s.size()) {
            std::uint16_t id = s[at];
            std::size_t header = 2, length = s[at + 1];
            // The short form is identifier, length, data; X'FE' opens the long one, with a second
            // identifier byte and a two-byte length. The bytes FE 92 01 00 are identifier X'FE92'
            // with 256 bytes of data.
            if (id == 0xFE) {
                if (at + 4 > s.size())
                    break;
                id = static_cast<std::uint16_t>(0xFE00 | s[at + 1]);
                length = U16(s, at + 2);
                header = 4;
            }
            const std::size_t start = at + header;
            // A field cut by the end is still passed on with what is there, so a truncated raster
            // gives a partial image.
            const std::size_t end = std::min(start + length, s.size());
            if (start + length > s.size())
                Problem(ve_image_message::kDataShort, "The image data end inside a self-defining field; the image is drawn as far as it goes.");
            if (!Field(id, s.subspan(std::min(start, s.size()), end - std::min(start, s.size()))))
                return;
            at = end;
        }
    }
};

}  // namespace

double IocaImage::TwipsPerPointX() const { return TwipsPerPoint(unitBase, resolutionX); }
double IocaImage::TwipsPerPointY() const { return TwipsPerPoint(unitBase, resolutionY); }

std::optional<VEColor> IocaTileSetColor(std::span<const std::uint8_t> d)
{
    // Two bytes a component: scaled to the one-byte layout of a colour specification.
    const std::uint8_t space = U8(d, 0);
    std::array<std::uint8_t, 4> bits{U8(d, 4), U8(d, 5), U8(d, 6), U8(d, 7)};
    std::vector<std::uint8_t> values;
    // These two spaces have one byte a component, starting at byte 8; the others have two.
    if (space == 0x06 || space == 0x40) {
        values = {U8(d, 8), U8(d, 9), U8(d, 10), U8(d, 11)};
    } else {
        for (std::size_t k = 0; k < 4; ++k) {
            const std::uint32_t v = U16(d, 8 + 2 * k);
            // The top eight of the stated bits are kept: a 10-bit X'3FF' shifts by 2 to 255. The
            // shift is capped at 16, since a bit count can be as high as 255 and shifting a 32-bit
            // value that far is undefined.
            if (bits[k] > 8) {
                values.push_back(static_cast<std::uint8_t>(std::min<std::uint32_t>(v >> std::min(bits[k] - 8, 16), 255)));
                bits[k] = 8;
            } else {
                values.push_back(static_cast<std::uint8_t>(std::min<std::uint32_t>(v, 255)));
            }
        }
    }
    return SpecifiedColor(space, std::span<const std::uint8_t, 4>(bits), values);
}

std::optional<VEColor> IocaExtendedBilevelColor(std::span<const std::uint8_t> d)
{
    const std::array<std::uint8_t, 4> bits{U8(d, 6), U8(d, 7), U8(d, 8), U8(d, 9)};
    return SpecifiedColor(U8(d, 1), std::span<const std::uint8_t, 4>(bits), d.size() > 10 ? d.subspan(10) : std::span<const std::uint8_t>{});
}

IocaImage ReadIocaImage(std::span<const ImageFieldView> fields)
{
    IocaImage image;
    SegmentReader reader{image};
    for (const ImageFieldView& f : fields) {
        if (f.id == kIDD && f.data.size() >= 9) {
            image.unitBase = f.data[0];
            image.resolutionX = U16(f.data, 1);
            image.resolutionY = U16(f.data, 3);
            image.width = U16(f.data, 5);
            image.height = U16(f.data, 7);
            reader.Walk(f.data.subspan(9));
        } else if (f.id == kMIO) {
            // Repeating groups of triplets, each behind its two-byte length.
            for (std::size_t at = 0; at + 2 <= f.data.size();) {
                const std::size_t length = U16(f.data, at);
                // The length counts its own two bytes. Below 2 the size of the group would wrap
                // below zero, and 0 would never move the loop on.
                if (length < 2)
                    break;
                const auto group = f.data.subspan(at + 2, std::min(at + length, f.data.size()) - at - 2);
                MappingOption option{};
                if (FindMappingOption(group, option))
                    image.mapping = option;
                at += length;
            }
        }
    }
    // A self-defining field may run from one IPD into the next, so the fields are joined before
    // the walk.
    const std::vector<std::uint8_t> stream = PictureStream(fields);
    // The descriptor's walk may have left a tile or mask open.
    reader.tile = nullptr;
    reader.mask = nullptr;
    reader.Walk(stream);
    // SizeParameter stores the content's size in the image, so it is copied only when the walk is
    // over.
    image.content.width = image.width;
    image.content.height = image.height;
    return image;
}

// ---- IM images ---------------------------------------------------------------------

double ImImage::TwipsPerPointX() const { return TwipsPerPoint(unitBaseX, resolutionX); }
double ImImage::TwipsPerPointY() const { return TwipsPerPoint(unitBaseY, resolutionY); }

ImImage ReadImImage(std::span<const ImageFieldView> fields)
{
    ImImage image;
    // Filled by the IID field, which therefore has to precede the cells that refer to it.
    std::uint32_t defaultCellX = 0, defaultCellY = 0;
    ImCell* cell = nullptr;
    for (const ImageFieldView& f : fields) {
        const auto d = f.data;
        switch (f.id) {
        case kIID:
            image.unitBaseX = U8(d, 12);
            image.unitBaseY = U8(d, 13);
            image.resolutionX = U16(d, 14);
            image.resolutionY = U16(d, 16);
            image.width = U16(d, 18);
            image.height = U16(d, 20);
            defaultCellX = U16(d, 28);
            defaultCellY = U16(d, 30);
            if (d.size() >= 36)
                image.color = StandardOcaColor(static_cast<std::uint16_t>(U16(d, 34)));
            break;
        case kIOC:
            image.hasOutputControl = true;
            image.offsetX = S24(d, 0);
            image.offsetY = S24(d, 3);
            image.orientation = U16(d, 6);
            image.scale = U16(d, 18) == 2000 ? 2.0 : 1.0;
            break;
        case kICP: {
            if (image.cells.size() >= kImagePartLimit) {
                image.tooManyCells = true;
                break;
            }
            ImCell c;
            c.x = U16(d, 0);
            c.y = U16(d, 2);
            // X'FFFF' stands for the default cell size. The fill size, when absent or X'FFFF', is
            // the cell's own, so it is worked out afterwards: with a default width of 64, both
            // widths become 64.
            c.width = U16(d, 4) == 0xFFFF ? defaultCellX : U16(d, 4);
            c.height = U16(d, 6) == 0xFFFF ? defaultCellY : U16(d, 6);
            c.fillWidth = d.size() >= 10 && U16(d, 8) != 0xFFFF ? U16(d, 8) : c.width;
            c.fillHeight = d.size() >= 12 && U16(d, 10) != 0xFFFF ? U16(d, 10) : c.height;
            image.cells.push_back(std::move(c));
            // The push may move the cells, so the pointer is taken again; raster data go here
            // until another cell is added.
            cell = &image.cells.back();
            break;
        }
        case kIRD:
            if (cell == nullptr) {
                // Raster data before any cell position: the whole image is one cell.
                image.cells.push_back(ImCell{0, 0, image.width, image.height, image.width, image.height, {}});
                cell = &image.cells.back();
            }
            Append(cell->data, d);
            break;
        default: break;
        }
    }
    return image;
}

}  // namespace quillmark
