// The walk of the object-content builders over one repeating group: the
// items stand in varGroupElementType and varGroupElementValue from index 1 up
// to the first empty name; each name goes to the handler of its rule, found
// through an index built once per table, and a name without a rule goes to
// the builder's own fallback (the colour specification names).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "decoder/ElementValue.h"
#include "descriptions/DescriptionContext.h"

namespace quillmark {

template <typename Walk>
using GroupHandler = void (*)(Walk& walk, const ElementValue& value);

template <typename Walk>
struct GroupRule {
    std::string_view element;
    GroupHandler<Walk> handler;
};

template <typename Walk>
class GroupRules {
public:
    explicit GroupRules(std::span<const GroupRule<Walk>> rules)
    {
        for (const GroupRule<Walk>& rule : rules)
            index_.emplace(rule.element, rule.handler);
    }
    // The handler of an element name, nullptr for a name without a rule.
    GroupHandler<Walk> Find(std::string_view element) const
    {
        const auto found = index_.find(element);
        return found == index_.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<std::string_view, GroupHandler<Walk>> index_;
};

// `other(name, value)` takes the names without a rule.
template <typename Walk, typename Other>
void WalkGroupItems(const DescriptionContext& context, const GroupRules<Walk>& rules, Walk& walk, Other other)
{
    const std::span<const std::string> names = context.varGroupElementType;
    const std::span<const ElementValue> values = context.varGroupElementValue;
    static const ElementValue kNone;
    for (std::size_t i = 1; i < names.size(); ++i) {
        const std::string& name = names[i];
        if (name.empty())
            break;
        const ElementValue& value = i < values.size() ? values[i] : kNone;
        if (GroupHandler<Walk> handler = rules.Find(name))
            handler(walk, value);
        else
            other(name, value);
    }
}

}  // namespace quillmark
