#pragma once

#include "libs/navigation/Instantiation.h"
#include "libs/navigation/view/IViewEntity.h"
#include "platform/core/Format.h"
#include "platform/scene/Items.h"
#include "platform/scene/SceneCanvas.h"
#include "platform/scene/Stage.h"

// A template cannot be a QML type. A program derives a class of its own from the kind that it needs, and makes the
// protected members its properties.

namespace Navigation {

/// Declares one screen in a scene: gets its content ready, and hands each step of a transition to its exposer.
template <typename TViewEntityId>
class ViewDefinition : public Platform::Behaviour, public IViewEntity<TViewEntityId> {
public:
    TViewEntityId Id() const override { return viewId_; }
    std::string EditorName() const { return Platform::Format("{0}", viewId_); }

protected:
    TViewEntityId viewId_{};
};

/// A screen that is always in the scene. It shows while it opens and closes, and takes input in between.
template <typename TViewEntityId, std::derived_from<Platform::SceneCanvas> TViewExposer>
class CanvasViewDefinition : public ViewDefinition<TViewEntityId> {
public:
    Platform::Task<> PrepareOpen(TViewEntityId from, Platform::CancellationToken token) override
    {
        return viewExposer_->PrepareOpen(from, std::move(token));
    }

    Platform::Task<> Open(TViewEntityId from, Platform::CancellationToken token) override
    {
        viewExposer_->setVisible(true);
        co_await viewExposer_->Open(from, std::move(token));
        viewExposer_->setEnabled(true);
    }

    Platform::Task<> PrepareClose(TViewEntityId to, Platform::CancellationToken token) override
    {
        return viewExposer_->PrepareClose(to, std::move(token));
    }

    Platform::Task<> Close(TViewEntityId to, Platform::CancellationToken token) override
    {
        viewExposer_->setEnabled(false);
        co_await viewExposer_->Close(to, std::move(token));
        viewExposer_->setVisible(false);
    }

protected:
    void OnCreate() override
    {
        viewExposer_->setVisible(false);
        viewExposer_->setEnabled(false);
    }

    TViewExposer* viewExposer_ = nullptr;
};

/// A screen that is made for one stay, from `PrepareOpen` to the end of `Close`.
template <typename TViewEntityId, typename TViewExposer>
class InstantiatingViewDefinition : public ViewDefinition<TViewEntityId> {
public:
    Platform::Task<> PrepareOpen(TViewEntityId from, Platform::CancellationToken token) override
    {
        Release(); // What a failed transition has left.
        loadedAsset_ = co_await Instantiate(token);
        viewExposer_ = Platform::FindFirst<TViewExposer>(loadedAsset_);
        if (!viewExposer_) {
            Release();
            throw Platform::InvalidOperationException(Platform::Format("ViewExposer '{0}' is missing when loaded {1}",
                                                                       TViewExposer::staticMetaObject.className(),
                                                                       this->Id()));
        }
        co_await viewExposer_->PrepareOpen(from, std::move(token));
    }

    Platform::Task<> Open(TViewEntityId from, Platform::CancellationToken token) override
    {
        return viewExposer_->Open(from, std::move(token));
    }

    Platform::Task<> PrepareClose(TViewEntityId to, Platform::CancellationToken token) override
    {
        if (viewExposer_)
            co_await viewExposer_->PrepareClose(to, std::move(token));
    }

    /// A screen that a failed transition has closed already has nothing more to do.
    Platform::Task<> Close(TViewEntityId to, Platform::CancellationToken token) override
    {
        if (viewExposer_)
            co_await viewExposer_->Close(to, std::move(token));
        Release();
    }

protected:
    virtual Platform::Task<QQuickItem*> Instantiate(Platform::CancellationToken token) = 0;

    QQuickItem* container_ = nullptr;

private:
    void Release()
    {
        viewExposer_ = nullptr;
        if (loadedAsset_)
            Platform::Destroy(std::exchange(loadedAsset_, nullptr));
    }

    QQuickItem* loadedAsset_ = nullptr;
    TViewExposer* viewExposer_ = nullptr;
};

template <typename TViewEntityId, typename TViewExposer>
class PrefabViewDefinition : public InstantiatingViewDefinition<TViewEntityId, TViewExposer> {
protected:
    Platform::Task<QQuickItem*> Instantiate(Platform::CancellationToken) override
    {
        co_return InstantiatePrefab(prefab_, this->container_, "Instantiation failed for " + this->EditorName());
    }

    QQmlComponent* prefab_ = nullptr;
};

template <typename TViewEntityId, typename TViewExposer>
class AddressableViewDefinition : public InstantiatingViewDefinition<TViewEntityId, TViewExposer> {
protected:
    Platform::Task<QQuickItem*> Instantiate(Platform::CancellationToken token) override
    {
        return InstantiateAddress(address_.toStdString(), this->container_, this->EditorName(), std::move(token));
    }

    QString address_;
};

} // namespace Navigation
