#include "viewengine/PageBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "codepages/UnicodeText.h"
#include "decoder/DeclaredCodepage.h"
#include "viewengine/AfpFontNames.h"
#include "viewengine/FieldBytes.h"
#include "viewengine/FieldIds.h"
#include "viewengine/OcaColors.h"
#include "viewengine/ResourceKinds.h"
#include "viewengine/VETypes.h"

namespace quillmark {

namespace {

namespace id = ve_sf;
using namespace field_bytes;

struct HeldObject {
    std::uint32_t begin, end;
    PageObject::Kind kind;
};
constexpr HeldObject kHeldObjects[] = {
    {id::BIM, id::EIM, PageObject::Kind::Image},
    {id::BII, id::EII, PageObject::Kind::IMImage},
    {id::BGR, id::EGR, PageObject::Kind::Graphics},
    {id::BBC, id::EBC, PageObject::Kind::BarCode},
    {id::BOC, id::EOC, PageObject::Kind::ObjectContainer},
};

VEPoint Add(VEPoint p, double along, double angleDegrees)
{
    const double r = angleDegrees * std::numbers::pi / 180.0;
    return {p.x + along * std::cos(r), p.y + along * std::sin(r)};
}

// Code points of UTF-8 text.
std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        ++i;
        for (; extra > 0 && i < text.size(); --extra, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        out.push_back(cp);
    }
    return out;
}

}  // namespace

std::span<const std::uint8_t> StructuredFieldData(std::span<const std::uint8_t> field)
{
    if (field.size() < 8)
        return {};
    std::size_t start = 8;
    const std::uint8_t flags = field[5];
    if ((flags & 0x80) != 0 && field.size() > 8)
        start += std::max<std::size_t>(field[8], 1);
    std::size_t end = field.size();
    if ((flags & 0x08) != 0 && end > start) {
        std::size_t padding = field[end - 1];
        if (padding == 0 && end - start >= 3)
            padding = (std::size_t{field[end - 3]} << 8) | field[end - 2];
        end -= std::min(padding, end - start);
    }
    return start < end ? field.subspan(start, end - start) : std::span<const std::uint8_t>{};
}

// ---- The builder's state --------------------------------------------------------

struct PageBuilder::State {
    explicit State(ITextMetrics& m) : metrics(m) {}

    // The text conditions that control sequences change.
    struct Text {
        double i = 0, b = 0;              // text units
        double inlineMargin = 0;
        double orientI = 0, orientB = 90;
        std::int32_t font = -1;
        VEColor color;
        double charAdjust = 0;            // signed
        std::optional<double> spaceIncrement;
        double baselineIncrement = 0;
        double tempBaseline = 0;
        bool underscore = false;
        double underscoreStart = 0;
        bool overstrike = false;
        std::uint16_t overstrikeChar = 0x60;
        double overstrikeStart = 0;
    };

    ITextMetrics& metrics;
    PageModel page;
    bool pageSized = false;
    double pageUnitX = 0, pageUnitY = 0;  // twips per page unit
    double textUnitX = 0, textUnitY = 0;  // twips per text unit
    double textWidth = 0, textHeight = 0;  // extents of the text presentation space, twips
    Text initial;
    Text text;
    // The held object being read, and its object area.
    std::optional<PageObject> object;
    std::uint32_t objectEnd = 0;
    double objectUnitX = 0, objectUnitY = 0;
    bool reportedOffPage = false;
    // Whether the page has a map coded font, a map data resource.
    bool bolMapsFonts = false, bolMapsResources = false;
    std::vector<std::int32_t> noted;

    void Note(std::int32_t number, std::string text_)
    {
        if (std::ranges::find(noted, number) != noted.end())
            return;
        noted.push_back(number);
        page.notes.push_back(PageNote{number, std::move(text_)});
    }

    double UnitX() const { return textUnitX > 0 ? textUnitX : (pageUnitX > 0 ? pageUnitX : 1440.0 / 240.0); }
    double UnitY() const { return textUnitY > 0 ? textUnitY : (pageUnitY > 0 ? pageUnitY : 1440.0 / 240.0); }
    double PageX() const { return pageUnitX > 0 ? pageUnitX : UnitX(); }
    double PageY() const { return pageUnitY > 0 ? pageUnitY : UnitY(); }

    // Page point (twips) of the text position (i, b). The I,B origin is the
    // corner of the text presentation space from which both axes point into
    // it: the top left for 0/90 degrees, the top right for 90/180, the bottom
    // right for 180/270 and the bottom left for 270/0.
    VEPoint Point(double i, double b) const
    {
        const double ri = text.orientI * std::numbers::pi / 180.0;
        const double rb = text.orientB * std::numbers::pi / 180.0;
        const double ux = UnitX(), uy = UnitY();
        const double ci = std::cos(ri), si = std::sin(ri), cb = std::cos(rb), sb = std::sin(rb);
        const double w = textWidth > 0 ? textWidth : (pageSized ? page.dblWidth : 0.0);
        const double h = textHeight > 0 ? textHeight : (pageSized ? page.dblHeight : 0.0);
        const double x0 = ci < -0.5 || cb < -0.5 ? w : 0.0;
        const double y0 = si < -0.5 || sb < -0.5 ? h : 0.0;
        return {x0 + i * ux * ci + b * ux * cb, y0 + i * uy * si + b * uy * sb};
    }
    double TwipsPerTextUnit() const { return std::abs(std::cos(text.orientI * std::numbers::pi / 180.0)) > 0.5 ? UnitX() : UnitY(); }

    const FontUse* Font() const
    {
        return text.font >= 0 && static_cast<std::size_t>(text.font) < page.fonts.size() ? &page.fonts[text.font] : nullptr;
    }

    // ---- Descriptors ----
    void PageDescriptor(std::span<const std::uint8_t> d)
    {
        pageUnitX = TwipsPerUnit(U8(d, 0), U16(d, 2));
        pageUnitY = TwipsPerUnit(U8(d, 1), U16(d, 4));
        const double w = U24(d, 6) * pageUnitX, h = U24(d, 9) * pageUnitY;
        const double largest = kLargestPageInches * 1440.0;
        if (d.size() < 12 || w <= 0 || h <= 0 || w > largest || h > largest) {
            Note(ve_message::kPageSizeInvalid, "The page descriptor gives no usable page size; the page is shown in letter size.");
            return;
        }
        page.dblWidth = w;
        page.dblHeight = h;
        pageSized = true;
    }

    void TextDescriptor(std::uint32_t fieldId, std::span<const std::uint8_t> d)
    {
        textUnitX = TwipsPerUnit(U8(d, 0), U16(d, 2));
        textUnitY = TwipsPerUnit(U8(d, 1), U16(d, 4));
        // The extents: three bytes each in format 2, two in format 1.
        const bool bolFormat2 = fieldId == id::PTD;
        const double x = bolFormat2 ? U24(d, 6) : U16(d, 6), y = bolFormat2 ? U24(d, 9) : U16(d, 8);
        const double largest = kLargestPageInches * 1440.0;
        const bool bolExtents = d.size() >= (bolFormat2 ? 12u : 10u) && x > 0 && y > 0 && x * textUnitX <= largest &&
                                y * textUnitY <= largest;
        textWidth = bolExtents ? x * textUnitX : 0.0;
        textHeight = bolExtents ? y * textUnitY : 0.0;
        // Format 2 carries initial text conditions as control sequences behind
        // the extents and the flags.
        if (fieldId == id::PTD && d.size() > 14) {
            text = Text{};
            Interpret(d.subspan(14));
            FinishLine();
            initial = text;
            initial.i = initial.b = 0;
            initial.underscore = initial.overstrike = false;
        }
        text = initial;
    }

    // ---- Fonts ----
    FontUse& FontFor(std::uint8_t lid)
    {
        for (FontUse& font : page.fonts)
            if (font.intLocalId == lid)
                return font;
        page.fonts.push_back(FontUse{});
        page.fonts.back().intLocalId = lid;
        return page.fonts.back();
    }

    void CompleteFont(FontUse& font)
    {
        const bool named = DescribeByFontName(font.strCharacterSet, font) || DescribeByFontName(font.strCodedFont, font);
        if (!named && font.dblSizePoints <= 0 && font.strCharacterSet.empty() && font.strCodedFont.empty() &&
            font.strDataObjectFont.empty())
            Note(ve_message::kUnknownFont, "Font " + std::to_string(font.intLocalId) + " of the page is mapped to no font name.");
        if (!font.strCodePage.empty()) {
            const std::optional<std::int32_t> cp = CodepageOfName(font.strCodePage);
            if (cp && CodepageBytesToUtf8(*cp, std::span<const std::uint8_t>{}).has_value())
                font.lngCodepage = *cp;
            else
                Note(ve_message::kUnknownCodepage,
                     "The code page " + font.strCodePage + " is unknown; its text is read in code page 500.");
        }
    }

    void MapCodedFont(std::span<const std::uint8_t> d)
    {
        bolMapsFonts = true;
        std::size_t at = 0;
        while (at + 2 <= d.size()) {
            const std::size_t length = U16(d, at);
            if (length < 2)
                break;
            const auto group = d.subspan(at + 2, std::min(at + length, d.size()) - at - 2);
            const std::optional<std::int32_t> declared = DeclaredCodepage(group);
            FontUse font;
            std::optional<std::uint8_t> lid, reference;
            ForEachTriplet(group, [&](std::uint8_t tid, std::span<const std::uint8_t> c) {
                if (DataObjectFontReference(tid, c, declared, font, reference))
                    return;
                if (tid == 0x02 && c.size() >= 2) {  // fully qualified name
                    const std::string name = EbcdicName(c.subspan(2));
                    if (c[0] == 0x8E) font.strCodedFont = name;
                    else if (c[0] == 0x86) font.strCharacterSet = name;
                    else if (c[0] == 0x85) font.strCodePage = name;
                } else if (tid == 0x8B && c.size() >= 4 && U16(c, 2) > 0) {  // data-object font descriptor
                    font.dblSizePoints = U16(c, 2) / 20.0;
                } else if (tid == 0x24 && c.size() >= 2 && c[0] == 0x05) {  // resource local identifier
                    lid = c[1];
                } else if (tid == 0x1F && c.size() >= 7) {  // font descriptor specification
                    if (c[0] != 0) font.intWeightClass = c[0];
                    const double height = U16(c, 2), width = U16(c, 4);
                    if (height > 0) font.dblSizePoints = height / 20.0;
                    if (height > 0 && width > 0) font.dblWidthScale = std::clamp(width / height * 2.0, 0.25, 4.0);
                    font.bolItalic = (c[6] & 0x80) != 0;
                    if ((c[6] & 0x04) == 0 && (c[6] & 0x08) != 0) font.bolFixedPitch = true;
                }
            });
            at += length;
            if (!lid)
                lid = reference;
            if (!lid)
                continue;
            const double fdsSize = font.dblSizePoints;
            FontUse& entry = FontFor(*lid);
            entry = font;
            entry.intLocalId = *lid;
            CompleteFont(entry);
            if (fdsSize > 0) entry.dblSizePoints = fdsSize;
        }
    }

    void MapCodedFont1(std::span<const std::uint8_t> d)
    {
        bolMapsFonts = true;
        const std::size_t step = U8(d, 0) >= 26 ? U8(d, 0) : 30;
        for (std::size_t at = 0; at + 26 <= d.size(); at += step) {
            FontUse& font = FontFor(d[at + 2]);
            font.strCodedFont = EbcdicName(d.subspan(at + 6, 8));
            font.strCodePage = EbcdicName(d.subspan(at + 14, 8));
            font.strCharacterSet = EbcdicName(d.subspan(at + 22, 8 <= d.size() - at - 22 ? 8 : d.size() - at - 22));
            if (font.strCodedFont.find_first_not_of('\xFF') == std::string::npos) font.strCodedFont.clear();
            CompleteFont(font);
        }
    }

    // A data-object font (TrueType/OpenType) mapped by a map data resource
    // group: its name, local identifier, size and the code page of its text.
    // Names are read in the code page the group declares (X'01'), which also
    // gives the encoding of the font's text.
    void MapDataResource(std::span<const std::uint8_t> d)
    {
        bolMapsResources = true;
        for (std::size_t at = 0; at + 2 <= d.size();) {
            const std::size_t length = U16(d, at);
            if (length < 2)
                break;
            const auto group = d.subspan(at + 2, std::min(at + length, d.size()) - at - 2);
            at += length;
            const std::optional<std::int32_t> declared = DeclaredCodepage(group);
            FontUse font;
            std::optional<std::uint8_t> lid, reference;
            bool isFont = false;
            ForEachTriplet(group, [&](std::uint8_t tid, std::span<const std::uint8_t> c) {
                if (DataObjectFontReference(tid, c, declared, font, reference))
                    return;
                if (tid == 0x24 && c.size() >= 2 && c[0] == 0x05) {
                    lid = c[1];
                } else if (tid == 0x8B && c.size() >= 6) {
                    isFont = true;
                    const double height = U16(c, 2), width = U16(c, 4);
                    if (height > 0) font.dblSizePoints = height / 20.0;
                    if (height > 0 && width > 0) font.dblWidthScale = std::clamp(width / height, 0.25, 4.0);
                    if (U16(c, 8) == 3 && (U16(c, 10) == 1 || U16(c, 10) == 10)) font.lngCodepage = 1200;
                }
            });
            if (!lid)
                lid = reference;
            if (!lid || !isFont || font.strDataObjectFont.empty())
                continue;
            if (declared)
                font.lngCodepage = *declared;
            font.intLocalId = *lid;
            FontFor(*lid) = font;
        }
    }

    // The triplets by which a map's repeating group refers to a data-object
    // font: its name (X'02' of type X'DE', external resource reference, in
    // the group's declared code page) and the local identifier by which text
    // selects it (X'02' of type X'BE', internal resource reference, whose one
    // name byte is the identifier). False for any other triplet.
    static bool DataObjectFontReference(std::uint8_t tid, std::span<const std::uint8_t> c,
                                        std::optional<std::int32_t> declared, FontUse& font,
                                        std::optional<std::uint8_t>& reference)
    {
        if (tid != 0x02 || c.size() <= 2)
            return false;
        if (c[0] == 0xDE) {
            font.strDataObjectFont = DeclaredName(c.subspan(2), declared);
            return true;
        }
        if (c[0] == 0xBE) {
            if (c.size() == 3)
                reference = c[2];
            return true;
        }
        return false;
    }

    // ---- Presentation text ----
    // Index of the run that further characters join; -1 for none.
    std::ptrdiff_t openRun = -1;
    double runStartI = 0;

    void EndRun() { openRun = -1; }
    void BeginRunAt() { EndRun(); }

    // An object in its place among the page's marks: text after it begins a
    // run of its own.
    void AddObject(const PageObject& o)
    {
        EndRun();
        page.marks.push_back(PageMark{PageMark::Kind::Object, page.objects.size()});
        page.objects.push_back(o);
    }

    std::size_t characters = 0;

    bool WithinLimits(std::size_t count, std::size_t limit)
    {
        if (count <= limit)
            return true;
        Note(ve_message::kPageTooLarge, "The page holds more text or rules than are shown; the rest is left out.");
        return false;
    }

    void AddCharacters(std::span<const std::uint8_t> bytes)
    {
        characters += bytes.size();
        if (bytes.empty() || !WithinLimits(characters, kCharacterLimit))
            return;
        const FontUse* font = Font();
        const std::int32_t cp = font != nullptr ? font->lngCodepage : 500;
        std::u32string chars;
        if (cp == 1200) {
            for (std::size_t k = 0; k + 1 < bytes.size(); k += 2)
                chars.push_back(static_cast<char32_t>((bytes[k] << 8) | bytes[k + 1]));
        } else {
            chars = DecodeUtf8(CodepageBytesToUtf8(cp, bytes).value_or(std::string(bytes.size(), '.')));
        }
        if (openRun < 0) {
            const double b = text.b + text.tempBaseline;
            page.marks.push_back(PageMark{PageMark::Kind::Text, page.texts.size()});
            page.texts.push_back(TextRun{Point(text.i, b), text.orientI, text.font, text.color, {}, {}});
            openRun = static_cast<std::ptrdiff_t>(page.texts.size()) - 1;
            runStartI = text.i;
            CheckOnPage(page.texts.back().origin);
        }
        TextRun& run = page.texts[static_cast<std::size_t>(openRun)];
        const double perUnit = TwipsPerTextUnit();
        for (char32_t c : chars) {
            const double offsetTwips = (text.i - runStartI) * perUnit;
            run.text.push_back(c);
            run.offsets.push_back(offsetTwips);
            double advance = metrics.AdvanceTwips(font, c) / perUnit;
            if (c == U' ' && text.spaceIncrement)
                advance = *text.spaceIncrement;
            text.i += advance + text.charAdjust;
        }
    }

    void CheckOnPage(VEPoint p)
    {
        const double w = page.dblWidth > 0 ? page.dblWidth : kDefaultWidth;
        const double h = page.dblHeight > 0 ? page.dblHeight : kDefaultHeight;
        if (!reportedOffPage && (p.x < -w || p.y < -h || p.x > 2 * w || p.y > 2 * h)) {
            reportedOffPage = true;
            Note(ve_message::kTextOutsidePage, "Text of the page is placed far outside the page.");
        }
    }

    // A rule from the text position (i, b) along the inline direction
    // (length) and the baseline direction (width), or the other way round.
    void Rule(double i, double b, double along, double across, bool inlineRule)
    {
        if (!WithinLimits(page.rules.size() + 1, kRuleLimit))
            return;
        const VEPoint p0 = Point(i, b);
        const double ux = TwipsPerTextUnit();
        const double lengthT = along * ux, widthT = across * ux;
        const double dirLength = inlineRule ? text.orientI : text.orientB;
        const double dirWidth = inlineRule ? text.orientB : text.orientI;
        const VEPoint p1 = Add(p0, lengthT, dirLength);
        const VEPoint p2 = Add(p1, widthT, dirWidth);
        const VEPoint p3 = Add(p0, widthT, dirWidth);
        // Characters after the rule cover it: they begin a run of their own.
        EndRun();
        page.marks.push_back(PageMark{PageMark::Kind::Rule, page.rules.size()});
        page.rules.push_back(RuleShape{{p0, p1, p2, p3}, text.color});
    }

    double FontSizeUnits() const
    {
        const FontUse* font = Font();
        const double points = font != nullptr && font->dblSizePoints > 0 ? font->dblSizePoints : ITextMetrics::kDefaultSizePoints;
        return points * 20.0 / TwipsPerTextUnit();
    }

    void FinishUnderscore()
    {
        if (!text.underscore || text.i == text.underscoreStart)
            return;
        const double size = FontSizeUnits();
        const double b = text.b + text.tempBaseline + size * 0.12;
        Rule(text.underscoreStart, b, text.i - text.underscoreStart, std::max(size * 0.06, 1.0), true);
        text.underscoreStart = text.i;
    }

    void FinishOverstrike()
    {
        if (!text.overstrike || text.i <= text.overstrikeStart)
            return;
        const double end = text.i;
        const Text saved = text;
        const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(text.overstrikeChar >> 8),
                                       static_cast<std::uint8_t>(text.overstrikeChar & 0xFF)};
        const std::span<const std::uint8_t> one(bytes + (bytes[0] == 0 ? 1 : 0), bytes[0] == 0 ? 1 : 2);
        text.i = text.overstrikeStart;
        text.charAdjust = 0;
        BeginRunAt();
        for (int guard = 0; text.i < end && guard < 10000; ++guard) {
            const double before = text.i;
            AddCharacters(one);
            if (text.i <= before)
                break;
        }
        EndRun();
        text = saved;
        text.overstrikeStart = end;
        BeginRunAt();
    }

    void FinishLine()
    {
        FinishUnderscore();
        FinishOverstrike();
        EndRun();
    }

    void MoveTo(double i, double b)
    {
        FinishUnderscore();
        FinishOverstrike();
        text.i = i;
        text.b = b;
        text.underscoreStart = text.overstrikeStart = i;
        BeginRunAt();
    }

    bool Control(std::uint8_t type, std::span<const std::uint8_t> p)
    {
        switch (type & 0xFE) {
        case 0xC6: MoveTo(S16(p, 0), text.b); return true;                         // AMI
        case 0xD2: MoveTo(text.i, S16(p, 0)); return true;                         // AMB
        case 0xC8: MoveTo(text.i + S16(p, 0), text.b); return true;                // RMI
        case 0xD4: MoveTo(text.i, text.b + S16(p, 0)); return true;                // RMB
        case 0xD8: MoveTo(text.inlineMargin, text.b + text.baselineIncrement); return true;  // BLN
        case 0xC0: text.inlineMargin = S16(p, 0); return true;                     // SIM
        case 0xD0: text.baselineIncrement = S16(p, 0); return true;                // SBI
        case 0xC2: text.charAdjust = (U8(p, 2) == 1 ? -1.0 : 1.0) * U16(p, 0); return true;  // SIA
        case 0xC4: text.spaceIncrement = static_cast<double>(U16(p, 0)); return true;      // SVI
        case 0xF0:                                                                 // SCFL
            FinishLine();
            text.font = -1;
            for (std::size_t k = 0; k < page.fonts.size(); ++k)
                if (page.fonts[k].intLocalId == U8(p, 0)) text.font = static_cast<std::int32_t>(k);
            if (text.font < 0)
                Note(ve_message::kUnknownFont, UnmappedFontText(U8(p, 0)));
            BeginRunAt();
            return true;
        case 0xF6: {                                                               // STO
            FinishLine();
            text.orientI = Orientation(U16(p, 0));
            text.orientB = p.size() >= 4 ? Orientation(U16(p, 2)) : std::fmod(text.orientI + 90.0, 360.0);
            BeginRunAt();
            return true;
        }
        case 0x74: {                                                               // STC
            FinishLine();
            text.color = StandardOcaColor(static_cast<std::uint16_t>(U16(p, 0)));
            BeginRunAt();
            return true;
        }
        case 0x80: {                                                               // SEC
            FinishLine();
            if (p.size() >= 10) {
                const std::uint8_t bits[4] = {p[6], p[7], p[8], p[9]};
                if (auto c = SpecifiedColor(p[1], std::span<const std::uint8_t, 4>(bits), p.subspan(10)))
                    text.color = *c;
            }
            BeginRunAt();
            return true;
        }
        case 0xDA: AddCharacters(p); return true;                                  // TRN
        case 0xEE: {                                                               // RPS
            const std::size_t total = std::min<std::size_t>(U16(p, 0), 65535);
            const auto pattern = p.subspan(std::min<std::size_t>(2, p.size()));
            if (pattern.empty()) return true;
            std::vector<std::uint8_t> bytes;
            bytes.reserve(total);
            for (std::size_t k = 0; k < total; ++k) bytes.push_back(pattern[k % pattern.size()]);
            AddCharacters(bytes);
            return true;
        }
        case 0xE4: {                                                               // DIR
            const double width = p.size() >= 4 ? S16(p, 2) + U8(p, 4) / 256.0 : DefaultRuleWidth();
            Rule(text.i, text.b, S16(p, 0), width, true);
            return true;
        }
        case 0xE6: {                                                               // DBR
            const double width = p.size() >= 4 ? S16(p, 2) + U8(p, 4) / 256.0 : DefaultRuleWidth();
            Rule(text.i, text.b, S16(p, 0), width, false);
            return true;
        }
        case 0x76:                                                                 // USC
            FinishUnderscore();
            text.underscore = U8(p, 0) != 0;
            text.underscoreStart = text.i;
            return true;
        case 0x72:                                                                 // OVS
            FinishOverstrike();
            text.overstrike = U8(p, 0) != 0;
            if (p.size() >= 3) text.overstrikeChar = static_cast<std::uint16_t>(U16(p, 1));
            text.overstrikeStart = text.i;
            BeginRunAt();
            return true;
        case 0x78: {                                                               // TBM
            FinishLine();
            const double increment = p.size() >= 4 ? U16(p, 2) : FontSizeUnits() / 3.0;
            if (U8(p, 0) == 1) text.tempBaseline = 0;
            else if (U8(p, 0) == 2) text.tempBaseline -= increment;
            else if (U8(p, 0) == 3) text.tempBaseline += increment;
            BeginRunAt();
            return true;
        }
        case 0xF2: case 0xF4: case 0xF8: return true;                              // BSU, ESU, NOP
        default: return false;                                                     // glyph and other sequences
        }
    }

    // Why a font the text selects is none of the page's: the maps the page
    // has that do not map it, or that it has none.
    std::string UnmappedFontText(std::uint8_t lid) const
    {
        const std::string selects = "The text selects font " + std::to_string(lid);
        if (bolMapsFonts && bolMapsResources)
            return selects + ", which neither the page's map coded font nor its map data resource maps.";
        if (bolMapsFonts)
            return selects + ", which the page's map coded font does not map.";
        if (bolMapsResources)
            return selects + ", which the page's map data resource does not map.";
        return selects + ", but the page has neither a map coded font nor a map data resource that maps fonts.";
    }

    double DefaultRuleWidth() const { return std::max(6.0 / TwipsPerTextUnit(), 1.0); }

    void Interpret(std::span<const std::uint8_t> d)
    {
        std::size_t k = 0;
        while (k < d.size()) {
            if (k + 1 < d.size() && d[k] == 0x2B && d[k + 1] == 0xD3) {
                k += 2;
                bool chained = true;
                while (chained && k < d.size()) {
                    const std::size_t length = d[k];
                    if (length < 2 || k + 1 >= d.size()) {
                        Note(ve_message::kBadControlSequence, "A control sequence of the page's text is broken; the rest of its text is skipped.");
                        return;
                    }
                    const std::uint8_t type = d[k + 1];
                    const std::size_t end = std::min(k + length, d.size());
                    Control(type, d.subspan(k + 2, end - k - 2));
                    chained = (type & 0x01) != 0;
                    k = end;
                }
                continue;
            }
            std::size_t e = k;
            while (e < d.size() && !(e + 1 < d.size() && d[e] == 0x2B && d[e + 1] == 0xD3))
                ++e;
            AddCharacters(d.subspan(k, e - k));
            k = e;
        }
    }

    // ---- Objects ----
    void ObjectArea(std::span<const std::uint8_t> d)
    {
        if (!object) return;
        ForEachTriplet(d, [&](std::uint8_t tid, std::span<const std::uint8_t> c) {
            if (tid == 0x4B && c.size() >= 6) {
                objectUnitX = TwipsPerUnit(c[0], U16(c, 2));
                objectUnitY = TwipsPerUnit(c[1], U16(c, 4));
            } else if (tid == 0x4C && c.size() >= 7) {
                object->dblWidth = U24(c, 1) * (objectUnitX > 0 ? objectUnitX : PageX());
                object->dblHeight = U24(c, 4) * (objectUnitY > 0 ? objectUnitY : PageY());
                object->bolSizeKnown = object->dblWidth > 0 && object->dblHeight > 0;
            }
        });
    }

    void ObjectPosition(std::span<const std::uint8_t> d)
    {
        if (!object || d.size() < 12) return;
        object->origin = {S24(d, 2) * PageX(), S24(d, 5) * PageY()};
        object->dblOrientation = Orientation(U16(d, 8));
    }

    // An IM image is placed by its output control (offset in page units)
    // and is as large as its descriptor says.
    void ImImagePlacement(std::uint32_t fieldId, std::span<const std::uint8_t> d)
    {
        if (!object || object->kind != PageObject::Kind::IMImage) return;
        if (fieldId == id::IOC && d.size() >= 8) {
            object->origin = {S24(d, 0) * PageX(), S24(d, 3) * PageY()};
            object->dblOrientation = Orientation(U16(d, 6));
        } else if (fieldId == id::IID && d.size() >= 22) {
            const double ux = TwipsPerUnit(d[12], U16(d, 14)), uy = TwipsPerUnit(d[13], U16(d, 16));
            object->dblWidth = U16(d, 18) * (ux > 0 ? ux : 6.0);
            object->dblHeight = U16(d, 20) * (uy > 0 ? uy : 6.0);
            object->bolSizeKnown = object->dblWidth > 0 && object->dblHeight > 0;
        }
    }

    void Include(std::uint32_t fieldId, std::span<const std::uint8_t> d, std::int64_t position)
    {
        PageObject o;
        o.strName = EbcdicName(d.subspan(0, std::min<std::size_t>(8, d.size())));
        o.lngBegin = o.lngEnd = position;
        o.lngIncludeId = fieldId;
        if (fieldId == id::IPS) {
            o.kind = PageObject::Kind::PageSegment;
            o.origin = {S24(d, 8) * PageX(), S24(d, 11) * PageY()};
        } else if (fieldId == id::IPO) {
            o.kind = PageObject::Kind::Overlay;
            o.origin = {S24(d, 8) * PageX(), S24(d, 11) * PageY()};
            if (d.size() >= 16 && U16(d, 14) != 0xFFFF)
                o.dblOrientation = Orientation(U16(d, 14));
        } else {
            switch (U8(d, 9)) {
            case 0x5F: o.kind = PageObject::Kind::PageSegment; break;
            case 0xBB: o.kind = PageObject::Kind::Graphics; break;
            case 0xEB: o.kind = PageObject::Kind::BarCode; break;
            case 0xFB: o.kind = PageObject::Kind::Image; break;
            case 0xDF: o.kind = PageObject::Kind::Overlay; break;
            default: o.kind = PageObject::Kind::ObjectContainer; break;
            }
            if (U24(d, 10) != 0xFFFFFF) o.origin.x = S24(d, 10) * PageX();
            if (U24(d, 13) != 0xFFFFFF) o.origin.y = S24(d, 13) * PageY();
            if (U16(d, 16) != 0xFFFF)  // X'FFFF': the object's own orientation
                o.dblOrientation = Orientation(U16(d, 16));
            double ux = PageX(), uy = PageY();
            if (d.size() > 27)
                ForEachTriplet(d.subspan(27), [&](std::uint8_t tid, std::span<const std::uint8_t> c) {
                    if (tid == 0x4B && c.size() >= 6) {
                        ux = TwipsPerUnit(c[0], U16(c, 2));
                        uy = TwipsPerUnit(c[1], U16(c, 4));
                    } else if (tid == 0x4C && c.size() >= 7) {
                        o.dblWidth = U24(c, 1) * ux;
                        o.dblHeight = U24(c, 4) * uy;
                        o.bolSizeKnown = o.dblWidth > 0 && o.dblHeight > 0;
                    } else if (tid == 0x5A && c.size() >= 6 && c[0] == 0xAF) {  // object offset, in pages
                        o.lngPageOffset = U32(c, 2);
                    }
                });
            if (d.size() > 27)
                if (std::string name = ReplacedName(d.subspan(27)); !name.empty())
                    o.strName = std::move(name);
        }
        AddObject(o);
    }
};

// ---- PageBuilder ------------------------------------------------------------------

PageBuilder::PageBuilder(ITextMetrics& metrics) : s_(std::make_unique<State>(metrics)) {}
PageBuilder::~PageBuilder() = default;

void PageBuilder::InheritUnits(double dblUnitX, double dblUnitY)
{
    s_->pageUnitX = dblUnitX;
    s_->pageUnitY = dblUnitY;
}

void PageBuilder::PresentationText(std::span<const std::uint8_t> data)
{
    // The run vector may grow: the open run is found again by index.
    s_->Interpret(data);
}

void PageBuilder::Field(std::uint32_t fieldId, std::span<const std::uint8_t> data, std::int64_t lngPosition)
{
    State& s = *s_;
    if (s.object) {
        if (fieldId == s.objectEnd) {
            s.object->lngEnd = lngPosition;
            s.AddObject(*s.object);
            s.object.reset();
        } else if (fieldId == id::OBD) {
            s.ObjectArea(data);
        } else if (fieldId == id::OBP) {
            s.ObjectPosition(data);
        } else if (fieldId == id::IOC || fieldId == id::IID) {
            s.ImImagePlacement(fieldId, data);
        }
        return;
    }
    for (const HeldObject& held : kHeldObjects) {
        if (fieldId == held.begin) {
            PageObject o;
            o.kind = held.kind;
            o.strName = EbcdicName(data.subspan(0, std::min<std::size_t>(8, data.size())));
            o.lngBegin = lngPosition;
            s.object = o;
            s.objectEnd = held.end;
            s.objectUnitX = s.objectUnitY = 0;
            return;
        }
    }
    switch (fieldId) {
    case id::PGD: s.PageDescriptor(data); break;
    case id::PTD:
    case id::PTD1: s.TextDescriptor(fieldId, data); break;
    case id::MCF: s.MapCodedFont(data); break;
    case id::MCF1: s.MapCodedFont1(data); break;
    case 0xD3ABC3: s.MapDataResource(data); break;  // MDR
    case id::BPT:
        s.FinishLine();
        s.text = s.initial;
        break;
    case id::EPT: s.FinishLine(); break;
    case id::PTX: PresentationText(data); break;
    case id::IOB:
    case id::IPS:
    case id::IPO: s.Include(fieldId, data, lngPosition); break;
    default: break;
    }
}

PageModel PageBuilder::Finish(bool bolTruncated)
{
    State& s = *s_;
    s.FinishLine();
    if (s.object) {
        s.AddObject(*s.object);
        s.object.reset();
    }
    if (!s.pageSized) {
        if (std::ranges::find(s.noted, ve_message::kPageSizeInvalid) == s.noted.end())
            s.Note(ve_message::kPageWithoutDescriptor, "The page has no page descriptor; it is shown in letter size.");
        s.page.dblWidth = kDefaultWidth;
        s.page.dblHeight = kDefaultHeight;
    }
    for (PageObject& o : s.page.objects)
        if (!o.bolSizeKnown) {
            o.dblWidth = std::min(1440.0, s.page.dblWidth);
            o.dblHeight = std::min(1440.0, s.page.dblHeight);
        }
    s.page.bolTruncated = bolTruncated;
    s.page.dblUnitX = s.PageX();
    s.page.dblUnitY = s.PageY();
    if (bolTruncated)
        s.Note(ve_message::kPageTruncated, "The page ends before its End Page field; it is shown as far as the file holds it.");
    return std::move(s.page);
}

const char* PageObjectKindName(PageObject::Kind kind)
{
    switch (kind) {
    case PageObject::Kind::Image: return "Image";
    case PageObject::Kind::IMImage: return "IM image";
    case PageObject::Kind::Graphics: return "Graphics";
    case PageObject::Kind::BarCode: return "Bar code";
    case PageObject::Kind::ObjectContainer: return "Object container";
    case PageObject::Kind::PageSegment: return "Page segment";
    case PageObject::Kind::Overlay: return "Overlay";
    case PageObject::Kind::PresentationText: return "Presentation text";
    }
    return "Object";
}

}  // namespace quillmark
