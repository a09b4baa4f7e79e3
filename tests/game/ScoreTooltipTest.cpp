#include "engine/Impl/Game/SaveString.h"
#include "game/Runtime/Rack/BoardLettersBuilder.h"
#include "game/Runtime/Rack/CellContainer.h"
#include "game/Runtime/Rack/RackLettersBuilder.h"
#include "game/Runtime/TurnWidgets.h"
#include "game/UserData/UserDataHelper.h"
#include "platform/core/Device.h"
#include "platform/core/Format.h"
#include "tests/support/game/BoardDriver.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <set>

namespace Game {
namespace {

using namespace Testing;

QRectF PlaceOf(const QQuickItem& item)
{
    return item.mapRectToScene(item.boundingRect());
}

/// What a tile at rest paints of its cell, in parts of the cell: all that a letter resting on the rack paints.
QRectF PaintedPartOfACell(const GameApplication& game)
{
    const auto& rack = game.Get<Runtime::Rack::RackLettersBuilder>("Rack");
    for (int slot = 0; slot < Runtime::Rack::RackLettersBuilder::MaxLetters; ++slot)
        if (const Runtime::Rack::LetterObject* letter = rack.GetLetter(slot);
            letter && letter->IsOnRack() && !letter->IsMoving() && letter->Picture().isVisible()) {
            QRectF painted;
            for (const QQuickItem* part : letter->Picture().childItems())
                if (part->isVisible() && part->opacity() > 0)
                    painted |= PlaceOf(*part);
            const QRectF cell = PlaceOf(*rack.GetContainer(slot));
            return {(painted.x() - cell.x()) / cell.width(), (painted.y() - cell.y()) / cell.height(),
                    painted.width() / cell.width(), painted.height() / cell.height()};
        }
    throw std::logic_error("no letter rests on the rack");
}

/// Where a tile resting in `cell` paints, in the coordinates of `space`.
QRectF PaintedIn(const QQuickItem& cell, const QQuickItem* space, const QRectF& part)
{
    const QRectF place = cell.mapRectToItem(space, cell.boundingRect());
    return {place.x() + part.x() * place.width(), place.y() + part.y() * place.height(), part.width() * place.width(),
            part.height() * place.height()};
}

// The badge of a winning move holds its words, at their size, beside the last letter wherever it lies: towards the
// right of the board up to the seventh column, towards the left beyond.
TEST(ScoreTooltip, TheWinningMoveHoldsItsWordsWithinTheBoardInEveryLanguage)
{
    for (const std::string_view locale : Platform::LocaleCodes) {
        SCOPED_TRACE(locale);
        GameApplication game({.Locale = std::string(locale), .Prepare = GameApplication::PastTheTutorials});
        game.WaitForView();
        game.Expect([&] { return BoardDriver::IsAtRest(game); }, "the player's turn");
        auto& tooltip = game.Get<Runtime::GridLetterInfosExposer>("ScoreTooltip");
        auto& board = game.Get<Runtime::Rack::BoardLettersBuilder>("Board");
        const QRectF frame = PlaceOf(game.Get("BoardFrame"));
        for (const int column : {0, 5, 6, 7, 8}) {
            SCOPED_TRACE(column);
            tooltip.Show(*board.GetCell(column, 4), column >= 7, true, 5, 2);
            game.RunFor(0.3s);
            const QQuickItem& badge = game.Get("ScoreTooltip/GainedBadge");
            const QQuickItem& text = game.Get("ScoreTooltip/GainedText");
            EXPECT_FALSE(text.property("truncated").toBool());
            EXPECT_LE(text.property("contentWidth").toDouble(), text.width() + 1);
            EXPECT_LE(text.property("contentHeight").toDouble(), badge.height());
            // One line at least at the size it was given: shrunk, it would be hard to read.
            EXPECT_GE(text.property("contentHeight").toDouble(), text.property("font").value<QFont>().pixelSize());
            EXPECT_TRUE(frame.contains(PlaceOf(badge))) << PlaceOf(badge).x() << " " << PlaceOf(badge).right();
            EXPECT_FALSE(PlaceOf(badge).intersects(PlaceOf(game.Get("ScoreTooltip/TakenBadge"))));
            tooltip.Hide();
        }
    }
}

// The badges, of the points or of a winning move, hide no letter of the board where there is room for them; on a
// crowded board they hide as few as they can, and never one being laid. A board is drawn a row a line: capitals lie on
// the board, small letters are being laid, and the last of them in reading order is the word's last.
TEST(ScoreTooltip, TheBadgesHideAsFewLettersAsTheBoardAllowsAndNoneBeingLaid)
{
    struct Case {
        const char* Name;
        const char* Locale;
        std::vector<std::string> Rows;
        int Taken = 2;
        /// Letters on the board that the badges may hide at most.
        int Hidden = 0;
    };
    const std::vector<Case> cases{
        {"across to the last column", "fr", {".", ".", ".", ".", ".....dont"}},
        {"across to the column before it", "fr", {".", ".", ".", ".", "....dont"}},
        {"across, its last letter laid before the N of the board", "fr", {".", ".", ".", ".", "....guteN"}},
        {"across to the last column, in the top row", "fr", {".....dont"}},
        {"across to the last column, in the bottom row", "fr", {".", ".", ".", ".", ".", ".", ".", ".", ".....dont"}},
        {"down the last column", "fr", {".", "........c", "........a", "........l", "........f"}},
        {"across in the middle", "fr", {".", ".", ".", ".", ".arma"}},
        // U and R laid at the foot of TOUR's end make SUR and ARE: every place hides a letter.
        {"TOUR, SUR and ARE", "fr", {".", ".", ".", ".......SA", ".....TOur", ".......RE"}, 6, 1},
        // A and L laid after S in the top row but one make SAL, ANEGO and LA, over a full row: the badges go above.
        {"SAL, ANEGO and LA", "es", {"......A..", "....T.Sal", "PARTECINA", "....L..E.", "....A..G.", ".......O."}, 5},
        // D laid under the N of NAKED ends REMIND: beside it, between the A above and the O below, there is room.
        {"REMIND beside NAKED, between its A and a letter below",
         "en",
         {".", "...r", "...e", "...m", "...i", "...NAKED", "...d", "...SO"}},
        {"down the column before the last, to the bottom row, and across to it",
         "es",
         {".", ".", ".", ".", ".", ".......t.", ".......e.", ".......m.", "...LEONa."}},
    };
    std::optional<GameApplication> game;
    std::string locale;
    for (const Case& test : cases) {
        if (test.Locale != locale) {
            locale = test.Locale;
            game.reset();
            game.emplace(HeadlessOptions{.Locale = locale, .Prepare = GameApplication::PastTheTutorials});
            game->Expect([&] { return BoardDriver::IsAtRest(*game); }, "the player's turn");
        }
        auto& tooltip = game->Get<Runtime::GridLetterInfosExposer>("ScoreTooltip");
        auto& board = game->Get<Runtime::Rack::BoardLettersBuilder>("Board");
        const QRectF frame = PlaceOf(game->Get("BoardFrame"));
        const QRectF painted = PaintedPartOfACell(*game);
        // Each tile's face in the tooltip's coordinates and in the scene's.
        std::vector<Runtime::BoardTile> tiles;
        std::vector<QRectF> places;
        QPoint last;
        for (int y = 0; y < static_cast<int>(test.Rows.size()); ++y)
            for (int x = 0; x < static_cast<int>(test.Rows[y].size()); ++x) {
                const char letter = test.Rows[y][x];
                if (letter == '.')
                    continue;
                const QQuickItem& cell = *board.GetCell(x, y);
                tiles.push_back({PaintedIn(cell, tooltip.parentItem(), painted),
                                 std::islower(static_cast<unsigned char>(letter)) != 0});
                places.push_back(PaintedIn(cell, nullptr, painted));
                if (tiles.back().IsLaid)
                    last = {x, y};
            }
        for (const bool victory : {false, true}) {
            SCOPED_TRACE(Platform::Format("{0} ({1}){2}", test.Name, test.Locale, victory ? ", winning" : ""));
            tooltip.Show(*board.GetCell(last.x(), last.y()), last.x() >= 7, victory, 5, test.Taken, tiles);
            game->RunFor(0.3s);
            std::set<std::size_t> hidden;
            for (const char* name : {"ScoreTooltip/GainedBadge", "ScoreTooltip/TakenBadge"}) {
                const QRectF badge = PlaceOf(game->Get(name));
                EXPECT_TRUE(frame.contains(badge)) << name << " lies off the board";
                for (std::size_t tile = 0; tile < tiles.size(); ++tile)
                    if (badge.intersects(places[tile])) {
                        EXPECT_FALSE(tiles[tile].IsLaid) << name << " hides a letter being laid";
                        hidden.insert(tile);
                    }
            }
            EXPECT_LE(static_cast<int>(hidden.size()), test.Hidden);
            tooltip.Hide();
        }
    }
}

// Played through the board: the letters of a crowded board and those dragged from the rack, as the board holds them.
// A and L laid after S make SAL, ANEGO and LA; the badges of their points, or of the winning move, hide no letter.
TEST(ScoreTooltip, TheBadgesOfAMoveOnTheBoardHideNoneOfItsLetters)
{
    using namespace Pelko::Impl::Engine;
    const std::vector<std::string> rows{"......A..", "....T.SAL", "PARTECINA", "....L..E.", "....A..G.", ".......O."};
    const std::vector<QPoint> laid{{7, 1}, {8, 1}};
    for (const int points : {0, 20}) {
        SCOPED_TRACE(points);
        GameApplication game({.Locale = "es", .Prepare = GameApplication::PastTheTutorials});
        game.WaitForView();
        BoardDriver driver(game, {});
        driver.PlayMatches(0);
        // The board's letters go to both sides in turn, and the laid ones to the rack.
        GameState state = GameStateReader::ReadFromBase64(UserDataHelper::GetGameState());
        const Charset& charset = state.GameConfig.Charset();
        state.Board = {};
        state.LastPlayedMove.reset();
        state.Scores.One.Points = static_cast<std::uint8_t>(points);
        for (int y = 0; y < static_cast<int>(rows.size()); ++y)
            for (int x = 0; x < 9; ++x)
                if (const char letter = rows[y][x]; letter != '.') {
                    if (const auto at = std::ranges::find(laid, QPoint(x, y)); at != laid.end())
                        state.Rack.at(at - laid.begin()) = charset.ToRichLetter(letter);
                    else
                        state.Board[Position::At(x, y)] =
                            Cell(x % 2 == 0 ? CellOwner::PlayerOne : CellOwner::PlayerTwo, charset.ToLetter(letter));
                }
        game.App().Prefs().SetString("GameState", GameStateWriter::WriteAsBase64(state));
        game.App().Prefs().Save();
        game.Relaunch(Exit::Killed);
        game.WaitForView();
        driver.PlayMatches(0);
        auto& rack = game.Get<Runtime::Rack::RackLettersBuilder>("Rack");
        auto& board = game.Get<Runtime::Rack::BoardLettersBuilder>("Board");
        for (int slot = 0; slot < static_cast<int>(laid.size()); ++slot) {
            game.Drag(HeadlessApplication::CentreOf(*rack.GetContainer(slot)),
                      HeadlessApplication::CentreOf(*board.GetCell(laid[slot].x(), laid[slot].y())), 6);
            game.RunFor(0.5s);
        }
        const auto& tooltip = game.Get<Runtime::GridLetterInfosExposer>("ScoreTooltip");
        ASSERT_TRUE(tooltip.IsShown());
        const QRectF painted = PaintedPartOfACell(game);
        EXPECT_EQ(tooltip.IsVictory(), points == 20);
        for (const char* name : {"ScoreTooltip/GainedBadge", "ScoreTooltip/TakenBadge"}) {
            const QQuickItem& badge = game.Get(name);
            if (!badge.isVisible())
                continue;
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 9; ++x)
                    if (const Runtime::Rack::CellContainer* cell = board.GetCell(x, y); cell->Letter())
                        EXPECT_FALSE(PlaceOf(badge).intersects(PaintedIn(*cell, nullptr, painted)))
                            << name << " hides the letter at " << x << ", " << y;
        }
    }
}

} // namespace
} // namespace Game
