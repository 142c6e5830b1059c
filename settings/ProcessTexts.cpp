/*
 * Holds the one TextVariables object that all callers of ProcessTexts share.
 */
#include "settings/ProcessTexts.h"

namespace quillmark {

TextVariables& ProcessTexts()
{
    static TextVariables texts;
    return texts;
}

}  // namespace quillmark
