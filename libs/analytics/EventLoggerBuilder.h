#pragma once

#include "libs/analytics/IEventLogger.h"

#include <memory>

namespace Tamrin::Analytics::EventLoggerBuilder {

/// Starts a logger, which the application keeps until it ends. Build one per run: two would share their files.
///
/// It uploads to the setting "analyticsUrl", or outside production to "analyticsDevelopmentUrl". Without an address
/// the device counts as offline. An empty `userId` or `adid` is not recorded.
std::shared_ptr<IEventLogger> Build(std::string apiKey, bool isProductionMode, std::string_view userId = {},
                                    std::string_view adid = {});

} // namespace Tamrin::Analytics::EventLoggerBuilder
