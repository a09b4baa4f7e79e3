/*
 * Binds the navigation library's templates to the game's id enums and exposer types, so that other
 * code can use short aliases. The three definition classes add only a meta-object and scene
 * properties on top of their template bases. They have to be ordinary classes, since Qt's Q_OBJECT
 * does not work in a class template.
 */
#pragma once

#include "game/Navigation/PopupExposer.h"
#include "game/Navigation/ViewExposer.h"
#include "libs/navigation/popup/PopupDefinitions.h"
#include "libs/navigation/popup/PopupManager.h"
#include "libs/navigation/view/ViewDefinitions.h"
#include "libs/navigation/view/ViewManager.h"

// The navigation library, bound to the game's ids and made usable from scenes.

namespace Game {

using ViewEntity = Navigation::IViewEntity<ViewEntityId>;
using PopupEntity = Navigation::IPopupEntity<PopupEntityId>;
using ViewManagerImpl = Navigation::ViewManager<ViewEntityId>;
using PopupManagerImpl = Navigation::PopupManager<PopupEntityId>;
using TransitionsRulesImpl = Navigation::TransitionsRules<ViewEntityId>;
using PopupClosedData = Navigation::PopupClosedData<PopupEntityId>;

// Each MEMBER property reads and writes an inherited field directly, so no setter runs when the
// scene assigns it.
class CanvasViewDefinitionImpl : public Navigation::CanvasViewDefinition<ViewEntityId, ViewExposer> {
    Q_OBJECT
    Q_PROPERTY(Game::ViewId::ViewEntityId viewId MEMBER viewId_ REQUIRED)
    Q_PROPERTY(Game::ViewExposer* viewExposer MEMBER viewExposer_ REQUIRED)
};

class AddressableViewDefinitionImpl : public Navigation::AddressableViewDefinition<ViewEntityId, ViewExposer> {
    Q_OBJECT
    Q_PROPERTY(Game::ViewId::ViewEntityId viewId MEMBER viewId_ REQUIRED)
    Q_PROPERTY(QString address MEMBER address_ REQUIRED)
    Q_PROPERTY(QQuickItem* container MEMBER container_ REQUIRED)
};

// Priority and duplication type are not REQUIRED: a scene may leave them out, and the fields then
// keep the values they had before.
class AddressablePopupDefinitionImpl : public Navigation::AddressablePopupDefinition<PopupEntityId, PopupExposer> {
    Q_OBJECT
    Q_PROPERTY(Game::PopupId::PopupEntityId popupId MEMBER popupId_ REQUIRED)
    Q_PROPERTY(Navigation::PopupPriority priority MEMBER priority_)
    Q_PROPERTY(Navigation::PopupDuplicationType duplicationType MEMBER duplicationType_)
    Q_PROPERTY(QString address MEMBER address_ REQUIRED)
    Q_PROPERTY(QQuickItem* container MEMBER container_ REQUIRED)
};

} // namespace Game
