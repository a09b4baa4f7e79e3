/*
 * Shows leaderboard entries in rows by setting properties on the root item of the row, and passes
 * clicks on the player's own row to a channel. The list itself can rename the pinned player in its
 * model.
 */
#include "game/Leaderboard/LeaderboardListPirel.h"

#include "platform/scene/Texts.h"

namespace Game::Leaderboard {

using namespace Platform;

Task<> LeaderboardListItemExposer::Configure(bool isActualUser, LeaderboardItemModel model,
                                             std::shared_ptr<ClickChannel> clicks, CancellationToken token)
{
    tr_->setProperty("isActualUser", model.IsActualUser);
    tr_->setProperty("rank", model.Rank);
    tr_->setProperty("score", model.Score);
    // The score is set twice: as a number and as text with the digits grouped by the locale.
    tr_->setProperty("scoreText", Texts::Instance().Locale().toString(model.Score));
    UpdatePlayerName(model.DisplayName);
    UpdateAvatar(model.Avatar);
    // The clicks are the row's own work: it ends when the row goes, or shows another entry.
    if (model.IsActualUser && clicks)
        Spawn(ForwardClicks(isActualUser, std::move(clicks), std::move(token)));
    co_return;
}

Task<> LeaderboardListItemExposer::ForwardClicks(bool isActualUser, std::shared_ptr<ClickChannel> clicks,
                                                 CancellationToken token)
try {
    // Waiting for a click throws when the token is cancelled; that is the normal end of this task,
    // so the exception is swallowed.
    while (!token.IsCancellationRequested()) {
        co_await button_->OnClickAsync(token);
        clicks->Write({.IsActualUser = isActualUser});
    }
} catch (const OperationCanceledException&) {
}

void LeaderboardListItemExposer::UpdatePlayerName(const QString& playerName)
{
    tr_->setProperty("displayName", playerName);
}

void LeaderboardListItemExposer::UpdateAvatar(const QString& avatar)
{
    tr_->setProperty("avatar", avatar);
}

void LeaderboardListPirel::UpdatePlayerName(const QString& name)
{
    // With no pinned entry there is no model to rename. Otherwise a copy is renamed and handed
    // back through UpdateItemModel.
    const std::optional<int> index = StickyIdx();
    if (!index)
        return;
    LeaderboardItemModel model = Models().at(static_cast<std::size_t>(*index));
    model.DisplayName = name;
    UpdateItemModel(std::move(model), *index, false);
}

} // namespace Game::Leaderboard
