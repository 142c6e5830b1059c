/*
 * Holds a record's named values in the order they were added, and lets one list serve many records
 * with little allocation. Clearing sets size_ to 0 but keeps the pairs, so items_ may hold spare
 * ones behind the live ones; lookups by name or index therefore stop at size_. The typed reads
 * take the first match and leave conversion to ElementValue.
 */
#include "decoder/ElementList.h"

#include <utility>

namespace quillmark {

// Copies only the live pairs, so a copy starts without spare ones.
ElementList::ElementList(const ElementList& other) : items_(other.begin(), other.end()), size_(other.size_) {}

// size_ must drop to 0 along with the pairs, or reads of `other` would run past its array.
ElementList::ElementList(ElementList&& other) noexcept
    : items_(std::move(other.items_)), size_(std::exchange(other.size_, 0))
{
    other.items_.clear();
}

// The parameter is already a complete copy or a moved-in list, so self-assignment works and a
// failed copy leaves this list unchanged.
ElementList& ElementList::operator=(ElementList other) noexcept
{
    std::swap(items_, other.items_);
    std::swap(size_, other.size_);
    return *this;
}

void ElementList::clear()
{
    // Texts up to this capacity stay for the next record's texts; larger ones
    // and arrays are freed, so that what a list keeps stays small.
    constexpr std::size_t kKeptTextCapacity = 256;
    for (std::size_t i = 0; i < size_; ++i) {
        ElementValue& value = items_[i].value;
        const std::string* text = value.Get<std::string>();
        // Capacity counts, not length: a 5-character text in storage for 300 is freed too.
        if (text != nullptr ? text->capacity() > kKeptTextCapacity : !value.IsNumber())
            value = ElementValue();
    }
    size_ = 0;
}

std::string_view ElementList::Name(std::size_t index) const
{
    return index < size_ ? std::string_view(items_[index].name) : std::string_view();
}

const ElementValue& ElementList::Value(std::size_t index) const
{
    static const ElementValue empty;
    return index < size_ ? items_[index].value : empty;
}

std::size_t ElementList::Find(std::string_view name, std::size_t from) const
{
    for (std::size_t i = from; i < size_; ++i) {
        if (items_[i].name == name)
            return i;
    }
    return npos;
}

const ElementValue* ElementList::Get(std::string_view name) const
{
    const std::size_t index = Find(name);
    // Points into items_, so an Add that grows the array invalidates it.
    return index == npos ? nullptr : &items_[index].value;
}

std::int64_t ElementList::GetInteger(std::string_view name, std::int64_t fallback) const
{
    const ElementValue* value = Get(name);
    return value ? value->AsInteger(fallback) : fallback;
}

std::int32_t ElementList::GetLong(std::string_view name, std::int32_t fallback) const
{
    const ElementValue* value = Get(name);
    return value ? value->AsLong(fallback) : fallback;
}

double ElementList::GetDouble(std::string_view name, double fallback) const
{
    const ElementValue* value = Get(name);
    return value ? value->AsDouble(fallback) : fallback;
}

bool ElementList::GetBool(std::string_view name, bool fallback) const
{
    const ElementValue* value = Get(name);
    return value ? value->AsBool(fallback) : fallback;
}

std::string ElementList::GetString(std::string_view name, std::string_view fallback) const
{
    const ElementValue* value = Get(name);
    return value ? value->AsString(fallback) : std::string(fallback);
}

std::vector<std::string> ElementList::Names() const
{
    std::vector<std::string> names;
    names.reserve(size_);
    for (const auto& item : *this)
        names.push_back(item.name);
    return names;
}

void ElementList::ClearReusingArrays(StringArray& types, ValueArray& values, ByteArray& kinds)
{
    // The array's storage goes to `to` where it has none.
    const auto reuse = [](auto* array, auto& to) {
        if (array == nullptr || to.capacity() != 0)
            return false;
        to = std::move(*array);
        to.clear();
        return true;
    };
    // With 5 pairs of which 3 are live, rend() - 3 is index 2, the last live one. Going backwards
    // lets the last array of each type win, since `reuse` refuses a target that already has
    // storage. This must come before clear(), which frees the arrays.
    for (auto item = items_.rend() - static_cast<std::ptrdiff_t>(size_); item != items_.rend(); ++item) {
        ElementValue& value = item->value;
        if (!reuse(value.Get<StringArray>(), types) && !reuse(value.Get<ValueArray>(), values))
            reuse(value.Get<ByteArray>(), kinds);
    }
    clear();
}

}  // namespace quillmark
