#pragma once

#include <compare>
#include <string>

namespace Navigation {

/// Names one request among all of its kind, which `TKind` tells apart. The default token names none.
template <typename TKind>
struct SerialToken {
    SerialToken() = default;
    explicit SerialToken(int token) : HasValue(true), Token(token) {}

    /// The first of the process is 0. Main thread only.
    static SerialToken Generate()
    {
        static unsigned tokenCount = 0;
        return SerialToken(static_cast<int>(tokenCount++));
    }

    std::string ToString() const { return HasValue ? std::to_string(Token) : "Empty"; }
    auto operator<=>(const SerialToken&) const = default;

    bool HasValue = false;
    int Token = 0;
};

} // namespace Navigation
