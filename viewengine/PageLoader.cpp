/*
 * Feeds the fields of one page, from the entry's begin position on, into a new PageBuilder and
 * returns its finished model, marked truncated when the walk stops before the page's end.
 */
#include "viewengine/PageLoader.h"

#include "viewengine/FieldWalk.h"
#include "viewengine/PageBuilder.h"

namespace quillmark {

PageModel LoadPage(const std::string& strPath, const PageEntry& entry, ITextMetrics& metrics)
{
    PageBuilder builder(metrics);
    bool bolEnded = entry.lngBegin == 0;  // an End Page without a Begin Page: an empty page
    bool bolFirst = true;
    WalkFieldsFrom(strPath, entry.lngBegin, kPageFieldLimit,
                   [&](std::uint32_t id, std::span<const std::uint8_t> field, std::int64_t lngPosition) {
                       if (!bolFirst && id == ve_sf::BPG)
                           return false;  // the file changed: another page begins
                       bolFirst = false;
                       builder.Field(id, StructuredFieldData(field), lngPosition);
                       // The End field has already gone to the builder here. Testing with >= also
                       // stops the walk when no field starts exactly at lngEnd any more.
                       if (entry.lngEnd != 0 && lngPosition >= entry.lngEnd) {
                           bolEnded = true;
                           return false;
                       }
                       return true;
                   });
    return builder.Finish(!bolEnded);
}

}  // namespace quillmark
