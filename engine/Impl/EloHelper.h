#pragma once

namespace Pelko::Impl::Engine {

/// The classic Elo update.
struct EloHelper {
    double KFactor = 0;
    double Deviation = 0;

    /// The player's next rating: rounded half to even, and never negative.
    int ComputeElo(int playerElo, int opponentElo, bool won) const;
};

} // namespace Pelko::Impl::Engine
