#pragma once

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"

#include <QPointer>
#include <QQuickItem>

class QQmlComponent;

// How the definitions of screens and popups make their content. A failure is an `InvalidOperationException` that says
// whose content it was, with the cause nested in it.

namespace Navigation {

/// `failure` is the message for when the template is missing or makes no item.
QQuickItem* InstantiatePrefab(QQmlComponent* prefab, QQuickItem* parent, const std::string& failure);

Platform::Task<QQuickItem*> InstantiateAddress(std::string address, QPointer<QQuickItem> parent, std::string id,
                                               Platform::CancellationToken token);

} // namespace Navigation
