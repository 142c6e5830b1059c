/*
 * Reads a stored value as the type a caller asks for, or gives a fallback where the value does not
 * fit. Numeric reads share AsInteger, except that a Double is read directly where rounding would
 * change the answer. Texts and arrays come back only from a value of that very type.
 */
#include "decoder/ElementValue.h"

#include <array>
#include <cmath>
#include <limits>

namespace quillmark {

bool ElementValue::IsNumber() const
{
    switch (type()) {
    case Type::Integer:
    case Type::Long:
    case Type::FilePos:
    case Type::Double:
    case Type::Boolean:
    case Type::Byte:
        return true;
    default:
        return false;
    }
}

std::int64_t ElementValue::AsInteger(std::int64_t fallback) const
{
    // Get needs no null check here: type() is the variant's index, and each case asks for the
    // alternative at that index.
    switch (type()) {
    case Type::Integer: return *Get<std::int16_t>();
    case Type::Long: return *Get<std::int32_t>();
    case Type::FilePos: return *Get<std::int64_t>();
    case Type::Boolean: return *Get<bool>() ? -1 : 0;
    case Type::Byte: return *Get<std::uint8_t>();
    case Type::Double: {
        // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
        const double value = std::nearbyint(*Get<double>());
        // 9.2e18 lies just below 2^63, so the cast cannot overflow; NaN and infinities take the
        // fallback.
        if (!std::isfinite(value) || value < -9.2e18 || value > 9.2e18)
            return fallback;
        return static_cast<std::int64_t>(value);
    }
    default: return fallback;
    }
}

std::int32_t ElementValue::AsLong(std::int32_t fallback) const
{
    if (!IsNumber())
        return fallback;
    // The 64-bit minimum marks a failed Double conversion: it lies below the 32-bit range, so the
    // next check returns the caller's fallback, as it does for 3000000000.
    const std::int64_t value = AsInteger(std::numeric_limits<std::int64_t>::min());
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return fallback;
    return static_cast<std::int32_t>(value);
}

double ElementValue::AsDouble(double fallback) const
{
    if (const auto* d = Get<double>())
        return *d;
    if (!IsNumber())
        return fallback;
    return static_cast<double>(AsInteger());
}

bool ElementValue::AsBool(bool fallback) const
{
    if (const auto* b = Get<bool>())
        return *b;
    // Tested unrounded: 0.3 is True, though AsInteger would make it 0.
    if (const auto* d = Get<double>())
        return *d != 0.0;
    if (!IsNumber())
        return fallback;
    return AsInteger() != 0;
}

std::string ElementValue::AsString(std::string_view fallback) const
{
    if (const auto* s = Get<std::string>())
        return *s;
    return std::string(fallback);
}

const ByteArray& ElementValue::AsByteArray() const
{
    // Static, so that the returned reference outlives the call.
    static const ByteArray empty;
    const auto* a = Get<ByteArray>();
    return a ? *a : empty;
}

const StringArray& ElementValue::AsStringArray() const
{
    static const StringArray empty;
    const auto* a = Get<StringArray>();
    return a ? *a : empty;
}

const ValueArray& ElementValue::AsValueArray() const
{
    static const ValueArray empty;
    const auto* a = Get<ValueArray>();
    return a ? *a : empty;
}

std::string_view TypeName(ElementValue::Type type)
{
    // Indexed by the enum's numeric value, so the names must keep Type's order.
    static constexpr std::array<std::string_view, 11> names = {
        "Empty", "Integer", "Long", "FilePos", "Double", "String",
        "Boolean", "Byte", "ByteArray", "StringArray", "ValueArray"};
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : std::string_view("?");
}

}  // namespace quillmark
