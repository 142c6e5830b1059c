// The pictures of the main toolbar (the image list imlButtons), drawn in code
// and found by their keys ("bmpFolderOut", "bmpStop", ...), and the
// program's own icon.
#pragma once

#include <string_view>

#include <QIcon>

namespace quillmark {

class ToolbarImageList {
public:
    // The picture of a key; an empty icon for a key the list does not hold.
    static QIcon Image(std::string_view strKey);
    // The icon of the program's windows.
    static QIcon ProgramIcon();
};

}  // namespace quillmark
