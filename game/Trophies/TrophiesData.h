#pragma once

#include "game/Trophies/TrophyModel.h"

#include <vector>

namespace Game {

/// The player's trophies, latest period first, as stored under "Trophies": the Base64 text of a signed 32-bit count
/// and the entries. An empty list is not stored at all. Main thread only.
class TrophiesData {
public:
    const std::vector<TrophyModel>& Trophies() const { return trophies_; }
    int Count() const { return static_cast<int>(trophies_.size()); }

    bool Owned(std::int64_t periodId) const;

    /// Adds a trophy of a period that has none, after those of the same date, and saves.
    void Gain(const TrophyModel& model);

    /// Stores the list in the preferences.
    void Save() const;

    /// Replaces the list by the stored one. What cannot be read is logged, and the entries before it are kept.
    void Load();

private:
    std::vector<TrophyModel> trophies_;
};

} // namespace Game
