/*
 * Reads the size, page position and selected overlays of the first medium map in a form
 * definition, then applies them to a page. ReadMediumMap gathers the values in one walk over the
 * fields and resolves overlay identifiers to names afterwards. PlaceOnMedium first puts the
 * overlays under the page's content, then moves that content and enlarges the page if the medium
 * can hold it. It changes the page in place, so a second call would add the overlays and the shift
 * again.
 */
#include "viewengine/MediumMap.h"

#include "viewengine/FieldIds.h"
#include "viewengine/FieldWalk.h"
#include "viewengine/PageBuilder.h"

#include <algorithm>
#include <map>

#include "viewengine/FieldBytes.h"

namespace quillmark {

namespace {

// A form definition is read up to this many fields.
constexpr std::int64_t kFormFieldLimit = 100'000;

// Big-endian number of up to four bytes; bytes past the end of the data count as zero. X'02D0'
// gives 720.
std::uint32_t Read(std::span<const std::uint8_t> d, std::size_t at, std::size_t bytes)
{
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < bytes; ++k)
        value = (value << 8) | (at + k < d.size() ? d[at + k] : 0);
    return value;
}

// Twips per unit, from units per ten inches or, for base X'01', per ten centimetres. 2400 units
// per ten inches give 6 twips each. Zero units give 0, which makes the medium's size 0 and so
// leaves it not found.
double Twips(std::uint8_t base, std::uint32_t units)
{
    if (units == 0)
        return 0.0;
    return (base == 0x01 ? 14400.0 / 2.54 : 14400.0) / units;
}

// The map medium overlay's groups: a local identifier, a flag byte, two
// reserved bytes and the overlay's name.
void ReadMediumOverlayNames(std::span<const std::uint8_t> d, std::map<std::uint8_t, std::string>& named)
{
    constexpr std::size_t kGroup = 12;
    // Groups start after four bytes, and an incomplete last group is ignored: 28 bytes hold two.
    // The first name given for an identifier stays.
    for (std::size_t at = 4; at + kGroup <= d.size(); at += kGroup)
        named.try_emplace(d[at], field_bytes::EbcdicName(d.subspan(at + 4, 8)));
}

// The local identifiers of the medium overlay keywords (X'F2') of a medium
// modification control: its identifier, a reserved byte, then keyword pairs.
std::vector<std::uint8_t> SelectedOverlays(std::span<const std::uint8_t> d)
{
    constexpr std::uint8_t kMediumOverlay = 0xF2;
    std::vector<std::uint8_t> lids;
    // X'0100F205F207' selects overlays 5 and 7. A lone last byte is ignored, and a repeated
    // identifier is kept each time.
    for (std::size_t at = 2; at + 2 <= d.size(); at += 2)
        if (d[at] == kMediumOverlay)
            lids.push_back(d[at + 1]);
    return lids;
}

// Puts the medium overlays before (below) the page's own objects; their number.
std::size_t AddMediumOverlays(PageModel& page, const MediumMap& medium)
{
    std::vector<PageObject> overlays;
    for (const std::string& name : medium.overlays) {
        PageObject overlay;
        overlay.kind = PageObject::Kind::Overlay;
        overlay.strName = name;
        overlay.lngIncludeId = ve_sf::MMO;
        // At most one inch each way, less on a smaller medium. The origin is left at its default,
        // the medium's corner.
        overlay.dblWidth = std::min(1440.0, medium.bolFound ? medium.dblWidth : page.dblWidth);
        overlay.dblHeight = std::min(1440.0, medium.bolFound ? medium.dblHeight : page.dblHeight);
        overlays.push_back(overlay);
    }
    page.objects.insert(page.objects.begin(), overlays.begin(), overlays.end());
    // Object marks refer to page.objects by index, so they must follow the insertion: with two
    // overlays, mark 0 becomes 2. The overlays' own marks are added after this step, or they would
    // be shifted too.
    for (PageMark& mark : page.marks)
        if (mark.kind == PageMark::Kind::Object)
            mark.index += overlays.size();
    std::vector<PageMark> first;
    for (std::size_t k = 0; k < overlays.size(); ++k)
        first.push_back(PageMark{PageMark::Kind::Object, k});
    page.marks.insert(page.marks.begin(), first.begin(), first.end());
    return overlays.size();
}

}  // namespace

MediumMap ReadMediumMap(const std::string& strPath, std::int64_t lngBegin)
{
    MediumMap medium;
    double unitX = 0, unitY = 0;
    std::map<std::uint8_t, std::string> named;
    std::vector<std::uint8_t> selected;
    bool bolSelected = false;
    WalkFieldsFrom(strPath, lngBegin, kFormFieldLimit,
                   [&](std::uint32_t id, std::span<const std::uint8_t> field, std::int64_t) {
                       const std::span<const std::uint8_t> d = StructuredFieldData(field);
                       // Descriptors are tried until one gives a usable size. The units computed
                       // here are also used for the page position, so a position field that comes
                       // before any descriptor yields 0.
                       if (id == ve_sf::MDD && !medium.bolFound && d.size() >= 12) {
                           unitX = Twips(d[0], Read(d, 2, 2));
                           unitY = Twips(d[1], Read(d, 4, 2));
                           medium.dblWidth = Read(d, 6, 3) * unitX;
                           medium.dblHeight = Read(d, 9, 3) * unitY;
                           const double largest = PageBuilder::kLargestPageInches * 1440.0;
                           // A rejected size stays in the width and height fields, so bolFound
                           // must be checked before they are used.
                           medium.bolFound = medium.dblWidth > 0 && medium.dblHeight > 0 &&
                                             medium.dblWidth <= largest && medium.dblHeight <= largest;
                       } else if (id == ve_sf::MMO) {
                           ReadMediumOverlayNames(d, named);
                       } else if (id == ve_sf::MMC && !bolSelected) {
                           // Only the first modification control counts, even when it selects no
                           // overlay.
                           bolSelected = true;
                           selected = SelectedOverlays(d);
                       } else if (id == ve_sf::PGP && d.size() >= 8) {
                           // Format 2: a constant byte, then the first repeating group's offsets.
                           medium.dblPageX = Read(d, 2, 3) * unitX;
                           medium.dblPageY = Read(d, 5, 3) * unitY;
                       }
                       // Stops at the end of the first medium map, so later maps have no effect.
                       return id != ve_sf::EMM && id != ve_sf::EFM;
                   });
    // Done after the walk, so the name fields may stand before or after the control that selects
    // them. An identifier without a name is dropped.
    for (std::uint8_t lid : selected)
        if (const auto name = named.find(lid); name != named.end())
            medium.overlays.push_back(name->second);
    return medium;
}

void PlaceOnMedium(PageModel& page, const MediumMap& medium)
{
    const std::size_t lngMediumObjects = AddMediumOverlays(page, medium);
    // One twip of slack keeps rounding in the unit conversion from rejecting a page that just
    // fits. The overlays are already in place here and stay even when the page is not moved.
    if (!medium.bolFound || medium.dblPageX + page.dblWidth > medium.dblWidth + 1.0 ||
        medium.dblPageY + page.dblHeight > medium.dblHeight + 1.0)
        return;
    const double dx = medium.dblPageX, dy = medium.dblPageY;
    for (TextRun& run : page.texts) {
        run.origin.x += dx;
        run.origin.y += dy;
    }
    for (RuleShape& rule : page.rules)
        for (VEPoint& corner : rule.corners) {
            corner.x += dx;
            corner.y += dy;
        }
    // Starts behind the overlays just inserted, which must stay at the medium's origin.
    for (std::size_t k = lngMediumObjects; k < page.objects.size(); ++k) {
        page.objects[k].origin.x += dx;
        page.objects[k].origin.y += dy;
    }
    page.dblWidth = medium.dblWidth;
    page.dblHeight = medium.dblHeight;
}

}  // namespace quillmark
