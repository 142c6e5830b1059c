#include "decoder/DecoderCore.h"

#include <algorithm>

namespace quillmark {

DecoderCore::DecoderCore() : elements_(std::make_shared<ElementList>())
{
    lngCPStack[0] = 37;
    lngCPStack[1] = 37;
}

void DecoderCore::ClearCollections()
{
    // A list that nobody else holds can be emptied in place; one that was
    // handed out keeps its contents.
    if (elements_.use_count() == 1)
        elements_->clear();
    else
        elements_ = std::make_shared<ElementList>();
}

void DecoderCore::AddError(std::int32_t number, std::string_view description)
{
    AddElement("ErrorNumber", number);
    AddElement("ErrorDescription", description);
}

void DecoderCore::ResetArrayElements()
{
    strArrayElementType.assign(1, std::string());
    varArrayElementValue.assign(1, ElementValue());
    intArrayElementCount = 0;
    bolArrayTruncated_ = false;
}

void DecoderCore::AddArrayElement(std::string_view name, ElementValue value)
{
    if (strArrayElementType.empty())
        ResetArrayElements();
    if (bolArrayTruncated_)
        return;
    if (intArrayElementCount >= kArrayElementLimit) {
        bolArrayTruncated_ = true;
        name = "ArrayTruncated";
        value = true;
    }
    ++intArrayElementCount;
    const auto count = static_cast<std::size_t>(intArrayElementCount);
    if (count >= strArrayElementType.size()) {
        // New upper bound: the count + 99, the smallest multiple of 100 not below it.
        strArrayElementType.resize(count + 100);
        varArrayElementValue.resize(count + 100);
    }
    strArrayElementType[count] = std::string(name);
    varArrayElementValue[count] = std::move(value);
}

ByteArray DecoderCore::ReadBytes(std::int32_t position, std::int32_t length) const
{
    const std::int64_t fieldEnd = std::int64_t{lngRecordStart} + lngRecordAvailable - 1;
    const std::int64_t first = std::max<std::int64_t>(position, 1);
    const std::int64_t last =
        std::min({std::int64_t{position} + length - 1, fieldEnd, std::int64_t{lngWindowFill}});
    if (last < first)
        return {};
    const auto begin = bytWindow.begin() + (first - 1);
    return ByteArray(begin, begin + (last - first + 1));
}

}  // namespace quillmark
