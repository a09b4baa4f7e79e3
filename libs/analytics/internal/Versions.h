#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Tamrin::Analytics {

namespace PackageVersion {
inline constexpr std::string_view Version = "1.0.7";
}

/// A version of the batch format. The number names the folder of its files; the name goes with their upload.
struct Schema {
    std::uint32_t Number;
    std::string_view Name;

    bool operator==(const Schema&) const = default;
};

/// Oldest first. Batches that an earlier version of the game left behind are still sent.
inline constexpr std::array KnownSchemas{Schema{10000, "1.0.0"}, Schema{20000, "2.0.0"}, Schema{20100, "2.1.0"}};
inline constexpr Schema OldestSchema = KnownSchemas.front();
inline constexpr Schema CurrentSchema = KnownSchemas.back();

/// The schema of that number and the newer ones; none if it is not known.
constexpr std::span<const Schema> SchemasFrom(std::uint32_t number)
{
    return {std::ranges::find(KnownSchemas, number, &Schema::Number), KnownSchemas.end()};
}

} // namespace Tamrin::Analytics
