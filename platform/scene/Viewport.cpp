/*
 * Fits the fixed design space into the window and reports changes by signal.
 */
#include "platform/scene/Viewport.h"

#include <cmath>

namespace Platform {

void Viewport::SetDark(bool dark)
{
    if (std::exchange(isDark_, dark) != dark)
        Q_EMIT darkChanged();
}

void Viewport::Fit(QSize window, qreal pixelRatio)
{
    // An empty window keeps the previous fit.
    if (window.isEmpty())
        return;
    const QSizeF design = DesignSize();
    // A 1080 by 2400 window gives min(1, 1.25) = 1, so bounds_ starts at y = -240.
    scale_ = std::min(window.width() / design.width(), window.height() / design.height());
    pixelRatio_ = pixelRatio;

    // The design space starts on a whole pixel.
    const QSizeF margins = (QSizeF(window) - design * scale_) / 2;
    bounds_ =
        QRectF(-QPointF(std::round(margins.width()), std::round(margins.height())) / scale_, QSizeF(window) / scale_);
    Q_EMIT changed();
}

} // namespace Platform
