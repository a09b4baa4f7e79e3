#pragma once

#include "game/Navigation/Behaviours/PopupBackgroundBehaviour.h"
#include "game/Navigation/Bindings.h"

namespace Game {

/// The board scene's navigation root: through it everything opens screens and popups, and waits for them.
/// The definitions of the screens and the popups are its children.
class NavigationManager : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(int standardDepth MEMBER standardDepth_ REQUIRED)
    Q_PROPERTY(int backDepth MEMBER backDepth_ REQUIRED)
    Q_PROPERTY(int depthStep MEMBER depthStep_ REQUIRED)
    Q_PROPERTY(Game::PopupBackgroundBehaviour* popupBackground MEMBER popupBackground_ REQUIRED)

public:
    static NavigationManager* Instance() { return Platform::FindInstance<NavigationManager>(); }
    NavigationManager() { PublishInstance(); }

    /// They exist from the creation of this object, so the scene declares it before those that use them at theirs.
    ViewManagerImpl& ViewManager() { return viewManager_.value(); }
    PopupManagerImpl& PopupManager() { return popupManager_.value(); }

    /// Starts the transition; a refused one is dropped. After `trashHistory`, Back has nowhere to go.
    void Open(ViewEntityId viewEntityId, bool ignorePause, bool trashHistory);
    void Back(bool ignorePause);

    /// Queues the popup.
    void Open(PopupEntityId popupEntityId) { Open(GetPopup(popupEntityId)); }
    void Open(PopupEntity& popup) { PopupManager().Add(popup); }

    /// Both throw `InvalidOperationException` if the scene declares no such id.
    ViewEntity& Get(ViewEntityId viewEntityId) const;
    PopupEntity& GetPopup(PopupEntityId popupEntityId) const;

    /// During a transition, the arriving screen. `None` before the first.
    ViewEntityId CurrentView() const;

    // The waits end at an update point, and as cancelled if the scene goes first.
    Platform::Task<> WaitForNoPopup(const Platform::CancellationToken& token = {});
    Platform::Task<> WaitForNoPopin(const Platform::CancellationToken& token = {});
    Platform::Task<> WaitForView(ViewEntityId viewEntityId, const Platform::CancellationToken& token = {});

protected:
    void OnCreate() override;
    void OnDestroy() override { popupManager_.reset(); }

private:
    Platform::Task<> Goto(ViewEntity* viewEntity, bool ignorePause, bool trashHistory);
    Platform::Task<> WaitInScene(std::function<bool()> condition, Platform::CancellationToken token);

    int standardDepth_ = 0;
    int backDepth_ = 0;
    int depthStep_ = 0;
    PopupBackgroundBehaviour* popupBackground_ = nullptr;
    std::vector<ViewEntity*> viewEntities_;
    std::vector<PopupEntity*> popupEntities_;
    std::optional<ViewManagerImpl> viewManager_;
    std::optional<PopupManagerImpl> popupManager_;
};

} // namespace Game
