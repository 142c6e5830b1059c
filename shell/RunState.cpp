#include "shell/RunState.h"

namespace quillmark {

RunState& ProcessRunState()
{
    static RunState state;
    return state;
}

}  // namespace quillmark
