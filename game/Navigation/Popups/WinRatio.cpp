/*
 * Formats a share of wins and puts the same text on both labels, of which one is visible.
 */
#include "game/Navigation/Popups/WinRatio.h"

#include "platform/scene/Items.h"
#include "platform/scene/Texts.h"

#include <cmath>

namespace Game {

QString FormatWinPercent(int winCount, int totalCount)
{
    if (totalCount == 0)
        return "-";
    // Dividing as float keeps the fraction for the rounding: 1 win in 8 gives 12.5, printed as
    // 13%.
    const float percent = static_cast<float>(winCount) * 100.0f / static_cast<float>(totalCount);
    // Halves round away from zero.
    const auto rounded = static_cast<qlonglong>(std::round(percent));
    return Platform::Texts::Instance().Locale().toString(rounded) + "%";
}

void ShowWinRatio(QQuickItem* positive, QQuickItem* negative, int wins, int losses)
{
    const QString text = FormatWinPercent(wins, wins + losses);
    // Without a game, 0 >= 0 puts the "-" on the positive label.
    positive->setVisible(wins >= losses);
    negative->setVisible(wins < losses);
    Platform::SetText(positive, text);
    Platform::SetText(negative, text);
}

} // namespace Game
