#pragma once

#include <QQuickItem>

#include <vector>

namespace Platform {

/// Every `T` among `root` and the items below it, parents before their children.
template <typename T>
std::vector<T*> FindAll(QQuickItem* root)
{
    std::vector<T*> found;
    for (std::vector<QQuickItem*> pending{root}; !pending.empty();) {
        QQuickItem* item = pending.back();
        pending.pop_back();
        if (T* match = qobject_cast<T*>(item))
            found.push_back(match);
        const auto children = item->childItems();
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return found;
}

/// The first of those, or null.
template <typename T>
T* FindFirst(QQuickItem* root)
{
    const std::vector<T*> found = FindAll<T>(root);
    return found.empty() ? nullptr : found.front();
}

/// The centre of `item` in the coordinates of `space`.
inline QPointF CentreIn(const QQuickItem* item, const QQuickItem* space)
{
    return item->mapToItem(space, QPointF(item->width() / 2, item->height() / 2));
}

/// Sets what a label shows.
inline void SetText(QQuickItem* label, const QString& text)
{
    label->setProperty("text", text);
}

/// Sets what an `Art` shows.
inline void SetPicture(QQuickItem* art, const QString& name)
{
    art->setProperty("name", name);
}

/// Sets how much of a `FillBar` is filled, from 0 to 1.
inline void SetFillAmount(QQuickItem* bar, float amount)
{
    bar->setProperty("fillAmount", amount);
}

} // namespace Platform
