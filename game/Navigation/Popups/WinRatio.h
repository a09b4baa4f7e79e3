#pragma once

#include <QQuickItem>

namespace Game {

/// The share of wins as the popups print it: "-" without a game, else a whole percentage in the locale's digits,
/// as "75%".
QString FormatWinPercent(int winCount, int totalCount);

/// Shows the ratio on one of two labels: `positive` while the wins are at least the losses, `negative` otherwise.
void ShowWinRatio(QQuickItem* positive, QQuickItem* negative, int wins, int losses);

} // namespace Game
