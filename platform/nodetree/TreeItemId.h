// The integer by which the tree control addresses its nodes.
#pragma once

#include <cstdint>

namespace quillmark {

// Item identifier of a tree node. Identifiers are handed out from 1 upward in
// the order in which nodes are created and are never reused, not even after
// the tree was cleared. 0 names no node (and, where a parent is asked for,
// the invisible root above the top-level nodes).
using TreeItemId = std::int32_t;

}  // namespace quillmark
