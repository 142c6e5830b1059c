// Writing tree captions: the red mark of nodes whose content holds something
// unknown, and file text made fit for a caption.
#pragma once

#include <string>
#include <string_view>

#include "platform/nodetree/INode.h"
#include "settings/Settings.h"

namespace quillmark {

// The red tag of CaptionTags.
inline constexpr std::string_view strRedCaptionTag = "<color=clred>";

// The caption drawn red: a leading colour tag is replaced by the red tag, a
// leading "<b>" stays, and everything else (text from the file with ">" or
// tag-like text in it) is kept as it stands. Marking twice changes nothing.
std::string RedCaption(std::string_view caption);

// The caption of a folder as the settings show folders: "<b>" before it when
// intFolderBold is 1, and then "<color=#" strFolderColorHex ">" before that
// when intFolderColored is 1.
std::string FolderCaption(const Settings& settings, std::string_view caption);

// Makes the caption of the node and of each of its ancestors up to the top
// level red. Nothing for an empty handle.
void MarkNodeRed(const INode& node);

// Text from the file for a caption: control characters become visible
// escapes ("\r", "\n", "\t", "\x1B"), so that a caption stays on one line and
// shows what the file holds.
std::string CaptionDisplayText(std::string_view text);

// Appends the text with its control characters written as the same escapes,
// except the characters listed in keep, which are copied as they stand (the
// text dump keeps its tabs and line feeds).
void AppendWithEscapedControls(std::string& out, std::string_view text, std::string_view keep = {});

// Extends the node's caption by the separator and the file text, its control
// characters escaped as above. Nothing for an empty handle.
void ExtendCaption(const INode& node, std::string_view separator, std::string_view text);

}  // namespace quillmark
