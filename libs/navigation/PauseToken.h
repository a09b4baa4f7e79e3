#pragma once

#include <compare>

namespace Navigation {

/// Stands for one reason why screens may not change. The default token stands for none.
struct PauseToken {
    PauseToken() = default;
    explicit PauseToken(int id) : Id(id), IsValid(true) {}

    auto operator<=>(const PauseToken&) const = default;

    int Id = 0;
    bool IsValid = false;
};

} // namespace Navigation
