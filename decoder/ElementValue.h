// The typed value of one decoded element.
//
// Every element that the decoder emits has a name and a value of one fixed
// type; the type is part of the element's definition, and readers may act
// differently on a string than on a number. The types:
//
//   Empty        no value (the unused entries of the repeating-group arrays)
//   Integer      16-bit signed  (flags, small counts, repetition numbers)
//   Long         32-bit signed  (lengths, unsigned fields of up to 31 bits)
//   FilePos      64-bit signed  (file sizes and file positions, which may pass 2 GiB)
//   Double       measurements
//   String       UTF-8 text
//   Boolean      markers and bit flags; True reads as the number -1
//   Byte         8-bit unsigned single-byte codes
//   ByteArray    raw bytes, indexes from 0
//   StringArray  the names half of a handed-over repeating group
//   ValueArray   the values half of a handed-over repeating group
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <type_traits>
#include <variant>
#include <vector>

namespace quillmark {

class ElementValue;
using ByteArray = std::vector<std::uint8_t>;
using StringArray = std::vector<std::string>;
using ValueArray = std::vector<ElementValue>;

class ElementValue {
public:
    enum class Type {
        Empty,
        Integer,
        Long,
        FilePos,
        Double,
        String,
        Boolean,
        Byte,
        ByteArray,
        StringArray,
        ValueArray,
    };

    // The order of the alternatives follows Type.
    using Variant = std::variant<std::monostate, std::int16_t, std::int32_t, std::int64_t, double, std::string, bool,
                                 std::uint8_t, ByteArray, StringArray, ValueArray>;

    // Exactly the stored types convert implicitly; any other arithmetic type
    // (such as long or unsigned) must be cast, so that no element gets its type
    // by accident.
    template <typename T>
    static constexpr bool kStored = std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t> ||
                                    std::is_same_v<T, std::int64_t> || std::is_same_v<T, double> ||
                                    std::is_same_v<T, bool> || std::is_same_v<T, std::uint8_t> ||
                                    std::is_same_v<T, std::string> || std::is_same_v<T, ByteArray> ||
                                    std::is_same_v<T, StringArray> || std::is_same_v<T, ValueArray>;

    ElementValue() = default;
    template <typename T>
        requires kStored<std::remove_cvref_t<T>>
    ElementValue(T&& value) : value_(std::forward<T>(value))  // NOLINT(google-explicit-constructor)
    {
    }
    ElementValue(const char* text) : value_(std::string(text)) {}        // NOLINT(google-explicit-constructor)
    ElementValue(std::string_view text) : value_(std::string(text)) {}   // NOLINT(google-explicit-constructor)

    // Gives this value what the constructor would make of `value`. A value of
    // the type held already is assigned in place, so a text copied into a
    // String value reuses its storage.
    template <typename T>
    void Assign(T&& value)
    {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, ElementValue>) {
            value_ = std::forward<T>(value).value_;
        } else if constexpr (kStored<U>) {
            if (U* held = std::get_if<U>(&value_))
                *held = std::forward<T>(value);
            else
                value_.template emplace<U>(std::forward<T>(value));
        } else {
            static_assert(std::is_convertible_v<T&&, std::string_view>, "not a type that an element stores");
            const std::string_view text(value);
            if (std::string* held = std::get_if<std::string>(&value_))
                held->assign(text);
            else
                value_.template emplace<std::string>(text);
        }
    }

    Type type() const { return static_cast<Type>(value_.index()); }
    const Variant& variant() const { return value_; }

    bool IsEmpty() const { return type() == Type::Empty; }
    bool IsString() const { return type() == Type::String; }
    // Integer, Long, FilePos, Double, Boolean or Byte.
    bool IsNumber() const;

    template <typename T>
    bool Is() const
    {
        return std::holds_alternative<T>(value_);
    }
    // The stored value when it has exactly type T, else nullptr.
    template <typename T>
    const T* Get() const
    {
        return std::get_if<T>(&value_);
    }
    template <typename T>
    T* Get()
    {
        return std::get_if<T>(&value_);
    }

    // Typed reads with a fallback. Numbers convert among themselves the way the
    // element readers expect (Boolean True is -1, a Double is rounded half to
    // even); a string, an array or an empty value gives the fallback.
    std::int64_t AsInteger(std::int64_t fallback = 0) const;
    // As AsInteger, and the fallback also for a value outside 32 bits.
    std::int32_t AsLong(std::int32_t fallback = 0) const;
    double AsDouble(double fallback = 0.0) const;
    // Boolean as it is; any other number is True when it is not 0.
    bool AsBool(bool fallback = false) const;
    // The text of a String value; any other type gives the fallback.
    std::string AsString(std::string_view fallback = {}) const;
    // The arrays, or an empty array for any other type.
    const ByteArray& AsByteArray() const;
    const StringArray& AsStringArray() const;
    const ValueArray& AsValueArray() const;

    friend bool operator==(const ElementValue&, const ElementValue&) = default;

private:
    Variant value_;
};

// The name of a type, for messages and test output ("Integer", "Long", ...).
std::string_view TypeName(ElementValue::Type type);

}  // namespace quillmark
