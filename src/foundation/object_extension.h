#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>

namespace ruvenhall::ObjectExtension {

/// The text form of a text, a number or anything with a `ToString`, also behind a pointer or an optional.
/// Nothing gives the empty text.
template <class T>
std::string SafeTostring(const T& obj) {
    if constexpr (std::is_null_pointer_v<T>)
        return {};
    else if constexpr (std::is_pointer_v<T> && std::is_constructible_v<std::string, T>)
        return obj ? obj : "";
    else if constexpr (std::is_constructible_v<std::string, const T&>)
        return std::string(obj);
    else if constexpr (std::is_arithmetic_v<T>)
        return std::to_string(obj);
    else if constexpr (requires { obj.ToString(); })
        return obj.ToString();
    else
        return obj ? SafeTostring(*obj) : std::string();
}

} // namespace ruvenhall::ObjectExtension
