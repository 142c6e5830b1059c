// The ordered list of elements that the decoder produces for one record: the
// framing of a file after opening it, or one structured field after framing and
// decoding it.
//
// Elements stand in the order in which the decoder met the bytes they describe;
// nothing is ever removed or moved. Names are compared exactly, case included,
// and several elements may carry the same name (one "BeginTriplet" per
// triplet): Find takes a start index for walking on. Indexes count from 0.
#pragma once

#include "decoder/ElementValue.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmark {

// One element: a name from the fixed vocabulary ("SFStart", "NodeText", ...)
// and its typed value.
struct ElementPair {
    std::string name;
    ElementValue value;

    friend bool operator==(const ElementPair&, const ElementPair&) = default;
};

class ElementList {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    ElementList() = default;
    ElementList(const ElementList& other);
    ElementList(ElementList&& other) noexcept;
    ElementList& operator=(ElementList other) noexcept;
    ~ElementList() = default;

    // Adds an element; the value is anything an ElementValue is made from.
    template <typename T>
    void Add(std::string_view name, T&& value)
    {
        if (size_ < items_.size()) {
            ElementPair& pair = items_[size_];
            pair.name.assign(name);
            pair.value.Assign(std::forward<T>(value));
        } else {
            // The new pair is made before the array grows: name and value may
            // be this list's own.
            ElementPair pair{std::string(name), ElementValue()};
            pair.value.Assign(std::forward<T>(value));
            items_.push_back(std::move(pair));
        }
        ++size_;
    }
    void clear();
    // Empties the list; the storage of its last string array, value array
    // and byte array goes to `types`, `values` and `kinds` (emptied) where
    // they have none, so that the decoder's next repeating group fills it
    // again without allocating.
    void ClearReusingArrays(StringArray& types, ValueArray& values, ByteArray& kinds);

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const ElementPair& operator[](std::size_t index) const { return items_[index]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.begin() + static_cast<std::ptrdiff_t>(size_); }

    // Name and value at an index; an index past the end gives "" and an empty value.
    std::string_view Name(std::size_t index) const;
    const ElementValue& Value(std::size_t index) const;

    // Index of the first element with this name at or after `from`, or npos.
    std::size_t Find(std::string_view name, std::size_t from = 0) const;
    bool Contains(std::string_view name) const { return Find(name) != npos; }
    // The value of the first element with this name, or nullptr.
    const ElementValue* Get(std::string_view name) const;

    // Typed reads of the first element with this name (ElementValue's rules);
    // a missing element gives the fallback.
    std::int64_t GetInteger(std::string_view name, std::int64_t fallback = 0) const;
    std::int32_t GetLong(std::string_view name, std::int32_t fallback = 0) const;
    double GetDouble(std::string_view name, double fallback = 0.0) const;
    bool GetBool(std::string_view name, bool fallback = false) const;
    std::string GetString(std::string_view name, std::string_view fallback = {}) const;

    // The names in order (test output and diagnostics).
    std::vector<std::string> Names() const;

private:
    // The first size_ pairs are the list. The pairs behind them are left
    // over from earlier records and never read: their names, and their
    // values when these are numbers or short texts, keep their storage, so
    // that the next record's elements are copied in without allocating.
    std::vector<ElementPair> items_;
    std::size_t size_ = 0;
};

}  // namespace quillmark
