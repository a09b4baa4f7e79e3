/*
 * Classifies actions by searching the popin table, so an entry added there changes the answers
 * here without an edit.
 */
#include "game/Navigation/Enums/ActionId.h"

#include "game/Misuse.h"
#include "game/Navigation/Enums/PopinId.h"

#include <algorithm>

namespace Game::ActionId {

bool IsOpenPopin(ActionIdEnum actionId)
{
    return std::ranges::count(PopinId::All(), actionId, &PopinId::Entry::OpenedBy) > 0;
}

bool IsClosePopin(ActionIdEnum actionId)
{
    return actionId == ActionIdEnum::ClosePopin;
}

ActionIdEnum GetReverse(ActionIdEnum actionId)
{
    // For example, OpenIntroVersus is in the table and gives ClosePopin, while Back is not and
    // ends in the log.
    if (IsOpenPopin(actionId))
        return ActionIdEnum::ClosePopin;
    LogUndefinedArgument("ActionId", "GetReverse", "ActionIdEnum", "actionId", actionId);
    return ActionIdEnum::None;
}

} // namespace Game::ActionId
