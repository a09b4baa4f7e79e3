#pragma once

#include "platform/scene/QmlTypes.h"

namespace Game::ViewId {

Q_NAMESPACE

/// The full screens. The board is `Home`.
enum class ViewEntityId { None = 0, Home = 1, Leaderboard = 2, Trophy = 3 };
Q_ENUM_NS(ViewEntityId)

inline std::string ToString(ViewEntityId id)
{
    return Platform::NameOf(id);
}

} // namespace Game::ViewId

namespace Game {
using ViewId::ViewEntityId;
}
