#pragma once

#include "libs/leaderboard-bundle/ranking/StickyItemAsyncPirel.h"
#include "platform/core/Channel.h"
#include "platform/scene/Button.h"

#include <optional>
#include <vector>

namespace Game::Leaderboard {

/// One row of a ranked list.
struct LeaderboardItemModel {
    std::string UserId;
    bool IsActualUser = false;
    /// From 1.
    int Rank = 0;
    int Score = 0;
    /// The name of an `Art`.
    QString Avatar;
    QString DisplayName;
};

/// A click on the player's own row.
struct ClickedRankedItemModel {
    bool IsActualUser = false;
};

using ClickChannel = Platform::Channel<ClickedRankedItemModel>;

/// The view of one row, in the row template. It shows a model through the properties `rank`, `score`, `scoreText`,
/// `displayName`, `avatar` and `isActualUser` of its root.
class LeaderboardListItemExposer : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* root MEMBER tr_ REQUIRED)
    Q_PROPERTY(Platform::Button* button MEMBER button_ REQUIRED)

public:
    QQuickItem* RootRectTransform() const { return tr_; }
    Platform::Button* Button() const { return button_; }

    /// Shows `model`. The player's row then writes each of its clicks into `clicks`, until `token` is cancelled.
    Platform::Task<> Configure(bool isActualUser, LeaderboardItemModel model, std::shared_ptr<ClickChannel> clicks,
                               Platform::CancellationToken token);

    void UpdatePlayerName(const QString& playerName);
    void UpdateAvatar(const QString& avatar);

private:
    Platform::Task<> ForwardClicks(bool isActualUser, std::shared_ptr<ClickChannel> clicks,
                                   Platform::CancellationToken token);

    QQuickItem* tr_ = nullptr;
    Platform::Button* button_ = nullptr;
};

/// The ranked list of the leaderboard screen, with the player's row pinned. Its copy of that row is named
/// "PinnedRow".
class LeaderboardListPirel
    : public Tamrin::GameServices::Leaderboard::Bundle::StickyItemAsyncPirel<LeaderboardListItemExposer,
                                                                             LeaderboardItemModel> {
    Q_OBJECT

public:
    /// The pinned copy, while an entry is pinned.
    LeaderboardListItemExposer* PlayerListItemExposer() const
    {
        return StickyIdx() ? StickyExternalExposer() : nullptr;
    }

    /// Stores the player's new name in its model; the rows show it when they are bound again.
    void UpdatePlayerName(const QString& name);

protected:
    void OnStickyCopyMade(QQuickItem& root) override { root.setObjectName("PinnedRow"); }
};

} // namespace Game::Leaderboard
