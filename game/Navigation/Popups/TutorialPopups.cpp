/*
 * The base class runs one sequence for the three tutorials: show the stock on the button, wait for
 * its click, play out, then call Complete. Each subclass supplies the count, and what Complete
 * records and raises.
 */
#include "game/Navigation/Popups/TutorialPopups.h"

#include "game/Navigation/Managers/ActionManager.h"
#include "game/Navigation/Popups/MatchLinks.h"
#include "game/UserData/UserDataHelper.h"

namespace Game {

using namespace Platform;

void FeatureTutorialPopup::Loaded(PopupEntityId popupEntityId)
{
    PopupExposer::Loaded(popupEntityId);
    button_->SetButtonState(true, Stock());
}

Task<> FeatureTutorialPopup::LivingLoop(PopupToken, CancellationToken cancellation)
{
    co_await button_->Button()->OnClickAsync(cancellation);
    co_await PlayOut(cancellation);
    // Reached only when both waits end normally: an exception from either leaves the help
    // unrecorded and its action unraised.
    Complete();
}

int SuggestWordTutorialPopup::Stock() const
{
    return UserDataHelper::GetSuggestionCount();
}

void SuggestWordTutorialPopup::Complete()
{
    MatchLinks::SuggestWordTutorialCompleted();
    ActionManager::Instance().RaiseAction(ActionIdEnum::SuggestWord);
}

int WordGaugeTutorialPopup::Stock() const
{
    return UserDataHelper::GetWordGaugeCount();
}

void WordGaugeTutorialPopup::Complete()
{
    UserDataHelper::SetWordGaugeExplained(true);
    // The flag is stored first, so whatever handles the action finds it set.
    ActionManager::Instance().RaiseAction(ActionIdEnum::ActivateWordGauge);
}

int RewindTutorialPopup::Stock() const
{
    return UserDataHelper::GetRewindCount();
}

void RewindTutorialPopup::Complete()
{
    UserDataHelper::SetRewindExplained(true);
    ActionManager::Instance().RaiseAction(ActionIdEnum::RewindLastMove);
}

} // namespace Game
