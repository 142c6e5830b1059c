// The image list of the structure tree: 16 x 16 pictures drawn in code, by
// index. 0 closed folder, 1 open folder, 2 structured field, 3 triplet,
// 4 a plain mark, 5 resource group and resource kind folder, 6 object
// resource, 7 font resource, 8 page segment, 9 overlay, 10 document group,
// 11 page group, 12 resource list. Build it once the application exists.
#pragma once

#include <array>
#include <cstdint>

#include <QIcon>

namespace quillmark {

class TreeImageList {
public:
    static constexpr std::int32_t ClosedFolder = 0;
    static constexpr std::int32_t OpenFolder = 1;
    static constexpr std::int32_t StructuredField = 2;
    static constexpr std::int32_t Triplet = 3;
    static constexpr std::int32_t PlainMark = 4;
    static constexpr std::int32_t ResourceFolder = 5;
    static constexpr std::int32_t ObjectResource = 6;
    static constexpr std::int32_t FontResource = 7;
    static constexpr std::int32_t PageSegment = 8;
    static constexpr std::int32_t Overlay = 9;
    static constexpr std::int32_t DocumentGroup = 10;
    static constexpr std::int32_t PageGroup = 11;
    static constexpr std::int32_t ResourceList = 12;
    static constexpr std::int32_t kImageCount = 13;

    TreeImageList();

    // The picture of an index; an empty icon for -1 and any index outside the list.
    const QIcon& Image(std::int32_t intIndex) const;

private:
    std::array<QIcon, kImageCount> images_;
    QIcon none_;
};

}  // namespace quillmark
