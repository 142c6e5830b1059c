// The walk of a colour management resource's description and the line
// shapes its rows write. The rows of the header and tag list, of subsets,
// palettes and link tables, and of an embedded ICC profile are kept in three
// tables (ColorResourceText.cpp, CmrSubsetText.cpp, IccProfileText.cpp) that
// the walk dispatches on by element name.
//
// Every line goes into the group buffer, which the node after the
// container's Begin field takes over; an unknown value writes a red line
// and a message that begins with "CMR: ", and marks no node.
#pragma once

#include "decoder/ElementValue.h"
#include "descriptions/DescriptionContext.h"
#include "descriptions/FieldLine.h"
#include "descriptions/ValueText.h"

#include <span>
#include <string>
#include <string_view>

namespace quillmark {

// A value name keyed by a text (hex text or a signature).
struct TextValueName {
    std::string_view value;
    ValueText text;
};

struct CmrWalk {
    DescriptionContext& c;

    std::string_view Text(TextVariable variable) const { return c.Text(variable); }
    // The value as text: texts as they stand, numbers in plain decimal.
    std::string ValueString(const ElementValue& value) const;
    // strIndent, the label, the rest (which begins with ": " where it should), CR LF.
    void Line(std::string_view label, std::string_view rest);
    void Plain(TextVariable label, const ElementValue& value);
    void Quoted(TextVariable label, const ElementValue& value);
    void Hex(TextVariable label, const ElementValue& value);
    void Count(TextVariable label, const ElementValue& value);
    void Flag(TextVariable label, const ElementValue& value);
    // The red unknown line; with `report`, the message "CMR: " too.
    void Unknown(TextVariable label, const ElementValue& value, bool report = true);
    // The named line of a value name: a literal that begins with ": " follows
    // the label directly, any other name after ": ".
    void NameLine(TextVariable label, const ValueText& name);
    // Numbers and texts looked up in their names; an unlisted value is reported.
    void Named(TextVariable label, std::span<const ValueName> names, const ElementValue& value);
    void Named(TextVariable label, std::span<const TextValueName> names, const ElementValue& value);
};

const TextValueName* FindTextValueName(std::span<const TextValueName> names, std::string_view value);

using CmrHandler = void (*)(CmrWalk& w, const ElementValue& value);
struct CmrRule {
    std::string_view element;
    CmrHandler handler;
};

// Handlers of the rows for the line shapes, by label (and value names).
template <TextVariable label>
void PlainRow(CmrWalk& w, const ElementValue& value) { w.Plain(label, value); }
template <TextVariable label>
void QuotedRow(CmrWalk& w, const ElementValue& value) { w.Quoted(label, value); }
template <TextVariable label>
void HexRow(CmrWalk& w, const ElementValue& value) { w.Hex(label, value); }
template <TextVariable label>
void CountRow(CmrWalk& w, const ElementValue& value) { w.Count(label, value); }
template <TextVariable label>
void FlagRow(CmrWalk& w, const ElementValue& value) { w.Flag(label, value); }
template <TextVariable label, const auto& names>
void NamedRow(CmrWalk& w, const ElementValue& value) { w.Named(label, names, value); }

// The rows of subsets, halftone and curve parameters, link tables and palettes.
std::span<const CmrRule> CmrSubsetRules();
// The rows of an embedded ICC profile.
std::span<const CmrRule> IccProfileRules();

}  // namespace quillmark
