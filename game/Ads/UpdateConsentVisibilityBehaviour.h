#pragma once

#include "platform/scene/Behaviour.h"

namespace Game {

/// Shows its item exactly when whether the consent form applies equals `activeOnApplicable`, as it stands when the
/// item is made: the consent item of the options, say. Without advertising, consent applies to nobody.
class UpdateConsentVisibilityBehaviour : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(bool activeOnApplicable MEMBER activeOnApplicable_)
    Q_PROPERTY(QQuickItem* target MEMBER target_)

protected:
    void OnCreate() override;

private:
    bool activeOnApplicable_ = true;
    /// The item to show or hide; this one when none is given.
    QQuickItem* target_ = nullptr;
};

} // namespace Game
