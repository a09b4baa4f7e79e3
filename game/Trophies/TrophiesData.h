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

    /// Adds a trophy of a period that has none, after those of the same date, and saves. Tells whether the trophy is
    /// on disk: one whose save failed is taken out again, so that nothing shows it and the next try gains it.
    bool Gain(const TrophyModel& model);

    /// Stores the list in the preferences and saves them; tells whether that save succeeded.
    bool Save() const;

    /// Replaces the list by the stored one. What cannot be read is logged, and the entries before it are kept.
    void Load();

private:
    /// Only in memory, until the preferences save.
    void Store() const;

    std::vector<TrophyModel> trophies_;
};

} // namespace Game
