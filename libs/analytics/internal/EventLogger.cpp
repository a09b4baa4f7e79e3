/*
 * Turns the calls of the application into events and user properties of the open batch. Event
 * methods fill a table and end in `Record`, while the setters end in `SetUserProperty`. Both then
 * call `SaveIfDisabled`, so what comes while the loops are stopped does not wait for them. Signals
 * of the host start and stop the loops, and its report of user activity comes back here as an
 * event.
 */
#include "libs/analytics/internal/EventLogger.h"

#include "libs/analytics/helpers/ConversionHelper.h"
#include "libs/analytics/helpers/FileHelper.h"
#include "libs/analytics/helpers/TimeHelper.h"

namespace Tamrin::Analytics {

using namespace Helpers;
using namespace Data::Events;
using Data::BatchT;
using Data::UserProperties::UserPropertyType;

namespace {

constexpr Platform::Seconds QuietTime{20};

// An empty id is left out, so the first batch starts without that property; `SetAdid` can add the
// second one later.
std::vector<BatchManager::UserProperty> GetProperties(std::string_view userId, std::string_view adid)
{
    std::vector<BatchManager::UserProperty> properties;
    if (!userId.empty())
        properties.push_back({UserPropertyType::UserId, std::string(userId)});
    if (!adid.empty())
        properties.push_back({UserPropertyType::AdId, std::string(adid)});
    return properties;
}

// Sets the three fields that the level events share. The caller adds its own before it records the
// event.
template <typename TEvent>
TEvent LevelEvent(std::string_view levelId, int levelIndex, std::string_view latticeType)
{
    TEvent event;
    event.LevelId = levelId;
    event.LevelIndex = levelIndex;
    event.LatticeType = latticeType;
    return event;
}

} // namespace

// The members depend on each other in this order: preferences, uploader, batch manager, work. C++
// builds them as the class declares them, whatever the order here, so the declarations have to
// follow it too.
EventLogger::EventLogger(std::string apiKey, bool isProductionMode, std::string_view userId, std::string_view adid)
    : analyticsBehaviour_(AnalyticsBehaviour::GetInstance()),
      preferences_(analyticsBehaviour_->Log()),
      uploader_(std::move(apiKey), isProductionMode, analyticsBehaviour_->Log()),
      batchManager_(preferences_, uploader_, GetProperties(userId, adid)),
      work_(batchManager_, preferences_, uploader_, analyticsBehaviour_->Log())
{
    FileHelper::EnsureFolderForVersion(CurrentSchema);
    ConfigureHostHooks();
    // While the host is paused the loops stay stopped, and events are stored as they come. The
    // signal that the pause is over then starts them.
    if (!Platform::Frames().IsPaused())
        work_.Enable();
}

void EventLogger::ConfigureHostHooks()
{
    AnalyticsBehaviour& host = *analyticsBehaviour_;
    host.UserActivityMinDuration = QuietTime;
    // The callbacks hold `this`, so no subscription may outlive the logger. `hostHooks_` keeps
    // them together.
    hostHooks_.push_back(host.OnUserActivityReport.Subscribe([this] { UserActivity(); }));
    hostHooks_.push_back(host.OnEnabled.Subscribe([this] { work_.Enable(); }));
    hostHooks_.push_back(host.OnDisabled.Subscribe([this] { work_.Disable(); }));
    // Quitting may follow a pause or a disable, so `Disable` has to bear being called twice in a
    // row.
    hostHooks_.push_back(host.OnApplicationQuit.Subscribe([this] { work_.Disable(); }));
    hostHooks_.push_back(
        host.OnApplicationPaused.Subscribe([this](bool paused) { paused ? work_.Disable() : work_.Enable(); }));
}

// The way that every event takes. The caller fills in what is special to it, and the parameters,
// the time and the saving are added here.
template <typename TEvent>
void EventLogger::Record(BatchManager::EventList<TEvent> list, TEvent event, ParameterList parameters)
{
    // Decided when compiling: for an event type without this field the parameters are dropped.
    if constexpr (requires { event.Parameters; })
        event.Parameters = ConversionHelper::ConvertEventParameters(parameters);
    event.Ts = TimeHelper::GetTs();
    // Has to come before the event is moved away. If the host answers the report at once, the
    // activity event enters the batch ahead of this one.
    if (event.RealActivity)
        analyticsBehaviour_->ReportUserActivity();
    batchManager_.AddEvent(list, std::move(event));
    work_.SaveIfDisabled();
}

// Displays and missed opportunities differ only in the list, and the compiler takes the event type
// from it. Within a list, `AdType` tells the formats apart.
template <typename TEvent>
void EventLogger::RecordAd(BatchManager::EventList<TEvent> list, AdType type, std::optional<std::string_view> location,
                           ParameterList parameters)
{
    TEvent event;
    event.AdType = type;
    event.Location = location;
    Record(list, std::move(event), parameters);
}

void EventLogger::CustomEvent(std::string_view name, bool userAction, ParameterList parameters)
{
    CustomEventT event;
    event.Name = name;
    // The caller decides whether the event counts as activity of the user, which makes `Record`
    // tell the host.
    event.RealActivity = userAction;
    Record(&BatchT::CustomEvents, std::move(event), parameters);
}

void EventLogger::BannerDisplay(ParameterList parameters)
{
    // A banner has no location, which differs from one with an empty name.
    RecordAd(&BatchT::AdvertisementDisplays, AdType::banner, std::nullopt, parameters);
}

void EventLogger::InterstitialDisplay(std::string_view postScreen, ParameterList parameters)
{
    RecordAd(&BatchT::AdvertisementDisplays, AdType::interstitial, postScreen, parameters);
}

void EventLogger::InterstitialOpportunityMissed(std::string_view postScreen, ParameterList parameters)
{
    RecordAd(&BatchT::AdvertisementOpportunityMissed, AdType::interstitial, postScreen, parameters);
}

void EventLogger::RewardedDisplay(std::string_view videoType, ParameterList parameters)
{
    // The kind of video takes the place of the location, where an interstitial has its screen.
    RecordAd(&BatchT::AdvertisementDisplays, AdType::rewardedvideo, videoType, parameters);
}

void EventLogger::RewardedOpportunityMissed(std::string_view videoType, ParameterList parameters)
{
    RecordAd(&BatchT::AdvertisementOpportunityMissed, AdType::rewardedvideo, videoType, parameters);
}

// The seven texts have one type, so swapped arguments still compile. Their order here is not that
// of the fields below.
void EventLogger::AdvertisementRevenueEvent(std::string_view adUnit, std::string_view adFormat, double publisherRevenue,
                                            std::string_view precision, std::string_view placement,
                                            std::string_view networkName, std::string_view networkPlacement,
                                            std::string_view creativeId, ParameterList parameters)
{
    AdvertisementRevenueEventT event;
    event.AdunitId = adUnit;
    event.AdunitFormat = adFormat;
    event.CreativeId = creativeId;
    event.NetworkName = networkName;
    event.NetworkPlacement = networkPlacement;
    event.Placement = placement;
    event.PublisherRevenue = publisherRevenue;
    event.Precision = precision;
    Record(&BatchT::AdvertisementRevenues, std::move(event), parameters);
}

void EventLogger::GameStarted(std::string_view levelId, int levelIndex, std::string_view latticeType,
                              ParameterList parameters)
{
    Record(&BatchT::GameStarteds, LevelEvent<GameStartedEventT>(levelId, levelIndex, latticeType), parameters);
}

void EventLogger::GameEnded(std::string_view levelId, int levelIndex, std::string_view latticeType, std::int64_t score,
                            ParameterList parameters)
{
    // Not constant, as the score is still to be set and the event is then moved into the batch.
    auto event = LevelEvent<GameEndedEventT>(levelId, levelIndex, latticeType);
    event.Score = score;
    Record(&BatchT::GameEndeds, std::move(event), parameters);
}

void EventLogger::UserPlay(std::string_view levelId, int levelIndex, std::string_view latticeType,
                           std::string_view moveStatus, std::string_view actionData, ParameterList parameters)
{
    auto event = LevelEvent<UserPlayEventT>(levelId, levelIndex, latticeType);
    event.MoveStatus = moveStatus;
    event.ActionData = actionData;
    Record(&BatchT::UserPlays, std::move(event), parameters);
}

// Both amounts are stored as given, and neither is worked out from the other. Unlike in the level
// events, the lattice type comes before the level index, and there is no level id.
void EventLogger::VirtualCurrency(std::string_view reason, std::string_view currency, int amount, int totalAmount,
                                  bool userAction, std::string_view latticeType, int levelIndex,
                                  std::optional<std::string_view> objectId, ParameterList parameters)
{
    VirtualCurrencyEventT event;
    event.Reason = reason;
    event.Currency = currency;
    event.ObjectId = objectId;
    event.Amount = amount;
    event.TotalAmount = totalAmount;
    event.LatticeType = latticeType;
    event.LevelIndex = levelIndex;
    event.RealActivity = userAction;
    Record(&BatchT::VirtualCurrencies, std::move(event), parameters);
}

// Called by the hook for the activity report of the host, and has no parameters to add.
void EventLogger::UserActivity()
{
    Record(&BatchT::UserActivities, UserActivityEventT{}, std::nullopt);
}

void EventLogger::SetAdid(std::string_view value)
{
    // The id that the constructor was given makes no change when it is set again.
    SetUserProperty(UserPropertyType::AdId, value);
}

void EventLogger::SetGameLanguage(std::string_view language)
{
    SetUserProperty(UserPropertyType::GameLanguage, language);
}

void EventLogger::SetExperiment(std::string_view experiment)
{
    SetUserProperty(UserPropertyType::Experiment, experiment);
}

void EventLogger::SetNoExperiment()
{
    // Takes the same way as any experiment, so a second call in a row records no further change.
    SetExperiment("");
}

void EventLogger::SetUserProperty(UserPropertyType kind, std::string_view value)
{
    batchManager_.AddUserProperty({kind, std::string(value)});
    // In a batch without events the change still stays in memory, as such a batch is not packed.
    // It is written with the first event that follows.
    work_.SaveIfDisabled();
}

} // namespace Tamrin::Analytics
