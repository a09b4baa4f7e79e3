/*
 * Carries a popup's requests from loading to release on behalf of the queue, with three ways of
 * getting the instance. `Load` must come first: it makes the entry of `activeTokens_` that `Open`,
 * `Pause` and `Resume` look up by token. `Open` starts the living loop as a task of its own, and
 * the end of that loop calls `Release`, which drops the entry, tells the queue and then gives the
 * instance back. One kind shows and hides a scene item; the others instantiate a new one for each
 * request.
 */
#pragma once

#include "libs/navigation/Instantiation.h"
#include "libs/navigation/popup/PopupExposer.h"
#include "platform/core/Log.h"
#include "platform/scene/Stage.h"

#include <map>

// A template cannot be a QML type. A program derives a class of its own from the kind that it needs, and makes the
// protected members its properties.

namespace Navigation {

/// Declares one popup in a scene. For each request it loads an instance, runs its life, and releases it when that
/// life ends, however it ends.
template <typename TPopupEntityId, std::derived_from<PopupExposer<TPopupEntityId>> TPopupExposer>
class PopupDefinition : public Platform::Behaviour, public IPopupEntity<TPopupEntityId> {
public:
    /// Names the queue that it reports to, before the first request.
    void Initialize(IPopupManager& popupManager) { popupManager_ = &popupManager; }

    TPopupEntityId Id() const override { return popupId_; }
    PopupPriority Priority() const override { return priority_; }
    PopupDuplicationType DuplicationType() const override { return duplicationType_; }
    std::string EditorName() const { return Platform::Format("{0}", popupId_); }

    bool IsAlive(PopupToken token) const override { return activeTokens_.contains(token); }

    /// Whether the request, which it must hold, is in front.
    bool IsActive(PopupToken token) const { return activeTokens_.at(token).IsActive; }

    Platform::Task<> Load(PopupToken token, Platform::CancellationToken cancellation) override
    {
        // Entered before the wait, so that `IsAlive` already holds while the instance loads.
        activeTokens_[token] = {};
        QQuickItem* instance = co_await LoadInstance(std::move(cancellation));
        auto* exposer = Platform::FindFirst<TPopupExposer>(instance);
        // Stored even when the exposer is null, so that `Release` below finds the instance and
        // gives it back before the throw.
        activeTokens_[token] = {.Instance = instance, .Exposer = exposer};
        if (!exposer) {
            Release(token);
            throw Platform::InvalidOperationException(Platform::Format("PopupExposer '{0}' is missing when loaded {1}",
                                                                       TPopupExposer::staticMetaObject.className(),
                                                                       popupId_));
        }
        exposer->Loaded(popupId_);
    }

    Platform::Task<> Open(PopupToken token, int depth, Platform::CancellationToken cancellation) override
    {
        Data& data = activeTokens_.at(token);
        data.IsActive = true;
        // Copied out before the wait: a release during it erases the entry, and `data` would then
        // dangle.
        TPopupExposer* exposer = data.Exposer;
        co_await exposer->Open(depth, cancellation);
        // Not awaited: the queue waits for `Open`, and awaiting the loop here would hold back its
        // next command until the popup closed.
        Spawn(Live(exposer, token, std::move(cancellation)));
    }

    Platform::Task<> Pause(PopupToken token, int backDepth, Platform::CancellationToken) override
    {
        if (!IsAlive(token))
            Platform::Log::Exception(std::out_of_range(Platform::Format("The popup {0} is not held.", token)));
        Move(token, backDepth, false);
        co_return;
    }

    Platform::Task<> Resume(PopupToken token, int frontDepth, Platform::CancellationToken) override
    {
        Move(token, frontDepth, true);
        co_return;
    }

    /// The queue's listeners still see the instance.
    void Release(PopupToken token) override
    {
        // Taking the entry out first makes a second call for the same token do nothing. It also
        // means that `HoldsRequests`, when `ReleaseInstance` asks it, counts just the other
        // requests.
        const auto entry = activeTokens_.extract(token);
        if (!entry)
            return;
        popupManager_->Remove(token);
        if (entry.mapped().Instance)
            ReleaseInstance(*entry.mapped().Instance);
    }

protected:
    virtual Platform::Task<QQuickItem*> LoadInstance(Platform::CancellationToken cancellation) = 0;
    virtual void ReleaseInstance(QQuickItem& instance) { Platform::Destroy(&instance); }

    bool HoldsRequests() const { return !activeTokens_.empty(); }

    TPopupEntityId popupId_{};
    PopupPriority priority_ = PopupPriority::Normal;
    PopupDuplicationType duplicationType_ = PopupDuplicationType::Merge;

private:
    struct Data {
        QQuickItem* Instance = nullptr;
        TPopupExposer* Exposer = nullptr;
        bool IsActive = false;
    };

    Platform::Task<> Live(TPopupExposer* exposer, PopupToken token, Platform::CancellationToken cancellation)
    {
        try {
            co_await exposer->LivingLoop(token, std::move(cancellation));
        } catch (const Platform::OperationCanceledException&) {
            // An end like any other.
        } catch (...) {
            Platform::Log::Guard([this] {
                std::throw_with_nested(
                    std::runtime_error(Platform::Format("Living loop of Popup {0} raises an exception", popupId_)));
            });
        }
        // Reached after a normal end and after a cancellation alike; it does nothing if the
        // request was already released.
        Release(token);
    }

    void Move(PopupToken token, int depth, bool isInFront)
    {
        const auto entry = activeTokens_.find(token);
        if (entry == activeTokens_.end())
            return popupManager_->Remove(token);
        entry->second.IsActive = isInFront;
        // The nested canvases shift by the same amount: a popup opened at 10 and paused at -10
        // moves by -20, so a canvas inside it at 12 goes to -8.
        entry->second.Exposer->SetDepth(depth);
    }

    // Must be set through `Initialize` before a request ends, since `Release` dereferences it.
    IPopupManager* popupManager_ = nullptr;
    std::map<PopupToken, Data> activeTokens_;
};

/// A popup that is always in the scene, hidden while no request holds it.
template <typename TPopupEntityId, typename TPopupExposer>
class CanvasPopupDefinition : public PopupDefinition<TPopupEntityId, TPopupExposer> {
protected:
    void OnCreate() override { SetShown(false); }

    Platform::Task<QQuickItem*> LoadInstance(Platform::CancellationToken) override
    {
        SetShown(true);
        co_return popupExposer_;
    }

    // With two requests on the one item, releasing the first leaves it shown, since one entry
    // remains; releasing the second empties the map and hides it.
    void ReleaseInstance(QQuickItem&) override { SetShown(this->HoldsRequests()); }

    TPopupExposer* popupExposer_ = nullptr;

private:
    void SetShown(bool shown)
    {
        popupExposer_->setVisible(shown);
        popupExposer_->setEnabled(shown);
    }
};

// Makes a new instance from a template for each request; the base class destroys it on release.
template <typename TPopupEntityId, typename TPopupExposer>
class PrefabPopupDefinition : public PopupDefinition<TPopupEntityId, TPopupExposer> {
protected:
    Platform::Task<QQuickItem*> LoadInstance(Platform::CancellationToken) override
    {
        co_return InstantiatePrefab(prefab_, container_,
                                    "Instantiation Instantiation failed for " + this->EditorName());
    }

    QQmlComponent* prefab_ = nullptr;
    QQuickItem* container_ = nullptr;
};

template <typename TPopupEntityId, typename TPopupExposer>
class AddressablePopupDefinition : public PopupDefinition<TPopupEntityId, TPopupExposer> {
protected:
    Platform::Task<QQuickItem*> LoadInstance(Platform::CancellationToken cancellation) override
    {
        // The container goes over as a `QPointer`, which turns null if the item is deleted while
        // the load is under way.
        return InstantiateAddress(address_.toStdString(), container_, this->EditorName(), std::move(cancellation));
    }

    QString address_;
    QQuickItem* container_ = nullptr;
};

} // namespace Navigation
