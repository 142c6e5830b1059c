#include "viewengine/gui/DocumentResources.h"

#include <array>

namespace quillmark {

namespace {

// Data-object fonts kept in a resource directory as font files.
constexpr std::array<std::string_view, 4> kFontFileExtensions{"", "ttf", "otf", "ttc"};

ResourceKind KindOf(PageObject::Kind kind)
{
    switch (kind) {
    case PageObject::Kind::Overlay: return ResourceKind::Overlay;
    case PageObject::Kind::PageSegment: return ResourceKind::PageSegment;
    case PageObject::Kind::Image: return ResourceKind::Image;
    case PageObject::Kind::IMImage: return ResourceKind::IMImage;
    case PageObject::Kind::Graphics: return ResourceKind::Graphics;
    case PageObject::Kind::BarCode: return ResourceKind::BarCode;
    default: return ResourceKind::ObjectContainer;
    }
}

}  // namespace

DocumentResources::DocumentResources(std::string strPath, std::function<std::vector<std::string>()> directories,
                                     ResourceLibrary::Report report)
    : report_(std::move(report)),
      file_(std::move(strPath)),
      library_(std::move(directories), [this](std::int32_t number, const std::string& text) { ReportOnce(number, text); })
{
}

void DocumentResources::ReportOnce(std::int32_t number, const std::string& strText)
{
    if (reported_.insert(strText).second && report_)
        report_(number, strText);
}

std::string DocumentResources::Look(ResourceKind kind, const std::string& strName,
                                    std::span<const std::string_view> extensions, bool bolBareData,
                                    bool bolReportMissing)
{
    const auto key = std::make_tuple(kind, strName, static_cast<const void*>(extensions.data()));
    if (const auto kept = kept_.find(key); kept != kept_.end())
        return kept->second != nullptr ? *kept->second : std::string();
    std::optional<ResourceBytes> resource = file_.Read(kind, strName);
    if (!resource)
        resource = library_.Read(kind, strName, extensions, bolBareData);
    const std::string word(ResourceKindWord(kind));
    if (!resource && bolReportMissing)
        ReportOnce(ve_resource_message::kResourceMissing,
                   "The " + word + " " + strName +
                       " is neither in the file's resource groups nor in the resource directories; it is shown as a box.");
    if (resource && resource->bolCut)
        ReportOnce(ve_resource_message::kResourceTooLarge,
                   "The " + word + " " + strName + " is cut short or too large; it is drawn as far as it is read.");
    std::shared_ptr<const std::string> bytes =
        resource ? std::make_shared<const std::string>(std::move(resource->bytes)) : nullptr;
    const std::size_t size = bytes != nullptr ? bytes->size() : 0;
    if (lngKeptBytes_ + size > kKeptBytes) {
        kept_.clear();
        lngKeptBytes_ = 0;
    }
    lngKeptBytes_ += size;
    kept_.emplace(key, bytes);
    return bytes != nullptr ? *bytes : std::string();
}

std::string DocumentResources::Find(PageObject::Kind kind, const std::string& strName)
{
    const ResourceKind resourceKind = KindOf(kind);
    return Look(resourceKind, strName, ResourceExtensions(resourceKind), resourceKind == ResourceKind::ObjectContainer,
                true);
}

std::string DocumentResources::FindFont(VEFontResource kind, const std::string& strName)
{
    switch (kind) {
    case VEFontResource::CodedFont:
        return Look(ResourceKind::CodedFont, strName, ResourceExtensions(ResourceKind::CodedFont), false, false);
    case VEFontResource::CharacterSet:
        return Look(ResourceKind::CharacterSet, strName, ResourceExtensions(ResourceKind::CharacterSet), false, false);
    case VEFontResource::CodePage:
        return Look(ResourceKind::CodePage, strName, ResourceExtensions(ResourceKind::CodePage), false, false);
    case VEFontResource::DataObjectFont:
        return Look(ResourceKind::ObjectContainer, strName, kFontFileExtensions, true, false);
    }
    return {};
}

}  // namespace quillmark
