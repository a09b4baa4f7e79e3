#include "game/Runtime/DrawnBoard.h"

#include "engine/Impl/Board/BoardConfig.h"
#include "game/Runtime/Rack/BoardLettersBuilder.h"
#include "game/Runtime/Rack/LetterObject.h"
#include "game/Runtime/Rack/RackLettersBuilder.h"
#include "platform/core/Format.h"

#include <QColor>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Game::Runtime::DrawnBoard {

using namespace Pelko::Engine;
using Platform::Format;
using Rack::LetterObject;

namespace {

enum class TileLook { Played, Rack, Mixed };

/// The shape of the mark that tells a played letter's owner: a dot for the player's, a diamond for the computer's.
enum class MarkShape { None, Dot, Diamond, Other };

/// A tile as the screen paints it.
struct PaintedTile {
    const LetterObject* Letter = nullptr;
    /// The label's text, seen or not.
    QString Text;
    /// Whether the label is painted over the face, in a colour that stands out from it.
    bool LabelSeen = false;
    bool Player = false;
    TileLook Look = TileLook::Mixed;
    MarkShape Mark = MarkShape::None;
    /// Where the face is painted, in the scene.
    QRectF Face;
};

/// A face lighter than this is a rack letter's pale one; a played letter's full colour stays darker at any glow.
constexpr double PaleFaceLightness = 0.85;

/// The contrast of a label's colour with its face's, as luminances are compared, below which a player no longer reads
/// it: the letters' own colours stand out at 1.8 or more, even at the height of a score-up's glow.
constexpr double SeenContrast = 1.5;

/// A face at rest fills this much of its cell's width and height at least, and leaves it by this much of its width at
/// most: so a tile that shrinks or slips within its cell shows.
constexpr double FilledPart = 0.75;
constexpr double FitSlack = 0.02;

/// A mark as round as this, its corners' radius against its width, is a dot; a diamond is a square turned by 45°.
constexpr double DotRoundness = 0.4;
constexpr double DiamondTurnSlack = 10;

/// The pictures that the cells of the board paint, by their path.
enum class CellSign { None, Star, Vortex, Centre, Several };
constexpr QLatin1String StarPicture("/icons/star");
constexpr QLatin1String VortexPicture("/icons/vortex");
constexpr QLatin1String CentrePicture("/icons/centre");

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

QRectF SceneRect(const QQuickItem& item)
{
    return item.mapRectToScene(item.boundingRect());
}

double Luminance(const QColor& colour)
{
    const auto linear = [](double part) {
        return part <= 0.03928 ? part / 12.92 : std::pow((part + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& one, const QColor& other)
{
    const auto [darker, lighter] = std::minmax(Luminance(one), Luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

MarkShape ShapeOf(const QQuickItem* mark)
{
    if (!mark || mark->width() <= 0)
        return MarkShape::None;
    if (mark->property("radius").toDouble() >= DotRoundness * std::min(mark->width(), mark->height()))
        return MarkShape::Dot;
    const double turn = std::fmod(std::abs(mark->rotation()), 90.0);
    return std::abs(turn - 45) <= DiamondTurnSlack ? MarkShape::Diamond : MarkShape::Other;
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
    const QRectF faceRect = SceneRect(*face);
    const QQuickItem* label = PaintedPart(picture, "Label", top);
    const QString text = label ? label->property("text").toString() : QString();
    const QColor ink = label ? label->property("color").value<QColor>() : QColor();
    const bool seen = label && !text.isEmpty() && ink.alphaF() >= 0.5 && Contrast(ink, colour) >= SeenContrast &&
                      faceRect.contains(SceneRect(*label).center());
    const MarkShape mark = ShapeOf(PaintedPart(picture, "Mark", top));
    const bool pale = colour.lightnessF() > PaleFaceLightness;
    const bool marked = mark != MarkShape::None;
    // The player's colours are blues, and the computer's are oranges.
    return PaintedTile{.Letter = &letter,
                       .Text = text,
                       .LabelSeen = seen,
                       .Player = colour.blueF() > colour.redF(),
                       .Look = marked && !pale   ? TileLook::Played
                               : !marked && pale ? TileLook::Rack
                                                 : TileLook::Mixed,
                       .Mark = mark,
                       .Face = faceRect};
}

CellSign SignOf(const Rack::CellContainer& cell)
{
    // The waves move the cell's picture as a whole: they leave its signs painted.
    const QQuickItem* top = cell.Tile() ? cell.Tile() : &cell;
    CellSign sign = CellSign::None;
    for (const QQuickItem* item : top->findChildren<const QQuickItem*>()) {
        if (!item->inherits("QQuickImage"))
            continue;
        const QString path = item->property("source").toUrl().path();
        const CellSign found = path == StarPicture     ? CellSign::Star
                               : path == VortexPicture ? CellSign::Vortex
                               : path == CentrePicture ? CellSign::Centre
                                                       : CellSign::None;
        if (found != CellSign::None && IsPainted(item, top))
            sign = sign == CellSign::None ? found : CellSign::Several;
    }
    return sign;
}

CellSign SignInGame(int x, int y)
{
    using namespace Pelko::Impl::Engine;
    switch (BoardConfig::TypeOf(Position::At(x, y))) {
    case CellType::Bonus: return CellSign::Star;
    case CellType::Reset: return CellSign::Vortex;
    case CellType::Start: return CellSign::Centre;
    default: return CellSign::None;
    }
}

const char* OwnerName(bool player)
{
    return player ? "the player" : "the computer";
}

const char* SignName(CellSign sign)
{
    switch (sign) {
    case CellSign::Star: return "a star";
    case CellSign::Vortex: return "a vortex";
    case CellSign::Centre: return "the centre";
    case CellSign::Several: return "several signs";
    default: return "";
    }
}

/// Whether `face` fills `place` as a tile at rest fills its cell.
bool Fills(const QRectF& face, const QRectF& place)
{
    const double slack = FitSlack * place.width();
    return place.adjusted(-slack, -slack, slack, slack).contains(face) && face.width() >= FilledPart * place.width() &&
           face.height() >= FilledPart * place.height();
}

/// The mark that a played letter of `player` bears.
MarkShape MarkOf(bool player)
{
    return player ? MarkShape::Dot : MarkShape::Diamond;
}

/// The cells of the board and the slots of the rack, where they are painted, and the tiles painted in each.
class Places {
public:
    static constexpr int Cells = Rack::BoardLettersBuilder::Width * Rack::BoardLettersBuilder::Height;
    static constexpr int Slots = Rack::RackLettersBuilder::MaxLetters;
    static constexpr int Nowhere = -1;

    Places(const Rack::BoardLettersBuilder& board, const Rack::RackLettersBuilder& rack,
           const std::vector<const LetterObject*>& tiles)
    {
        for (int y = 0; y < Rack::BoardLettersBuilder::Height; ++y)
            for (int x = 0; x < Rack::BoardLettersBuilder::Width; ++x)
                rects_[Index(x, y)] = SceneRect(*board.GetCell(x, y));
        for (int slot = 0; slot < Slots; ++slot)
            rects_[Cells + slot] = SceneRect(*rack.GetContainer(slot));
        for (const LetterObject* letter : tiles)
            if (letter)
                if (std::optional<PaintedTile> tile = ReadPainted(*letter)) {
                    // A tile lies where the centre of its face is painted.
                    const QPointF centre = tile->Face.center();
                    const auto in =
                        std::ranges::find_if(rects_, [&](const QRectF& rect) { return rect.contains(centre); });
                    painted_.push_back(
                        {std::move(*tile), in == rects_.end() ? Nowhere : static_cast<int>(in - rects_.begin())});
                }
    }

    static int Index(int x, int y) { return y * Rack::BoardLettersBuilder::Width + x; }
    static int SlotIndex(int slot) { return Cells + slot; }

    const QRectF& Rect(int place) const { return rects_.at(static_cast<std::size_t>(place)); }

    std::vector<const PaintedTile*> In(int place) const
    {
        std::vector<const PaintedTile*> in;
        for (const auto& [tile, at] : painted_)
            if (at == place)
                in.push_back(&tile);
        return in;
    }

    /// Where `letter` is painted: a place, `Nowhere`, or nothing when it is not painted at all.
    std::optional<int> PlaceOf(const LetterObject* letter) const
    {
        for (const auto& [tile, at] : painted_)
            if (tile.Letter == letter)
                return at;
        return std::nullopt;
    }

    std::string DescribePlace(int place) const
    {
        if (place == Nowhere)
            return "outside the board and the rack";
        if (place >= Cells)
            return Format("over rack slot {0}", place - Cells);
        return Format("over cell ({0}, {1})", place % Rack::BoardLettersBuilder::Width,
                      place / Rack::BoardLettersBuilder::Width);
    }

    std::vector<const PaintedTile*> Elsewhere() const { return In(Nowhere); }

    /// The first cell painted out of the board's order, or slot out of the rack's, or nothing.
    std::optional<std::string> DescribeDisorder() const
    {
        constexpr int Width = Rack::BoardLettersBuilder::Width;
        constexpr int Height = Rack::BoardLettersBuilder::Height;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const QPointF centre = Rect(Index(x, y)).center();
                if (x + 1 < Width && Rect(Index(x + 1, y)).center().x() <= centre.x())
                    return Format("the board paints cell ({0}, {1}) left of cell ({2}, {3})", x + 1, y, x, y);
                if (y + 1 < Height && Rect(Index(x, y + 1)).center().y() <= centre.y())
                    return Format("the board paints cell ({0}, {1}) above cell ({2}, {3})", x, y + 1, x, y);
            }
        std::array<int, Slots> order{};
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, {}, [this](int slot) { return Rect(SlotIndex(slot)).center().x(); });
        if (std::ranges::is_sorted(order))
            return std::nullopt;
        std::string slots;
        for (const int slot : order)
            slots += (slots.empty() ? "" : ", ") + std::to_string(slot);
        return Format("the rack paints its slots in the order {0} from the left", slots);
    }

private:
    std::array<QRectF, Cells + Slots> rects_;
    std::vector<std::pair<PaintedTile, int>> painted_;
};

std::string DescribePainted(const std::vector<const PaintedTile*>& painted, const QRectF& place)
{
    if (painted.empty())
        return "no tile";
    if (painted.size() > 1)
        return Format("{0} tiles", painted.size());
    const PaintedTile& tile = *painted.front();
    const std::string text = tile.Text.toStdString();
    const std::string letter = tile.Text.isEmpty() ? "no letter"
                               : tile.LabelSeen    ? text
                                                   : Format("{0}, which cannot be seen on its face,", text);
    const char* look = tile.Look == TileLook::Played ? ""
                       : tile.Look == TileLook::Rack ? " as a rack letter"
                                                     : " half played";
    std::string mark;
    if (tile.Look == TileLook::Played && tile.Mark != MarkOf(tile.Player))
        mark = tile.Mark == MarkOf(!tile.Player) ? Format(" with the mark of {0}", OwnerName(!tile.Player))
                                                 : std::string(" with a mark of no one's shape");
    std::string fit;
    if (!Fills(tile.Face, place)) {
        const QRectF face = tile.Face.translated(-place.topLeft());
        fit = Format(" on a face of {0}×{1} at ({2}, {3}) in its place of {4}×{5}", std::lround(face.width()),
                     std::lround(face.height()), std::lround(face.x()), std::lround(face.y()),
                     std::lround(place.width()), std::lround(place.height()));
    }
    return Format("{0} in the colour of {1}{2}{3}{4}", letter, OwnerName(tile.Player), look, mark, fit);
}

std::string DescribeLetter(std::optional<char16_t> letter, std::optional<bool> player)
{
    if (!letter)
        return "nothing";
    const std::string text = QString(QChar(*letter)).toStdString();
    return player ? Format("{0} of {1}", text, OwnerName(*player)) : text;
}

class Comparison {
public:
    Comparison(const IGame& game, const Rack::BoardLettersBuilder& board, const Rack::RackLettersBuilder& rack,
               const std::vector<const LetterObject*>& tiles)
        : game_(game), board_(board), rack_(rack), slots_(game.Rack().Letters()), places_(board, rack, tiles)
    {}

    std::optional<std::string> Disorder() const { return places_.DescribeDisorder(); }

    std::optional<std::string> BoardCell(int x, int y) const
    {
        const std::optional<Cell> cell = game_.Board().At(x, y);
        const Rack::CellContainer& container = *board_.GetCell(x, y);
        const LetterObject* view = container.Letter();
        const int place = Places::Index(x, y);
        const std::vector<const PaintedTile*> painted = places_.In(place);
        const CellSign sign = SignOf(container);
        const CellSign inGame = SignInGame(x, y);
        bool matches = sign == inGame;
        if (cell) {
            const bool isPlayer = cell->Owner == PlayerIndex::One;
            matches = matches && PaintsOnly(painted, place, view, cell->Letter, isPlayer, TileLook::Played) &&
                      view->IsPlayer() == isPlayer && view->Character() == cell->Letter && !view->IsPendingLetter();
        } else if (!view) {
            matches = matches && painted.empty();
        } else {
            // A letter of the player's rack, laid here and not yet played.
            const std::optional<char16_t> held = SlotLetter(view->IndexInRack());
            matches = matches && IsPlayerTurn() && view->IsPendingLetter() && !view->IsOnRack() && held &&
                      rack_.GetLetter(view->IndexInRack()) == view && view->Character() == *held &&
                      PaintsOnly(painted, place, view, *held, true, TileLook::Rack);
        }
        if (matches)
            return std::nullopt;
        const auto over = [inGame](CellSign shown) {
            if (shown == CellSign::None)
                return std::string(inGame == CellSign::None ? "" : " and no sign");
            return Format(" over {0}", SignName(shown));
        };
        const auto on = [](CellSign shown) {
            return shown == CellSign::None ? std::string() : Format(" on {0}", SignName(shown));
        };
        return Format("cell ({0}, {1}) draws {2}{3}, its letter view holds {4}, and the game has {5}{6}", x, y,
                      DescribePainted(painted, places_.Rect(place)), over(sign), DescribeView(view, place),
                      DescribeLetter(cell ? std::optional(cell->Letter) : std::nullopt,
                                     cell ? std::optional(cell->Owner == PlayerIndex::One) : std::nullopt),
                      on(inGame));
    }

    std::optional<std::string> RackSlot(int slot) const
    {
        const int place = Places::SlotIndex(slot);
        const std::vector<const PaintedTile*> painted = places_.In(place);
        const LetterObject* view = rack_.GetLetter(slot);
        const std::optional<char16_t> expected = SlotLetter(slot);
        bool matches = false;
        if ((view && !view->IsOnRack()) || !expected)
            // An empty slot, or one whose letter lies on the board, where it was judged.
            matches = painted.empty();
        else
            matches = PaintsOnly(painted, place, view, *expected, IsPlayerTurn(), TileLook::Rack) && view->IsOnRack() &&
                      view->IsPlayer() == IsPlayerTurn() && view->Character() == *expected;
        if (matches)
            return std::nullopt;
        return Format("rack slot {0} draws {1}, its letter view holds {2}, and the game has {3} on the turn of {4}",
                      slot, DescribePainted(painted, places_.Rect(place)), DescribeView(view, place),
                      DescribeLetter(expected, std::nullopt), OwnerName(IsPlayerTurn()));
    }

    std::optional<std::string> Elsewhere() const
    {
        const std::vector<const PaintedTile*> left = places_.Elsewhere();
        if (left.empty())
            return std::nullopt;
        return Format("{0} tiles are drawn outside the board and the rack, the first {1}", left.size(),
                      DescribePainted({left.front()}, left.front()->Face));
    }

private:
    bool IsPlayerTurn() const { return game_.PlayerIndex() == PlayerIndex::One; }

    std::optional<char16_t> SlotLetter(int slot) const
    {
        return slot >= 0 && slot < static_cast<int>(slots_.size()) ? slots_.at(static_cast<std::size_t>(slot))
                                                                   : std::nullopt;
    }

    /// Whether `painted` is the one tile `view`, showing `letter` in the colour of `player` and in `look`, with the
    /// mark of its owner if played, and filling its place.
    bool PaintsOnly(const std::vector<const PaintedTile*>& painted, int place, const LetterObject* view,
                    char16_t letter, bool player, TileLook look) const
    {
        if (painted.size() != 1 || !view)
            return false;
        const PaintedTile& tile = *painted.front();
        return tile.Letter == view && tile.LabelSeen && tile.Text == QString(QChar(letter)) && tile.Player == player &&
               tile.Look == look && (look != TileLook::Played || tile.Mark == MarkOf(player)) &&
               Fills(tile.Face, places_.Rect(place));
    }

    /// The letter that `view` holds, and where it is painted when that is not `place`.
    std::string DescribeView(const LetterObject* view, int place) const
    {
        if (!view)
            return "no letter";
        const std::string held = Format("{0} of {1}", view->CharacterText().toStdString(), OwnerName(view->IsPlayer()));
        const std::optional<int> at = places_.PlaceOf(view);
        if (!at)
            return held + ", which is not painted";
        return *at == place ? held : Format("{0}, painted {1}", held, places_.DescribePlace(*at));
    }

    const IGame& game_;
    const Rack::BoardLettersBuilder& board_;
    const Rack::RackLettersBuilder& rack_;
    const IRack::Slots slots_;
    Places places_;
};

} // namespace

QRectF PaintedFaceAtRest(const LetterObject& letter, const QQuickItem& cell, const QQuickItem* space)
{
    // The picture's own layout, in parts of its size: what moves or pulses it now is left aside.
    const QQuickItem& picture = letter.Picture();
    if (picture.width() <= 0 || picture.height() <= 0)
        return {};
    QRectF painted;
    for (const char* name : {"Face", "Edge"})
        if (const QQuickItem* part = PaintedPart(picture, name, &picture))
            painted |= part->mapRectToItem(&picture, part->boundingRect());
    if (painted.isEmpty())
        return {};
    const QRectF place = cell.mapRectToItem(space, cell.boundingRect());
    const double across = place.width() / picture.width();
    const double down = place.height() / picture.height();
    return {place.x() + painted.x() * across, place.y() + painted.y() * down, painted.width() * across,
            painted.height() * down};
}

std::optional<std::string> DescribeApartFromGame(const IGame& game, const Rack::BoardLettersBuilder& board,
                                                 const Rack::RackLettersBuilder& rack,
                                                 const std::vector<const LetterObject*>& tiles, bool withRack)
{
    const Comparison comparison(game, board, rack, tiles);
    if (std::optional<std::string> disorder = comparison.Disorder())
        return disorder;
    for (int y = 0; y < board.BoardHeight(); ++y)
        for (int x = 0; x < board.BoardWidth(); ++x)
            if (std::optional<std::string> difference = comparison.BoardCell(x, y))
                return difference;
    if (withRack)
        for (int slot = 0; slot < Rack::RackLettersBuilder::MaxLetters; ++slot)
            if (std::optional<std::string> difference = comparison.RackSlot(slot))
                return difference;
    return comparison.Elsewhere();
}

} // namespace Game::Runtime::DrawnBoard
