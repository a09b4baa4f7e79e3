#pragma once

#include "platform/scene/Behaviour.h"

namespace Game {

/// Shows a number between `startValue` and `endValue` in a label, as `floatRange` is animated from 0 to 1.
class SimpleLerpText : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* text MEMBER text_ NOTIFY changed REQUIRED)
    Q_PROPERTY(float floatRange MEMBER floatRange_ NOTIFY changed)
    Q_PROPERTY(int startValue MEMBER startValue_ NOTIFY changed)
    Q_PROPERTY(int endValue MEMBER endValue_ NOTIFY changed)
    Q_PROPERTY(bool showSign MEMBER showSign_ NOTIFY changed)

Q_SIGNALS:
    void changed();

protected:
    void OnCreate() override;

private:
    void Refresh();

    QQuickItem* text_ = nullptr;
    float floatRange_ = 0;
    int startValue_ = 0;
    int endValue_ = 0;
    bool showSign_ = false;
};

} // namespace Game
