#pragma once

#include "platform/scene/PointerArea.h"

namespace Platform {

/// The logic of a button; its look is QML. A click is a press and a release that both reach it, so a blocker that
/// comes up in between stops the click. One that is not `interactable` still catches input, and looks disabled.
class Button : public PointerArea {
    Q_OBJECT
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)

public:
    explicit Button(QQuickItem* parent = nullptr);

    bool IsInteractable() const { return isInteractable_; }
    void SetInteractable(bool interactable);

    /// Ends at the update point after the next click, or as cancelled if the button is destroyed first.
    Task<> OnClickAsync(CancellationToken token = {});

    Event<> OnClick;

Q_SIGNALS:
    void interactableChanged();

private:
    bool isInteractable_ = true;
    Subscription release_;
};

/// The position in `buttons` of the one that is clicked first.
Task<std::size_t> WaitForAnyClick(const std::vector<Button*>& buttons, const CancellationToken& token = {});

} // namespace Platform
