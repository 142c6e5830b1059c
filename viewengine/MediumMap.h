// The medium a page is shown on: the medium descriptor and the page position
// of the first medium map of the file's inline form definition. Without an
// inline form definition the medium is the page itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewengine/PageModel.h"

namespace quillmark {

struct MediumMap {
    bool bolFound = false;
    double dblWidth = 0.0, dblHeight = 0.0;  // twips
    double dblPageX = 0.0, dblPageY = 0.0;   // the page's origin on the medium, twips
    // The medium overlays that the medium modification control selects
    // (by their local identifiers in the map medium overlay), in its order.
    std::vector<std::string> overlays;
};

// Reads the form definition that begins at file position lngBegin (its
// Begin Form Map field); a medium of no size when it gives none.
MediumMap ReadMediumMap(const std::string& strPath, std::int64_t lngBegin);

// Places the page on the medium: its content moves by the page position and
// its size becomes the medium's. A medium that cannot hold the page at that
// position leaves the page as it is. The medium overlays are drawn first, at
// the medium's origin.
void PlaceOnMedium(PageModel& page, const MediumMap& medium);

}  // namespace quillmark
