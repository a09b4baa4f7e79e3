#pragma once

#include "platform/core/Task.h"

#include <string>

/// The rewarded advertisements that the popups offer.
namespace Game::RewardedOffer {

/// Whether one can be shown now.
bool IsAvailable();

/// The player asked for one and none was ready: it is reported, and the no-ad popup opens.
void ReportUnavailable(std::string_view placement);

/// Shows one and ends when it is closed, with whether it earned its reward. A reward is reported before it is given.
Platform::Task<bool> Watch(std::string placement);

} // namespace Game::RewardedOffer
