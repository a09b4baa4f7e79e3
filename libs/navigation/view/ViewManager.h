/*
 * Runs screen changes as a small state machine over view pointers that it does not own. A request
 * is checked against the pauses, the running transition and the history. Once accepted, the new
 * history and state are installed first; then the screens are warmed up and moved in the order
 * that the rules give. Leaving ReadyToTransit is what makes further requests fail their check
 * until the transition ends or is rolled back. Pauses are tokens in a map, and navigation is
 * paused while one remains.
 */
#pragma once

#include "libs/navigation/PauseToken.h"
#include "libs/navigation/view/ViewState.h"
#include "platform/core/Log.h"
#include "platform/core/WhenAll.h"

#include <map>

namespace Navigation {

// From TransitTo and TransitBack, Valid means that the transition has run to its end; from the
// CanTransit methods, that it could start now.
enum class TransitionResult {
    Valid,
    InvalidIsTransiting,
    InvalidWrongFrom,
    InvalidIsPaused,
    InvalidGoToSelf,
    InvalidNoBackAvailable
};

/// Moves between full screens, one transition at a time, and keeps the history that Back walks.
///
/// A refused request changes nothing. A transition that fails or is cancelled puts the state and the history back
/// before its error reaches the caller. The screens and this object outlive the tasks that it returns.
template <typename TViewEntityId>
class ViewManager {
public:
    using View = IViewEntity<TViewEntityId>;
    using State = Navigation::ViewState<TViewEntityId>;

    explicit ViewManager(TransitionsRules<TViewEntityId> transitionsRules) : rules_(std::move(transitionsRules)) {}

    /// The current screen is the last.
    const std::vector<View*>& History() const { return history_; }

    State ViewState() const
    {
        // The pause is derived from the tokens for this copy. It reads false while there is no
        // current screen, even if a token is held.
        State state = state_;
        state.IsPaused = state.HasValue() && IsPaused();
        return state;
    }

    /// The state's `From` keeps its value until the end of the next transition.
    void ResetHistory(View& current, View* overrideFrom = nullptr)
    {
        history_ = overrideFrom ? std::vector{overrideFrom, &current} : std::vector{&current};
    }

    /// Requests are refused until the token is given back. `id` says why.
    PauseToken Pause(std::string id)
    {
        // The counter gives each pause a token of its own, so two pauses with the same id must
        // both be given back.
        return pendingTokens_.emplace(PauseToken(++tokenCounter_), std::move(id)).first->first;
    }

    bool TryToResume(PauseToken token) { return pendingTokens_.erase(token) > 0; }
    bool IsPaused() const { return !pendingTokens_.empty(); }

    std::string GetPauseIds() const
    {
        std::string ids;
        // The separator is empty for the first id and a comma afterwards: "a" and "b" give "a, b".
        for (std::string_view separator; const auto& [token, id] : pendingTokens_)
            ids.append(std::exchange(separator, ", ")).append(id);
        return ids;
    }

    TransitionResult CanTransitBack() const { return CheckBack(IsPaused()); }
    TransitionResult CanTransitTo(const View& to) const { return CheckForward(to, IsPaused()); }

    /// A request for the screen that Back returns to is a Back. `ignorePause` passes a pause, and no other refusal.
    Platform::Task<TransitionResult> TransitTo(View* to, bool ignorePause, Platform::CancellationToken token = {})
    {
        // While a transition runs, From is the leaving screen, so a request for it also takes this
        // path and is refused by CheckBack.
        if (to == state_.From) {
            Platform::Log::Warning("Loop detection in navigation going back to a screen without back, considering it "
                                   "as a back, is this known ?");
            co_return co_await TransitBack(ignorePause, std::move(token));
        }
        const TransitionResult result = CheckForward(*to, IsPaused() && !ignorePause);
        if (result == TransitionResult::Valid) {
            // Extended as a copy, because Transit needs the old list to restore it on failure.
            std::vector<View*> history = history_;
            history.push_back(to);
            co_await Transit(to, std::move(history), std::move(token));
        }
        co_return result;
    }

    Platform::Task<TransitionResult> TransitBack(bool ignorePause, Platform::CancellationToken token = {})
    {
        const TransitionResult result = CheckBack(IsPaused() && !ignorePause);
        // With {A, B, C} and C current, From is B and the new history is {A, B}. CheckBack has
        // ensured at least two entries, so there is a last one to drop.
        if (result == TransitionResult::Valid)
            co_await Transit(state_.From, {history_.begin(), history_.end() - 1}, std::move(token));
        co_return result;
    }

private:
    static TViewEntityId IdOf(const View* view) { return view ? view->Id() : TViewEntityId{}; }
    bool IsTransiting() const { return state_.NavigationState != NavigationState::ReadyToTransit; }

    TransitionResult CheckForward(const View& to, bool isPaused) const
    {
        using enum TransitionResult;
        if (isPaused)
            return InvalidIsPaused;
        // Holds again after a failed first transition, since Transit restores the empty state.
        if (!state_.HasValue())
            return Valid;
        if (state_.Current->Id() == to.Id())
            return InvalidGoToSelf;
        // TransitTo has already turned this case into a Back, so it is met through CanTransitTo,
        // which has to answer by the rules of Back.
        if (&to == state_.From)
            return CheckBack(isPaused);
        return IsTransiting() ? InvalidIsTransiting : Valid;
    }

    TransitionResult CheckBack(bool isPaused) const
    {
        using enum TransitionResult;
        if (!state_.HasValue())
            return InvalidWrongFrom;
        // Tested before the pause: a paused manager with a single screen in its history reports
        // InvalidNoBackAvailable, not InvalidIsPaused.
        if (history_.size() < 2 || !state_.From)
            return InvalidNoBackAvailable;
        if (isPaused)
            return InvalidIsPaused;
        if (IsTransiting())
            return InvalidIsTransiting;
        // Ids are compared, not pointers, so two view objects with one id count as the same
        // screen.
        return state_.Current->Id() == state_.From->Id() ? InvalidGoToSelf : Valid;
    }

    Platform::Task<> Transit(View* to, std::vector<View*> history, Platform::CancellationToken token)
    {
        View* const leaving = state_.Current;
        // A paused manager gets here when ignorePause was set. The override is logged with the
        // pause ids, and the transition goes on.
        if (IsPaused())
            Platform::Log::Exception(std::runtime_error(
                Platform::Format("[ViewManager] Force Transit From {0} to {1} when paused due to {2}",
                                 leaving ? Platform::Format("{0}", leaving->Id()) : "None", to->Id(), GetPauseIds())));

        // Taken while NavigationState is still ReadyToTransit, so restoring it also lets new
        // requests in.
        const State before = state_;
        // After the swap the parameter holds the old history, ready for the catch block to swap
        // back.
        history_.swap(history);
        state_.Current = to;
        state_.From = leaving;
        state_.TransitionType = rules_.GetTransitionType(IdOf(leaving), to->Id());
        try {
            co_await NextTransitionState(std::move(token));
        } catch (...) {
            // Only this object's record is rolled back; the screens are not told, and stay as far
            // as their own steps have got.
            state_ = before;
            history_.swap(history);
            throw;
        }
    }

    /// Both screens warm up before either moves.
    Platform::Task<> NextTransitionState(Platform::CancellationToken token)
    {
        View* const to = state_.Current;
        View* const from = state_.From;
        // Cancellation is tested before each phase, so it takes effect between steps even if a
        // screen ignores its token. There is no test after the last step: a finished move is not
        // undone.
        const auto enter = [&](NavigationState phase) {
            token.ThrowIfCancellationRequested();
            state_.NavigationState = phase;
        };

        if (from) {
            enter(NavigationState::WaitingClosingWarmup);
            co_await from->PrepareClose(to->Id(), token);
        }
        enter(NavigationState::WaitingOpeningWarmup);
        co_await to->PrepareOpen(IdOf(from), token);
        enter(NavigationState::Transiting);
        co_await StartTransition(to, from, token);

        // From now changes from the leaving screen to the Back target. After a Back from C in {A,
        // B, C}, it was C and becomes A.
        state_.From = history_.size() < 2 ? nullptr : history_[history_.size() - 2];
        state_.NavigationState = NavigationState::ReadyToTransit;
    }

    Platform::Task<> StartTransition(View* to, View* from, Platform::CancellationToken token)
    {
        using enum TransitionState;
        const auto step = [this](TransitionState arriving, TransitionState leaving) {
            state_.CurrentTransitionState = arriving;
            state_.FromTransitionState = leaving;
        };

        // Without a leaving screen there is nothing to order, so the transition type plays no
        // part.
        if (!from) {
            step(Opening, None);
            co_return co_await to->Open(TViewEntityId{}, token);
        }
        switch (state_.TransitionType) {
        case TransitionType::CloseOpen:
            step(WaitForOpening, Closing);
            co_await from->Close(to->Id(), token);
            step(Opening, WaitForClosing);
            co_return co_await to->Open(from->Id(), token);
        case TransitionType::OpenClose:
            step(Opening, WaitForClosing);
            co_await to->Open(from->Id(), token);
            step(Opened, Closing);
            co_return co_await from->Close(to->Id(), token);
        case TransitionType::Cross: {
            step(Opening, Closing);
            // Close is called in a statement of its own because C++ does not fix the order in
            // which arguments are evaluated.
            Platform::Task<> closing = from->Close(to->Id(), token);
            co_return co_await Platform::WhenAll(std::move(closing), to->Open(from->Id(), token));
        }
        }
        throw Platform::ArgumentOutOfRangeException("transitionType");
    }

    TransitionsRules<TViewEntityId> rules_;
    std::vector<View*> history_;
    std::map<PauseToken, std::string> pendingTokens_;
    int tokenCounter_ = 0;
    State state_;
};

} // namespace Navigation
