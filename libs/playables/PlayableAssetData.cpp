/*
 * Starts a timeline and lets a task await its progress. The wrap mode chooses between polling the
 * playing state and sleeping for a share of the duration. Both waits hold a guarded pointer and
 * test it on resuming, since the timeline may be destroyed in between.
 */
#include "libs/playables/PlayableAssetData.h"

#include "platform/core/Format.h"
#include "platform/core/Waits.h"
#include "platform/scene/QmlTypes.h"

#include <algorithm>

namespace Playables {

using namespace Platform;

namespace {

TimeKind ClockOf(Timeline::UpdateMode mode)
{
    switch (mode) {
    case Timeline::UpdateMode::GameTime: return TimeKind::Scaled;
    case Timeline::UpdateMode::UnscaledGameTime: return TimeKind::Unscaled;
    default: throw InvalidOperationException(Format("Unsupported director update mode {0}", NameOf(mode)));
    }
}

} // namespace

Task<> PlayableAssetData::PlayThenWhenPausedAsync(CancellationToken token)
{
    const QPointer<const Timeline> self(this);
    Play(WrapMode::None);
    // A destroyed timeline makes the pointer null, which ends this wait; the test below then tells
    // that apart from a normal stop.
    co_await WaitWhile([&self] { return self && self->IsPlaying(); }, std::move(token));
    if (!self)
        throw OperationCanceledException();
}

Task<> PlayableAssetData::PlayThenWhenPausedAsync(WrapMode wrapMode, CancellationToken token)
{
    return wrapMode == WrapMode::None ? PlayThenWhenPausedAsync(std::move(token))
                                      : PlayThenAtProgressAsync(1, wrapMode, std::move(token));
}

Task<> PlayableAssetData::PlayThenAtProgressAsync(float normalizedProgress, WrapMode wrapMode, CancellationToken token)
{
    const QPointer<const Timeline> self(this);
    Play(wrapMode);
    // With a duration of 4 seconds, 0.25 waits 1 second; 1.5 is clamped to the full 4.
    const Seconds duration(Duration() * std::clamp(normalizedProgress, 0.0F, 1.0F));
    co_await Delay(duration, ClockOf(TimeUpdateMode()), std::move(token));
    if (!self)
        throw OperationCanceledException();
}

} // namespace Playables
