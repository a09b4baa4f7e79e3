#pragma once

#include "libs/common/json/JsonValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamrin::GameServices {

/// major.minor[.build[.revision]]. An absent component is lower than any other: 2.0 comes before 2.0.0.
class Version {
public:
    /// Throws `FormatException` for any other text.
    static Version Parse(std::string_view text);

    std::string ToString() const;
    auto operator<=>(const Version&) const = default;

private:
    std::vector<int> components_;
};

/// None for an absent or empty text.
std::optional<Version> ReadVersion(Common::Json::JsonInput json);

} // namespace Tamrin::GameServices
