// The resources of the resource directories: files named after the resource
// (with one of the extensions the AFP conventions give its kind, in any
// letter case) in the directories of the renderer's profile, searched in the
// profile's order.
//
// Each directory is listed once, at the first look-up; one that cannot be
// read is reported once and skipped. A resource file is read through the
// decoder, which recognises its record framing (X'5A', record prefixes, line
// ends), and comes back in X'5A' framing from the resource's Begin to its End
// field. Object containers and data-object fonts may be kept as their bare
// data (a TrueType file, a JPEG picture): such a file comes back wrapped in a
// Begin, data and End Object Container.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "viewengine/InlineResources.h"
#include "viewengine/ResourceKinds.h"

namespace quillmark {

class ResourceLibrary {
public:
    // Reports a problem: a message number, the text, and what it concerns
    // (the directory or the file), so that each is reported once.
    using Report = std::function<void(std::int32_t number, const std::string& text)>;
    // At most this many files of one directory are looked at.
    static constexpr std::size_t kDirectoryEntryLimit = 200'000;

    ResourceLibrary(std::function<std::vector<std::string>()> directories, Report report)
        : directories_(std::move(directories)), report_(std::move(report))
    {
    }

    // The resource of the kind and name, searched under the extensions
    // given; with `bolBareData` a file that holds no such resource comes
    // back as an object container of its bytes.
    std::optional<ResourceBytes> Read(ResourceKind kind, std::string_view strName,
                                      std::span<const std::string_view> extensions, bool bolBareData);

private:
    void List();
    std::optional<std::filesystem::path> FindFile(std::string_view strName, std::span<const std::string_view> extensions);

    std::function<std::vector<std::string>()> directories_;
    Report report_;
    bool bolListed_ = false;
    // Per directory in search order: lower-case file name -> path.
    std::vector<std::map<std::string, std::filesystem::path>> listings_;
};

// The resource of the kind in a file's bytes as the decoder frames them: the
// fields from the first Begin field of the kind to its End field in X'5A'
// framing; none when the file holds no such Begin field.
std::optional<ResourceBytes> ReadResourceFile(const std::filesystem::path& pthFile, ResourceKind kind);

// Bare data wrapped as an object container without a name: Begin Object
// Container, Object Container Data fields, End Object Container.
std::string WrapAsObjectContainer(std::span<const std::uint8_t> data);

}  // namespace quillmark
