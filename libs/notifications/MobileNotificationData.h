#pragma once

#include "platform/core/Clock.h"

#include <string>

namespace MobileNotification {

/// One notification to send, `Delay` from now.
struct MobileNotificationData {
    int Identifier = 0;
    std::string Title;
    std::string Text;
    Platform::Seconds Delay{0};
    /// Names of icons; empty for none.
    std::string SmallIcon;
    std::string LargeIcon;
};

} // namespace MobileNotification
