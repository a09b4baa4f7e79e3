#pragma once

#include "libs/gameservices/leaderboard/Seasons.h"

#include <cstdint>
#include <string>

namespace Game::Leaderboard {

/// Where the leaderboard puts the trophies that the player wins: the process-wide `ITrophyStore` of the application.
/// Without one, won results stay pending on the server until there is.
class ITrophyStore {
public:
    virtual ~ITrophyStore() = default;

    /// Whether a trophy of that period is stored.
    virtual bool Owned(std::int64_t periodId) const = 0;

    /// Stores the trophy of `reward` ("1", "2" or "3") for that period, unless one is owned; does nothing for an empty
    /// reward. It is stored when this returns.
    virtual void Gain(const Tamrin::GameServices::Leaderboard::Entities::Period& period, const std::string& reward) = 0;
};

} // namespace Game::Leaderboard
