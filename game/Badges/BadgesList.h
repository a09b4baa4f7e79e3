#pragma once

#include <optional>
#include <vector>

namespace Game {

struct Badge {
    int Index = 0;
    int Type = 0;
    int Rank = 0;
    int Step = 0;
    int CupsByWin = 0;
    int CupsToUnlock = 0;
    bool Unlocked = false;
};

/// A position on the ladder. On a complete ladder the last badge is the "next" one, unlocked and with a full gauge.
struct BadgesStatus {
    Badge CurrentBadge;
    Badge NextBadge;

    /// The share of the next badge's cups that is earned, and the same in cups.
    float Progress = 0;
    int Cups = 0;
    bool Complete = false;
};

/// What the end of a match did to the ladder: where the player stood, and where a win that counts has taken the player.
struct LadderMove {
    BadgesStatus Old;
    std::optional<BadgesStatus> Next;
};

/// The ladder of badges that wins climb: types, made of ranks, made of steps.
class BadgesList {
public:
    struct TypeDefinition {
        /// To reach a badge of this type from the one before it.
        int CupsToUnlock = 0;
        int CupsByWin = 0;
    };

    struct Position {
        int Index = 0;
        float Progress = 0;

        bool operator==(const Position&) const = default;
    };

    /// The packaged ladder, "config/BadgesList.json".
    static const BadgesList& Instance();

    /// Throws `ArgumentException` unless all numbers are positive and there are at least two badges.
    BadgesList(int ranksCountByType, int stepsCountByRank, std::vector<TypeDefinition> types);

    int BadgesCount() const { return BadgesPerType() * static_cast<int>(types_.size()); }
    int LastBadgeIndex() const { return BadgesCount() - 1; }
    Badge GetBadge(int index, bool unlocked) const;
    BadgesStatus GetStatus(int badgeIndex, float progress, bool currentUnlocked, bool nextUnlocked) const;

    /// The player's stored position.
    BadgesStatus Status() const;

    /// Any step of the ladder, as the player sees it from the stored position.
    BadgesStatus Status(int index) const;

    /// After one more win. Cups beyond the next badge are dropped.
    BadgesStatus Progress(const BadgesStatus& status) const;

    /// Gives a player without a stored position the one that the wins so far have earned.
    void ConvertVictoriesIfNeeded() const;

    /// Stores the position that a match's end, or the cups of a second win, reach: the wins so far converted if there
    /// is no position, and one win more if `isCountedWin` and the ladder is not complete. The caller makes it in the
    /// frame that changes what goes with it, so that they are saved together.
    LadderMove CommitProgress(bool isCountedWin) const;
    Position ConvertVictories(int victoriesCount) const;

    /// Between a position and the cups that lead there from the start.
    int ConvertToCups(int badgeIndex, float progress) const;
    Position ConvertCups(int cups) const;

private:
    int BadgesPerType() const { return ranksCountByType_ * stepsCountByRank_; }
    const TypeDefinition& TypeOf(int index) const { return types_.at(index / BadgesPerType()); }

    int ranksCountByType_;
    int stepsCountByRank_;
    std::vector<TypeDefinition> types_;
};

} // namespace Game
