/*
 * Loads the scores of a group or of a finished period, turns them into ranked entries and hands
 * them to the game's show function. Both public operations build entries with ranks and rewards,
 * then share Show, which adds pictures and names and finds the player's own row. The rewards of a
 * running period need a separate request, while those of a finished one arrive with its scores. An
 * exception on the way becomes an error code, and the show function is called only once the
 * entries are complete.
 */
#include "libs/leaderboard-bundle/ranking/IndividualLeaderboardRankedListController.h"

#include "libs/leaderboard-bundle/SafeOperation.h"
#include "libs/leaderboard-bundle/ranking/UserNameHelper.h"
#include "platform/core/WhenAll.h"

#include <unordered_map>

namespace Tamrin::GameServices::Leaderboard::Bundle {

using GroupError = PrepareToShowCurrentGroupRankedListError;
using ResultError = PrepareToShowLastPeriodResultRankedListError;

SafeTask<GroupError> IndividualLeaderboardRankedListController::SafePrepareToShowCurrentGroupRankedList(
    int seasonId, std::optional<int> rewardConfigurationId, CancellationToken token)
try {
    // Fetched before the group, so a failure here ends the operation without asking for the
    // scores.
    const auto rewards = co_await GetRewardsByRank(rewardConfigurationId, token);
    const auto group =
        co_await clients_.Leaderboard.GetCurrentGroupAsync(clients_.Authentication.GetGameId(), seasonId, token);
    // The range is checked first because the cast below carries the number over unchanged, which
    // relies on both enums numbering these cases alike. An unknown status ends as InnerException,
    // not as a code without a name.
    if (group.Status < GetGroupScoreStatus::Ok || group.Status > GetGroupScoreStatus::NoActivePeriod)
        ThrowUnknown("GetGroupScoreStatus", group.Status);
    if (group.Status != GetGroupScoreStatus::Ok)
        co_return Fail(static_cast<GroupError>(group.Status));

    std::vector<RankedEntry> entries;
    entries.reserve(group.GroupScores.size());
    // Rank is the position in the server's list; nothing is sorted here. Two players with 50
    // points each at the top get ranks 1 and 2.
    for (int rank = 0; const UserScore& score : group.GroupScores) {
        entries.push_back({.Rank = ++rank,
                           .UserId = score.UserId,
                           .UserScore = score.Score,
                           .LastPlayedTimeStamp = score.LastPlayedTimestamp});
        // A rank without a reward keeps the entry's default, and a reward without a player is
        // ignored: with rewards for ranks 1 and 3 and two players, only the first gets one.
        if (rewards.contains(rank))
            entries.back().Reward = rewards.at(rank);
    }
    // Success is reported after the list has been shown, so a failure to load profiles or names
    // fails the whole operation.
    co_await Show(std::move(entries), token);
    co_return Succeed();
} catch (...) {
    co_return FailWithCaught<GroupError>();
}

SafeTask<ResultError>
IndividualLeaderboardRankedListController::SafePrepareToShowLastPeriodResultRankedList(int seasonId,
                                                                                       CancellationToken token)
try {
    const auto result =
        co_await clients_.Leaderboard.GetLastPeriodResultAsync(clients_.Authentication.GetGameId(), seasonId, token);
    // Having no result is an expected answer with its own code. Any other status except Ok is
    // thrown and ends as InnerException.
    if (result.Status == PeriodResultStatus::NoResultToDisplay)
        co_return Fail(ResultError::NoResultToDisplay);
    if (result.Status != PeriodResultStatus::Ok)
        ThrowUnknown("PeriodResultStatus", result.Status);

    std::vector<RankedEntry> entries;
    entries.reserve(result.Scores.size());
    for (int rank = 0; const RankedScore& score : result.Scores)
        entries.push_back({.Rank = ++rank, .UserId = score.UserId, .UserScore = score.Score, .Reward = score.Reward});
    co_await Show(std::move(entries), token);
    co_return Succeed();
} catch (...) {
    co_return FailWithCaught<ResultError>();
}

Task<std::map<int, std::string>>
IndividualLeaderboardRankedListController::GetRewardsByRank(std::optional<int> rewardConfigurationId,
                                                            CancellationToken token)
{
    std::map<int, std::string> rewards;
    // A period without a reward configuration is valid: the empty map leaves the entries without
    // rewards, and no request is made.
    if (!rewardConfigurationId)
        co_return rewards;

    const auto configuration = co_await clients_.Leaderboard.GetRewardConfigurationAsync(
        clients_.Authentication.GetGameId(), *rewardConfigurationId, token);
    // emplace does not replace an existing key, so its false result reveals a duplicate. For ranks
    // 1, 2, 2 the third item throws, rather than one reward silently winning.
    for (const RewardItem& item : configuration.RewardItems)
        if (!rewards.emplace(item.Rank, item.Reward).second)
            throw Platform::FormatException(Platform::Format("Rank {0} has two rewards.", item.Rank));
    co_return rewards;
}

Task<> IndividualLeaderboardRankedListController::Show(std::vector<RankedEntry> entries, CancellationToken token)
{
    // Kept as a copy, so that the naming and the search at the end use the same id across the
    // awaits.
    const std::string currentUserId = clients_.Authentication.GetUserId();
    std::vector<std::string> userIds;
    std::ranges::transform(entries, std::back_inserter(userIds), &RankedEntry::UserId);

    auto response = co_await clients_.Users.GetUsersInfoAsync(clients_.Authentication.GetGameId(), userIds, token);
    // Indexed by user id, so the response need not follow the order of the entries or contain all
    // of them.
    std::unordered_map<std::string, User::UserInfo> profiles;
    for (const User::UserInfo& user : response.Users)
        profiles[user.UserId] = user;

    std::vector<Task<std::string>> naming;
    for (RankedEntry& entry : entries) {
        // A player without a returned profile stays in the list: the name is then made from a
        // profile that holds only the id, and PictureId keeps its default.
        User::UserInfo profile{.UserId = entry.UserId};
        if (const auto known = profiles.find(entry.UserId); known != profiles.end()) {
            profile = known->second;
            entry.PictureId = profile.Picture;
        }
        naming.push_back(UserNameHelper::GetUserName(&delegates_, currentUserId, std::move(profile), token));
    }
    // Names are matched to entries by index alone, so entries must not be reordered or resized
    // between collecting the tasks and this loop.
    std::vector<std::string> names = co_await Platform::WhenAll(std::move(naming));
    for (std::size_t index = 0; index < entries.size(); ++index)
        entries[index].DisplayName = std::move(names[index]);

    const auto own = std::ranges::find(entries, currentUserId, &RankedEntry::UserId);
    // Ranks start at 1 and follow the list order, so rank 4 is index 3. A player who is not in the
    // list gives no index, and an empty list is still shown.
    show_(entries, own == entries.end() ? std::nullopt : std::optional(own->Rank - 1));
}

} // namespace Tamrin::GameServices::Leaderboard::Bundle
