#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace Game {

/// The pictures of both sides, by their stored ids. A picture is the `name` of an `Art`.
///
/// Any id gives a picture: a negative one the undefined picture, and one past the end wraps around.
struct AvatarList {
    struct Avatar {
        QString Sprite;

        /// Its place in the popup that offers the choice. Unlike its id, that may change from version to version.
        int VisualOrder = 0;
    };

    /// The packaged list, "config/AvatarList.json".
    static const AvatarList& Instance();

    int Length() const { return static_cast<int>(AvatarsPlayer.size()); }

    /// Both are -1 until the player has chosen an avatar.
    int GetPlayerId() const;
    int GetAiId() const;
    bool IsAvatarPlayer(int id) const { return id == GetPlayerId(); }

    const QString& GetAvatarPlayer(int avatarId) const;
    const QString& GetAvatarPlayer() const { return GetAvatarPlayer(GetPlayerId()); }
    const QString& GetAvatarAi(int avatarId) const;
    const QString& GetAvatarAi() const { return GetAvatarAi(GetAiId()); }

    /// Draws and stores the computer's avatar for a match: not the one with the player's id, if there is another.
    const QString& GetRandomAvatarAi() const;

    /// The id and the picture at a place of the choice.
    std::pair<int, QString> GetAvatarPlayerByOrder(int order) const;

    std::vector<Avatar> AvatarsPlayer;
    std::vector<QString> AvatarsAi;
    QString UndefinedPlayerAvatar;
    QString UndefinedAiAvatar;
};

} // namespace Game
