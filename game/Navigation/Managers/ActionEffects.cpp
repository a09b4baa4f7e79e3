/*
 * Turns an action id into a call on the object that carries it out. PerformEffect picks the
 * branch; effects that need an object of the scene mostly go through With, which looks it up at
 * that moment and logs an error if there is none. A missing sound manager, ads manager or profile
 * popup is passed over in silence. Popin, shuffle and badge effects are tasks spawned on their
 * target, so the caller does not wait for them.
 */
#include "game/Navigation/Managers/ActionEffects.h"

#include "game/Ads/AdsManager.h"
#include "game/DarkMode/DarkModeManager.h"
#include "game/Leaderboard/LeaderboardManager.h"
#include "game/Navigation/Managers/ActionManager.h"
#include "game/Navigation/Managers/PopinManager.h"
#include "game/Navigation/Popups/ProfilePopups.h"
#include "game/Navigation/Popups/ResultPopup.h"
#include "game/Navigation/TutorialView.h"
#include "game/Runtime/GameboardController.h"
#include "game/SceneLoading/SceneLoader.h"
#include "game/Sounds/SoundManager.h"
#include "game/UserData/UserDataHelper.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "platform/core/Log.h"
#include "platform/scene/QmlTypes.h"

#include <QUrl>

namespace Game {

using namespace Platform;

namespace {

void LogMissing(std::string_view target, ActionIdEnum actionId)
{
    Log::Error("ActionManager.RaiseAction found no {0} for the action {1}", target, actionId);
}

/// Calls `effect` on the scene's `TTarget`, without which the action means nothing.
template <typename TTarget>
void With(ActionIdEnum actionId, auto effect)
{
    // The target is looked up anew on each call, so no pointer outlives its scene. std::invoke
    // lets the effect be a member function, a free function or a lambda.
    if (TTarget* target = FindInstance<TTarget>())
        std::invoke(effect, *target);
    else
        LogMissing(Detail::QmlNameOf(TTarget::staticMetaObject), actionId);
}

void LogUnknown(ActionIdEnum actionId)
{
    Log::Error("{0}.{1} unknown action {2}", "ActionManager", "RaiseAction", actionId);
}

void HandleOpenPopin(ActionIdEnum openActionId)
{
    With<PopinManager>(openActionId, [=](PopinManager& popins) {
        // The action is first mapped to its popin, for example OpenStolenLetter to StolenLetter.
        // The id must be a popin opener, which PerformEffect has checked by then.
        popins.Spawn(popins.TryLoadPopin(PopinId::GetFromActionId(openActionId)));
    });
}

void HandleClosePopin(PopinManager& popins)
{
    popins.Spawn(popins.TryClosePopin());
}

void RefreshProfile()
{
    // The profile popup may well be closed, so its absence is no error.
    if (ProfilePopup* profile = ProfilePopup::Instance())
        profile->UpdateData();
}

void SelectAvatar()
{
    Leaderboard::LeaderboardManager::Instance().UpdateAvatar();
    // Without a board this logs an error and returns, and the profile is still refreshed
    // afterwards.
    With<GameboardController>(ActionIdEnum::SelectAvatar, &GameboardController::UpdateAvatarPlayer);
    RefreshProfile();
}

void ResetStats()
{
    UserStatisticsHelper::ResetStats();
    RefreshProfile();
}

/// The game is put away, and goes on running.
void HandleQuit()
{
    Application::Current().Device().GoToHomeScreen();
}

void CloseTutorial(TutorialView& view)
{
    // The loader gets the tutorial's exit as a callback. The view is captured by reference, so it
    // must still exist when the callback runs.
    SceneLoader::Instance().LoadSceneAsync(SceneIdEnum::Gameboard,
                                           [&view](CancellationToken token) { return view.ViewOut(std::move(token)); });
}

/// The page that the settings name, or else the packaged one.
void OpenPrivacyPolicy()
{
    const Application& application = Application::Current();
    std::string page = application.Settings().GetString("privacyPage");
    if (page.empty()) {
        const Path file = application.PackagedDataFolder() / "pages" / "privacy.html";
        // FullyEncoded percent-encodes the path, so that a space in the folder name becomes %20
        // and the address stays valid.
        page = QUrl::fromLocalFile(QString::fromStdString(file)).toString(QUrl::FullyEncoded).toStdString();
    }
    application.Device().OpenUrl(page);
}

/// Muting is optional: a scene without sound ignores it.
void SetMuted(bool muted)
{
    if (ISoundManager* sounds = SoundManager::Instance())
        sounds->ToggleSoundEnabled(muted);
}

/// Without advertising there is no consent to change.
void UpdateConsentOfAds()
{
    if (AdsManager* ads = AdsManager::Instance())
        ads->UpdateConsent();
}

} // namespace

void PerformEffect(ActionIdEnum actionId)
{
    using enum ActionIdEnum;
    switch (actionId) {
    case Back: return HandleQuit();
    case OpenPrivacyPolicyInBrowser: return OpenPrivacyPolicy();
    // The using enum above hides the function of the same name, so it has to be qualified with
    // Game.
    case CloseTutorial: return With<TutorialView>(actionId, Game::CloseTutorial);
    case UpdateConsent: return UpdateConsentOfAds();

    case ClosePopin: return With<PopinManager>(actionId, HandleClosePopin);
    case ForceCloseAll: return With<PopinManager>(actionId, &PopinManager::TryForceCloseCurrentPopin);

    case SuggestWord: return With<GameboardController>(actionId, &GameboardController::SuggestWord);
    case SuggestWordDisabled: return With<GameboardController>(actionId, &GameboardController::SuggestWordDisabled);
    case ActivateWordGauge: return With<GameboardController>(actionId, &GameboardController::ActivateWordGauge);
    case RewindLastMove: return With<GameboardController>(actionId, &GameboardController::RewindLastMove);
    case PlayPass: return With<GameboardController>(actionId, &GameboardController::PlayOrPass);
    case CancelPass: return With<GameboardController>(actionId, &GameboardController::CancelPass);
    case BringBackLetters:
        // Raised through the manager rather than called directly, so that listeners hear of
        // CancelPass too and a delayed one is dropped. It completes its direct effect before the
        // shuffle is spawned.
        ActionManager::Instance().RaiseAction(CancelPass);
        return With<GameboardController>(
            actionId, [](GameboardController& board) { board.Spawn(board.ShuffleOrBringBackLetters()); });
    // A drag has no other effect here: it only raises CancelPass.
    case DragLetter: return ActionManager::Instance().RaiseAction(CancelPass);

    case ToggleDarkModeOn: return DarkModeManager::Instance().ToggleDarkMode(true);
    case ToggleDarkModeOff: return DarkModeManager::Instance().ToggleDarkMode(false);
    // The switch is on while the sound is off.
    case ToggleSoundOn: return SetMuted(true);
    case ToggleSoundOff: return SetMuted(false);

    case SelectAvatar: return Game::SelectAvatar();
    case ResetStats: return Game::ResetStats();
    case ResultPopupCollectBadge:
        // With no result popup there is nothing to collect from, and the action is logged as
        // unknown, not as missing its target.
        if (ResultPopup* result = ResultPopup::Instance())
            return result->Spawn(result->CollectBadge());
        return LogUnknown(actionId);

    // Popin openers have no case of their own. OpenIntroVersus lands here, is found in the popin
    // table and opens its popin; None is not found and is logged.
    default: return ActionId::IsOpenPopin(actionId) ? HandleOpenPopin(actionId) : LogUnknown(actionId);
    }
}

} // namespace Game
