/*
 * Creates content items through the shared `Stage`, at once from a template or in a task from an
 * address, and rewraps an `InvalidOperationException` from there so that the failing content is
 * named.
 */
#include "libs/navigation/Instantiation.h"

#include "platform/core/Format.h"
#include "platform/scene/Stage.h"

namespace Navigation {

using namespace Platform;

QQuickItem* InstantiatePrefab(QQmlComponent* prefab, QQuickItem* parent, const std::string& failure)
{
    if (!prefab)
        throw InvalidOperationException(failure);
    try {
        return Stage::Instance().Instantiate(*prefab, parent);
    } catch (const InvalidOperationException&) {
        std::throw_with_nested(InvalidOperationException(failure));
    }
}

Task<QQuickItem*> InstantiateAddress(std::string address, QPointer<QQuickItem> parent, std::string id,
                                     CancellationToken token)
{
    try {
        // Awaited inside the `try`, since a task returned unawaited would fail outside the reach
        // of this handler.
        co_return co_await Stage::Instance().InstantiateAsync(address, parent, std::move(token));
    } catch (const InvalidOperationException&) {
        std::throw_with_nested(InvalidOperationException(
            Format("Addressable Instantiation failed for {0} with address: '{1}'", id, address)));
    }
}

} // namespace Navigation
