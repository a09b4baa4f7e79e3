#pragma once

#include "platform/scene/Button.h"

#include <QAbstractListModel>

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

/// The rows as a list view sees them. Its roles are `rank`, `score`, `displayName`, `avatar`, `isActualUser` and
/// `isSticky`.
class LeaderboardRows final : public QAbstractListModel {
    Q_OBJECT

public:
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void Reset(std::vector<LeaderboardItemModel> rows, std::optional<int> stickyIndex);
    void Replace(int index, LeaderboardItemModel row);
    const std::vector<LeaderboardItemModel>& Rows() const { return rows_; }

private:
    std::vector<LeaderboardItemModel> rows_;
    std::optional<int> stickyIndex_;
};

/// A ranked list on a recycling list view, whose rows exist only while they show, with the player's row pinned: the
/// copy `pinnedRow` lies over the real row while that is in view, and sticks to the top or the bottom edge of the list
/// when it is scrolled away.
///
/// The scene gives it a `ListView` with `reuseItems` and rows of one height, whose model is this object's `rows`, and
/// a row of the same template outside the view's content. A row's template has the properties `rank`, `score`,
/// `displayName`, `avatar` and `isActualUser`.
class LeaderboardListPirel : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* listView MEMBER listView_ REQUIRED)
    Q_PROPERTY(QQuickItem* pinnedRow MEMBER pinnedRow_ REQUIRED)
    Q_PROPERTY(QAbstractItemModel* rows READ Rows CONSTANT)

public:
    LeaderboardListPirel();

    QAbstractItemModel* Rows() { return &rows_; }
    const std::vector<LeaderboardItemModel>& Models() const { return rows_.Rows(); }
    std::optional<int> StickyIdx() const { return stickyIdx_; }
    QQuickItem* PlayerListItemExposer() const { return stickyIdx_ ? pinnedRow_ : nullptr; }

    /// Shows these rows from the top.
    void RepopulateList(std::vector<LeaderboardItemModel> rows, std::optional<int> stickyIndex);

    /// Renames the player's row, pinned copy included.
    void UpdatePlayerName(const QString& name);

    /// A row of the player was clicked.
    Q_INVOKABLE void clickUser() { OnUserClicked.Raise(); }
    Platform::Event<> OnUserClicked;

protected:
    void OnLateUpdate() override;

private:
    static void Configure(QQuickItem& row, const LeaderboardItemModel& model);

    QQuickItem* listView_ = nullptr;
    QQuickItem* pinnedRow_ = nullptr;
    LeaderboardRows rows_;
    std::optional<int> stickyIdx_;
};

/// Tells the list of each click on the player's row.
class LeaderboardRowClick : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(Platform::Button* button MEMBER button_ REQUIRED)
    Q_PROPERTY(Game::Leaderboard::LeaderboardListPirel* list MEMBER list_)

protected:
    void OnCreate() override
    {
        Keep(button_->OnClick.Subscribe([this] {
            if (list_)
                list_->clickUser();
        }));
    }

private:
    Platform::Button* button_ = nullptr;
    LeaderboardListPirel* list_ = nullptr;
};

} // namespace Game::Leaderboard
