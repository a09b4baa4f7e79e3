#pragma once

#include <QEasingCurve>
#include <QVariant>

#include <vector>

namespace Platform {

using Ease = QEasingCurve;

/// 3t² − 2t³.
Ease SmoothStep();

/// A number that changes along an axis, through keys. It holds its first and last values beyond them.
///
/// A scene writes one as a list of keys in ascending order, each [position, value] or [position, value, ease], where
/// the ease leads up to that key: `[[0, 0.8], [0.25, 1, Easing.OutBack]]`. Two keys at one position make a jump.
class Curve {
public:
    /// The straight line from (0, 0) to (1, 1).
    Curve() = default;

    /// Throws `FormatException` if the keys are not as described.
    explicit Curve(const QVariantList& keys);

    double Evaluate(double position) const;
    double End() const { return keys_.back().Position; }

private:
    struct Key {
        double Position;
        double Value;
        Ease Approach;
    };

    std::vector<Key> keys_{{0, 0, {}}, {1, 1, {}}};
};

} // namespace Platform
