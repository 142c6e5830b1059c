// The text of the dump: the whole structure tree of a parser window with the
// property texts of its nodes, written as UTF-8 with LF line ends.
//
// Header (lines 1 to 6):
//   the root node's caption, ":"
//   (empty)
//   TAB "Dump created by Quillmark Version 1.0.0"
//   TAB the maker's line, ending with the year of the last change
//   TAB the product's web address
//   (empty)
// Then, for every node after the root in tree order whose property text is
// not empty, the separator line "     ---------" and one line per property
// line: the prefix (">" once per level below the root's children), TAB, the
// node's name on the first line only, TAB, the property line without its
// formatting codes. The text's first block (up to its first empty line) is
// left out: it repeats what the caption says. A node with no line after that
// block gets one line of the prefix, TAB and its name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/vocabulary/TextVariables.h"

namespace quillmark {

// The text without its formatting codes: each "°^°" and the two characters
// after it are dropped, whatever the code; everything else stays.
std::string StripMarkup(std::string_view strText);

// A node's name in the dump: its caption up to, not including, the first
// ":" (the whole caption when it has none). Caption mark-up stays.
std::string_view DumpNodeName(std::string_view strCaption);

// Lines 1 to 6 of the dump.
std::string DumpHeader(std::string_view strRootCaption, std::string_view strWebsiteAddress);

// Appends the block of one node at tree level lngLevel (1 for a child of the
// root); nothing when its property text is empty. The text's lines end with
// CR LF; a last line without one is written too. A text without an empty
// line has no first block: all of its lines are written.
void AppendDumpNodeBlock(std::string& strDump, std::int32_t lngLevel, std::string_view strCaption,
                         std::string_view strContent);

// The failure text of a dump (txtAnErrorOccuredWhileCreating): strError is
// the error number, ", " and its description; the file is strSaveName.
std::string DumpFailureText(const TextVariables& texts, std::string_view strError, std::string_view strSaveName);

}  // namespace quillmark
