// The walk of the builders of object content over the repeating group handed
// to them, and the index by element name of their handlers: each name goes to
// the handler of its rule, found through an index built once per table, and a
// name without a rule goes to the builder's own fallback.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "decoder/ElementValue.h"
#include "descriptions/DescriptionContext.h"
#include "descriptions/NameIndex.h"

namespace quillmark {

// Calls `each(name, value)` for the items of the group at indexes 1 up to the
// first empty name; a name beyond the values comes with an empty value.
template <typename Each>
void ForEachGroupElement(const DescriptionContext& context, Each each)
{
    const std::span<const std::string> names = context.varGroupElementType;
    const std::span<const ElementValue> values = context.varGroupElementValue;
    static const ElementValue kNone;
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (names[i].empty())
            break;
        each(names[i], i < values.size() ? values[i] : kNone);
    }
}

// The handlers of rule tables ({element, handler} entries) by element name,
// indexed once rather than searched for every element of every group. The
// first table that names an element wins.
template <typename Rule>
class HandlerIndex {
public:
    using Handler = decltype(Rule::handler);

    HandlerIndex(std::initializer_list<std::span<const Rule>> tables)
    {
        for (const auto table : tables) {
            for (const Rule& rule : table) {
                if (index_.Find(rule.element) == nullptr)
                    index_.Add(rule.element, rule.handler);
            }
        }
    }

    // The handler of the element, nullptr when no table names it.
    Handler Find(std::string_view element) const
    {
        const Handler* handler = index_.Find(element);
        return handler == nullptr ? nullptr : *handler;
    }

private:
    NameIndex<Handler> index_;
};

// Rules whose handlers take the builder's walk state and the element's value.
template <typename Walk>
using GroupHandler = void (*)(Walk& walk, const ElementValue& value);

template <typename Walk>
struct GroupRule {
    std::string_view element;
    GroupHandler<Walk> handler;
};

template <typename Walk>
class GroupRules : public HandlerIndex<GroupRule<Walk>> {
public:
    explicit GroupRules(std::span<const GroupRule<Walk>> rules) : HandlerIndex<GroupRule<Walk>>({rules}) {}
};

// Each item to the handler of its rule; `other(name, value)` takes the names
// without a rule.
template <typename Walk, typename Other>
void WalkGroupItems(const DescriptionContext& context, const GroupRules<Walk>& rules, Walk& walk, Other other)
{
    ForEachGroupElement(context, [&](const std::string& name, const ElementValue& value) {
        if (GroupHandler<Walk> handler = rules.Find(name))
            handler(walk, value);
        else
            other(name, value);
    });
}

}  // namespace quillmark
