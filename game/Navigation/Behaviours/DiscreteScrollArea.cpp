/*
 * Slides a strip of pages by whole pages, fed from a queue of moves. ScrollItem only edits the
 * queue and nextItem_; OnUpdate takes one move at a time, changes currentItem_ as the slide
 * starts, and the tween clears swiping_ when it ends. Throughout, nextItem_ equals currentItem_
 * plus the sum of the queued moves. Initialize has to run first, since it sets the step that
 * targets are counted in, and EnableScroll(true) after it, since it turns scrolling off.
 */
#include "game/Navigation/Behaviours/DiscreteScrollArea.h"

#include "platform/scene/Tween.h"

namespace Game {

using namespace Platform;

void DiscreteScrollArea::Initialize(int initIndex)
{
    const QList<QQuickItem*> pages = items_->childItems();
    const auto count = static_cast<double>(pages.size());
    const double width = itemsRoot_->width();
    const double height = itemsRoot_->height();
    const bool isHorizontal = direction_ == SwipeDirection::Horizontal;
    items_->setSize(isHorizontal ? QSizeF(width * count, height) : QSizeF(width, height * count));
    // Across, the first page is on the left; upright, it is at the bottom and the next ones stack above it.
    for (qsizetype page = 0; page < pages.size(); ++page) {
        pages[page]->setSize({width, height});
        pages[page]->setPosition(isHorizontal ? QPointF(width * page, 0)
                                              : QPointF(0, height * (static_cast<double>(pages.size() - 1 - page))));
    }

    // A slide still under way would go on moving the strip after its position is set below.
    StopTweens(items_);
    scrollEnabled_ = false;
    swiping_ = false;
    // This is the size of one page when panelsCount_ equals the number of pages.
    safeWidth_ = items_->width() / panelsCount_;
    safeHeight_ = items_->height() / panelsCount_;
    swipes_.clear();
    currentItem_ = nextItem_ = initIndex;
    ShowButtonsOf(currentItem_);
    items_->setProperty(Axis(), TargetOf(currentItem_));
    Q_EMIT currentItemChanged();
}

void DiscreteScrollArea::EnableScroll(bool isEnable)
{
    if (std::exchange(scrollEnabled_, isEnable) == isEnable)
        return;
    if (isEnable)
        BindButtons();
    else
        UnbindButtons();
}

void DiscreteScrollArea::BindButtons()
{
    for (qsizetype index = 0; index < buttons_.size(); ++index)
        clicks_.push_back(
            buttons_[index]->OnClick.Subscribe([this, index] { OnButtonClick(static_cast<int>(index)); }));
}

void DiscreteScrollArea::UnbindButtons()
{
    clicks_.clear();
}

void DiscreteScrollArea::OnButtonClick(int index)
{
    if (scrollEnabled_)
        ScrollItem(index, true);
}

void DiscreteScrollArea::ScrollItem(int value, bool direct)
{
    if (direct) {
        // Counted from the page that the queued moves lead to, so that the button's own page is reached.
        const int step = value < nextItem_ ? -1 : 1;
        for (int moves = std::abs(value - nextItem_); moves > 0; --moves)
            ScrollItem(step, false);
        return;
    }
    // A move against the last queued one cancels it: with 1, 1 queued, -1 leaves a single 1.
    if (!swipes_.empty() && swipes_.back() + value == 0) {
        swipes_.pop_back();
        nextItem_ += value;
        return;
    }
    // The number of buttons sets the range of pages; without buttons there is no limit here.
    if (!buttons_.isEmpty() && (nextItem_ + value < 0 || nextItem_ + value >= buttons_.size()))
        return;
    swipes_.push_back(value);
    nextItem_ += value;
}

void DiscreteScrollArea::OnUpdate()
{
    if (!scrollEnabled_ || swipes_.empty())
        return;
    // A slide runs to its end unless the only queued move is its exact opposite, which may turn it
    // back midway.
    if (swiping_ && (swipes_.size() != 1 || swipes_.front() + currentSwipe_ != 0))
        return;

    const int swipe = swipes_.front();
    swipes_.pop_front();
    swiping_ = true;
    currentSwipe_ = swipe;
    currentItem_ += swipe;
    Q_EMIT currentItemChanged();

    const double target = TargetOf(currentItem_);
    const double distance = std::abs(items_->property(Axis()).toDouble() - target);
    // A slide turned back early takes only its share of the time: 100 left of a step of 400, at
    // 0.25 seconds a step, takes 0.0625 seconds.
    const Seconds duration(Step() > 0 ? distance / Step() * durationForOneSwipe_ : 0);
    ShowButtonsOf(currentItem_);
    Animate(items_, Axis()).To(target, duration, QEasingCurve(ease_)).Then([this] { swiping_ = false; });
}

void DiscreteScrollArea::ShowButtonsOf(int item)
{
    for (qsizetype index = 0; index < buttons_.size(); ++index)
        buttons_[index]->SetInteractable(index != item);
}

double DiscreteScrollArea::TargetOf(int item) const
{
    // Upright, with three pages 600 high, page 0 lies at 1200 in the strip, so its target is
    // -1200, while page 2 has target 0.
    return direction_ == SwipeDirection::Horizontal ? -item * Step() : -(panelsCount_ - 1 - item) * Step();
}

double DiscreteScrollArea::Step() const
{
    return direction_ == SwipeDirection::Horizontal ? safeWidth_ : safeHeight_;
}

} // namespace Game
