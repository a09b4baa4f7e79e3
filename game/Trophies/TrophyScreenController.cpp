/*
 * Prepares and opens the trophy screen, and drives the button that leads to it. PrepareOpen must
 * come before Open: it reads the unseen trophy, which Open then marks as seen. Both sides share
 * the flags of TrophyManager, so the button's dot goes out at its next update after the screen
 * opens.
 */
#include "game/Trophies/TrophyScreenController.h"

#include "game/Trophies/TrophyManager.h"
#include "game/UserData/UserDataHelper.h"
#include "platform/core/Waits.h"
#include "platform/scene/QmlTypes.h"

namespace Game {

using namespace Platform;

Task<> TrophyScreenController::PrepareOpen(ViewEntityId from, CancellationToken token)
{
    co_await ViewExposer::PrepareOpen(from, token);
    const TrophyManager& trophies = TrophyManager::Instance();
    unlockTrophyRoot_->setVisible(trophies.HasNewTrophy());
    if (trophies.HasNewTrophy()) {
        unlockTrophy_->Configure(trophies.GetUnseenTrophy());
        // Puts the animation at its first frame while the screen is being prepared, since
        // PlayUnlock starts it only in Open.
        unlockTrophyDirector_->EvaluateFirstFrame();
    }

    noTrophyRoot_->setVisible(!trophies.HasTrophy());
    // Without trophies the list is not filled, and there is no need to wait for it.
    if (!trophies.HasTrophy())
        co_return;
    co_await WaitUntil([list = QPointer(listAdapter_)] { return !list || list->IsInitialized(); }, token);
    listAdapter_->OnDataRetrieved(TrophiesListAdapter::RowsOf(trophies.Data().Trophies()));
}

Task<> TrophyScreenController::Open(ViewEntityId from, CancellationToken token)
{
    if (TrophyManager& trophies = TrophyManager::Instance(); trophies.HasNewTrophy()) {
        // GetUnseenTrophy returns an empty model from here on; the animation relies on what
        // PrepareOpen has configured.
        trophies.SeeTrophies();
        // Runs beside the opening, which does not wait for the animation to end.
        Spawn(PlayUnlock());
    }
    return ViewExposer::Open(from, std::move(token));
}

Task<> TrophyScreenController::PlayUnlock()
{
    // The token ties the wait to this object's life, so the layer is not touched after its
    // destruction.
    co_await unlockTrophyDirector_->PlayThenWhenPausedAsync(DestroyToken());
    unlockTrophyRoot_->setVisible(false);
}

void TrophyButtonBehaviour::OnStart()
{
    setVisible(false);
    Spawn(WaitForEligibility());
}

Task<> TrophyButtonBehaviour::WaitForEligibility()
{
    co_await WaitUntil([] { return UserDataHelper::LeaderboardWelcomeSeen() || TrophyManager::Instance().HasTrophy(); },
                       DestroyToken());
    isEligible_ = true;
    // The dot is set before the button appears, so that the button never shows an outdated one.
    notif_->setVisible(TrophyManager::Instance().HasNewTrophy());
    setVisible(true);
}

void TrophyButtonBehaviour::OnUpdate()
{
    // Until the wait has ended, the dot is left alone.
    if (isEligible_)
        notif_->setVisible(TrophyManager::Instance().HasNewTrophy());
}

void RegisterTrophyTypes()
{
    RegisterQmlTypes<RandomTrophyBehaviour, TrophiesListAdapter, TrophyButtonBehaviour, TrophyParts,
                     TrophyScreenController, TrophySprite, TrophyUnlockedElementBehaviour,
                     TrophyUnlockedLineElementBehaviour>();
}

} // namespace Game
