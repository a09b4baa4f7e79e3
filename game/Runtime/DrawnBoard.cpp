#include "game/Runtime/DrawnBoard.h"

#include "engine/Impl/Board/BoardConfig.h"
#include "game/Runtime/Rack/BoardLettersBuilder.h"
#include "game/Runtime/Rack/LetterObject.h"
#include "game/Runtime/Rack/RackLettersBuilder.h"
#include "platform/core/Format.h"
#include "platform/scene/Items.h"

#include <QColor>
#include <QUrl>

namespace Game::Runtime::DrawnBoard {

using namespace Pelko::Engine;
using Platform::Format;
using Rack::LetterObject;

namespace {

enum class TileLook { Played, Rack, Mixed };

/// A tile as the screen paints it.
struct PaintedTile {
    const LetterObject* Letter = nullptr;
    QString Text;
    bool Player = false;
    TileLook Look = TileLook::Mixed;
    QPointF Centre;
};

/// A face lighter than this is a rack letter's pale one; a played letter's full colour stays darker at any glow.
constexpr double PaleFaceLightness = 0.85;

/// The picture that a star cell paints.
constexpr QLatin1String StarPicture("/icons/star");

/// Whether `item` is painted: it and each item above it up to `top`, which is left out, are shown and not clear.
bool IsPainted(const QQuickItem* item, const QQuickItem* top)
{
    for (; item && item != top; item = item->parentItem())
        if (!item->isVisible() || item->opacity() <= 0)
            return false;
    return item == top;
}

const QQuickItem* PaintedPart(const QQuickItem& picture, const char* name, const QQuickItem* top)
{
    const auto* part = picture.findChild<const QQuickItem*>(name);
    return part && IsPainted(part, top) ? part : nullptr;
}

/// The tile as painted, or nothing when its face is not: an empty rack slot's tile paints nothing.
std::optional<PaintedTile> ReadPainted(const LetterObject& letter)
{
    const QQuickItem& picture = letter.Picture();
    const QQuickItem* top = letter.parentItem();
    const QQuickItem* face = PaintedPart(picture, "Face", top);
    const QColor colour = face ? face->property("color").value<QColor>() : QColor();
    if (!face || colour.alpha() == 0)
        return std::nullopt;
    const QQuickItem* label = PaintedPart(picture, "Label", top);
    const bool marked = PaintedPart(picture, "Mark", top) != nullptr;
    const bool pale = colour.lightnessF() > PaleFaceLightness;
    // The player's colours are blues, and the computer's are oranges.
    return PaintedTile{.Letter = &letter,
                       .Text = label ? label->property("text").toString() : QString(),
                       .Player = colour.blueF() > colour.redF(),
                       .Look = marked && !pale   ? TileLook::Played
                               : !marked && pale ? TileLook::Rack
                                                 : TileLook::Mixed,
                       .Centre = Platform::CentreIn(&letter, nullptr)};
}

bool PaintsStar(const Rack::CellContainer& cell)
{
    // The waves move the cell's picture as a whole: they leave its star painted.
    const QQuickItem* top = cell.Tile() ? cell.Tile() : &cell;
    for (const QQuickItem* item : top->findChildren<const QQuickItem*>())
        if (item->inherits("QQuickImage") && item->property("source").toUrl().path() == StarPicture &&
            IsPainted(item, top))
            return true;
    return false;
}

bool IsStar(int x, int y)
{
    using namespace Pelko::Impl::Engine;
    return BoardConfig::TypeOf(Position::At(x, y)) == CellType::Bonus;
}

const char* OwnerName(bool player)
{
    return player ? "the player" : "the computer";
}

std::string DescribePainted(const std::vector<PaintedTile>& painted)
{
    if (painted.empty())
        return "no tile";
    if (painted.size() > 1)
        return Format("{0} tiles", painted.size());
    const PaintedTile& tile = painted.front();
    const char* look = tile.Look == TileLook::Played ? ""
                       : tile.Look == TileLook::Rack ? " as a rack letter"
                                                     : " half played";
    return Format("{0} in the colour of {1}{2}", tile.Text.isEmpty() ? "no letter" : tile.Text.toStdString(),
                  OwnerName(tile.Player), look);
}

std::string DescribeView(const LetterObject* view)
{
    return view ? Format("{0} of {1}", view->CharacterText().toStdString(), OwnerName(view->IsPlayer()))
                : std::string("no letter");
}

std::string DescribeLetter(std::optional<char16_t> letter, std::optional<bool> player)
{
    if (!letter)
        return "nothing";
    const std::string text = QString(QChar(*letter)).toStdString();
    return player ? Format("{0} of {1}", text, OwnerName(*player)) : text;
}

/// The tiles painted anywhere, each taken out as the cell that it lies in is judged.
class PaintedTiles {
public:
    explicit PaintedTiles(const std::vector<const LetterObject*>& tiles)
    {
        for (const LetterObject* letter : tiles)
            if (letter)
                if (std::optional<PaintedTile> tile = ReadPainted(*letter))
                    tiles_.push_back(std::move(*tile));
    }

    /// Takes out the tiles painted within `cell`.
    std::vector<PaintedTile> TakeIn(const QQuickItem& cell)
    {
        std::vector<PaintedTile> in;
        for (auto tile = tiles_.begin(); tile != tiles_.end();)
            if (cell.contains(cell.mapFromScene(tile->Centre))) {
                in.push_back(std::move(*tile));
                tile = tiles_.erase(tile);
            } else {
                ++tile;
            }
        return in;
    }

    const std::vector<PaintedTile>& Left() const { return tiles_; }

private:
    std::vector<PaintedTile> tiles_;
};

/// Whether `painted` is the one tile `view`, showing `letter` in the colour of `player` and in `look`.
bool PaintsOnly(const std::vector<PaintedTile>& painted, const LetterObject* view, char16_t letter, bool player,
                TileLook look)
{
    return painted.size() == 1 && view && painted.front().Letter == view &&
           painted.front().Text == QString(QChar(letter)) && painted.front().Player == player &&
           painted.front().Look == look;
}

class Comparison {
public:
    Comparison(const IGame& game, const Rack::BoardLettersBuilder& board, const Rack::RackLettersBuilder& rack,
               const std::vector<const LetterObject*>& tiles)
        : game_(game), board_(board), rack_(rack), slots_(game.Rack().Letters()), painted_(tiles)
    {}

    std::optional<std::string> BoardCell(int x, int y)
    {
        const std::optional<Cell> cell = game_.Board().At(x, y);
        const Rack::CellContainer& container = *board_.GetCell(x, y);
        const LetterObject* view = container.Letter();
        const std::vector<PaintedTile> painted = painted_.TakeIn(container);
        const bool paintsStar = PaintsStar(container);
        const bool isStar = IsStar(x, y);
        bool matches = paintsStar == isStar;
        if (cell) {
            const bool isPlayer = cell->Owner == PlayerIndex::One;
            matches = matches && PaintsOnly(painted, view, cell->Letter, isPlayer, TileLook::Played) &&
                      view->IsPlayer() == isPlayer && view->Character() == cell->Letter && !view->IsPendingLetter();
        } else if (!view) {
            matches = matches && painted.empty();
        } else {
            // A letter of the player's rack, laid here and not yet played.
            const std::optional<char16_t> held = SlotLetter(view->IndexInRack());
            matches = matches && IsPlayerTurn() && view->IsPendingLetter() && !view->IsOnRack() && held &&
                      rack_.GetLetter(view->IndexInRack()) == view && view->Character() == *held &&
                      PaintsOnly(painted, view, *held, true, TileLook::Rack);
        }
        if (matches)
            return std::nullopt;
        return Format("cell ({0}, {1}) draws {2}{3}, its letter view holds {4}, and the game has {5}{6}", x, y,
                      DescribePainted(painted), paintsStar ? " over a star" : "", DescribeView(view),
                      DescribeLetter(cell ? std::optional(cell->Letter) : std::nullopt,
                                     cell ? std::optional(cell->Owner == PlayerIndex::One) : std::nullopt),
                      isStar ? " on a star" : "");
    }

    std::optional<std::string> RackSlot(int slot, bool judged)
    {
        const std::vector<PaintedTile> painted = painted_.TakeIn(*rack_.GetContainer(slot));
        if (!judged)
            return std::nullopt;
        const LetterObject* view = rack_.GetLetter(slot);
        const std::optional<char16_t> expected = SlotLetter(slot);
        bool matches = false;
        if ((view && !view->IsOnRack()) || !expected)
            // An empty slot, or one whose letter lies on the board, where it was judged.
            matches = painted.empty();
        else
            matches = PaintsOnly(painted, view, *expected, IsPlayerTurn(), TileLook::Rack) && view->IsOnRack() &&
                      view->IsPlayer() == IsPlayerTurn() && view->Character() == *expected;
        if (matches)
            return std::nullopt;
        return Format("rack slot {0} draws {1}, its letter view holds {2}, and the game has {3} on the turn of {4}",
                      slot, DescribePainted(painted), DescribeView(view), DescribeLetter(expected, std::nullopt),
                      OwnerName(IsPlayerTurn()));
    }

    std::optional<std::string> Elsewhere() const
    {
        const std::vector<PaintedTile>& left = painted_.Left();
        if (left.empty())
            return std::nullopt;
        return Format("{0} tiles are drawn outside the board and the rack, the first {1}", left.size(),
                      DescribePainted({left.front()}));
    }

private:
    bool IsPlayerTurn() const { return game_.PlayerIndex() == PlayerIndex::One; }

    std::optional<char16_t> SlotLetter(int slot) const
    {
        return slot >= 0 && slot < static_cast<int>(slots_.size()) ? slots_.at(static_cast<std::size_t>(slot))
                                                                   : std::nullopt;
    }

    const IGame& game_;
    const Rack::BoardLettersBuilder& board_;
    const Rack::RackLettersBuilder& rack_;
    const IRack::Slots slots_;
    PaintedTiles painted_;
};

} // namespace

std::optional<std::string> DescribeApartFromGame(const IGame& game, const Rack::BoardLettersBuilder& board,
                                                 const Rack::RackLettersBuilder& rack,
                                                 const std::vector<const LetterObject*>& tiles, bool withRack)
{
    Comparison comparison(game, board, rack, tiles);
    for (int y = 0; y < board.BoardHeight(); ++y)
        for (int x = 0; x < board.BoardWidth(); ++x)
            if (std::optional<std::string> difference = comparison.BoardCell(x, y))
                return difference;
    for (int slot = 0; slot < Rack::RackLettersBuilder::MaxLetters; ++slot)
        if (std::optional<std::string> difference = comparison.RackSlot(slot, withRack))
            return difference;
    return comparison.Elsewhere();
}

} // namespace Game::Runtime::DrawnBoard
