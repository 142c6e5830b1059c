// The description of the elements that a structured field's own description
// does not handle: the frame of each triplet (its child node with caption,
// header lines and byte range; unknown and invalid triplets) and the coded
// values of triplets and descriptors (the field lines of values/ValueTables.h).
#pragma once

#include <string_view>

#include "decoder/ElementValue.h"

namespace quillmark {

class DescriptionContext;

// Describes one element. A name that neither the frame nor a field line
// knows changes nothing.
void BuildTripletText(DescriptionContext& context, std::string_view name, const ElementValue& value);

}  // namespace quillmark
