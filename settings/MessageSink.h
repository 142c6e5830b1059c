// Where notes, warnings and errors of the whole program go: the parse, the
// description builders, the parser window and the page renderer's log report
// here. The messages window implements it; code without a window (batch mode,
// tests) can implement it too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillmark {

class MessageSink {
public:
    virtual ~MessageSink() = default;

    // Adds one row per line of strDescription (lines end with CR LF; the
    // line breaks belong to no row; an empty description adds no row).
    // strSource names the reporting part ("Structure", "Content", "General",
    // "Viewer"), strSeverity is one letter ("I", "W", "E", "F"), and a
    // highlighted message is shown in red.
    virtual void addMessage(std::string_view strSource, std::string_view strSeverity,
                            std::string_view strDescription, bool bolHighlight) = 0;
    // True when rows were added since the last Clear (or since the user closed
    // the window) and the list is not empty.
    virtual bool hasMessages() const = 0;
    // Shows the messages when new ones came in, and beeps once until the next Clear.
    virtual void ShowWithBeep() = 0;
    // Removes every row and forgets that new ones came in.
    virtual void Clear() = 0;
};

// The rows of one message: strDescription cut at every CR LF pair. An empty
// description gives no row, one that ends with CR LF a last empty row. A lone
// CR or LF stays in its row.
std::vector<std::string_view> SplitMessageLines(std::string_view strDescription);

}  // namespace quillmark
