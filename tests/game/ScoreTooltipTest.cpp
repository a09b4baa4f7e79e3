#include "game/Runtime/Rack/BoardLettersBuilder.h"
#include "game/Runtime/TurnWidgets.h"
#include "platform/core/Device.h"
#include "platform/core/Format.h"
#include "tests/support/game/BoardDriver.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

using namespace Testing;

QRectF PlaceOf(const QQuickItem& item)
{
    return item.mapRectToScene(item.boundingRect());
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

// Wherever the word being laid ends, its badges, of the points or of a winning move, cover none of the letters of the
// words that it makes. Each word is its cells, the last letter laid first.
TEST(ScoreTooltip, TheBadgesCoverNoLetterOfTheWordsBeingLaid)
{
    struct Word {
        const char* Name;
        std::vector<QPoint> Cells;
    };
    const auto row = [](int y, int from, int to) {
        std::vector<QPoint> cells;
        for (int x = to; x >= from; --x)
            cells.emplace_back(x, y);
        return cells;
    };
    const auto column = [](int x, int from, int to) {
        std::vector<QPoint> cells;
        for (int y = to; y >= from; --y)
            cells.emplace_back(x, y);
        return cells;
    };
    std::vector<QPoint> tema = column(7, 5, 8);
    for (const QPoint cell : row(8, 3, 6))
        tema.push_back(cell);
    std::vector<QPoint> guten = row(4, 4, 8);
    // Laid up to its E, before the N that the board held.
    std::swap(guten.at(0), guten.at(1));
    const std::vector<Word> words{
        {"across to the last column", row(4, 5, 8)},
        {"across to the column before it", row(4, 4, 7)},
        {"across, its last letter laid before the last column", guten},
        {"across to the last column, in the top row", row(0, 5, 8)},
        {"across to the last column, in the bottom row", row(8, 5, 8)},
        {"down the column before the last, to the bottom row, and across to it", tema},
        {"down the last column", column(8, 1, 4)},
        {"across in the middle", row(4, 1, 4)},
    };
    GameApplication game({.Locale = "fr", .Prepare = GameApplication::PastTheTutorials});
    game.Expect([&] { return BoardDriver::IsAtRest(game); }, "the player's turn");
    auto& tooltip = game.Get<Runtime::GridLetterInfosExposer>("ScoreTooltip");
    auto& board = game.Get<Runtime::Rack::BoardLettersBuilder>("Board");
    const QRectF frame = PlaceOf(game.Get("BoardFrame"));
    for (const Word& word : words)
        for (const bool victory : {false, true}) {
            SCOPED_TRACE(Platform::Format("{0}{1}", word.Name, victory ? ", winning" : ""));
            const QPoint last = word.Cells.front();
            const bool mirrored = last.x() >= 7;
            const auto placement =
                Runtime::GridLetterInfosExposer::ChoosePlacement(last, mirrored, true, word.Cells, 9, 9);
            tooltip.Show(*board.GetCell(last.x(), last.y()), mirrored, victory, 5, 2, placement);
            game.RunFor(0.3s);
            for (const char* name : {"ScoreTooltip/GainedBadge", "ScoreTooltip/TakenBadge"}) {
                const QRectF badge = PlaceOf(game.Get(name));
                EXPECT_TRUE(frame.adjusted(-18, -18, 18, 18).contains(badge)) << name << " lies off the board";
                for (const QPoint cell : word.Cells) {
                    // A tile leaves a margin of 5 in 110 of its cell.
                    const QRectF place = PlaceOf(*board.GetCell(cell.x(), cell.y()));
                    const double margin = place.width() * 5 / 110;
                    EXPECT_FALSE(badge.intersects(place - QMarginsF(margin, margin, margin, margin)))
                        << name << " covers the letter at " << cell.x() << ", " << cell.y();
                }
            }
            tooltip.Hide();
        }
}

} // namespace
} // namespace Game
