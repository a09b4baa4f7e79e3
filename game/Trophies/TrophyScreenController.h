#pragma once

#include "game/Navigation/ViewExposer.h"
#include "game/Trophies/TrophyElements.h"

namespace Game {

/// The trophy screen: the list of the player's trophies, or a word on how to win one, and the unlock animation of a
/// trophy that is new.
class TrophyScreenController : public ViewExposer {
    Q_OBJECT
    Q_PROPERTY(Game::TrophiesListAdapter* listAdapter MEMBER listAdapter_ REQUIRED)
    Q_PROPERTY(QQuickItem* noTrophyRoot MEMBER noTrophyRoot_ REQUIRED)
    /// The animation, and the layer that it plays in, which is shown only while it plays.
    Q_PROPERTY(Playables::PlayableAssetData* unlockTrophyDirector MEMBER unlockTrophyDirector_ REQUIRED)
    Q_PROPERTY(QQuickItem* unlockTrophyRoot MEMBER unlockTrophyRoot_ REQUIRED)
    Q_PROPERTY(Game::RandomTrophyBehaviour* unlockTrophy MEMBER unlockTrophy_ REQUIRED)

public:
    Platform::Task<> PrepareOpen(ViewEntityId from, Platform::CancellationToken token) override;
    Platform::Task<> Open(ViewEntityId from, Platform::CancellationToken token) override;

private:
    Platform::Task<> PlayUnlock();

    TrophiesListAdapter* listAdapter_ = nullptr;
    QQuickItem* noTrophyRoot_ = nullptr;
    Playables::PlayableAssetData* unlockTrophyDirector_ = nullptr;
    QQuickItem* unlockTrophyRoot_ = nullptr;
    RandomTrophyBehaviour* unlockTrophy_ = nullptr;
};

/// The button of the trophy screen. It shows once the leaderboard has been introduced or a trophy won, with a dot
/// while a trophy is new.
class TrophyButtonBehaviour : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* notif MEMBER notif_ REQUIRED)

public:
    TrophyButtonBehaviour() { WantUpdates(); }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Platform::Task<> WaitForEligibility();

    QQuickItem* notif_ = nullptr;
    bool isEligible_ = false;
};

void RegisterTrophyTypes();

} // namespace Game
