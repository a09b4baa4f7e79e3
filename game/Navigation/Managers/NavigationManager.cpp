/*
 * Builds the view and popup managers when the scene object is created, gathers the screens and
 * popups among its children, and resolves ids to them. Opening a screen runs as a spawned task,
 * while a popup goes straight into the popup manager's queue. The waits share one helper that also
 * ends when this object is destroyed.
 */
#include "game/Navigation/Managers/NavigationManager.h"

#include "game/Navigation/Managers/PopinManager.h"

namespace Game {

using namespace Platform;

namespace {

/// The other screens slide in over the board and off it again, so the board lies still below them meanwhile.
TransitionsRulesImpl GameTransitions()
{
    using enum Navigation::TransitionType;
    // Home to Trophy uses OpenClose, the default; Trophy to Home matches the override and uses
    // Cross.
    return {.Default = OpenClose, .Overrides = {{.To = ViewEntityId::Home, .AllFrom = true, .Type = Cross}}};
}

template <typename TEntity, typename TId>
TEntity& Find(const std::vector<TEntity*>& entities, TId id, std::string_view notFound)
{
    // If two children share an id, the first one declared wins.
    const auto entity = std::ranges::find(entities, id, &TEntity::Id);
    if (entity == entities.end())
        throw InvalidOperationException(Format(notFound, id));
    return **entity;
}

} // namespace

void NavigationManager::Open(ViewEntityId viewEntityId, bool ignorePause, bool trashHistory)
{
    // Get runs before the task exists, so an unknown id throws to the caller and not inside the
    // task.
    Spawn(Goto(&Get(viewEntityId), ignorePause, trashHistory));
}

void NavigationManager::Back(bool ignorePause)
{
    Spawn(ViewManager().TransitBack(ignorePause, DestroyToken()));
}

ViewEntity& NavigationManager::Get(ViewEntityId viewEntityId) const
{
    return Find(viewEntities_, viewEntityId, "ViewEntity {0} not found.");
}

PopupEntity& NavigationManager::GetPopup(PopupEntityId popupEntityId) const
{
    return Find(popupEntities_, popupEntityId, "PopupEntity {0} not found.");
}

ViewEntityId NavigationManager::CurrentView() const
{
    // The optional is tested first, so this may be called before OnCreate, when ViewManager()
    // would throw.
    const ViewEntity* current = viewManager_ ? viewManager_->ViewState().Current : nullptr;
    return current ? current->Id() : ViewEntityId::None;
}

Task<> NavigationManager::WaitForNoPopup(const CancellationToken& token)
{
    return WaitInScene([this] { return !PopupManager().HasPopup(); }, token);
}

Task<> NavigationManager::WaitForNoPopin(const CancellationToken& token)
{
    return WaitInScene(
        [] {
            const PopinManager* popins = PopinManager::Instance();
            // A scene without a popin manager counts as having no popin, so the wait does not
            // hang.
            return !popins || !popins->CurrentPopinData().HasValue();
        },
        token);
}

Task<> NavigationManager::WaitForView(ViewEntityId viewEntityId, const CancellationToken& token)
{
    return WaitInScene([this, viewEntityId] { return CurrentView() == viewEntityId; }, token);
}

void NavigationManager::OnCreate()
{
    // Both managers must exist before the background task and the popups below use them. They are
    // built here and not in the constructor, because the scene assigns the depth properties only
    // after construction.
    viewManager_.emplace(GameTransitions());
    popupManager_.emplace(Navigation::PopupDepths{standardDepth_, backDepth_, depthStep_});
    popupBackground_->SetSortingOrder(standardDepth_);
    Spawn(popupBackground_->PopupBackgroundTask([this] { return PopupManager().HasPopup(); }));

    // Only direct children are gathered, and once: a definition nested deeper or added later is
    // not found by its id. Children of other kinds are skipped.
    for (QQuickItem* child : childItems()) {
        if (auto* view = dynamic_cast<ViewEntity*>(child)) {
            viewEntities_.push_back(view);
        } else if (auto* popup = qobject_cast<AddressablePopupDefinitionImpl*>(child)) {
            popup->Initialize(PopupManager());
            popupEntities_.push_back(popup);
        }
    }
}

Task<> NavigationManager::Goto(ViewEntity* viewEntity, bool ignorePause, bool trashHistory)
{
    const auto result = co_await ViewManager().TransitTo(viewEntity, ignorePause, DestroyToken());
    // History is cleared only once the transition has succeeded, so a refused one leaves Back
    // working as before.
    if (result == Navigation::TransitionResult::Valid && trashHistory)
        ViewManager().ResetHistory(*viewEntity);
}

Task<> NavigationManager::WaitInScene(std::function<bool()> condition, CancellationToken token)
{
    // Joins the caller's token with this object's own, so that either one cancels the wait. The
    // source is a local of the coroutine and lives as long as the wait; the token is taken by
    // value, since the caller's may be a temporary.
    const CancellationSource either(token, DestroyToken());
    co_await WaitUntil(std::move(condition), either.Token());
}

} // namespace Game
