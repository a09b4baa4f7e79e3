/*
 * Turns the releases of a pointer area into clicks, and lets coroutines wait for them. The
 * constructor subscribes to the area's own `OnRelease` and raises `OnClick` if the button is still
 * usable and topmost at that point. `FirstClickOf` listens to several buttons at once.
 */
#include "platform/scene/Button.h"

#include "platform/core/Waits.h"

#include <QCursor>

namespace Platform {
namespace {

Task<std::size_t> FirstClickOf(std::vector<QPointer<Button>> buttons, CancellationToken token)
{
    // Not a race of waits: of two clicks between the same frames, the earlier must win.
    std::optional<std::size_t> first;
    std::vector<Subscription> subscriptions;
    subscriptions.reserve(buttons.size());
    // `value_or` keeps the earlier index: clicks on 2 and then 0 leave 2. No pointer may be null
    // at this point.
    for (std::size_t index = 0; index < buttons.size(); ++index)
        subscriptions.push_back(buttons[index]->OnClick.Subscribe([&first, index] { first = first.value_or(index); }));

    co_await WaitUntil([&] { return first || std::ranges::any_of(buttons, &QPointer<Button>::isNull); },
                       std::move(token));
    // The wait also ends when a button is destroyed, but a click already recorded still counts.
    if (!first)
        throw OperationCanceledException();
    co_return *first;
}

} // namespace

Button::Button(QQuickItem* parent) : PointerArea(parent)
{
    setCursor(Qt::PointingHandCursor);
    release_ = OnRelease.Subscribe([this](QPointF position) {
        if (isInteractable_ && IsActive() && IsReachableAt(position))
            OnClick.Raise();
    });
}

void Button::SetInteractable(bool interactable)
{
    if (std::exchange(isInteractable_, interactable) == interactable)
        return;
    setCursor(interactable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    Q_EMIT interactableChanged();
}

Task<> Button::OnClickAsync(CancellationToken token)
{
    return WaitForEvent(&OnClick, std::move(token));
}

Task<std::size_t> WaitForAnyClick(const std::vector<Button*>& buttons, const CancellationToken& token)
{
    return FirstClickOf({buttons.begin(), buttons.end()}, token);
}

} // namespace Platform
