#include "game/Runtime/RewardedHelps.h"

#include "game/Ads/AdsManager.h"
#include "game/Navigation/Managers/ActionManager.h"
#include "game/Navigation/Managers/NavigationManager.h"
#include "game/Runtime/BlockerToken.h"
#include "game/Runtime/MoveChoreographer.h"
#include "game/Runtime/PendingMoveFeedback.h"
#include "game/Runtime/Rack/RackLettersBuilder.h"
#include "game/Runtime/RewindChoreographer.h"
#include "game/Runtime/StoredSuggestion.h"
#include "game/Runtime/TurnWidgets.h"
#include "game/UserData/UserDataHelper.h"
#include "platform/core/Log.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/Waits.h"

namespace Game::Runtime {

using namespace Platform;
using namespace Pelko::Engine;
using Currency = AnalyticsManager::Currency;
using Reason = AnalyticsManager::Reason;

namespace {

void LogMisuse(const char* message)
{
    Log::Exception(InvalidOperationException(message));
}

void OpenPopup(PopupEntityId popup)
{
    if (NavigationManager* navigation = NavigationManager::Instance())
        navigation->Open(popup);
}

/// With no orchestrator there is no advertisement to show. `onPaid` stores what the reward pays for, as it comes.
Task<bool> ShowRewardedAd(const char* placement, std::function<void()> onPaid)
{
    AdsManager* ads = AdsManager::Instance();
    if (!ads)
        co_return false;
    co_return co_await ads->ShowRewardedAdAsync(placement, {}, std::move(onPaid));
}

} // namespace

RewardedHelps::Turn RewardedHelps::CurrentTurn() const
{
    return {c_.currentGameSerial_, UserDataHelper::GetRewindGameState()};
}

bool RewardedHelps::IsStillTurn(const Turn& bought, const char* placement) const
{
    if (c_.currentGame_ && CurrentTurn() == bought)
        return true;
    Log::Warning("The reward of {0} came after its turn, and is not given", placement);
    return false;
}

bool RewardedHelps::IsRewardedAdAvailable()
{
    const AdsManager* ads = AdsManager::Instance();
    return ads && ads->IsRewardedAdAvailable();
}

// The suggested word.

void RewardedHelps::SuggestWord()
{
    if (!c_.currentGame_)
        return LogMisuse("Cannot suggest word on null game");
    if (!c_.rackBuilder_->IsFull())
        return LogMisuse("Cannot suggest word if the rack is not full");
    c_.Spawn(BringBackLettersAndSuggestWord());
}

void RewardedHelps::SuggestWordDisabled()
{
    if (wasWordSuggested_)
        return;
    if (!c_.currentGame_)
        return LogMisuse("Cannot suggest word on null game");
    if (!c_.rackBuilder_->IsFull())
        return LogMisuse("Cannot suggest word if the rack is not full");
    if (UserDataHelper::GetSuggestionCount() > 0 || IsRewardedAdAvailable()) {
        c_.Spawn(BringBackLettersAndSuggestWord());
        return;
    }
    AnalyticsManager::Instance().RewardedOpportunityMissed(GameboardController::SuggestRewardedKey);
    ActionManager::Instance().RaiseAction(ActionIdEnum::OpenSuggestWordNoAdPopin);
}

Task<> RewardedHelps::BringBackLettersAndSuggestWord()
{
    // From the tap to the suggestion on the board, the board takes no move: the advertisement's close comes a moment
    // after its card has gone.
    const BlockerToken block("SuggestedWord");
    co_await c_.choreographer_->BringBackLetters();
    if (UserDataHelper::GetSuggestionCount() > 0) {
        // The stock and the word that it pays for are kept together, on disk before the stock shows one less.
        UserDataHelper::UseSuggestion();
        KeepSuggestion({});
        co_await GetSuggestedWord();
    } else if (!IsRewardedAdAvailable()) {
        AnalyticsManager::Instance().RewardedOpportunityMissed(GameboardController::SuggestRewardedKey);
        OpenPopup(PopupEntityId::ErrorNoAd);
    } else {
        co_await ShowSuggestedWordRewarded();
    }
}

Task<> RewardedHelps::ShowSuggestedWordRewarded()
{
    const Turn bought = CurrentTurn();
    // However this ends, a word still owed then no longer holds the play button: it is stored with its match.
    const ScopeExit settled([this] { isWordOwed_ = false; });
    {
        const FlagGuard busy(c_.canCreateNewGame_, false);
        co_await ShowRewardedAd(GameboardController::SuggestRewardedKey, [this, bought] {
            if (!IsStillTurn(bought, GameboardController::SuggestRewardedKey))
                return;
            AnalyticsManager::Instance().VirtualCurrency(Currency::SuggestedWord, Reason::UseRewarded, -1, 0, false);
            // The advertisement has paid for the word, which this turn is owed from now on, as a relaunch finds it.
            isWordOwed_ = true;
            KeepSuggestion({});
        });
    }
    // A turn that has ended meanwhile has taken the word with it.
    if (!isWordOwed_ || !IsStillTurn(bought, GameboardController::SuggestRewardedKey)) {
        isWordOwed_ = false;
        co_return;
    }
    {
        // A letter that was held when the help was bought may have been dropped since, in the suggestion's way; the
        // word stays owed meanwhile.
        const ScopeExit laid([this] { isWordOwed_ = false; });
        co_await c_.choreographer_->BringBackLetters();
    }
    KeepSuggestion({});
    co_await GetSuggestedWord();
}

void RewardedHelps::KeepSuggestion(std::vector<PendingLetter> letters)
{
    UserDataHelper::SetSuggestedWord(
        StoredSuggestion{.Game = c_.currentGame_->AsBase64(), .Letters = std::move(letters)}.Encode());
}

void RewardedHelps::DropStoredSuggestion(std::string_view why)
{
    Log::Error("The suggested word kept for the match is dropped: {0}", why);
    UserDataHelper::ClearSuggestedWord();
}

void RewardedHelps::SetWordSuggested(bool suggested)
{
    wasWordSuggested_ = suggested;
    if (!suggested && !isWordOwed_)
        UserDataHelper::ClearSuggestedWord();
}

void RewardedHelps::KeepSuggestionWith(const IGame& saved, bool turnEnded)
{
    std::optional<StoredSuggestion> stored = StoredSuggestion::Decode(UserDataHelper::GetSuggestedWord());
    std::vector<PendingLetter> laid;
    if (!stored || turnEnded || !(wasWordSuggested_ || isWordOwed_) ||
        (!stored->Letters.empty() && (!c_.feedback_->GetPendingLetters(laid, false) || laid.empty()))) {
        UserDataHelper::ClearSuggestedWord();
        return;
    }
    if (!stored->Letters.empty())
        stored->Letters = std::move(laid);
    stored->Game = saved.AsBase64();
    UserDataHelper::SetSuggestedWord(stored->Encode());
}

Task<> RewardedHelps::LayStoredSuggestion()
{
    const std::string text = UserDataHelper::GetSuggestedWord();
    if (text.empty())
        co_return;
    std::optional<StoredSuggestion> stored = StoredSuggestion::Decode(text);
    if (!stored)
        co_return DropStoredSuggestion("it is damaged");
    if (!c_.currentGame_ || !c_.service_ || c_.currentGame_->PlayerIndex() != PlayerIndex::One ||
        stored->Game != c_.currentGame_->AsBase64() || !c_.rackBuilder_->IsFull())
        co_return DropStoredSuggestion("it belongs to another match or turn");
    if (!stored->Letters.empty()) {
        const ValidateResponse fit = co_await c_.service_->Validate(*c_.currentGame_, stored->Letters);
        if (fit.Result != ValidateResponse::Status::Ok)
            co_return DropStoredSuggestion("its letters make no move in the match");
    }
    co_await GetSuggestedWord(std::move(stored->Letters));
}

Task<> RewardedHelps::GetSuggestedWord(std::vector<PendingLetter> known)
{
    c_.isWaitingForPlayer_ = false;
    c_.canCreateNewGame_ = false;
    wasWordSuggested_ = true;
    SetRewardedButtonsState();
    const ScopeExit done([this] {
        c_.isWaitingForPlayer_ = true;
        c_.canCreateNewGame_ = true;
    });
    const BlockerToken block("SuggestedWord");
    std::vector<PendingLetter> letters = std::move(known);
    if (letters.empty()) {
        c_.widgets_->SetSuggestSpinner(true);
        const PendingLetters suggestion = co_await c_.service_->Suggest(*c_.currentGame_);
        c_.widgets_->SetSuggestSpinner(false);
        if (suggestion.Count() == 0) {
            // The stock is not given back, and no word is owed any more.
            UserDataHelper::ClearSuggestedWord();
            ActionManager::Instance().RaiseAction(ActionIdEnum::OpenSuggestWordNoSuggestionPopin);
            co_return;
        }
        letters.assign(suggestion.begin(), suggestion.end());
        // The word is the player's, as what paid for it is: on disk before it shows, for a relaunch to lay it again.
        KeepSuggestion(letters);
    }
    co_await c_.choreographer_->FakeDragLetterOnBoard(std::move(letters), true);
    co_await c_.feedback_->ValidatePendingLetters();
    co_await c_.RedrawIfDrawnApartFromGame();
}

// The word gauge.

void RewardedHelps::ActivateWordGauge()
{
    if (!c_.currentGame_)
        return LogMisuse("Cannot activate the word gauge on null game");
    if (UserDataHelper::GetWordGaugeCount() > 0) {
        UserDataHelper::UseWordGauge();
        c_.Spawn(ActivateAndComputeWordGauge());
    } else if (!IsRewardedAdAvailable()) {
        AnalyticsManager::Instance().RewardedOpportunityMissed(GameboardController::WordGaugeRewardedKey);
        OpenPopup(PopupEntityId::ErrorNoAd);
    } else {
        c_.Spawn(ShowWordGaugeRewarded());
    }
}

Task<> RewardedHelps::ShowWordGaugeRewarded()
{
    bool paid = false;
    co_await ShowRewardedAd(GameboardController::WordGaugeRewardedKey, [&paid] {
        AnalyticsManager::Instance().VirtualCurrency(Currency::WordGauge, Reason::UseRewarded, -1, 0, false);
        // On for the match from now on, as a relaunch finds it; the popin tells of it once the card has gone.
        UserDataHelper::SetWordGaugeActivated(true);
        paid = true;
    });
    if (paid)
        co_await ActivateAndComputeWordGauge();
}

Task<> RewardedHelps::ActivateAndComputeWordGauge()
{
    // With the stock that paid for it, if any: both are on disk before the popin tells of it.
    UserDataHelper::SetWordGaugeActivated(true);
    ActionManager::Instance().RaiseAction(ActionIdEnum::OpenWordGaugeActivatedPopin);
    SetWordGaugeButtonState();
    co_await ComputeWordGaugeIfNeeded();
}

Task<> RewardedHelps::ComputeWordGaugeIfNeeded()
{
    if (!UserDataHelper::WordGaugeActivated() || !c_.currentGame_ || !c_.service_ ||
        c_.currentGame_->PlayerIndex() != PlayerIndex::One)
        co_return;
    scoresDistribution_ = co_await c_.service_->ComputeScoresDistribution(*c_.currentGame_);
    co_await c_.feedback_->ValidatePendingLetters();
}

void RewardedHelps::DeactivateWordGauge()
{
    UserDataHelper::SetWordGaugeActivated(false);
    SetWordGaugeButtonState();
    c_.widgets_->WordGauge().DisableWordGauge();
}

void RewardedHelps::UpdateWordGauge(std::uint8_t quintile)
{
    if (UserDataHelper::WordGaugeActivated())
        c_.widgets_->WordGauge().EnableWordGauge(quintile);
    else
        c_.widgets_->WordGauge().DisableWordGauge();
}

// The rewind.

void RewardedHelps::RewindLastMove()
{
    if (!c_.currentGame_)
        return LogMisuse("Cannot rewind on null game");
    if (!UserDataHelper::HasRewindGameState())
        return LogMisuse("Cannot rewind if no game state is saved");
    // Both snapshots are read before anything is paid for them.
    try {
        const auto [a, b] = UserDataHelper::GetRewindGameState();
        (void)IGame::FromBase64(a);
        (void)IGame::FromBase64(b);
    } catch (const std::exception& error) {
        Log::Exception(InvalidOperationException(std::string("Cannot rewind to an unreadable game: ") + error.what()));
        UserDataHelper::ClearRewindGameState();
        SetRewindButtonState();
        return;
    }
    if (UserDataHelper::GetRewindCount() >= 1) {
        UserDataHelper::UseRewind();
        c_.Spawn(Rewind());
    } else if (!IsRewardedAdAvailable()) {
        AnalyticsManager::Instance().RewardedOpportunityMissed(GameboardController::RewindRewardedKey);
        OpenPopup(PopupEntityId::ErrorNoAd);
    } else {
        c_.Spawn(ShowRewindRewarded());
    }
}

Task<> RewardedHelps::ShowRewindRewarded()
{
    // From the tap to the end of the rewind, the board takes no move, as for a rewind from the stock.
    const BlockerToken block("Rewind");
    const Turn bought = CurrentTurn();
    std::optional<Snapshots> paid;
    Turn rewound;
    const ScopeExit given([this] { isRewindOwed_ = false; });
    co_await ShowRewardedAd(GameboardController::RewindRewardedKey, [this, bought, &paid, &rewound] {
        if (!IsStillTurn(bought, GameboardController::RewindRewardedKey))
            return;
        AnalyticsManager::Instance().VirtualCurrency(Currency::Rewind, Reason::UseRewarded, -1, 0, false);
        // The position reached is the stored match from now on; the board moves back to it once the card has gone.
        paid = UserDataHelper::GetRewindGameState();
        StoreRewoundPosition(paid->first);
        isRewindOwed_ = true;
        rewound = CurrentTurn();
    });
    // A move that has been played meanwhile has been stored over the position reached.
    if (paid && IsStillTurn(rewound, GameboardController::RewindRewardedKey))
        co_await Rewind(std::move(*paid));
}

void RewardedHelps::StoreRewoundPosition(const std::string& older)
{
    UserDataHelper::ClearRewindGameState();
    UserDataHelper::SetGameState(older);
    UserDataHelper::ClearSuggestedWord();
}

Task<> RewardedHelps::Rewind(std::optional<Snapshots> paid)
{
    std::exception_ptr failure;
    // The stored position, until it is the current game.
    std::unique_ptr<IGame> reached;
    {
        const BlockerToken block("Rewind");
        const FlagGuard busy(c_.canCreateNewGame_, false);
        try {
            const auto [a, b] = paid ? *paid : UserDataHelper::GetRewindGameState();
            std::unique_ptr<IGame> older = IGame::FromBase64(a);
            const std::unique_ptr<IGame> between = IGame::FromBase64(b);
            // The position that the rewind reaches is stored, with what paid for it, before anything moves: a kill
            // during the animations keeps both or neither. An advertisement's reward has stored it already.
            if (!paid)
                StoreRewoundPosition(a);
            reached = std::move(older);
            co_await c_.rewind_->AnimateRewindGame(*c_.currentGame_);
            co_await c_.rewind_->AnimateRewindGame(*between);
            TakeReachedGame(std::move(reached));
            c_.feedback_->UpdateStartOfTurnFeedback();
            c_.widgets_->SetBringBack(false);
            // The rack shows the restored game's, slot for slot, empty slots included.
            co_await c_.choreographer_->FillRack(true);
            scoresDistribution_.reset();
            co_await ComputeWordGaugeIfNeeded();
            co_await c_.RedrawIfDrawnApartFromGame();
        } catch (const OperationCanceledException&) {
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (!failure)
        co_return;
    // An animation that failed leaves the game where it is stored, and the board is drawn from it again.
    if (reached)
        TakeReachedGame(std::move(reached));
    co_await c_.Recover(failure);
}

void RewardedHelps::TakeReachedGame(std::unique_ptr<IGame> reached)
{
    c_.SetCurrentGame(std::move(reached));
    c_.SetPlayerIndex(c_.currentGame_->PlayerIndex());
    wasWordSuggested_ = false;
    SetRewindButtonState();
}

// The buttons.

void RewardedHelps::SetRewardedButtonsState()
{
    SetSuggestWordButtonState();
    SetWordGaugeButtonState();
    SetRewindButtonState();
}

void RewardedHelps::SetSuggestWordButtonState()
{
    const int count = UserDataHelper::GetSuggestionCount();
    const bool enabled = !wasWordSuggested_ && (!AdsManager::Instance() || IsRewardedAdAvailable() || count > 0);
    c_.widgets_->SuggestWordButton().SetButtonState(true, enabled, count, true);
}

void RewardedHelps::SetWordGaugeButtonState()
{
    RewardedAndCountButtonBehaviour& button = c_.widgets_->WordGaugeButton();
    if (!UserDataHelper::WasWordGaugeExplained())
        button.SetButtonState(false, false, 0, false);
    else if (UserDataHelper::WordGaugeActivated())
        button.SetButtonState(false, true, 0, false);
    else {
        const int count = UserDataHelper::GetWordGaugeCount();
        const bool usable = count > 0 || IsRewardedAdAvailable();
        button.SetButtonState(usable, usable, count, true);
    }
}

void RewardedHelps::SetRewindButtonState()
{
    RewardedAndCountButtonBehaviour& button = c_.widgets_->RewindButton();
    if (!UserDataHelper::WasRewindExplained()) {
        button.SetButtonState(false, false, 0, false);
        return;
    }
    const int count = UserDataHelper::GetRewindCount();
    const bool usable = UserDataHelper::HasRewindGameState() && (count > 0 || IsRewardedAdAvailable());
    button.SetButtonState(usable, usable, count, true);
}

Task<> RewardedHelps::PollRewardedButtonsState(CancellationToken token)
{
    while (!token.IsCancellationRequested()) {
        SetRewardedButtonsState();
        co_await Delay(Seconds(1), token);
    }
}

} // namespace Game::Runtime
