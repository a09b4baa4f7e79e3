#pragma once

#include "platform/scene/Button.h"

#include <QEasingCurve>
#include <QQmlListProperty>

#include <deque>

namespace Game {

/// Pages side by side in a viewport (or stacked upwards), shown one at a time. Moves of one page are queued, and the
/// strip of pages slides through them one after another; a move against the one under way turns it back at once. Each
/// page has a button that leads to it, which is disabled on its own page.
///
/// The pages are the children of `itemsRectTransform`, which lies in `itemsRootRectTransform`, the viewport.
class DiscreteScrollArea : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(SwipeDirection direction MEMBER direction_)
    Q_PROPERTY(QEasingCurve::Type ease MEMBER ease_)
    Q_PROPERTY(double durationForOneSwipe MEMBER durationForOneSwipe_)
    Q_PROPERTY(int panelsCount MEMBER panelsCount_)
    Q_PROPERTY(QQmlListProperty<Platform::Button> buttons READ Buttons)
    Q_PROPERTY(QQuickItem* itemsRootRectTransform MEMBER itemsRoot_ REQUIRED)
    Q_PROPERTY(QQuickItem* itemsRectTransform MEMBER items_ REQUIRED)
    Q_PROPERTY(int currentItem READ CurrentItem NOTIFY currentItemChanged)

public:
    enum class SwipeDirection { Horizontal = 0, Vertical = 1 };
    Q_ENUM(SwipeDirection)

    DiscreteScrollArea() { WantUpdates(); }

    /// Lays the pages out and shows page `initIndex` at once. Scrolling is off until `EnableScroll`.
    void Initialize(int initIndex);

    void EnableScroll(bool isEnable);

    /// A move of `value` pages, or with `direct` a move to page `value`, one page at a time.
    void ScrollItem(int value, bool direct);

    int CurrentItem() const { return currentItem_; }
    int NextItem() const { return nextItem_; }
    bool IsSwiping() const { return swiping_; }

Q_SIGNALS:
    void currentItemChanged();

protected:
    void OnUpdate() override;

private:
    QQmlListProperty<Platform::Button> Buttons() { return {this, &buttons_}; }

    void BindButtons();
    void UnbindButtons();
    void OnButtonClick(int index);
    void ShowButtonsOf(int item);
    double TargetOf(int item) const;
    double Step() const;
    const char* Axis() const { return direction_ == SwipeDirection::Horizontal ? "x" : "y"; }

    SwipeDirection direction_ = SwipeDirection::Horizontal;
    QEasingCurve::Type ease_ = QEasingCurve::OutCubic;
    double durationForOneSwipe_ = 0.25;
    int panelsCount_ = 1;
    QList<Platform::Button*> buttons_;
    QQuickItem* itemsRoot_ = nullptr;
    QQuickItem* items_ = nullptr;

    bool scrollEnabled_ = false;
    double safeWidth_ = 0;
    double safeHeight_ = 0;
    int currentItem_ = 0;
    int nextItem_ = 0;
    std::deque<int> swipes_;
    bool swiping_ = false;
    int currentSwipe_ = 0;
    std::vector<Platform::Subscription> clicks_;
};

} // namespace Game
