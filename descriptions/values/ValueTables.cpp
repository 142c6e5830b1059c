#include "descriptions/values/ValueTables.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace quillmark {

namespace {

using FieldLineIndex = std::unordered_map<std::string_view, const FieldLine*>;

FieldLineIndex BuildIndex(std::initializer_list<std::span<const FieldLine>> families)
{
    FieldLineIndex index;
    for (const auto& family : families) {
        for (const FieldLine& line : family) {
            if (!index.emplace(line.element, &line).second)
                throw std::logic_error("element " + std::string(line.element) + " is described twice");
        }
    }
    return index;
}

}  // namespace

const FieldLine* FindFieldLine(std::string_view element)
{
    static const FieldLineIndex index = BuildIndex({
        IdentifierValueLines(),
        ObjectClassificationValueLines(),
        FontOrientationValueLines(),
        ResourceObjectValueLines(),
        EncodingValueLines(),
        PresentationValueLines(),
        BarCodeValueLines(),
        FontCodePageValueLines(),
        FinishingFidelityValueLines(),
        ExceptionEncryptionValueLines(),
        LineDataValueLines(),
    });
    const auto found = index.find(element);
    return found == index.end() ? nullptr : found->second;
}

}  // namespace quillmark
