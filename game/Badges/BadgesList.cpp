/*
 * Works out where a player stands on the ladder of badges and moves that position forward as
 * matches are won. A position is a badge index and a share of the cups for the next badge; whole
 * cups are derived from the share when they are needed. The status queries go through GetStatus,
 * while CommitProgress reads the stored position, applies a win and writes the result back. The
 * ladder itself does not change after construction.
 */
#include "game/Badges/BadgesList.h"

#include "game/UserData/BadgesDataHelper.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "platform/core/Config.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

using namespace Platform;

/// Halves round to even.
int CupsAt(float progress, int cupsToUnlock)
{
    // Rounding, not truncation, so a share whose product falls just below a whole number keeps its
    // cup; 0.25 of 10 is 2.5 and gives 2.
    return static_cast<int>(std::nearbyint(progress * static_cast<float>(cupsToUnlock)));
}

float ShareOf(int cups, int cupsToUnlock)
{
    return static_cast<float>(cups) / static_cast<float>(cupsToUnlock);
}

struct PackagedLadder {
    std::optional<BadgesList> List;
};

void from_json(const nlohmann::json& json, PackagedLadder& ladder)
{
    std::vector<BadgesList::TypeDefinition> types;
    for (const auto& type : json.at("types"))
        types.push_back({type.at("cupsToUnlock").get<int>(), type.at("cupsByWin").get<int>()});
    ladder.List.emplace(json.at("ranksCountByType").get<int>(), json.at("stepsCountByRank").get<int>(),
                        std::move(types));
}

} // namespace

const BadgesList& BadgesList::Instance()
{
    return *SharedConfig<PackagedLadder>("BadgesList").List;
}

BadgesList::BadgesList(int ranksCountByType, int stepsCountByRank, std::vector<TypeDefinition> types)
    : ranksCountByType_(ranksCountByType), stepsCountByRank_(stepsCountByRank), types_(std::move(types))
{
    const auto isSound = [](const TypeDefinition& type) { return type.CupsToUnlock > 0 && type.CupsByWin > 0; };
    // The single factors are tested first, since two negative ones would make a positive count;
    // types_ is read because `types` has been moved from.
    if (ranksCountByType < 1 || stepsCountByRank < 1 || BadgesCount() < 2 || !std::ranges::all_of(types_, isSound))
        throw ArgumentException("A ladder needs two badges, and positive numbers of cups.");
}

// With 3 ranks of 5 steps, a type has 15 badges: index 22 is type 1, rank 1 (22 / 5 = 4, 4 % 3 =
// 1), step 2.
Badge BadgesList::GetBadge(int index, bool unlocked) const
{
    return {.Index = index,
            .Type = index / BadgesPerType(),
            .Rank = index / stepsCountByRank_ % ranksCountByType_,
            .Step = index % stepsCountByRank_,
            .CupsByWin = TypeOf(index).CupsByWin,
            .CupsToUnlock = TypeOf(index).CupsToUnlock,
            .Unlocked = unlocked};
}

BadgesStatus BadgesList::GetStatus(int badgeIndex, float progress, bool currentUnlocked, bool nextUnlocked) const
{
    const bool isComplete = badgeIndex >= LastBadgeIndex();
    // The last badge has no successor, so the status steps back by one: of 30 badges, index 29
    // gives badges 28 and 29 with a full gauge.
    if (isComplete) {
        badgeIndex = LastBadgeIndex() - 1;
        progress = 1;
    }
    const Badge next = GetBadge(badgeIndex + 1, nextUnlocked || isComplete);
    return {.CurrentBadge = GetBadge(badgeIndex, currentUnlocked),
            .NextBadge = next,
            .Progress = progress,
            .Cups = CupsAt(progress, next.CupsToUnlock),
            .Complete = isComplete};
}

BadgesStatus BadgesList::Status() const
{
    return GetStatus(BadgesDataHelper::GetBadgeIndex(), BadgesDataHelper::GetBadgeProgress(), true, false);
}

BadgesStatus BadgesList::Status(int index) const
{
    const int stored = BadgesDataHelper::GetBadgeIndex();
    const float progress = stored < index ? 0 : stored > index ? 1 : BadgesDataHelper::GetBadgeProgress();
    return GetStatus(index, progress, stored >= index, stored > index);
}

BadgesStatus BadgesList::Progress(const BadgesStatus& status) const
{
    const Badge& next = status.NextBadge;
    // With 8 of 10 cups and 3 per win, 11 reaches the next badge, which starts at 0; the extra cup
    // is not carried over.
    const int cups = status.Cups + next.CupsByWin;
    if (cups < next.CupsToUnlock)
        return GetStatus(status.CurrentBadge.Index, ShareOf(cups, next.CupsToUnlock), true, false);
    return GetStatus(next.Index, 0, true, false);
}

void BadgesList::ConvertVictoriesIfNeeded() const
{
    if (BadgesDataHelper::HasBadge())
        return;
    const Position position = ConvertVictories(UserStatisticsHelper::GetTotalWin());
    BadgesDataHelper::SetBadgeIndex(position.Index);
    BadgesDataHelper::SetBadgeProgress(position.Progress);
}

LadderMove BadgesList::CommitProgress(bool isCountedWin) const
{
    // Must come first, as Status reads the stored position.
    ConvertVictoriesIfNeeded();
    LadderMove move{.Old = Status(), .Next = std::nullopt};
    if (move.Old.Complete || !isCountedWin)
        return move;
    const BadgesStatus& next = move.Next.emplace(Progress(move.Old));
    // A complete status has the last badge as NextBadge, so storing CurrentBadge there would put
    // the player one badge back.
    BadgesDataHelper::SetBadgeIndex(next.Complete ? next.NextBadge.Index : next.CurrentBadge.Index);
    BadgesDataHelper::SetBadgeProgress(next.Progress);
    return move;
}

BadgesList::Position BadgesList::ConvertVictories(int victoriesCount) const
{
    Position position;
    int cups = 0;
    for (int victory = 0; victory < victoriesCount && position.Index < BadgesCount(); ++victory) {
        const TypeDefinition& type = TypeOf(position.Index);
        cups += type.CupsByWin;
        if (cups >= type.CupsToUnlock) {
            cups -= type.CupsToUnlock;
            position = {position.Index + 1, 0};
        } else {
            position.Progress = ShareOf(cups, type.CupsToUnlock);
        }
    }
    return position.Index < BadgesCount() ? position : Position{LastBadgeIndex(), 1};
}

int BadgesList::ConvertToCups(int badgeIndex, float progress) const
{
    badgeIndex = std::clamp(badgeIndex, 0, LastBadgeIndex());
    // Badge 0 costs nothing, so the sum starts at 1: at 10 cups a badge, index 2 and progress 0.5
    // give 20 + 5 = 25.
    int cups = 0;
    for (int index = 1; index <= badgeIndex; ++index)
        cups += TypeOf(index).CupsToUnlock;
    return badgeIndex == LastBadgeIndex() ? cups : cups + CupsAt(progress, TypeOf(badgeIndex + 1).CupsToUnlock);
}

BadgesList::Position BadgesList::ConvertCups(int cups) const
{
    // Takes off one badge's cost after another: 25 cups at 10 a badge leave 5, which is index 2
    // and progress 0.5. Cups for the whole ladder or more give the last badge.
    for (int index = 0; index < LastBadgeIndex(); ++index) {
        const int cupsToUnlock = TypeOf(index + 1).CupsToUnlock;
        if (cups < cupsToUnlock)
            return {index, ShareOf(cups, cupsToUnlock)};
        cups -= cupsToUnlock;
    }
    return {LastBadgeIndex(), 1};
}

} // namespace Game
