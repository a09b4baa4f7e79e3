/*
 * Reads the lesson pictures from JSON, checks them while loading and hands them to scenes as rows
 * to draw. from_json passes each entry to ReadPicture, which counts the cells and compares the
 * languages, so a bad picture fails at load and not when it is drawn. LessonPicture then looks a
 * picture up by name, keeps a pointer to it and builds its lists on each read, for the language
 * that LanguageManager holds.
 */
#include "game/Language/LessonPictures.h"

#include "engine/Impl/Board/BoardConfig.h"
#include "engine/Impl/Letters/Charset.h"
#include "game/Language/LanguageManager.h"
#include "platform/core/Config.h"
#include "platform/core/Log.h"

namespace Game {
namespace {

using namespace Platform;
using Pelko::Engine::Language;
using Pelko::Impl::Engine::CellType;
using Pelko::Impl::Engine::Position;
using Sequence = LessonPictures::Sequence;

/// The number of cells in a row; throws unless each is "." or a letter of the language, outlined or not.
int CountCells(const QString& row, Language language)
{
    const auto& charset = Pelko::Impl::Engine::Charsets::FromLanguage(language);
    int cells = 0;
    bool isAfterLetter = false;
    for (const QChar character : row) {
        // An outline mark adds no cell, so "A+.b" has 3 cells. It must come right after a letter:
        // clearing the flag makes a second '+' throw, like one at the start or after '.'.
        if (character == u'+') {
            if (!isAfterLetter)
                throw FormatException(Format("A '+' in '{0}' follows no letter.", row.toStdString()));
            isAfterLetter = false;
            continue;
        }
        isAfterLetter = character != u'.';
        // Looked up as a capital, so that the player's and the computer's letters pass the same
        // test.
        if (isAfterLetter && !charset.Contains(character.toUpper().unicode()))
            throw FormatException(Format("'{0}' in '{1}' is no letter of {2}.", QString(character).toStdString(),
                                         row.toStdString(), std::string(ToString(language))));
        ++cells;
    }
    return cells;
}

QStringList ReadBoard(const nlohmann::json& json, Language language, int column, int row)
{
    QStringList board;
    for (const auto& line : json)
        board << QString::fromStdString(line.get<std::string>());
    if (board.isEmpty())
        throw FormatException("A board has a row at least.");
    // The first row sets the width that the other rows must match. Widths are counted in cells,
    // not characters, so "A+." and "AB" are alike.
    const int width = CountCells(board.front(), language);
    for (const QString& line : std::as_const(board))
        if (CountCells(line, language) != width)
            throw FormatException(Format("The rows of a board are alike in length, unlike '{0}'.", line.toStdString()));
    // Touching the far edge is allowed: a board at column 3 with 4 cells needs a BoardSize of 7 or
    // more.
    if (width == 0 || column + width > Pelko::Engine::BoardSize || row + board.size() > Pelko::Engine::BoardSize)
        throw FormatException("A board lies within the real board.");
    return board;
}

Sequence ReadSequence(const std::string& name)
{
    constexpr std::pair<std::string_view, Sequence> Names[]{{"move", Sequence::Move},
                                                            {"passes", Sequence::Passes},
                                                            {"rewind", Sequence::Rewind},
                                                            {"played", Sequence::Played}};
    for (const auto& [text, sequence] : Names)
        if (text == name)
            return sequence;
    throw FormatException(Format("A picture shows no '{0}'.", name));
}

LessonPictures::Picture ReadPicture(const nlohmann::json& json)
{
    LessonPictures::Picture picture;
    json.at("at").at(0).get_to(picture.Column);
    json.at("at").at(1).get_to(picture.Row);
    if (!Position::IsOnBoard(picture.Column, picture.Row))
        throw FormatException("A picture begins on the board.");
    picture.Shows = ReadSequence(json.value("shows", "move"));
    // Each language must have its own boards: at() throws for a missing code, so LessonPicture can
    // later look up the match language without a test.
    for (const Language language : Pelko::Engine::AllLanguages) {
        const std::string code(LanguageCode(language));
        auto& boards = picture.Boards[language];
        for (const auto& board : json.at("boards").at(code))
            boards.push_back(ReadBoard(board, language, picture.Column, picture.Row));
        if (boards.empty() || boards.size() != picture.Boards.begin()->second.size())
            throw FormatException(Format("The picture has as many boards in {0} as in the others.", code));
        // Racks may be left out, but then for the whole picture; once the key is there, each
        // language needs a list of the same length.
        if (!json.contains("racks"))
            continue;
        auto& racks = picture.Racks[language];
        for (const auto& rack : json.at("racks").at(code)) {
            racks << QString::fromStdString(rack.get<std::string>());
            // The '+' is tested first because CountCells would accept it after a letter. Empty
            // slots count towards the seven.
            if (racks.back().contains(u'+') || CountCells(racks.back(), language) > 7)
                throw FormatException(Format("'{0}' is no rack.", racks.back().toStdString()));
        }
        if (racks.size() != picture.Racks.begin()->second.size())
            throw FormatException(Format("The picture has as many racks in {0} as in the others.", code));
    }
    // An absent label stays empty, which keeps it apart from a score of 0 here; LessonPicture
    // reports 0 for both.
    for (auto [field, label] :
         {std::pair{"gained", &picture.Gained}, {"stolen", &picture.Stolen}, {"stars", &picture.Stars}})
        if (json.contains(field))
            *label = json.at(field).get<int>();
    picture.Held = json.value("held", 0);
    return picture;
}

QChar MarkOf(int x, int y)
{
    switch (Pelko::Impl::Engine::BoardConfig::TypeOf(Position::At(x, y))) {
    case CellType::Bonus: return u'*';
    case CellType::Reset: return u'@';
    case CellType::Start: return u'#';
    case CellType::Normal: break;
    }
    return u'.';
}

} // namespace

static void from_json(const nlohmann::json& json, LessonPictures& pictures)
{
    for (const auto& [name, picture] : json.items()) {
        try {
            pictures.Pictures.emplace(name, ReadPicture(picture));
        } catch (const std::exception& error) {
            // Errors of the JSON library end here too, so the caller gets one exception type that
            // names the picture.
            throw FormatException(Format("The picture '{0}': {1}", name, error.what()));
        }
    }
}

QStringList LessonPictures::Picture::Drawn(const QStringList& board) const
{
    QStringList rows;
    for (qsizetype y = 0; y < board.size(); ++y) {
        QString row;
        int x = 0;
        for (const QChar character : board[y]) {
            // A '+' is copied but moves x no further, or the marks to its right would shift. With
            // Column 3, the last cell of ".A+." is looked up at column 5.
            row += character == u'.' ? MarkOf(Column + x, Row + static_cast<int>(y)) : character;
            x += character == u'+' ? 0 : 1;
        }
        rows << row;
    }
    return rows;
}

const LessonPictures& LessonPictures::Instance()
{
    return SharedConfig<LessonPictures>("LessonPictures");
}

LessonPictures LessonPictures::Load(IFileSystem& files, const Path& packagedData)
{
    return LoadConfig<LessonPictures>(files, packagedData, "LessonPictures");
}

const LessonPictures::Picture& LessonPictures::Get(const std::string& name) const
{
    const auto found = Pictures.find(name);
    if (found == Pictures.end())
        throw FormatException(Format("There is no lesson picture '{0}'.", name));
    return found->second;
}

void LessonPicture::SetName(const QString& name)
{
    if (name == name_)
        return;
    name_ = name;
    // Cleared before the lookup, so that a failed one leaves no picture of the former name.
    picture_ = nullptr;
    try {
        picture_ = &LessonPictures::Instance().Get(name.toStdString());
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
    }
    // Raised after a failure too: the bindings then read empty lists and zeros.
    Q_EMIT Changed();
}

QVariantList LessonPicture::Boards() const
{
    QVariantList boards;
    if (picture_)
        for (const QStringList& board : picture_->Boards.at(LanguageManager::Instance().PelkoLanguage()))
            boards << picture_->Drawn(board);
    return boards;
}

QStringList LessonPicture::Racks() const
{
    if (!picture_ || picture_->Racks.empty())
        return {};
    return picture_->Racks.at(LanguageManager::Instance().PelkoLanguage());
}

} // namespace Game
