// The walk over the elements of one structured field (BuildRecordText) and
// the element families it routes to. Each family is a table of its own: rules
// for elements that need more than one line or change the tree or the
// window's state, field lines (FieldLine.h) for elements that give one line.
// The walk finds a name's rule or line through one index over all families;
// a new family adds its table here and to the list in RecordText.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "decoder/ElementList.h"
#include "descriptions/FieldLine.h"

namespace quillmark {

class DescriptionContext;

// The description of one structured field in progress.
struct RecordWalk {
    DescriptionContext& context;
    // The field's elements; `index` is the (0-based) element being described.
    const ElementList& elements;
    std::size_t index = 0;
    // The status word of the decoder (StatusBeginSF, StatusEndSF, ...).
    std::int16_t intStatus = 0;
    // The decoder does not know the field ("Unknown").
    bool bolUnknownField = false;
    // The unit bases the field declared: 0 ten inches, 1 ten centimetres,
    // 2 relative (read as ten inches); ten inches until declared.
    std::int64_t intUnitBaseX = 0;
    std::int64_t intUnitBaseY = 0;
};

using RecordHandler = void (*)(RecordWalk& walk, const ElementValue& value);

struct RecordRule {
    std::string_view element;
    RecordHandler handler;
};

// How the walk describes one element name: by its rule or by its field line.
struct RecordRoute {
    RecordHandler handler = nullptr;
    const FieldLine* line = nullptr;
};

// The first block, the record notes, continuation notes, resources, the
// deferred flag and the hand-over of repeating groups and object content.
std::span<const RecordRule> FrameRules();
// "NodeText" and "ShowResName": captions, group folders and pages.
std::span<const RecordRule> CaptionRules();
// Named texts, identifiers and flags: the lines of one shape each, and the
// names and metadata texts with layouts of their own.
std::span<const FieldLine> NamedFieldLines();
std::span<const RecordRule> NamedFieldRules();
// Counts.
std::span<const FieldLine> CountFieldLines();
// Units, sizes, positions and rotations: the measured and unmeasured sizes
// and mappings, and the declarations and rotations with rules of their own.
std::span<const FieldLine> UnitFieldLines();
std::span<const RecordRule> UnitFieldRules();

// Object types, collections, scopes, copy-group references and the keywords
// of a Medium Modification Control.
std::span<const FieldLine> ObjectScopeFieldLines();
std::span<const RecordRule> ObjectScopeFieldRules();
// The graphics data descriptor: coded attributes, resolution, line widths.
std::span<const FieldLine> GraphicsDescriptorFieldLines();
std::span<const RecordRule> GraphicsDescriptorFieldRules();
// Placement, overlays, links, preprocessing and the page count control.
std::span<const FieldLine> PlacementLinkFieldLines();
std::span<const RecordRule> PlacementLinkFieldRules();
// Data maps, record and XML descriptors, local fonts, graphics primitives.
std::span<const FieldLine> DataMapRecordFieldLines();
// Colour mixing, colour management resources, rendering intents, locales.
std::span<const FieldLine> ColourLocaleFieldLines();
// Repetitions and colour entries inside a field; repetitions of triplets as
// child nodes.
std::span<const RecordRule> RepetitionRules();
// The header of one repetition (an empty line, "Element" and its number in
// bold) and one TAB more of indent; closing it takes the TAB away again.
void OpenRepetitionBlock(DescriptionContext& context, const ElementValue& number);
void CloseRepetitionBlock(DescriptionContext& context);

// The route of an element name (compared exactly, case included), or nullptr
// for a name that the walk hands to BuildTripletText. Throws
// std::logic_error on first use when two families describe the same name.
const RecordRoute* FindRecordRoute(std::string_view element);

}  // namespace quillmark
