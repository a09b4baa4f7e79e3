#pragma once

#include "game/Trophies/TrophiesData.h"

#include <string_view>

namespace Tamrin::GameServices::Leaderboard::inline Models::inline Entities {
struct Period;
}

namespace Game {

/// Owns the player's trophies, and knows whether one is new since the player last saw the trophy screen.
/// Process-wide, loaded at its first use. Main thread only.
class TrophyManager {
public:
    using Period = Tamrin::GameServices::Leaderboard::Period;

    static TrophyManager& Instance();
    TrophyManager();

    const TrophiesData& Data() const { return data_; }
    bool HasTrophy() const { return hasTrophy_; }
    bool HasNewTrophy() const { return hasNewTrophy_; }

    /// Loads the list again.
    void Refresh();

    /// The trophy that a finished period's reward gives: "1" gold, "2" silver, "3" bronze; an empty one gives none.
    /// False when the trophy could not be saved, and is not the player's.
    bool Gain(const Period& period, std::string_view reward);

    bool Owned(std::int64_t periodId) const { return data_.Owned(periodId); }

    /// The latest trophy while it is new, or an empty model.
    TrophyModel GetUnseenTrophy() const;

    /// The player is looking at every trophy.
    void SeeTrophies();

private:
    void UpdateFlags();

    TrophiesData data_;
    bool hasTrophy_ = false;
    bool hasNewTrophy_ = false;
};

} // namespace Game
