#pragma once

#include "game/Leaderboard/RandomTrophyBehaviour.h"
#include "platform/scene/RecyclingList.h"

namespace Game {

/// One place of a row of trophies: the picture, and the date of its period below it.
class TrophyUnlockedElementBehaviour : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(Game::RandomTrophyBehaviour* trophyBehaviour MEMBER trophyBehaviour_ REQUIRED)
    Q_PROPERTY(QQuickItem* nameText MEMBER nameText_ REQUIRED)
    /// A text with the period's start as "{0}".
    Q_PROPERTY(QString nameLocalizedString MEMBER nameLocalizedString_ REQUIRED)

public:
    /// An empty model hides the place.
    void Configure(const TrophyModel& trophy);

private:
    RandomTrophyBehaviour* trophyBehaviour_ = nullptr;
    QQuickItem* nameText_ = nullptr;
    QString nameLocalizedString_;
};

/// A row of three places.
class TrophyUnlockedLineElementBehaviour : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(Game::TrophyUnlockedElementBehaviour* trophy1 MEMBER trophy1_ REQUIRED)
    Q_PROPERTY(Game::TrophyUnlockedElementBehaviour* trophy2 MEMBER trophy2_ REQUIRED)
    Q_PROPERTY(Game::TrophyUnlockedElementBehaviour* trophy3 MEMBER trophy3_ REQUIRED)

public:
    void Configure(const TrophyLineModel& line);

private:
    TrophyUnlockedElementBehaviour* trophy1_ = nullptr;
    TrophyUnlockedElementBehaviour* trophy2_ = nullptr;
    TrophyUnlockedElementBehaviour* trophy3_ = nullptr;
};

/// The trophy list, three a row. Its row template holds a `TrophyUnlockedLineElementBehaviour`.
class TrophiesListAdapter : public Platform::RecyclingList {
    Q_OBJECT

public:
    const std::vector<TrophyLineModel>& Data() const { return data_; }

    /// Shows these rows in place of the others.
    void OnDataRetrieved(std::vector<TrophyLineModel> rows);
    void OnDataUpdated(std::vector<TrophyLineModel> rows) { OnDataRetrieved(std::move(rows)); }

    /// The rows have changed in place.
    void OnDataUpdated();

    /// Trophies 3k, 3k + 1 and 3k + 2 make row k.
    static std::vector<TrophyLineModel> RowsOf(const std::vector<TrophyModel>& trophies);

protected:
    void OnRowBound(Platform::RecycledRow& row) override;

private:
    std::vector<TrophyLineModel> data_;
};

} // namespace Game
