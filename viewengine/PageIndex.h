// The pages of an AFP file in file order, found by a walk over the file's
// structured fields on a thread of its own, so that opening a document costs
// only the framing check and a parse of the same file is never held up.
//
// A page ends at an End Page field: the p-th End Page of the file ends page p,
// as the structure tree counts pages. The page begins at the last Begin Page
// met since the previous End Page; a Begin Page that another Begin Page
// follows before any End Page begins nothing (its page is dropped and does
// not shift the later pages), and an End Page without a Begin Page ends an
// empty page. A Begin Page still open at the end of the file (a truncated
// file) gives one last page behind all others.
//
// A file without any page (a page segment or overlay file) shows its page
// segments and overlays outside resource groups as its pages instead, so
// that what the tree offers for preview is drawn; a file that has none of
// those either (a resource file) shows the outermost page segments and
// overlays of its resource groups.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "viewengine/FieldIds.h"

namespace quillmark {

class clsAFPFunctions;

struct PageEntry {
    // 1-based file positions of the Begin Page and the End Page field; 0 when
    // the page has none.
    std::int64_t lngBegin = 0;
    std::int64_t lngEnd = 0;
};


// The three identifier bytes of a framed field (bytes 2 to 4), 0 when too short.
std::uint32_t FieldIdentifier(const std::uint8_t* bytes, std::size_t size);

class PageIndex {
public:
    // Opens the file and starts the walk. Throws VEError when the file
    // cannot be opened or read.
    explicit PageIndex(const std::string& strPath);
    ~PageIndex();
    PageIndex(const PageIndex&) = delete;
    PageIndex& operator=(const PageIndex&) = delete;

    // Pages found so far, and whether the walk has ended.
    std::int32_t CountSoFar() const;
    bool Complete() const;
    // Waits until page p (1-based) is found or the walk has ended; true when
    // the page exists.
    bool WaitForPage(std::int32_t p);
    // Waits for the end of the walk; the number of pages.
    std::int32_t WaitForCount();
    std::optional<PageEntry> Page(std::int32_t p) const;
    // File position of the first inline form definition (0 for none); known
    // once the walk has passed it.
    std::int64_t FormDefinitionStart() const;
    // Why the walk ended before the end of the file ("" when it did not).
    std::string Failure() const;
    // Whether the file holds no structured field at all; valid once complete.
    bool NoFields() const;
    std::int64_t FileSize() const { return lngFileSize_; }
    const std::string& Path() const { return strPath_; }

private:
    void Walk(std::stop_token stop);

    std::string strPath_;
    std::int64_t lngFileSize_ = 0;
    std::unique_ptr<clsAFPFunctions> decoder_;
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::vector<PageEntry> pages_;
    std::int64_t lngFormDefinition_ = 0;
    std::string strFailure_;
    bool bolComplete_ = false;
    bool bolNoFields_ = false;
    std::jthread worker_;
};

}  // namespace quillmark
