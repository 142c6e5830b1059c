// The resource resolver of a document: a resource is looked for first in the
// file's own resource groups, then in the resource directories of the
// renderer's profile. What is found (and what is not) is kept for the
// document's life, up to a bound on the bytes kept; a resource found nowhere
// is reported once.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "viewengine/InlineResources.h"
#include "viewengine/ResourceLibrary.h"
#include "viewengine/gui/PageRenderer.h"

namespace quillmark {

class DocumentResources : public IVEResourceResolver {
public:
    // Bytes of resources kept at most; beyond, the kept ones are dropped.
    static constexpr std::size_t kKeptBytes = 256u * 1024u * 1024u;

    // `directories` is asked once, at the first look-up outside the file;
    // `report` gets each problem once (message number and text).
    DocumentResources(std::string strPath, std::function<std::vector<std::string>()> directories,
                      ResourceLibrary::Report report);

    std::string Find(PageObject::Kind kind, const std::string& strName) override;
    std::string FindFont(VEFontResource kind, const std::string& strName) override;

private:
    std::string Look(ResourceKind kind, const std::string& strName, std::span<const std::string_view> extensions,
                     bool bolBareData, bool bolReportMissing);
    void ReportOnce(std::int32_t number, const std::string& strText);

    ResourceLibrary::Report report_;
    InlineResources file_;
    ResourceLibrary library_;
    // By kind, name and the extensions searched (an object container and a
    // data-object font of one name are looked for under other names).
    std::map<std::tuple<ResourceKind, std::string, const void*>, std::shared_ptr<const std::string>> kept_;
    std::size_t lngKeptBytes_ = 0;
    std::set<std::string> reported_;
};

}  // namespace quillmark
