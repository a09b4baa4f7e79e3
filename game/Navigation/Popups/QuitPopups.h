#pragma once

#include "game/Navigation/PopupExposer.h"
#include "platform/scene/Button.h"

#include <QQmlListProperty>

namespace Game {

/// A popup that does nothing but close, by one button.
class SimpleQuitPopup : public PopupExposer {
    Q_OBJECT
    Q_PROPERTY(Platform::Button* closeButton MEMBER closeButton_ REQUIRED)

public:
    Platform::Task<> LivingLoop(PopupToken token, Platform::CancellationToken cancellation) override;

private:
    Platform::Button* closeButton_ = nullptr;
};

/// The same with several buttons.
class SimpleMultipleQuitPopup : public PopupExposer {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<Platform::Button> closeButtons READ CloseButtons)

public:
    Platform::Task<> LivingLoop(PopupToken token, Platform::CancellationToken cancellation) override;

private:
    QQmlListProperty<Platform::Button> CloseButtons() { return {this, &closeButtons_}; }

    QList<Platform::Button*> closeButtons_;
};

} // namespace Game
