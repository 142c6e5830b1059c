/*
 * Joins the field-line tables of the listed families into one index by element name, built on the
 * first lookup and then reused for the rest of the run.
 */
#include "descriptions/values/ValueTables.h"

#include <initializer_list>

#include "descriptions/NameIndex.h"

namespace quillmark {

namespace {

using FieldLineIndex = NameIndex<const FieldLine*>;

FieldLineIndex BuildIndex(std::initializer_list<std::span<const FieldLine>> families)
{
    FieldLineIndex index;
    for (const auto& family : families) {
        for (const FieldLine& line : family) {
            // Stores the address of the table's own entry, so a table must outlive the index.
            index.Add(line.element, &line);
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
    const FieldLine* const* found = index.Find(element);
    // Find returns a pointer to the stored pointer, hence the extra dereference.
    return found == nullptr ? nullptr : *found;
}

}  // namespace quillmark
