// Reads the structured fields of one page from the file (from its Begin Page
// to its End Page) and builds the page's model. The file is opened for each
// page, so a file that changed or shrank since the index was built gives the
// page as far as it can be read, never a failure.
#pragma once

#include <string>

#include "viewengine/PageIndex.h"
#include "viewengine/PageModel.h"

namespace quillmark {

// At most this many fields are read for one page (a hostile file cannot make
// one page endless).
inline constexpr std::int64_t kPageFieldLimit = 2'000'000;

PageModel LoadPage(const std::string& strPath, const PageEntry& entry, ITextMetrics& metrics);

}  // namespace quillmark
