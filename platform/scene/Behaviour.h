#pragma once

#include "platform/core/Cancellation.h"
#include "platform/core/Event.h"
#include "platform/core/TaskScope.h"

#include <QQuickItem>

namespace Platform {

/// A piece of a scene that has logic: an item whose C++ class is a QML type, and whose properties the scene points at
/// other items. It may be the root of what it controls, or an item without size beside it.
///
/// Its life: `OnCreate` once its whole template exists; `OnEnable` and `OnDisable` as it comes to be, or stops being,
/// both `active` and visible; `OnStart` at the beginning of the next frame, enabled or not; `OnDestroy` when it leaves
/// the scene, by `Destroy` as a rule. A hook's error is logged. Its tasks, subscriptions and tweens end before
/// `OnDestroy`, so they may use its members freely.
class Behaviour : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged)

public:
    explicit Behaviour(QQuickItem* parent = nullptr) : QQuickItem(parent) {}
    ~Behaviour() override;

    bool IsActive() const { return isActive_; }
    void SetActive(bool active);

    /// Runs `task` for as long as this behaviour lives, and logs its failure.
    template <typename T>
    void Spawn(Task<T> task)
    {
        if (phase_ < Phase::Stopped)
            scope_.Spawn(std::move(task));
    }

    /// The safe way to await a member coroutine of a behaviour that may be destroyed first: the behaviour keeps the
    /// work, and the returned task ends with its outcome at an update point, or as cancelled. The work goes on if the
    /// returned task is dropped.
    Task<> Own(Task<> work);

    /// Cancelled when the behaviour leaves the scene.
    CancellationToken DestroyToken() const { return destroyed_.Token(); }

Q_SIGNALS:
    void activeChanged();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Keeps a subscription until the behaviour leaves the scene.
    void Keep(Subscription subscription) { kept_.push_back(std::move(subscription)); }

    /// Keeps a subscription until the behaviour is next disabled. Call it in `OnEnable`.
    void KeepWhileEnabled(Subscription subscription) { keptWhileEnabled_.push_back(std::move(subscription)); }

    /// `OnUpdate` and `OnLateUpdate` run, while the behaviour is enabled, only if its constructor asks for them.
    /// Most behaviours do not, which keeps an idle frame cheap.
    void WantUpdates() { wantsUpdates_ = true; }

    /// Makes this the behaviour that `FindInstance<T>()` gives, for its class and its bases, until it leaves the
    /// scene. Call it in the constructor, so that every `OnCreate` of the scene finds it.
    void PublishInstance();

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class Stage;
    enum class Phase { Loading, Created, Stopped, Destroyed };

    void Create();
    void RefreshEnabled();
    void Stop();
    void Dismantle();

    Phase phase_ = Phase::Loading;
    bool isActive_ = true;
    bool isEnabled_ = false;
    bool wantsUpdates_ = false;
    CancellationSource destroyed_;
    Subscription start_;
    std::vector<Subscription> kept_;
    std::vector<Subscription> keptWhileEnabled_;
    TaskScope scope_;
};

namespace Detail {
Behaviour* FindInstance(const QMetaObject& type);
}

/// The `T` that was published last and is still in the scene, or null: the body of a scene object's `Instance()`.
template <std::derived_from<Behaviour> T>
T* FindInstance()
{
    return static_cast<T*>(Detail::FindInstance(T::staticMetaObject));
}

} // namespace Platform
