#pragma once

#include <QColor>
#include <QQuickItem>

namespace Platform {

/// A rounded rectangle, drawn as one shape. Qt's `Rectangle` is put together from pieces, whose seams show at most
/// scales. The border lies inside the item.
class Panel : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY radiusChanged)
    Q_PROPERTY(QColor borderColor MEMBER borderColor_ NOTIFY borderChanged)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth_ NOTIFY borderChanged)

public:
    explicit Panel(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void colorChanged();
    void radiusChanged();
    void borderChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;

private:
    QColor color_ = Qt::transparent;
    qreal radius_ = 0;
    QColor borderColor_ = Qt::transparent;
    qreal borderWidth_ = 0;
};

} // namespace Platform
