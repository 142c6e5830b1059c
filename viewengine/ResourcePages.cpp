/*
 * Turns an overlay or page segment into a page model, and fits an included object to the field
 * that includes it. Building feeds the resource's fields in order through one page builder, then
 * drops a note that does not apply to resources. The include functions read fixed offsets in the
 * field's data; a mapping option found there is patched into the resource in place, so its length
 * and the offsets into it stay as they were.
 */
#include "viewengine/ResourcePages.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "viewengine/FieldBytes.h"
#include "viewengine/FieldWalk.h"
#include "viewengine/ObjectMapping.h"
#include "viewengine/PageBuilder.h"
#include "viewengine/PageLoader.h"
#include "viewengine/VETypes.h"

namespace quillmark {

PageModel BuildResourcePage(std::span<const std::uint8_t> resource, const PageModel& including, ITextMetrics& metrics)
{
    PageBuilder builder(metrics);
    // Units are handed over only when both are positive; a zero or negative one leaves the builder
    // with its own.
    if (including.dblUnitX > 0 && including.dblUnitY > 0)
        builder.InheritUnits(including.dblUnitX, including.dblUnitY);
    WalkFieldsIn(resource, kPageFieldLimit, [&](std::uint32_t id, std::span<const std::uint8_t> field, std::int64_t lngOffset) {
        builder.Field(id, StructuredFieldData(field), lngOffset);
        return true;
    });
    PageModel page = builder.Finish(false);
    // A page segment has no page descriptor, and needs none.
    std::erase_if(page.notes, [](const PageNote& note) { return note.number == ve_message::kPageWithoutDescriptor; });
    return page;
}

IncludeGiven IncludeObjectGiven(std::span<const std::uint8_t> data)
{
    using field_bytes::U16, field_bytes::U24;
    return {U24(data, 10) != 0xFFFFFF, U24(data, 13) != 0xFFFFFF, U16(data, 16) != 0xFFFF};
}

bool ApplyIncludeMapping(std::span<const std::uint8_t> includeData, std::string& resource)
{
    constexpr std::size_t kIncludeTriplets = 27;
    constexpr std::uint32_t kMapFields[] = {0xD3ABFB, 0xD3AABB, 0xD3ABEB, 0xD3AB92};
    MappingOption option{};
    // Triplets start at byte 27, so data of 27 bytes or fewer have none and the resource stays
    // untouched.
    if (includeData.size() <= kIncludeTriplets || !FindMappingOption(includeData.subspan(kIncludeTriplets), option))
        return false;
    auto* bytes = reinterpret_cast<std::uint8_t*>(resource.data());
    std::vector<std::size_t> at;  // offsets of the option bytes to set
    WalkFieldsIn({bytes, resource.size()}, kPageFieldLimit,
                 [&](std::uint32_t id, std::span<const std::uint8_t> field, std::int64_t) {
                     if (std::ranges::find(kMapFields, id) == std::end(kMapFields))
                         return true;
                     // Repeating groups: a two-byte length, then triplets.
                     const std::span<const std::uint8_t> data = StructuredFieldData(field);
                     for (std::size_t group = 0; group + 2 <= data.size();) {
                         const std::size_t length = field_bytes::U16(data, group);
                         // The length counts its own two bytes. A length of 0 would keep the loop
                         // on the same group for ever.
                         if (length < 2)
                             break;
                         // A group may claim more than the field holds: length 40 at offset 10 of
                         // 30 bytes ends at 30, not 50.
                         const std::size_t end = std::min(group + length, data.size());
                         field_bytes::ForEachTriplet(data.subspan(group + 2, end - group - 2),
                                                     [&](std::uint8_t tid, std::span<const std::uint8_t> c) {
                                                         if (tid == 0x04 && !c.empty())
                                                             at.push_back(static_cast<std::size_t>(c.data() - bytes));
                                                     });
                         group = end;
                     }
                     return true;
                 });
    // Written only after the walk, which thus reads unchanged bytes.
    for (std::size_t k : at)
        bytes[k] = static_cast<std::uint8_t>(option);
    return true;
}

}  // namespace quillmark
