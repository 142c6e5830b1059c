#include "viewengine/gui/FileFonts.h"

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "codepages/UnicodeText.h"
#include "viewengine/FocaFonts.h"
#include "viewengine/gui/ImageMemory.h"
#include "viewengine/gui/PageRenderer.h"
#include "viewengine/gui/PrintJobFonts.h"

namespace quillmark {

namespace {

// A raster pattern larger than this many pels on a side is left blank.
constexpr std::uint32_t kLargestPatternPels = 4096;
// Glyph images and outlines kept per font, and the pixels of the images.
constexpr qsizetype kGlyphCacheLimit = 4096;
constexpr qint64 kGlyphPixelLimit = 32LL * 1024 * 1024;
constexpr double kTwipsPerPoint = 20.0;
// A glyph of printed text further than this many units of its registered font
// from the run's origin (far off any page) is drawn as its outline instead.
constexpr double kFarthestGlyphPosition = 1.0e7;

// The first code point of UTF-8 text.
char32_t FirstCharacter(const std::string& text)
{
    if (text.empty())
        return U'\uFFFD';
    const auto c = static_cast<unsigned char>(text[0]);
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t i = 1; extra > 0 && i < text.size(); --extra, ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return cp;
}

// Which character identifier the text's characters stand for: through the
// file's code page, read as the page builder read the text (so that each
// character finds the identifier of the code point it came from), or, without
// the code page, by the identifiers of the Latin characters.
class CharacterIds {
public:
    CharacterIds() = default;
    CharacterIds(const FocaCodePage& page, std::int32_t lngCodepage) : fromCodePage_(true)
    {
        defaultId_ = page.strDefaultCharacter;
        for (const auto& [code, id] : page.characters) {
            if (lngCodepage == 1200) {
                ids_.emplace(static_cast<char32_t>(code), id);
            } else if (!page.bolTwoByte) {
                const auto byte = static_cast<std::uint8_t>(code);
                if (const auto text = CodepageBytesToUtf8(lngCodepage, std::span<const std::uint8_t>(&byte, 1)))
                    ids_.emplace(FirstCharacter(*text), id);
            }
        }
        for (const auto& [code, unicode] : page.unicode)
            if (const auto id = page.characters.find(code); id != page.characters.end())
                ids_.emplace(unicode, id->second);
    }

    // The identifier of a character, the code page's default character for
    // one it does not hold.
    std::string Of(char32_t character) const
    {
        if (!fromCodePage_)
            return GcgidOfCharacter(character);
        const auto id = ids_.find(character);
        return id != ids_.end() ? id->second : defaultId_;
    }

private:
    bool fromCodePage_ = false;
    std::string defaultId_;
    std::unordered_map<char32_t, std::string> ids_;
};

// ---- Raster character sets ----------------------------------------------------------

class RasterFont final : public FileFont {
public:
    RasterFont(FocaCharacterSet set, CharacterIds ids) : set_(std::move(set)), ids_(std::move(ids)) {}

    std::optional<double> AdvanceTwips(char32_t character) override
    {
        const FocaCharacter* c = Character(character);
        if (c == nullptr)
            return std::nullopt;
        return c->increment * 1440.0 / set_.dblUnitsX;
    }

    bool Draw(QPainter& painter, char32_t character, QPointF origin, const QColor& color) override
    {
        const FocaCharacter* c = Character(character);
        if (c == nullptr)
            return false;
        if (c->patternIndex >= set_.patterns.size())
            return true;  // a character without a pattern is blank
        const QImage& glyph = Glyph(c->patternIndex, color);
        if (glyph.isNull())
            return true;
        const double pelX = 1440.0 / set_.dblUnitsX, pelY = 1440.0 / set_.dblUnitsY;
        painter.drawImage(QRectF(origin.x() + c->aSpace * pelX, origin.y() - c->baselineOffset * pelY,
                                 glyph.width() * pelX, glyph.height() * pelY),
                          glyph);
        return true;
    }

private:
    const FocaCharacter* Character(char32_t character)
    {
        const auto known = characters_.find(character);
        if (known != characters_.end())
            return known->second;
        const auto found = set_.characters.find(ids_.Of(character));
        const FocaCharacter* c = found != set_.characters.end() ? &found->second : nullptr;
        characters_.emplace(character, c);
        return c;
    }

    // The pattern in the text's colour, ink opaque and the rest transparent.
    const QImage& Glyph(std::uint32_t index, const QColor& color)
    {
        const quint64 key = (quint64{index} << 32) | color.rgb();
        auto cached = glyphs_.find(key);
        if (cached != glyphs_.end())
            return cached.value();
        const FocaPattern& pattern = set_.patterns[index];
        const qint64 pixels = qint64{pattern.width} * pattern.height;
        if (glyphs_.size() > kGlyphCacheLimit || glyphPixels_ + pixels > kGlyphPixelLimit) {
            glyphs_.clear();
            glyphPixels_ = 0;
        }
        QImage image;
        std::uint32_t rows = 0;
        const std::span<const std::uint8_t> bits = RasterRows(set_, pattern, &rows);
        if (pattern.width <= kLargestPatternPels && pattern.height <= kLargestPatternPels && rows > 0) {
            image = NewImage(QSize(static_cast<int>(pattern.width), static_cast<int>(rows)),
                             QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            const QRgb ink = qPremultiply(color.rgba());
            const std::size_t rowBytes = (std::size_t{pattern.width} + 7) / 8;
            for (std::uint32_t y = 0; y < rows; ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
                for (std::uint32_t x = 0; x < pattern.width; ++x)
                    if ((bits[y * rowBytes + x / 8] & (0x80u >> (x % 8))) != 0)
                        line[x] = ink;
            }
        }
        glyphPixels_ += qint64{image.width()} * image.height();
        return glyphs_.insert(key, image).value();
    }

    FocaCharacterSet set_;
    CharacterIds ids_;
    std::unordered_map<char32_t, const FocaCharacter*> characters_;
    QHash<quint64, QImage> glyphs_;
    qint64 glyphPixels_ = 0;
};

// ---- Outline fonts through FreeType -------------------------------------------------

// A face loaded from a font program held in memory (from `start` on).
struct Face {
    std::shared_ptr<const std::vector<std::uint8_t>> program;
    FT_Face face = nullptr;
    ~Face()
    {
        if (face != nullptr)
            FT_Done_Face(face);
    }
};

std::unique_ptr<Face> OpenFace(FT_Library library, std::shared_ptr<const std::vector<std::uint8_t>> program,
                               std::size_t start = 0)
{
    if (library == nullptr || start >= program->size())
        return nullptr;
    auto face = std::make_unique<Face>();
    face->program = std::move(program);
    if (FT_New_Memory_Face(library, face->program->data() + start,
                           static_cast<FT_Long>(face->program->size() - start), 0, &face->face) != 0) {
        face->face = nullptr;
        return nullptr;
    }
    if (face->face->units_per_EM == 0 || (face->face->face_flags & FT_FACE_FLAG_SCALABLE) == 0)
        return nullptr;
    FT_Select_Charmap(face->face, FT_ENCODING_UNICODE);
    return face;
}

// Outline decomposition into a painter path, in font units (y up).
int MoveTo(const FT_Vector* to, void* path)
{
    static_cast<QPainterPath*>(path)->moveTo(to->x, to->y);
    return 0;
}
int LineTo(const FT_Vector* to, void* path)
{
    static_cast<QPainterPath*>(path)->lineTo(to->x, to->y);
    return 0;
}
int ConicTo(const FT_Vector* control, const FT_Vector* to, void* path)
{
    static_cast<QPainterPath*>(path)->quadTo(control->x, control->y, to->x, to->y);
    return 0;
}
int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* path)
{
    static_cast<QPainterPath*>(path)->cubicTo(c1->x, c1->y, c2->x, c2->y, to->x, to->y);
    return 0;
}

class OutlineFont final : public FileFont {
public:
    // `set` is the character set of an outline character set (its metrics and
    // name map), null for a data-object font.
    OutlineFont(std::unique_ptr<Face> face, double sizeTwips, double widthScale,
                std::shared_ptr<const FocaCharacterSet> set, CharacterIds ids)
        : face_(std::move(face)), size_(sizeTwips), widthScale_(widthScale), set_(std::move(set)), ids_(std::move(ids))
    {
    }

    std::optional<double> AdvanceTwips(char32_t character) override
    {
        const Glyph& g = GlyphOf(character);
        if (!g.found)
            return std::nullopt;
        return g.advance;
    }

    bool Draw(QPainter& painter, char32_t character, QPointF origin, const QColor& color) override
    {
        const Glyph& g = GlyphOf(character);
        if (!g.found)
            return false;
        const QPainterPath& path = PathOf(g.index);
        if (path.isEmpty())
            return true;
        const double scale = size_ / face_->face->units_per_EM;
        painter.save();
        painter.translate(origin);
        painter.scale(scale * widthScale_, -scale);
        painter.fillPath(path, color);
        painter.restore();
        return true;
    }

    void DrawAsText(QPainter& painter, const TextRun& run, const QColor& color, PrintJobFonts& fonts,
                    std::vector<char>& drawn) override
    {
        // A data-object font is a TrueType/OpenType program as it is; the
        // programs of outline character sets are not. A font whose licence
        // allows no embedding (or bitmaps only) stays shapes.
        if (set_ != nullptr)
            return;
        const FT_UShort licence = FT_Get_FSType_Flags(face_->face);
        if ((licence & 0x000F) == FT_FSTYPE_RESTRICTED_LICENSE_EMBEDDING ||
            (licence & FT_FSTYPE_BITMAP_EMBEDDING_ONLY) != 0)
            return;
        const char* family = face_->face->family_name;
        const char* postScriptName = FT_Get_Postscript_Name(face_->face);
        const QRawFont font =
            fonts.Font(face_->program, family != nullptr ? family : "", postScriptName != nullptr ? postScriptName : "");
        if (!font.isValid())
            return;
        // The registered font is drawn at its own size, scaled to the text's.
        const double scale = size_ / font.pixelSize(), across = scale * widthScale_;
        QList<quint32> indexes;
        QList<QPointF> positions;
        for (std::size_t k = 0; k < run.text.size() && k < run.offsets.size() && k < drawn.size(); ++k) {
            const Glyph& g = GlyphOf(run.text[k]);
            const double x = run.offsets[k] / across;
            if (!g.found || !(std::abs(x) <= kFarthestGlyphPosition))
                continue;
            indexes.push_back(g.index);
            positions.push_back(QPointF(x, 0.0));
            drawn[k] = 1;
        }
        if (indexes.isEmpty())
            return;
        QGlyphRun glyphs;
        glyphs.setRawFont(font);
        glyphs.setGlyphIndexes(indexes);
        glyphs.setPositions(positions);
        painter.save();
        painter.scale(across, scale);
        painter.setPen(color);
        painter.drawGlyphRun(QPointF(0.0, 0.0), glyphs);
        painter.restore();
    }

private:
    struct Glyph {
        bool found = false;
        FT_UInt index = 0;
        double advance = 0.0;
    };

    FT_UInt IndexOf(char32_t character, const std::string& id) const
    {
        FT_Face face = face_->face;
        if (set_ != nullptr && !id.empty()) {
            if (const auto name = set_->glyphNames.find(id); name != set_->glyphNames.end())
                if (FT_UInt index = FT_Get_Name_Index(face, name->second.c_str()); index != 0)
                    return index;
            if (const auto code = set_->glyphCodes.find(id); code != set_->glyphCodes.end())
                if (code->second < static_cast<std::uint32_t>(face->num_glyphs))
                    return code->second;
            if (FT_HAS_GLYPH_NAMES(face))
                if (FT_UInt index = FT_Get_Name_Index(face, id.c_str()); index != 0)
                    return index;
        }
        return FT_Get_Char_Index(face, character);
    }

    const Glyph& GlyphOf(char32_t character)
    {
        const auto known = glyphs_.find(character);
        if (known != glyphs_.end())
            return known->second;
        Glyph g;
        const std::string id = set_ != nullptr ? ids_.Of(character) : std::string();
        const FocaCharacter* metrics = nullptr;
        if (set_ != nullptr)
            if (const auto found = set_->characters.find(id); found != set_->characters.end())
                metrics = &found->second;
        g.index = IndexOf(character, id);
        if (metrics != nullptr) {
            g.found = true;
            g.advance = metrics->increment / set_->dblUnitsX * size_ * widthScale_;
        } else if (g.index != 0 && FT_Load_Glyph(face_->face, g.index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0) {
            g.found = true;
            g.advance = static_cast<double>(face_->face->glyph->metrics.horiAdvance) / face_->face->units_per_EM *
                        size_ * widthScale_;
        }
        return glyphs_.emplace(character, g).first->second;
    }

    const QPainterPath& PathOf(FT_UInt index)
    {
        auto cached = paths_.find(index);
        if (cached != paths_.end())
            return cached.value();
        if (paths_.size() > kGlyphCacheLimit)
            paths_.clear();
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        if (index != 0 &&
            FT_Load_Glyph(face_->face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
            face_->face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            const FT_Outline_Funcs funcs{&MoveTo, &LineTo, &ConicTo, &CubicTo, 0, 0};
            FT_Outline_Decompose(&face_->face->glyph->outline, &funcs, &path);
            path.closeSubpath();
        }
        return paths_.insert(index, path).value();
    }

    std::unique_ptr<Face> face_;
    double size_;
    double widthScale_;
    std::shared_ptr<const FocaCharacterSet> set_;
    CharacterIds ids_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    QHash<FT_UInt, QPainterPath> paths_;
};

std::string Hex(std::uint8_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "X'%02X'", value);
    return text;
}

std::span<const std::uint8_t> Bytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

// ---- The store ----------------------------------------------------------------------

struct FileFontStore::Library {
    FT_Library library = nullptr;
    Library()
    {
        if (FT_Init_FreeType(&library) != 0)
            library = nullptr;
    }
    ~Library()
    {
        if (library != nullptr)
            FT_Done_FreeType(library);
    }
};

struct FileFontStore::Entry {
    bool bolLoaded = false;
    std::unique_ptr<FileFont> font;
    Status status;
};

FileFontStore::FileFontStore() : library_(std::make_unique<Library>()) {}
FileFontStore::~FileFontStore() = default;

void FileFontStore::SetResolver(std::shared_ptr<IVEResourceResolver> resolver)
{
    resolver_ = std::move(resolver);
    lastEntry_ = nullptr;
    entries_.clear();
}

namespace {

bool SameFont(const FontUse& a, const FontUse& b)
{
    return a.strDataObjectFont == b.strDataObjectFont && a.strCodedFont == b.strCodedFont &&
           a.strCharacterSet == b.strCharacterSet && a.strCodePage == b.strCodePage && a.lngCodepage == b.lngCodepage &&
           a.dblSizePoints == b.dblSizePoints && a.dblWidthScale == b.dblWidthScale;
}

}  // namespace

FileFontStore::Entry& FileFontStore::EntryOf(const FontUse& font)
{
    // Characters come in runs of one font.
    if (lastEntry_ != nullptr && SameFont(font, lastFont_))
        return *lastEntry_;
    std::string key = font.strDataObjectFont + '|' + font.strCodedFont + '|' + font.strCharacterSet + '|' +
                      font.strCodePage + '|' + std::to_string(font.lngCodepage) + '|' +
                      std::to_string(font.dblSizePoints) + '|' + std::to_string(font.dblWidthScale);
    auto& entry = entries_[key];
    if (!entry)
        entry = std::make_unique<Entry>();
    if (!entry->bolLoaded) {
        entry->bolLoaded = true;
        Load(*entry, font);
    }
    lastFont_ = font;
    lastEntry_ = entry.get();
    return *entry;
}

FileFont* FileFontStore::Find(const FontUse& font)
{
    if (resolver_ == nullptr)
        return nullptr;
    return EntryOf(font).font.get();
}

void FileFontStore::NoteMissing(const FontUse& font)
{
    if (resolver_ != nullptr)
        EntryOf(font).status.bolMissingCharacters = true;
}

FileFontStore::Status FileFontStore::StatusOf(const FontUse& font)
{
    if (resolver_ == nullptr)
        return {};
    return EntryOf(font).status;
}

void FileFontStore::Load(Entry& entry, const FontUse& font)
{
    const double sizeTwips = font.dblSizePoints > 0 ? font.dblSizePoints * kTwipsPerPoint : 0.0;
    const double widthScale = font.dblWidthScale > 0 ? font.dblWidthScale : 1.0;
    if (!font.strDataObjectFont.empty()) {
        const std::string resource = resolver_->FindFont(VEFontResource::DataObjectFont, font.strDataObjectFont);
        if (resource.empty())
            return;
        // An object container, or the font program as it is.
        auto program = std::make_shared<const std::vector<std::uint8_t>>(
            static_cast<std::uint8_t>(resource[0]) == 0x5A ? ReadObjectData(Bytes(resource))
                                                           : std::vector<std::uint8_t>(resource.begin(), resource.end()));
        std::unique_ptr<Face> face = OpenFace(library_->library, std::move(program));
        if (!face) {
            entry.status.strProblem = "The font program of the data-object font " + font.strDataObjectFont +
                                      " cannot be read";
            return;
        }
        const char* family = face->face->family_name;
        entry.status.strUsed = "data-object font " + font.strDataObjectFont + " (TrueType/OpenType, " +
                               (family != nullptr ? family : "no family name") + ")";
        entry.font = std::make_unique<OutlineFont>(
            std::move(face), sizeTwips > 0 ? sizeTwips : ITextMetrics::kDefaultSizePoints * kTwipsPerPoint, widthScale,
            nullptr, CharacterIds());
        return;
    }

    std::string charset = font.strCharacterSet, codepage = font.strCodePage;
    double codedFontHeight = 0.0;
    if (!font.strCodedFont.empty() && (charset.empty() || codepage.empty())) {
        const std::string coded = resolver_->FindFont(VEFontResource::CodedFont, font.strCodedFont);
        if (const std::optional<FocaCodedFont> parts = ReadCodedFont(Bytes(coded))) {
            if (charset.empty())
                charset = parts->strCharacterSet;
            if (codepage.empty())
                codepage = parts->strCodePage;
            codedFontHeight = parts->dblHeightTwips;
        }
    }
    if (charset.empty())
        return;
    const std::string resource = resolver_->FindFont(VEFontResource::CharacterSet, charset);
    if (resource.empty())
        return;
    std::string problem;
    std::optional<FocaCharacterSet> set = ReadCharacterSet(Bytes(resource), &problem);
    const auto unusable = [&](const std::string& why) {
        entry.status.strProblem =
            "The character set " + charset + " in the file cannot be used (" + why + ")";
    };
    if (!set) {
        unusable(problem);
        return;
    }
    if (set->characters.empty()) {
        unusable("it has no characters");
        return;
    }
    CharacterIds ids;
    std::string codepageText = "the code page's characters by their identifiers";
    if (!codepage.empty()) {
        const std::string page = resolver_->FindFont(VEFontResource::CodePage, codepage);
        if (const std::optional<FocaCodePage> read = ReadCodePage(Bytes(page)); read && !read->characters.empty()) {
            ids = CharacterIds(*read, font.lngCodepage);
            codepageText = "code page " + codepage;
        }
    }
    const std::string name = "character set " + charset + " with " + codepageText;
    if (set->technology == FocaCharacterSet::kRaster && set->bolRelativeUnits) {
        unusable("its raster metrics are in relative units");
        return;
    }
    if (set->technology == FocaCharacterSet::kRaster) {
        entry.status.strUsed = name + " (raster, " + std::to_string(static_cast<int>(set->dblUnitsX + 0.5)) + " pels per inch)";
        entry.font = std::make_unique<RasterFont>(std::move(*set), std::move(ids));
        return;
    }
    if (set->technology != FocaCharacterSet::kType1 && set->technology != FocaCharacterSet::kCidKeyed) {
        unusable("its pattern technology " + Hex(set->technology) + " is none that can be drawn");
        return;
    }
    if (!set->bolRelativeUnits) {
        unusable("its outline metrics are not in relative units");
        return;
    }
    // The outline data hold the program behind headers of their own: the
    // first place where a program starts that the font engine reads.
    const std::vector<std::size_t> starts = FontProgramStarts(set->patternData);
    auto program = std::make_shared<const std::vector<std::uint8_t>>(std::move(set->patternData));
    set->patternData = {};
    std::unique_ptr<Face> face;
    for (std::size_t start : starts)
        if ((face = OpenFace(library_->library, program, start)))
            break;
    if (!face) {
        unusable("its font program cannot be read");
        return;
    }
    double size = sizeTwips;
    if (size <= 0)
        size = codedFontHeight > 0 ? codedFontHeight
                                   : (set->dblNominalPoints > 0 ? set->dblNominalPoints
                                                                : ITextMetrics::kDefaultSizePoints) * kTwipsPerPoint;
    entry.status.strUsed =
        name + (set->technology == FocaCharacterSet::kType1 ? " (Type 1 outline)" : " (CID-keyed outline)");
    entry.font = std::make_unique<OutlineFont>(std::move(face), size, widthScale,
                                               std::make_shared<const FocaCharacterSet>(std::move(*set)), std::move(ids));
}

}  // namespace quillmark
