#include "tools/drive/LayoutCheck.h"

#include "platform/core/Format.h"

#include <QColor>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace Drive {

namespace {

/// A pixel of tolerance for rounding.
constexpr double Slack = 1.0;
/// The share of the smaller of two texts that the other may cover.
constexpr double MaxOverlap = 0.15;

struct ShownText {
    QQuickItem* Item;
    QString Text;
    /// Where its glyphs are painted, in scene coordinates.
    QRectF Painted;
    /// When it is painted: what is painted later lies over it.
    std::size_t Order;
};

/// An opaque shape, which hides whatever was painted before it within its rectangle.
struct Cover {
    QRectF Rect;
    std::size_t Order;
};

double EffectiveOpacity(const QQuickItem* item)
{
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

/// The list that scrolls the item, if any. A row pinned over a list is meant to cover the rows that pass below it.
const QQuickItem* ScrollingAncestor(const QQuickItem* item)
{
    for (; item; item = item->parentItem())
        if (item->inherits("QQuickFlickable"))
            return item;
    return nullptr;
}

const QQuickItem* ClippingAncestor(const QQuickItem* item)
{
    for (item = item->parentItem(); item; item = item->parentItem())
        if (item->clip())
            return item;
    return nullptr;
}

/// The rectangle of the glyphs within the item, as its alignment places them.
QRectF PaintedRect(const QQuickItem& text)
{
    const double width = text.property("contentWidth").toDouble();
    const double height = text.property("contentHeight").toDouble();
    const int horizontal = text.property("effectiveHorizontalAlignment").toInt();
    const int vertical = text.property("verticalAlignment").toInt();
    const double x = (horizontal & Qt::AlignRight)     ? text.width() - width
                     : (horizontal & Qt::AlignHCenter) ? (text.width() - width) / 2
                                                       : 0;
    const double y = (vertical & Qt::AlignBottom)    ? text.height() - height
                     : (vertical & Qt::AlignVCenter) ? (text.height() - height) / 2
                                                     : 0;
    return text.mapRectToScene(QRectF(x, y, width, height));
}

std::string Describe(const ShownText& text)
{
    QStringList names;
    for (const QQuickItem* item = text.Item; item; item = item->parentItem())
        if (!item->objectName().isEmpty())
            names.prepend(item->objectName());
    return Platform::Format("'{0}' ({1})", text.Text.left(40).toStdString(), names.join('/').toStdString());
}

/// The canvas that draws the item: a popup or a popin lies over the screen below it, on a canvas of its own.
const QQuickItem* CanvasOf(const QQuickItem* item)
{
    for (; item; item = item->parentItem())
        if (item->inherits("Platform::SceneCanvas"))
            return item;
    return nullptr;
}

/// Where the item hides what lies under it, if it is an opaque shape: its rectangle, less the round corners.
std::optional<QRectF> CoveredBy(const QQuickItem& item)
{
    if (!item.inherits("Platform::Panel") && !item.inherits("QQuickRectangle"))
        return std::nullopt;
    if (item.property("color").value<QColor>().alpha() < 255 || EffectiveOpacity(&item) < 0.99)
        return std::nullopt;
    // A corner's arc lies within 0.3 of its radius of the straight sides.
    const double inset = 0.3 * item.property("radius").toDouble();
    return item.mapRectToScene(item.boundingRect().adjusted(inset, inset, -inset, -inset));
}

/// Walks the items in the order in which they are painted: the children by their z, those below zero under their
/// parent.
void Collect(QQuickItem& item, std::vector<ShownText>& texts, std::vector<Cover>& covers, std::size_t& order)
{
    if (!item.isVisible() || item.opacity() <= 0.01)
        return;
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    const auto above = std::ranges::find_if(children, [](const QQuickItem* child) { return child->z() >= 0; });
    for (auto child = children.begin(); child != above; ++child)
        Collect(**child, texts, covers, order);
    ++order;
    if (item.inherits("QQuickText") || item.inherits("QQuickTextInput")) {
        const QString text = item.property("text").toString();
        if (!text.trimmed().isEmpty() && EffectiveOpacity(&item) > 0.05)
            texts.push_back({&item, text, PaintedRect(item), order});
    }
    if (const std::optional<QRectF> rect = CoveredBy(item))
        covers.push_back({*rect, order});
    for (auto child = above; child != children.end(); ++child)
        Collect(**child, texts, covers, order);
}

bool IsHidden(const ShownText& text, const std::vector<Cover>& covers)
{
    return std::ranges::any_of(
        covers, [&](const Cover& cover) { return cover.Order > text.Order && cover.Rect.contains(text.Painted); });
}

} // namespace

std::vector<std::string> FindLayoutFaults(QQuickItem& root)
{
    std::vector<ShownText> texts;
    std::vector<Cover> covers;
    std::size_t order = 0;
    Collect(root, texts, covers, order);
    // A text under an opaque card is no more seen than one scrolled away.
    std::erase_if(texts, [&](const ShownText& text) { return IsHidden(text, covers); });
    const QRectF window(0, 0, root.width(), root.height());
    const auto contains = [](const QRectF& outer, const QRectF& inner) {
        return outer.adjusted(-Slack, -Slack, Slack, Slack).contains(inner);
    };
    static const QRegularExpression TextId(R"(^[a-z]+(\.[A-Za-z0-9_]+)+$)");
    static const QRegularExpression Placeholder(R"(\{\d\})");

    std::vector<std::string> faults;
    std::vector<const ShownText*> whole;
    for (const ShownText& text : texts) {
        const QQuickItem* clip = ClippingAncestor(text.Item);
        const QRectF clipRect = clip ? clip->mapRectToScene(clip->boundingRect()) : window;
        if (!text.Painted.intersects(clipRect) || !text.Painted.intersects(window))
            continue; // out of sight, like a row scrolled away
        if (TextId.match(text.Text).hasMatch() || Placeholder.match(text.Text).hasMatch())
            faults.push_back("untranslated " + Describe(text));
        if (text.Item->property("truncated").toBool())
            faults.push_back("cut short " + Describe(text));
        const bool wraps = text.Item->property("wrapMode").toInt() != 0;
        if (text.Item->property("contentWidth").toDouble() > text.Item->width() + Slack && !wraps)
            faults.push_back("wider than its box " + Describe(text));
        if (text.Item->property("contentHeight").toDouble() > text.Item->height() + Slack && text.Item->clip())
            faults.push_back("taller than its box " + Describe(text));
        if (!contains(window, text.Painted)) {
            faults.push_back("partly off the window " + Describe(text));
            continue;
        }
        if (!contains(clipRect, text.Painted)) {
            if (!ScrollingAncestor(text.Item))
                faults.push_back(Platform::Format("cut by {0} {1}", clip->objectName().toStdString(), Describe(text)));
            continue;
        }
        whole.push_back(&text);
    }
    for (std::size_t first = 0; first < whole.size(); ++first)
        for (std::size_t second = first + 1; second < whole.size(); ++second) {
            // Line spacing gives each line a margin above and below its glyphs: the texts of two lines set close
            // together touch, and only a larger share covered is a fault.
            const QRectF& one = whole[first]->Painted;
            const QRectF& other = whole[second]->Painted;
            const QRectF overlap = one.intersected(other);
            const double smaller = std::min(one.width() * one.height(), other.width() * other.height());
            if (overlap.width() * overlap.height() > MaxOverlap * smaller &&
                CanvasOf(whole[first]->Item) == CanvasOf(whole[second]->Item) &&
                ScrollingAncestor(whole[first]->Item) == ScrollingAncestor(whole[second]->Item))
                faults.push_back("over each other " + Describe(*whole[first]) + " and " + Describe(*whole[second]));
        }
    return faults;
}

} // namespace Drive
