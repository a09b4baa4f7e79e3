#include "game/Leaderboard/LeaderboardListPirel.h"

namespace Game::Leaderboard {

namespace {

enum Role { RankRole = Qt::UserRole + 1, ScoreRole, DisplayNameRole, AvatarRole, IsActualUserRole, IsStickyRole };

double Number(const QQuickItem& item, const char* property)
{
    return item.property(property).toDouble();
}

} // namespace

int LeaderboardRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant LeaderboardRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const LeaderboardItemModel& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case RankRole: return row.Rank;
    case ScoreRole: return row.Score;
    case DisplayNameRole: return row.DisplayName;
    case AvatarRole: return row.Avatar;
    case IsActualUserRole: return row.IsActualUser;
    case IsStickyRole: return stickyIndex_ == index.row();
    default: return {};
    }
}

QHash<int, QByteArray> LeaderboardRows::roleNames() const
{
    return {{RankRole, "rank"},
            {ScoreRole, "score"},
            {DisplayNameRole, "displayName"},
            {AvatarRole, "avatar"},
            {IsActualUserRole, "isActualUser"},
            {IsStickyRole, "isSticky"}};
}

void LeaderboardRows::Reset(std::vector<LeaderboardItemModel> rows, std::optional<int> stickyIndex)
{
    beginResetModel();
    rows_ = std::move(rows);
    stickyIndex_ = stickyIndex;
    endResetModel();
}

void LeaderboardRows::Replace(int index, LeaderboardItemModel row)
{
    rows_.at(static_cast<std::size_t>(index)) = std::move(row);
    Q_EMIT dataChanged(this->index(index), this->index(index));
}

LeaderboardListPirel::LeaderboardListPirel()
{
    WantUpdates();
}

void LeaderboardListPirel::RepopulateList(std::vector<LeaderboardItemModel> rows, std::optional<int> stickyIndex)
{
    if (stickyIndex && (*stickyIndex < 0 || *stickyIndex >= static_cast<int>(rows.size())))
        stickyIndex.reset();
    if (stickyIndex)
        Configure(*pinnedRow_, rows[static_cast<std::size_t>(*stickyIndex)]);
    pinnedRow_->setVisible(stickyIndex.has_value());
    stickyIdx_ = stickyIndex;
    rows_.Reset(std::move(rows), stickyIndex);
    if (!rows_.Rows().empty())
        QMetaObject::invokeMethod(listView_, "positionViewAtBeginning");
}

void LeaderboardListPirel::UpdatePlayerName(const QString& name)
{
    if (!stickyIdx_)
        return;
    LeaderboardItemModel row = rows_.Rows().at(static_cast<std::size_t>(*stickyIdx_));
    row.DisplayName = name;
    rows_.Replace(*stickyIdx_, row);
    pinnedRow_->setProperty("displayName", name);
}

void LeaderboardListPirel::Configure(QQuickItem& row, const LeaderboardItemModel& model)
{
    row.setProperty("rank", model.Rank);
    row.setProperty("score", model.Score);
    row.setProperty("displayName", model.DisplayName);
    row.setProperty("avatar", model.Avatar);
    row.setProperty("isActualUser", model.IsActualUser);
}

void LeaderboardListPirel::OnLateUpdate()
{
    if (!stickyIdx_ || !listView_ || !pinnedRow_)
        return;
    // Every row has the pitch of the pinned copy, so the real row's place follows from the scroll position alone.
    const double pitch = pinnedRow_->height() + Number(*listView_, "spacing");
    const double top = *stickyIdx_ * pitch - Number(*listView_, "contentY") + Number(*listView_, "originY");
    const double lowest = listView_->height() - pinnedRow_->height();
    const double y = std::clamp(top, 0.0, std::max(0.0, lowest));
    const QPointF place = listView_->mapToItem(pinnedRow_->parentItem(), QPointF(0, y));
    if (pinnedRow_->position() != place)
        pinnedRow_->setPosition(place);
}

} // namespace Game::Leaderboard
