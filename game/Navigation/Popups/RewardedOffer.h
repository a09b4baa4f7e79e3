#pragma once

#include "platform/core/Task.h"

#include <functional>
#include <string>

/// The rewarded advertisements that the popups offer.
namespace Game::RewardedOffer {

/// Whether one can be shown now.
bool IsAvailable();

/// The player asked for one and none was ready: it is reported, and the no-ad popup opens.
void ReportUnavailable(std::string_view placement);

/// Shows one and ends when it is closed, with whether it earned its reward. `onPaid` is called as the reward comes,
/// before the advertisement can show it as earned: what it pays for is stored there, and the screen shows it once the
/// advertisement has closed. A reward is reported before it is given.
Platform::Task<bool> Watch(std::string placement, std::function<void()> onPaid);

} // namespace Game::RewardedOffer
