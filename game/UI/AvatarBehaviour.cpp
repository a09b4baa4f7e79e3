/*
 * Picks the picture by side from the shared AvatarList and puts it on the image item.
 */
#include "game/UI/AvatarBehaviour.h"

#include "game/UI/AvatarList.h"
#include "platform/scene/Items.h"

namespace Game {

void AvatarBehaviour::UpdateAvatar()
{
    const AvatarList& avatars = AvatarList::Instance();
    Platform::SetPicture(avatarImage_, isAi_ ? avatars.GetAvatarAi() : avatars.GetAvatarPlayer());
}

void AvatarBehaviour::UpdateToRandomAvatarAi()
{
    // The draw also stores the id, so a later UpdateAvatar for the computer's side shows the same
    // picture.
    Platform::SetPicture(avatarImage_, AvatarList::Instance().GetRandomAvatarAi());
}

} // namespace Game
