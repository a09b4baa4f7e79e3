/*
 * Reads a scene's keys into a list ordered by position, and interpolates between the two around a
 * given position.
 */
#include "platform/scene/Curve.h"

#include "platform/core/Exceptions.h"

#include <cmath>

namespace Platform {

Ease SmoothStep()
{
    Ease ease;
    ease.setCustomType([](qreal t) { return t * t * (3 - 2 * t); });
    return ease;
}

// `keys_()` drops the default straight line, so that only the given keys remain.
Curve::Curve(const QVariantList& keys) : keys_()
{
    for (const QVariant& entry : keys) {
        const QVariantList key = entry.toList();
        // A missing ease reads as 0, which is `Linear`. The types from `BezierSpline` up need data
        // that a key cannot carry.
        const int ease = key.value(2).toInt();
        if (key.size() < 2 || (!keys_.empty() && key[0].toDouble() < End()) || ease < 0 || ease >= Ease::BezierSpline)
            throw FormatException("A key is [position, value] or [position, value, ease], in ascending order.");
        keys_.push_back({key[0].toDouble(), key[1].toDouble(), static_cast<Ease::Type>(ease)});
    }
    if (keys_.empty())
        throw FormatException("A curve needs a key.");
}

double Curve::Evaluate(double position) const
{
    // `next` is the first key beyond `position`, so at a jump the later key counts, and the
    // division below is never by zero. Between keys at 0 and 0.25, position 0.125 gives progress
    // 0.5.
    const auto next = std::ranges::upper_bound(keys_, position, {}, &Key::Position);
    if (next == keys_.begin())
        return keys_.front().Value;
    const Key& previous = *(next - 1);
    if (next == keys_.end())
        return previous.Value;
    const double progress = (position - previous.Position) / (next->Position - previous.Position);
    return std::lerp(previous.Value, next->Value, next->Approach.valueForProgress(progress));
}

} // namespace Platform
