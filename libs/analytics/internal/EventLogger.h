/*
 * Offers one typed call for each kind of event, with two private templates that take a typed list
 * of the batch manager, the event data and the extra parameters. The logger holds the bookkeeping
 * record, the uploader, the batch manager, the host hooks and the background work by value, so
 * they live and die with it; only the behaviour object is shared.
 */
#pragma once

#include "libs/analytics/IEventLogger.h"
#include "libs/analytics/internal/AnalyticsBehaviour.h"
#include "libs/analytics/internal/BackgroundWork.h"
#include "libs/analytics/internal/BatchManager.h"

namespace Tamrin::Analytics {

/// Turns calls into the events of the current batch, and runs the background work while the application is not paused.
/// Destroying it stops that work and stores nothing: the pause with which quitting begins has done so.
class EventLogger final : public IEventLogger {
public:
    // Reads the bookkeeping file before it returns, and that record is for the main thread only,
    // so build the logger there. A failed read is logged and does not stop construction.
    EventLogger(std::string apiKey, bool isProductionMode, std::string_view userId, std::string_view adid);

    void CustomEvent(std::string_view name, bool userAction, ParameterList parameters) override;
    void BannerDisplay(ParameterList parameters) override;
    void InterstitialDisplay(std::string_view postScreen, ParameterList parameters) override;
    void InterstitialOpportunityMissed(std::string_view postScreen, ParameterList parameters) override;
    void RewardedDisplay(std::string_view videoType, ParameterList parameters) override;
    void RewardedOpportunityMissed(std::string_view videoType, ParameterList parameters) override;
    // Five views follow each other after the revenue, so the compiler does not notice two that are
    // swapped.
    void AdvertisementRevenueEvent(std::string_view adUnit, std::string_view adFormat, double publisherRevenue,
                                   std::string_view precision, std::string_view placement, std::string_view networkName,
                                   std::string_view networkPlacement, std::string_view creativeId,
                                   ParameterList parameters) override;
    void GameStarted(std::string_view levelId, int levelIndex, std::string_view latticeType,
                     ParameterList parameters) override;
    void GameEnded(std::string_view levelId, int levelIndex, std::string_view latticeType, std::int64_t score,
                   ParameterList parameters) override;
    void UserPlay(std::string_view levelId, int levelIndex, std::string_view latticeType, std::string_view moveStatus,
                  std::string_view actionData, ParameterList parameters) override;
    void VirtualCurrency(std::string_view reason, std::string_view currency, int amount, int totalAmount,
                         bool userAction, std::string_view latticeType, int levelIndex,
                         std::optional<std::string_view> objectId, ParameterList parameters) override;
    void SetAdid(std::string_view value) override;
    void SetGameLanguage(std::string_view language) override;
    void SetExperiment(std::string_view experiment) override;
    void SetNoExperiment() override;

    /// Records that the player is still there.
    void UserActivity();
    void ReportDiskFull() { batchManager_.DiskErrorReported = true; }

private:
    // The list and the event share `TEvent`, so an event cannot go into the list of another type.
    template <typename TEvent>
    void Record(BatchManager::EventList<TEvent> list, TEvent event, ParameterList parameters);

    // The location is optional because `BannerDisplay` has none to give, while the other ad
    // displays come with a screen or a video type.
    template <typename TEvent>
    void RecordAd(BatchManager::EventList<TEvent> list, Data::Events::AdType type,
                  std::optional<std::string_view> location, ParameterList parameters);

    void SetUserProperty(BatchManager::UserPropertyType kind, std::string_view value);
    void ConfigureHostHooks();

    std::shared_ptr<AnalyticsBehaviour> analyticsBehaviour_;
    // Its constructor moves the current index past files already on disk: with 5 recorded and
    // files 5 and 6 present, it becomes 7.
    Preferences preferences_;
    BatchUploader uploader_;
    BatchManager batchManager_;
    std::vector<Platform::Subscription> hostHooks_;
    // Stays the last member: it is destroyed first, while the hooks, batches, uploader and record
    // declared above still exist.
    BackgroundWork work_;
};

} // namespace Tamrin::Analytics
