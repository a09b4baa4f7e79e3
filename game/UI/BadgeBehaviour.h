#pragma once

#include "platform/scene/Behaviour.h"

namespace Game {

enum class BadgeTypes { Bronze = 0, Silver = 1, Gold = 2, Diamond = 3 };

/// Says what the picture of a badge is made of; "BadgePicture.qml" draws that.
/// The rank earns it lines and then stars, the step jewels and then wings.
class BadgeBehaviour : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(QString typeName READ TypeName NOTIFY changed)
    Q_PROPERTY(bool lines READ HasLines NOTIFY changed)
    Q_PROPERTY(int stars READ Stars NOTIFY changed)
    Q_PROPERTY(int jewels READ Jewels NOTIFY changed)
    Q_PROPERTY(bool wings READ HasWings NOTIFY changed)
    Q_PROPERTY(QString rankText READ RankText NOTIFY changed)
    Q_PROPERTY(QString titleText READ TitleText NOTIFY changed)

public:
    void Init(int type, int rank, int step);

    /// "bronze", "silver", "gold" or "diamond".
    QString TypeName() const;
    bool HasLines() const { return rank_ > 0; }
    int Stars() const { return rank_ >= 2 && rank_ <= 4 ? rank_ - 1 : 0; }
    int Jewels() const { return step_ > 2 ? 4 : step_; }
    bool HasWings() const { return step_ == 4; }

    /// The step as a Roman numeral.
    QString RankText() const;
    QString TitleText() const;

Q_SIGNALS:
    void changed();

private:
    BadgeTypes type_ = BadgeTypes::Bronze;
    int rank_ = 0;
    int step_ = 0;
};

} // namespace Game
