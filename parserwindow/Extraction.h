// Extraction of a piece of the open AFP file into a file of its own: a
// resource held in the file (coded font, code page, character set, form
// definition, page definition, overlay, page segment), a page, a named page
// group, or the data of an object container.
//
// The target is found from the selected node of the structure tree by
// walking its structured-field nodes (the nodes that show the field image).
// A field's kind is read from its node record (the type and category of its
// identifier), never from its caption, which may be marked red or carry
// other mark-up; only the names come from the captions of the Begin fields
// ("BPG: PAGE0001" gives "PAGE0001"; a caption without a name gives none).
//
// The copy holds the target's structured fields byte for byte, each with its
// X'5A' byte when the file's records carry one, without record prefixes or
// line ends. A page or page group is wrapped in the Begin and End Document
// fields of its own document, with the No Operation and Invoke Medium Map
// fields that stand right before it after the Begin Document; an object
// container gives the data of its Object Container Data fields, without
// their introducers, extensions and padding.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "descriptions/NodeRecordStore.h"
#include "platform/nodetree/INode.h"
#include "platform/nodetree/NodeTreeX.h"
#include "settings/vocabulary/TextTable.h"
#include "settings/vocabulary/TextVariables.h"

namespace quillmark {

class ParserDocument;

// What can be extracted, by the Begin field that defines it.
struct ExtractionKind {
    // The category byte of the Begin field (X'D3A8' category).
    std::uint8_t intCategory;
    // The kind identifier, shown to the user as it stands in every language.
    std::string_view strKind;
    // What the save dialog proposes: the default extension, and the filter as
    // pairs of description and pattern separated by "|".
    std::string_view strExtension;
    std::string_view strFilter;
};

// The kind of a kind identifier ("Page"); nullptr for none.
const ExtractionKind* FindExtractionKind(std::string_view strKind);

// The filter of a kind as a save dialog's name filters, one per pair of
// description and pattern: "JPEG (*.jpg *.jpeg)" for "JPEG (*.jpg)|*.jpg;*.jpeg".
std::vector<std::string> NameFilters(std::string_view strFilter);

// The piece that encloses the selected node.
struct ExtractionTarget {
    // One of the kind identifiers, or empty when there is no target.
    std::string strExtractKind;
    // The target's name, as the captions give it (may be empty).
    std::string strExtractName;
    // The Begin structured-field node of the target.
    INode nodExtractBegin;
    // For a page or page group: the No Operation and Invoke Medium Map nodes
    // that stand right before it, the nearest first.
    std::vector<INode> colPrecedingNodes;

    explicit operator bool() const { return !strExtractKind.empty(); }
};

// The target for the selected node: the nearest enclosing resource, page,
// page group or object container as the backward walk from the node finds
// it (up to the nearest Begin Page, Begin Named Page Group, Begin Resource,
// End Resource, Begin Document or End Named Page Group), else the kind of
// the Begin fields that follow the node within its resource, page, page group
// or document (so a Begin Resource node takes the kind of the field inside
// it). A node that is not a structured field stands for the node after it.
// No target for an id that names no node.
ExtractionTarget FindExtractionTarget(NodeTreeX& tree, const NodeRecordStore& records, TreeItemId lngSelected);

// The Extract command's caption for the target: "&Extract %1 ..." with the
// name, a blank and the kind in place of "%1"; strExtractResourceCaption for none.
std::string ExtractCommandText(const TextVariables& texts, const ExtractionTarget& target);

// The name made fit to be proposed as a file name: "/" and "\", NUL and the
// other control characters become "_"; "." and ".." become "_".
std::string SafeFileName(std::string_view strName);

// One piece of the copy: `lngLength` bytes from the 0-based file offset `lngOffset`.
struct ExtractionPiece {
    std::int64_t lngOffset = 0;
    std::int64_t lngLength = 0;
    // Only the data of the field that the piece holds are copied (its
    // introducer, extension and padding are left out).
    bool bolDataOnly = false;

    friend bool operator==(const ExtractionPiece&, const ExtractionPiece&) = default;
};

// The pieces of the target's copy in file order, or the reason why there are
// none ("number, description", the description in the language of the texts).
struct ExtractionPlan {
    std::vector<ExtractionPiece> colPieces;
    std::string strError;
};
ExtractionPlan PlanExtraction(const NodeTreeX& tree, const NodeRecordStore& records, const ExtractionTarget& target,
                              std::int16_t int5AByte, const TextVariables& texts);

// Copies the target of the document's tree into strTargetFile: through a
// temporary file beside it that replaces the target only once the copy is
// complete. Empty on success; otherwise the error ("number, description":
// the program's own description in the language of the document's texts,
// the system's as the system gives it), and the target file is left as it
// was: when it names the document's AFP file (also through a link), when the
// AFP file is gone or has changed since the parse, when a field's bytes cannot
// be read (a field that runs past the end of the file, say), or when the
// target cannot be written.
std::string ExtractToFile(const ParserDocument& document, const ExtractionTarget& target,
                          const std::string& strTargetFile);

}  // namespace quillmark
