#include "game/Runtime/Rack/BoardLettersBuilder.h"
#include "game/Runtime/TurnWidgets.h"
#include "platform/core/Device.h"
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

} // namespace
} // namespace Game
