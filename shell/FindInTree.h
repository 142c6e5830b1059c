// The search of the structure tree of a parser window (Find next): from the
// node after the selected one (the first node when none is selected), in tree
// order, a node matches when its caption, "/" and its property text, all in
// upper case, hold the search text; the NOP-only and TLE-only options
// restrict the hits to the nodes of those fields. Deferred detail is decoded
// on the way, so a hit on such a node shows its full properties.
//
// The search is a long operation of the document: the window cannot close
// under it and nothing else long runs meanwhile. It yields to the interface
// after each node it had to decode; a Cancel click there ends it before the
// next node.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/nodetree/TreeItemId.h"

namespace quillmark {

class ParserDocument;

// What the search looks for. strSearchText is held in upper case.
struct FindCriteria {
    std::string strSearchText;
    bool bolSearchNOPOnly = false;
    bool bolSearchTLEOnly = false;
};

enum class FindEnd {
    Hit,           // lngItemId is the hit, selected and shown
    Cancelled,     // lngItemId is the node the search stopped at (0 at the end of the tree), selected and shown
    NoMoreItems,   // the search passed the last node; the selection stays
    Busy,          // another long operation runs; nothing was searched
    // The file cannot give deferred detail (the messages window says why):
    // the search ended at the first field it had to decode; the selection stays.
    FileUnavailable,
};

struct FindResult {
    FindEnd end = FindEnd::NoMoreItems;
    TreeItemId lngItemId = 0;
};

// Shows a node as the tree's selection handler does (the window's
// nodeTreeStructure_OnSelChange).
using ShowFoundNode = std::function<void(TreeItemId)>;

// Runs Find next over the document's tree. An empty search text finds nothing
// (the caller opens the find dialog instead). A found node becomes the tree's
// selected and focused node, its ancestors are opened, and showNode is called.
FindResult FindNextInTree(ParserDocument& document, const FindCriteria& criteria, const ShowFoundNode& showNode);

// True when the node's text (caption "/" property text, in upper case) holds
// the upper-case search text.
bool NodeTextMatches(std::string_view strCaption, std::string_view strContent, std::string_view strSearchText);

}  // namespace quillmark
