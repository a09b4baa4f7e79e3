#include "engine/Impl/EloHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Pelko::Impl::Engine {

int EloHelper::ComputeElo(int playerElo, int opponentElo, bool won) const
{
    const double lead = static_cast<double>(playerElo) - opponentElo;
    const double expected = 1 / (1 + std::pow(10, -lead / Deviation));
    const double change = KFactor * ((won ? 1 : 0) - expected);

    // Equal ratings with a deviation of zero have no expected result.
    const double rating = std::nearbyint(playerElo + (std::isnan(change) ? 0 : change));
    return static_cast<int>(std::clamp<double>(rating, 0, std::numeric_limits<int>::max()));
}

} // namespace Pelko::Impl::Engine
