// The builders of repeating groups and object content that the description
// of a structured field hands over to. The decoder gives each group as two
// elements, its names ("FontArrayType", "ArrayElementType",
// "OrderElementType", "SDFElementType", "CMRDataType") and then its values
// ("FontArrayValue", "ArrayElementValue", "OrderElementValue",
// "SDFElementValue", "CMRDataValue"). At the values the walk sets
// varGroupElementType and varGroupElementValue of the context (index 0 unused,
// the entries from 1; the values array may be longer than the names) and calls
// the group's builder while nodCurrent is the field's node and the property
// buffer holds the field's text so far. A builder appends its lines through
// AppendProperty, indented by strIndent (the builders of object content begin
// each line with the name of the current item instead), and may open child
// nodes through OpenChildNode and CloseChildNode.
//
// Each builder lives in a file of its own in descriptions/content/; a builder
// that is not written yet adds nothing, so its field shows its own lines only.
#pragma once

namespace quillmark {

class DescriptionContext;

// Font index and font name map groups.
void BuildFontGroupText(DescriptionContext& context);
// Presentation text control sequences.
void BuildTextSequenceText(DescriptionContext& context);
// Graphics drawing orders.
void BuildDrawingOrderText(DescriptionContext& context);
// The drawing orders of a graphics field whose text is described on demand
// (the parse's "OrderCheckType" / "OrderCheckValue"): what describing them
// does besides writing text, with no text. Values outside their tables are
// reported (messages, the red mark of the field's node) and the line widths
// stay in force, as BuildDrawingOrderText does; sets bolContentChecked.
void CheckDrawingOrders(DescriptionContext& context);
// Image self-defining fields.
void BuildImageSegmentText(DescriptionContext& context);
// Colour management resources.
void BuildColorResourceText(DescriptionContext& context);

}  // namespace quillmark
