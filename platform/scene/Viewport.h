#pragma once

#include <QObject>
#include <QRectF>

namespace Platform {

/// How the design space lies in the window, and whether it is dark. QML knows it as `Viewport`.
class Viewport : public QObject {
    Q_OBJECT
    Q_PROPERTY(QSizeF designSize READ DesignSize CONSTANT)
    Q_PROPERTY(qreal scale READ Scale NOTIFY changed)
    Q_PROPERTY(qreal pixelsPerUnit READ PixelsPerUnit NOTIFY changed)
    Q_PROPERTY(QRectF bounds READ Bounds NOTIFY changed)
    Q_PROPERTY(bool dark READ IsDark WRITE SetDark NOTIFY darkChanged)

public:
    static QSizeF DesignSize() { return {1080, 1920}; }

    /// Window coordinates per design unit.
    qreal Scale() const { return scale_; }
    qreal PixelsPerUnit() const { return scale_ * pixelRatio_; }

    /// The whole window in design coordinates. It is wider or taller than the design space, which is centred in it.
    QRectF Bounds() const { return bounds_; }

    bool IsDark() const { return isDark_; }
    void SetDark(bool dark);

    void Fit(QSize window, qreal pixelRatio);

Q_SIGNALS:
    void changed();
    void darkChanged();

private:
    qreal scale_ = 1;
    qreal pixelRatio_ = 1;
    QRectF bounds_;
    bool isDark_ = false;
};

} // namespace Platform
