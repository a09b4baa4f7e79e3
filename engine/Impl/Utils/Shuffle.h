#pragma once

#include "platform/core/Random.h"

#include <ranges>

namespace Pelko::Impl::Utils {

/// Fisher-Yates from the end. Unlike `std::shuffle`, it gives the same order for a seed with every library.
void Shuffle(std::ranges::random_access_range auto& items, Platform::Random& random)
{
    const auto first = std::ranges::begin(items);
    for (int i = static_cast<int>(std::ranges::size(items)) - 1; i > 0; --i)
        std::ranges::iter_swap(first + i, first + random.Next(i + 1));
}

} // namespace Pelko::Impl::Utils
