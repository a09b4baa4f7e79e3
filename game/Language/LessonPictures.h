#pragma once

#include "engine/Model/Language.h"
#include "platform/core/FileSystem.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game {

/// The small boards that the lessons and the help pages draw, spelled in each language.
///
/// A board is a list of rows, a character a cell: "." is an empty cell, a capital the player's letter and a small
/// letter the computer's; "+" after a letter outlines it, as a letter that a move lays. A rack is a row of slots, "."
/// for an empty one. All boards of a picture are the same corner of the real board, whose top left cell is
/// (`Column`, `Row`), so its stars, vortices and centre lie where the rules put them.
struct LessonPictures {
    enum class Sequence {
        /// One move: a board with a move laid follows the board without it, and what the rules make of the laid
        /// letters follows the board that shows them outlined.
        Move,
        /// The board and the rack after each of three passes in a row.
        Passes,
        /// The board after the player's word, outlined, and the computer's answer; then the board before both.
        Rewind,
        /// A board whose outlined letters are played: the letters that they reach are the mover's.
        Played
    };

    struct Picture {
        int Column = 0;
        int Row = 0;
        Sequence Shows = Sequence::Move;
        std::map<Pelko::Engine::Language, std::vector<QStringList>> Boards;
        std::map<Pelko::Engine::Language, QStringList> Racks;

        /// What the pictured move scores, as its labels say, where it has them: the points that it gains and takes
        /// from the rival, and the stars that it covers.
        std::optional<int> Gained;
        std::optional<int> Stolen;
        std::optional<int> Stars;

        /// The stars that the mover holds before the move.
        int Held = 0;

        /// The rows of a board as `MiniBoard` draws them: an empty cell shows "*" for a star, "@" for a vortex and
        /// "#" for the centre.
        QStringList Drawn(const QStringList& board) const;
    };

    /// The packaged pictures, "config/LessonPictures.json".
    static const LessonPictures& Instance();

    /// Reads them. Throws `FormatException` if one cannot be drawn.
    static LessonPictures Load(Platform::IFileSystem& files, const Platform::Path& packagedData);

    /// Throws `FormatException` if the picture is not there.
    const Picture& Get(const std::string& name) const;

    std::map<std::string, Picture> Pictures;
};

/// A picture for a scene, in the language of the matches. An unknown name is an error in the log, and draws nothing.
class LessonPicture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY Changed)
    Q_PROPERTY(QVariantList boards READ Boards NOTIFY Changed)
    Q_PROPERTY(QStringList racks READ Racks NOTIFY Changed)
    Q_PROPERTY(int gained READ Gained NOTIFY Changed)
    Q_PROPERTY(int stolen READ Stolen NOTIFY Changed)
    Q_PROPERTY(int stars READ Stars NOTIFY Changed)
    Q_PROPERTY(int held READ Held NOTIFY Changed)

public:
    const QString& Name() const { return name_; }
    void SetName(const QString& name);

    /// Each board as a list of rows for `MiniBoard`.
    QVariantList Boards() const;
    QStringList Racks() const;
    int Gained() const { return picture_ ? picture_->Gained.value_or(0) : 0; }
    int Stolen() const { return picture_ ? picture_->Stolen.value_or(0) : 0; }
    int Stars() const { return picture_ ? picture_->Stars.value_or(0) : 0; }
    int Held() const { return picture_ ? picture_->Held : 0; }

Q_SIGNALS:
    void Changed();

private:
    QString name_;
    const LessonPictures::Picture* picture_ = nullptr;
};

} // namespace Game
