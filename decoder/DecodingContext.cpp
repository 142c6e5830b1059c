/*
 * Moves the state that a field's decoding depends on between the decoder core and a
 * DecodingContext. One template pairs each context member with its core member and leaves the
 * direction to the function it is given: capturing writes the context side, restoring writes the
 * core side. Restoring then resets the code page stack as a separate last step.
 */
#include "decoder/DecodingContext.h"

#include "decoder/DecoderCore.h"

#include <type_traits>

namespace quillmark {

namespace {

// The one list of context members: `copy(contextMember, coreMember)`.
template <typename Context, typename Core, typename Copy>
void BindContext(Context& context, Core& core, Copy copy)
{
    copy(context.lngCurrentCP, core.lngCurrentCP);
    copy(context.lngNOPCP, core.lngNOPCP);
    copy(context.lngTLECP, core.lngTLECP);
    copy(context.lngOutputCodepage, core.lngOutputCodepage);
    copy(context.lngCPAutoDetect, core.lngCPAutoDetect);
    copy(context.intRDW, core.intRDW);
    copy(context.int5AByte, core.int5AByte);
    copy(context.intContinuationCount, core.intContinuationCount);
    copy(context.bolCMRContainer, core.bolCMRContainer);
    copy(context.bolMOContainer, core.bolMOContainer);
    copy(context.bolLinkAttributes, core.bolLinkAttributes);
    copy(context.intCPIGroupLength, core.intCPIGroupLength);
    copy(context.bytPatternTechnology, core.bytPatternTechnology);
    copy(context.intFNIGroupLength, core.intFNIGroupLength);
    copy(context.lngFNNNameCount, core.lngFNNNameCount);
    copy(context.bytExtGCGIDFormat, core.bytExtGCGIDFormat);
    copy(context.bolFNNPending, core.bolFNNPending);
    copy(context.fontEncodings, core.fontEncodings);
    copy(context.lngTextFontCP, core.lngTextFontCP);
}

}  // namespace

DecodingContext CaptureContext(const DecoderCore& core)
{
    DecodingContext context;
    CaptureContext(core, context);
    return context;
}

void CaptureContext(const DecoderCore& core, DecodingContext& context)
{
    BindContext(context, core, [](auto& to, const auto& from) {
        // The font encodings change rarely: the shared map is not taken
        // again (and its count not touched) when the context holds it already.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(from)>, std::shared_ptr<const FontEncodings>>) {
            // Compares the pointers, not the 256 entries. That is enough because a shared map is
            // never changed once made, so the same pointer means the same encodings.
            if (to != from)
                to = from;
        } else {
            to = from;
        }
    });
}

void RestoreContext(DecoderCore& core, const DecodingContext& context)
{
    BindContext(context, core, [](const auto& from, auto& to) { to = from; });
    // A context keeps only the top of the stack. Without this reset, levels left by other decoding
    // would survive beneath the restored code page.
    core.ResetCodepageStack(context.lngCurrentCP);
}

}  // namespace quillmark
