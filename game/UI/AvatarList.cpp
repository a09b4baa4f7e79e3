/*
 * Maps stored avatar indices to pictures read from a packaged list. IdOf first turns a stored
 * index into a valid id, or -1 while no avatar has been chosen, and the picture getters then
 * resolve it. An id is a position in the file's arrays, so reordering those would change what
 * stored indices mean.
 */
#include "game/UI/AvatarList.h"

#include "game/UserData/UserDataHelper.h"
#include "platform/core/Config.h"

namespace Game {
namespace {

using namespace Platform;

QString PictureOf(const nlohmann::json& name)
{
    return QString::fromStdString(name.get<std::string>());
}

int IdOf(int stored, std::size_t count)
{
    // With 5 pictures a stored 7 gives 2, and a stored -3 gives 0. The -1 comes only from the
    // player not having chosen, whatever is stored.
    return UserDataHelper::WasAvatarChanged() ? std::max(stored, 0) % static_cast<int>(count) : -1;
}

} // namespace

static void from_json(const nlohmann::json& json, AvatarList& list)
{
    for (const auto& avatar : json.at("avatarsPlayer"))
        list.AvatarsPlayer.push_back({PictureOf(avatar.at("sprite")), avatar.at("visualOrder").get<int>()});
    for (const auto& picture : json.at("avatarsAi"))
        list.AvatarsAi.push_back(PictureOf(picture));
    list.UndefinedPlayerAvatar = PictureOf(json.at("undefinedPlayerAvatar"));
    list.UndefinedAiAvatar = PictureOf(json.at("undefinedAiAvatar"));
    // Ids are taken modulo the list sizes, so an empty list would mean a division by zero.
    if (list.AvatarsPlayer.empty() || list.AvatarsAi.empty())
        throw FormatException("Each side needs an avatar.");
}

const AvatarList& AvatarList::Instance()
{
    return SharedConfig<AvatarList>("AvatarList");
}

int AvatarList::GetPlayerId() const
{
    return IdOf(UserDataHelper::GetAvatarPlayerIndex(), AvatarsPlayer.size());
}

int AvatarList::GetAiId() const
{
    return IdOf(UserDataHelper::GetAvatarAiIndex(), AvatarsAi.size());
}

const QString& AvatarList::GetAvatarPlayer(int avatarId) const
{
    return avatarId < 0 ? UndefinedPlayerAvatar : AvatarsPlayer[avatarId % Length()].Sprite;
}

const QString& AvatarList::GetAvatarAi(int avatarId) const
{
    return avatarId < 0 ? UndefinedAiAvatar : AvatarsAi[avatarId % std::ssize(AvatarsAi)];
}

const QString& AvatarList::GetRandomAvatarAi() const
{
    const int playerId = GetPlayerId();
    const int count = static_cast<int>(AvatarsAi.size());
    int id = -1;
    // Before the player has chosen, nothing is drawn: -1 is stored, and both sides show their
    // undefined pictures.
    if (playerId >= 0) {
        do {
            // Draws again while the id equals the player's. With a single picture the first draw
            // stands, or the loop would never end.
            id = SharedRandom().Next(count);
        } while (id == playerId && count > 1);
    }
    UserDataHelper::SetAvatarAiIndex(id);
    return GetAvatarAi(id);
}

std::pair<int, QString> AvatarList::GetAvatarPlayerByOrder(int order) const
{
    // The first match wins if two avatars share a place.
    for (int id = 0; id < Length(); ++id)
        if (AvatarsPlayer[id].VisualOrder == order)
            return {id, AvatarsPlayer[id].Sprite};
    // No avatar has this place: the id is then 0, but the picture is the undefined one, not that
    // of avatar 0.
    return {0, UndefinedPlayerAvatar};
}

} // namespace Game
