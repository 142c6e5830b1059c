// The page of a resource: an overlay (with its own environment group: fonts,
// page and text descriptors) or a page segment (objects placed in the units
// of the page that includes it), built with the page builder from the
// resource's fields in X'5A' framing. Object positions in the page are
// offsets into those bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "viewengine/PageModel.h"

namespace quillmark {

PageModel BuildResourcePage(std::span<const std::uint8_t> resource, const PageModel& including, ITextMetrics& metrics);

// What an Include Object field (its data) gives itself: an offset may be
// X'FFFFFF' and the orientation X'FFFF', and the object's own position
// field then places it.
struct IncludeGiven {
    bool bolX = true, bolY = true, bolOrientation = true;
};
IncludeGiven IncludeObjectGiven(std::span<const std::uint8_t> data);

// The mapping option that an Include Object field gives (X'04' among its
// triplets) takes the place of the object's own: it is written into the
// mapping option triplets of the map fields (image, graphics, bar code,
// container data) of the resource's fields in X'5A' framing. False when the
// include gives none.
bool ApplyIncludeMapping(std::span<const std::uint8_t> includeData, std::string& resource);

}  // namespace quillmark
