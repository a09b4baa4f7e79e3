#pragma once

#include "platform/scene/Behaviour.h"

namespace Game {

/// Watches the part of the window that no notch or system bar covers. Turning the screen changes the window's size,
/// so it needs no watch of its own.
class SafeAreaDispatcher {
public:
    static SafeAreaDispatcher& Instance();
    static bool HasInstance();
    SafeAreaDispatcher();

    /// In window coordinates.
    QRect SafeArea() const { return safeArea_; }

    /// At the update of a frame in which the safe area or the window's size has changed.
    Platform::Event<> OnApplySafeAreaEvent;

private:
    /// Tells whether anything changed.
    bool Record();

    QRect safeArea_;
    QSize lastResolution_;
    Platform::Subscription update_;
};

/// A panel that fills as much of its parent as lies in the safe area.
class SafeArea : public Platform::Behaviour {
    Q_OBJECT

public:
    void ApplySafeArea();

protected:
    void OnEnable() override;
};

} // namespace Game
