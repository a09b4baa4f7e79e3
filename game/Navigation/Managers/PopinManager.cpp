/*
 * Opens and closes the one current popin in coroutines. TryLoadPopin claims the place with an id
 * alone, then LoadPopin creates the item, adds its pointer and plays the view in. TryClosePopin
 * frees the place before the view out plays, so the next popin can open meanwhile. SetCurrentPopin
 * makes each change of the current popin and ties the pause of the views to it.
 */
#include "game/Navigation/Managers/PopinManager.h"

#include "game/Navigation/Managers/ActionManager.h"
#include "game/Navigation/Managers/NavigationManager.h"
#include "game/Navigation/Managers/RaycastManager.h"
#include "game/Runtime/GameboardController.h"
#include "platform/core/ScopeExit.h"

namespace Game {

using namespace Platform;

namespace {

void LogFailedLoad(std::string_view popinAddress, std::string_view outcome)
{
    Log::Error("PopinManager.LoadPopin was called with argument of type string and name popinAddress and value {0} "
               "which is undefined behaviour when loading returns {1}",
               popinAddress, outcome);
}

} // namespace

Task<bool> PopinManager::TryLoadPopin(PopinIdEnum popinId, bool isSkipAnimations, std::function<void()> onBeforeLoad)
{
    if (currentPopinData_.HasValue()) {
        Log::Error("PopinManager.TryLoadPopin - {0} {1} when currentPopinData exists: {2} {3}", popinId,
                   isSkipAnimations, currentPopinData_.PopinId,
                   currentPopinData_.PopinLoaded() ? "is loaded" : "is loading");
        co_return false;
    }
    const std::string address(PopinId::GetPopinData(popinId));
    // An id without an address is refused before onBeforeLoad runs and before the views are
    // paused.
    if (address.empty())
        co_return false;
    if (onBeforeLoad)
        onBeforeLoad();

    SetCurrentPopin({.PopinId = popinId});
    opening_ = {};
    // False also stands for a failed or cancelled load, so no later close is queued then.
    const bool closesByItself = co_await LoadPopin(address, isSkipAnimations, opening_.Token());
    lastOpenPopinTime_ = Frames().Now();
    if (closesByItself)
        ActionManager::Instance().RaiseActionLater(ActionIdEnum::ClosePopin, PopinId::AutoCloseDelay(popinId));
    co_return true;
}

Task<bool> PopinManager::TryClosePopin(bool isSkipAnimations, std::function<void()> onBeforeClose)
{
    if (!currentPopinData_.PopinLoaded())
        co_return false;
    // Reached when a popin has opened while the one before it still plays its view out; the newer
    // one has to wait for that to end.
    if (isClosing_) {
        Log::Exception(InvalidOperationException("currentCloseCancellationTokenSource should be null"));
        co_return false;
    }
    if (onBeforeClose)
        onBeforeClose();

    // The copy keeps what SetCurrentPopin is about to clear. Cancelling opening_ ends the wait for
    // a view in that still plays, and its last frame gives the view out a fully open popin to
    // start from.
    const PopinData closing = currentPopinData_;
    opening_.Cancel();
    closing.Popin->EvaluateLastFrameViewIn();
    SetCurrentPopin({});
    closing_ = {};
    {
        // The flag falls before OnPopinClosed is raised, so a listener may close another popin.
        const auto flag = RaiseFlag(isClosing_);
        co_await ClosePopin(closing.Popin, isSkipAnimations, closing_.Token());
    }
    OnPopinClosed.Raise(closing.PopinId);
    if (closing.PopinId == PopinIdEnum::OneLetterOnePoint)
        if (GameboardController* board = GameboardController::Instance())
            board->TutorialStepCompleted(TutorialStepEnum::OneLetterOnePoint);
    co_return true;
}

void PopinManager::TryForceCloseCurrentPopin()
{
    ActionManager::Instance().CancelLaterAction(ActionIdEnum::ClosePopin);
    opening_.Cancel();
    closing_.Cancel();
    // Null while the popin still loads; cancelling opening_ then has to end the load by itself.
    IPopin* popin = currentPopinData_.Popin;
    SetCurrentPopin({});
    if (popin)
        Spawn(ClosePopin(popin, true, {}));
}

bool PopinManager::CanClosePopin(bool raycastEnabled) const
{
    // For a popin opened at 10 s, a tap at 10.3 s gives 0.3, below 0.5, and is refused; one at
    // 10.6 s passes.
    if (Frames().Now() - lastOpenPopinTime_ + TimeTolerance < ClosePopinBuffer || !currentPopinData_.HasValue())
        return false;
    return !raycastEnabled || PopinId::CanCloseThroughRaycast(currentPopinData_.PopinId);
}

Task<bool> PopinManager::LoadPopin(std::string popinAddress, bool isSkipAnimations, CancellationToken token)
{
    const InputBlock block(popinAddress);
    QQuickItem* instance = nullptr;
    try {
        instance = co_await Stage::Instance().InstantiateAsync(popinAddress, container_, token);
        auto* popin = dynamic_cast<IPopin*>(instance);
        if (!popin)
            throw InvalidOperationException("It is no popin.");
        popin->OnAfterLoad();
        // From here TryClosePopin accepts the popin, even during its view in. The pause taken when
        // loading began stays in force.
        SetCurrentPopin({.PopinId = popin->Id(), .Popin = popin});

        if (isSkipAnimations)
            popin->EvaluateLastFrameViewIn();
        else
            co_await popin->PlayViewIn(token);
        popin->OnAfterOpen();
        co_return popin->AutoClose();
    } catch (const OperationCanceledException&) {
        // Whoever cancelled has taken the popin over.
    } catch (const std::exception& error) {
        // An error after the cast succeeded comes from the popin itself; before that, instance
        // tells a wrong type from no item.
        if (dynamic_cast<IPopin*>(instance))
            Log::Exception(error);
        else
            LogFailedLoad(popinAddress, instance ? "an instance without component of type IPopin" : "no instance");
        Destroy(instance);
        SetCurrentPopin({});
    }
    co_return false;
}

Task<> PopinManager::ClosePopin(IPopin* popin, bool isSkipAnimations, CancellationToken token)
{
    try {
        popin->OnBeforeClose();
        if (isSkipAnimations)
            popin->EvaluateLastFrameViewOut();
        else
            co_await popin->PlayViewOut(std::move(token));
    } catch (...) {
        // A cancelled view out ends here too, and the popin is still unloaded and destroyed.
        Log::Unobserved(std::current_exception());
    }
    Log::Guard([popin] { popin->OnBeforeUnload(); });
    Destroy(popin->Root());
}

void PopinManager::SetCurrentPopin(PopinData data)
{
    currentPopinData_ = data;
    ViewManagerImpl& views = NavigationManager::Instance()->ViewManager();
    // The exchange empties the token, so a second clear does not hand back the same pause.
    if (!data.HasValue())
        views.TryToResume(std::exchange(navigationPauseToken_, {}));
    else if (!navigationPauseToken_.IsValid)
        navigationPauseToken_ = views.Pause("Popin");
}

} // namespace Game
