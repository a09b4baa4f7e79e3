#pragma once

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

#include <concepts>
#include <functional>
#include <optional>
#include <string>

namespace Common::Optional {

template <typename T>
class Optional;

namespace Optionals {

template <typename T>
Optional<T> Empty()
{
    return {};
}

/// Present, even for 0 and false. A null pointer is an `ArgumentException`.
template <typename T>
Optional<T> Of(T val)
{
    if constexpr (std::is_pointer_v<T> || requires { val.get() == nullptr; })
        if (val == nullptr)
            throw Platform::ArgumentException("The argument is null: val");
    return Optional<T>(std::move(val));
}

/// Empty for a value that equals its type's default. A text is present even when it has no characters.
template <typename T>
Optional<T> OfNullable(T val)
{
    if constexpr (std::equality_comparable<T> && std::default_initializable<T> && !std::same_as<T, std::string>)
        if (val == T{})
            return {};
    return Optional<T>(std::move(val));
}

} // namespace Optionals

/// A value that may be missing.
template <typename T>
class Optional {
public:
    using value_type = T;

    Optional() = default;
    explicit Optional(T value) : value_(std::move(value)) {}

    bool HasValue() const { return value_.has_value(); }
    explicit operator bool() const { return HasValue(); }

    /// Throws `std::bad_optional_access` if there is none.
    const T& Value() const { return value_.value(); }
    const T* operator->() const { return &Value(); }

    T GetValueOrDefault() const { return value_.value_or(T{}); }

    /// The value; without one, throws what `exceptionSupplier` returns.
    const T& GetValueOrThrow(const std::invocable auto& exceptionSupplier) const
    {
        if (!value_)
            throw exceptionSupplier();
        return *value_;
    }

    /// The converted value, through `OfNullable`.
    auto Select(const std::invocable<const T&> auto& converter) const
    {
        using Converted = std::decay_t<decltype(std::invoke(converter, *value_))>;
        return value_ ? Optionals::OfNullable<Converted>(std::invoke(converter, *value_)) : Optional<Converted>();
    }

    std::string ToString() const { return value_ ? Platform::Format("{0}", *value_) : "Optional is Empty"; }

    bool operator==(const Optional&) const = default;

private:
    std::optional<T> value_;
};

} // namespace Common::Optional

// Within Tamrin, "Common" means Tamrin::Common, which would make these two awkward to name.
namespace Tamrin {
using ::Common::Optional::Optional;
namespace Optionals = ::Common::Optional::Optionals;
} // namespace Tamrin
