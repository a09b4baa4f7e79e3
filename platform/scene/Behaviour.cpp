/*
 * Drives a scene item through its phases: `Create` starts it, `RefreshEnabled` turns activity and
 * visibility into the enable and disable hooks, `Stop` ends what it runs, and `Dismantle` calls
 * the last hooks. `phase_` only moves forward, and the order of its values matters, since it is
 * compared with `<` and `>=`. `Stop` must come before `Dismantle`, which calls `OnDestroy` only
 * from the `Stopped` phase.
 */
#include "platform/scene/Behaviour.h"

#include "platform/core/Log.h"
#include "platform/core/Waits.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Tween.h"

namespace Platform {
namespace {

// Shared by `Record`, which fills it in, and `AwaitOutcome`, which reads it. The reference count
// tells `Record` whether the awaiting task still exists.
struct Outcome {
    bool IsKnown = false;
    std::exception_ptr Error;
};

Task<> Record(Task<> work, std::shared_ptr<Outcome> outcome)
{
    try {
        co_await std::move(work);
    } catch (...) {
        outcome->Error = std::current_exception();
    }
    outcome->IsKnown = true;

    // With nobody left to await it, the failure is the scope's to log.
    if (outcome->Error && outcome.use_count() == 1)
        std::rethrow_exception(outcome->Error);
}

Task<> AwaitOutcome(std::shared_ptr<Outcome> outcome, CancellationToken destroyed)
{
    // `Stop` clears the scope, so work that it cuts short never reports; the cancelled token ends
    // the wait then.
    if (!outcome->IsKnown)
        co_await WaitUntil([&] { return outcome->IsKnown || destroyed.IsCancellationRequested(); });
    if (!outcome->IsKnown)
        throw OperationCanceledException();
    if (outcome->Error)
        std::rethrow_exception(outcome->Error);
}

} // namespace

Behaviour::~Behaviour() = default;

void Behaviour::SetActive(bool active)
{
    if (std::exchange(isActive_, active) == active)
        return;
    RefreshEnabled();
    Q_EMIT activeChanged();
}

Task<> Behaviour::Own(Task<> work)
{
    const auto outcome = std::make_shared<Outcome>();
    Spawn(Record(std::move(work), outcome));
    return AwaitOutcome(outcome, DestroyToken());
}

void Behaviour::PublishInstance()
{
    Stage::Instance().published_.emplace_back(this);
}

void Behaviour::componentComplete()
{
    QQuickItem::componentComplete();
    Stage::Instance().Admit(*this);
}

void Behaviour::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) {
        RefreshEnabled();
    } else if (change == ItemSceneChange && !data.window && phase_ == Phase::Created) {
        // A Repeater or a ListView is dropping its delegate, which the stage does not get to see.
        Stop();
        Dismantle();
    }
}

void Behaviour::Create()
{
    if (phase_ != Phase::Loading)
        return;
    phase_ = Phase::Created;
    Keep(Frames().OnPause.Subscribe([this](bool paused) { Log::Guard([&] { OnPause(paused); }); }));
    start_ = Frames().OnFrameBegin.Subscribe([this] {
        // An empty `start_` means started, so it is cleared before the hook, and updates are let
        // through even if `OnStart` throws.
        start_ = {};
        Log::Guard([this] { OnStart(); });
    });
    Log::Guard([this] { OnCreate(); });
    RefreshEnabled();
}

void Behaviour::RefreshEnabled()
{
    const bool isEnabled = phase_ == Phase::Created && isActive_ && isVisible();
    if (std::exchange(isEnabled_, isEnabled) == isEnabled)
        return;

    if (!isEnabled) {
        // The subscriptions go first, so that none of them calls in once `OnDisable` has run.
        keptWhileEnabled_.clear();
        Log::Guard([this] { OnDisable(); });
        return;
    }
    if (wantsUpdates_) {
        const auto onceStarted = [this](void (Behaviour::*hook)()) {
            return [this, hook] {
                if (!start_)
                    Log::Guard([&] { (this->*hook)(); });
            };
        };
        KeepWhileEnabled(Frames().OnUpdate.Subscribe(onceStarted(&Behaviour::OnUpdate)));
        KeepWhileEnabled(Frames().OnLateUpdate.Subscribe(onceStarted(&Behaviour::OnLateUpdate)));
    }
    Log::Guard([this] { OnEnable(); });
}

void Behaviour::Stop()
{
    if (phase_ >= Phase::Stopped)
        return;
    // A behaviour that is still loading goes straight to `Destroyed`, so one that never had
    // `OnCreate` gets no `OnDestroy` either.
    phase_ = phase_ == Phase::Created ? Phase::Stopped : Phase::Destroyed;
    destroyed_.Cancel();
    start_ = {};
    kept_.clear();
    keptWhileEnabled_.clear();
    scope_.Clear();
    StopTweens(this);
}

void Behaviour::Dismantle()
{
    if (std::exchange(phase_, Phase::Destroyed) == Phase::Stopped) {
        // The phase is no longer `Created`, so this disables an enabled behaviour, and `OnDisable`
        // precedes `OnDestroy`.
        RefreshEnabled();
        Log::Guard([this] { OnDestroy(); });
    }
    std::erase_if(Stage::Instance().published_, [this](const auto& entry) { return !entry || entry == this; });
}

Behaviour* Detail::FindInstance(const QMetaObject& type)
{
    const Stage* stage = Application::Current().Find<Stage>();
    return stage ? stage->FindPublished(type) : nullptr;
}

} // namespace Platform
