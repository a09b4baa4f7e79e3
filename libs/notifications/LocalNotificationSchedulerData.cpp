/*
 * Loads the localized texts of notification groups and builds single notifications from them.
 * LoadAll has to finish first; until then GetAt and GetRandom return false and empty the data they
 * are given. Afterwards each successful call draws a text and a delay again, so two calls for one
 * slot can differ.
 */
#include "libs/notifications/LocalNotificationSchedulerData.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Waits.h"
#include "platform/scene/Texts.h"

namespace MobileNotification {

using namespace Platform;

namespace {

/// The draws of texts and delays. They do not come from the shared generator, so that scheduling a reminder leaves
/// the sequence of the game's own draws as it is; the clock seeds them, which repeats a run on a test's clock.
struct NotificationRandom {
    Random Generator{static_cast<std::uint64_t>(UtcNow().time_since_epoch().count())};
};

Random& Draws()
{
    return Application::Current().Get<NotificationRandom>().Generator;
}

} // namespace

// The id is taken by value because the coroutine still needs it after it has been suspended.
Task<std::string> LoadLocalizedText(QString id, CancellationToken token)
{
    co_await Yield(FramePoint::Update, token);
    co_return Texts::Instance().Get(id).toStdString();
}

Task<> LocalNotificationSchedulerData::LoadTexts(CancellationToken cancellation)
{
    // A repeated load starts from nothing, so texts kept from an earlier attempt do not appear
    // twice.
    loadedTexts_.clear();
    loadedTexts_.reserve(static_cast<std::size_t>(texts_.size()));
    for (const QString& id : texts_) {
        try {
            loadedTexts_.push_back(co_await LoadLocalizedText(id, cancellation));
        } catch (const OperationCanceledException&) {
            throw;
        } catch (const std::exception& error) {
            Log::Exception(error);
            break;
        }
    }
}

Seconds LocalNotificationSchedulerData::DueTime() const
{
    // With 10 and 20 the draw gives 10 to 19. A maximum below the minimum also yields the minimum,
    // so the generator is never given an empty range.
    const int minutes = maxDelayInMinutes_ <= minDelayInMinutes_ ? minDelayInMinutes_
                                                                 : Draws().Next(minDelayInMinutes_, maxDelayInMinutes_);
    return std::chrono::minutes(minutes);
}

std::string LocalNotificationSchedulerData::LoadedText() const
{
    if (loadedTexts_.empty())
        return {};
    return loadedTexts_[static_cast<std::size_t>(Draws().Next(static_cast<int>(loadedTexts_.size())))];
}

Task<> LocalNotificationSchedulerDataGroup::LoadAll(CancellationToken cancellation)
{
    if (loaded_)
        co_return;
    loadedTitle_ = co_await LoadLocalizedText(title_, cancellation);
    for (LocalNotificationSchedulerData* slot : slots_)
        co_await slot->LoadTexts(cancellation);
    // An error in the title or a cancellation skips this line; a text error that LoadTexts has
    // logged does not.
    loaded_ = true;
}

bool LocalNotificationSchedulerDataGroup::GetAt(int index, MobileNotificationData& data) const
{
    if (index < 0 || !loaded_ || index >= slots_.size()) {
        data = {};
        return false;
    }
    const LocalNotificationSchedulerData& slot = *slots_[index];
    // Start 3 and slot 2 give 3002. Groups with different starts keep apart while each has at most
    // 1000 slots.
    data = {.Identifier = identifierStart_ * 1000 + index,
            .Title = loadedTitle_,
            .Text = slot.LoadedText(),
            .Delay = slot.DueTime(),
            .SmallIcon = smallIcon_.toStdString(),
            .LargeIcon = largeIcon_.toStdString()};
    return true;
}

bool LocalNotificationSchedulerDataGroup::GetRandom(MobileNotificationData& data) const
{
    if (!loaded_ || slots_.isEmpty()) {
        data = {};
        return false;
    }
    // The check above makes the drawn index valid, so the result needs no test.
    GetAt(Draws().Next(static_cast<int>(slots_.size())), data);
    // Replaces the slot's own id: start 3 gives 3000 whichever slot was drawn.
    data.Identifier = identifierStart_ * 1000;
    return true;
}

} // namespace MobileNotification
