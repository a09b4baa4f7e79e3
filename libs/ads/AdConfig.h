#pragma once

#include <optional>

namespace Ad::Mediation::Config {

enum class LogLevelEnum { NONE = 0, DEBUG = 1 };
enum class BannerFormat { Format320X50 = 0, Format728X90 = 1, None = 2 };

/// The mediation wrapper as the partners see it.
class IAdConfig {
public:
    virtual ~IAdConfig() = default;

    /// Whether the consent form applies to this user; absent when that cannot be told.
    virtual std::optional<bool> IsConsentFormApplicable() const = 0;
};

} // namespace Ad::Mediation::Config
