/*
 * Sets out what the game can report: free-form events, advertisements, the course of a level,
 * currency changes, and the properties that describe the user. The level events identify a level
 * by id, index and lattice type together. Each event ends with an optional parameter list, whose
 * default is none rather than an empty list.
 */
#pragma once

#include "libs/analytics/NameValue.h"

#include <string_view>

namespace Tamrin::Analytics {

/// Records events and user properties. A call only adds to the batch in memory; storing and sending it happen in the
/// background. Main thread only.
class IEventLogger {
public:
    virtual ~IEventLogger() = default;

    // Default arguments follow the type through which a call is made, so callers of this interface
    // get these, whatever an override declares.
    virtual void CustomEvent(std::string_view name, bool userAction, ParameterList parameters = {}) = 0;

    virtual void BannerDisplay(ParameterList parameters = {}) = 0;
    virtual void InterstitialDisplay(std::string_view postScreen, ParameterList parameters = {}) = 0;
    virtual void InterstitialOpportunityMissed(std::string_view postScreen, ParameterList parameters = {}) = 0;
    virtual void RewardedDisplay(std::string_view videoType, ParameterList parameters = {}) = 0;
    virtual void RewardedOpportunityMissed(std::string_view videoType, ParameterList parameters = {}) = 0;
    // The five texts after the revenue share one type: the compiler does not notice two that are
    // swapped.
    virtual void AdvertisementRevenueEvent(std::string_view adUnit, std::string_view adFormat, double publisherRevenue,
                                           std::string_view precision, std::string_view placement,
                                           std::string_view networkName, std::string_view networkPlacement,
                                           std::string_view creativeId, ParameterList parameters = {}) = 0;

    virtual void GameStarted(std::string_view levelId, int levelIndex, std::string_view latticeType,
                             ParameterList parameters = {}) = 0;
    virtual void GameEnded(std::string_view levelId, int levelIndex, std::string_view latticeType, std::int64_t score,
                           ParameterList parameters = {}) = 0;
    virtual void UserPlay(std::string_view levelId, int levelIndex, std::string_view latticeType,
                          std::string_view moveStatus, std::string_view actionData, ParameterList parameters = {}) = 0;
    // `amount` and `totalAmount` are both plain integers, so their order matters. A caller without
    // a level leaves the index at -1, and one without an object leaves `objectId` empty, which
    // differs from passing an empty text.
    virtual void VirtualCurrency(std::string_view reason, std::string_view currency, int amount, int totalAmount,
                                 bool userAction, std::string_view latticeType, int levelIndex = -1,
                                 std::optional<std::string_view> objectId = {}, ParameterList parameters = {}) = 0;

    // Setting a property to the value that it has records nothing.
    virtual void SetAdid(std::string_view value) = 0;
    virtual void SetGameLanguage(std::string_view language) = 0;
    virtual void SetExperiment(std::string_view experiment) = 0;
    virtual void SetNoExperiment() = 0;
};

} // namespace Tamrin::Analytics
