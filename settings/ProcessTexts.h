// The text variables of this process: the interface texts in the program
// language and the analysis texts in the analysis language. Every reader takes
// them from here at the moment it builds a text.
#pragma once

#include "settings/vocabulary/TextVariables.h"

namespace quillmark {

TextVariables& ProcessTexts();

}  // namespace quillmark
