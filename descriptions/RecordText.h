// The description of one structured field: its tree caption (and for a Begin
// field its group folder's), its property text and the window state that its
// elements change (units per inch, pages, resources, the deferred flag).
#pragma once

#include <cstdint>

#include "decoder/ElementList.h"

namespace quillmark {

class DescriptionContext;

// Walks the field's elements once, in order, and describes each by its name:
// the families of RecordWalk.h, the builders of object content
// (ObjectContentText.h), and BuildTripletText for every other name.
// `intStatus` is the decoder's status word for the field (StatusRecord for
// the deferred detail of a field). The context is prepared by the parse loop
// (DescriptionContext.h); afterwards the property buffer holds the text of the
// field's own node.
void BuildRecordText(DescriptionContext& context, const ElementList& elements, std::int16_t intStatus);

}  // namespace quillmark
