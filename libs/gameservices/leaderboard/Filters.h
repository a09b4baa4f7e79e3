#pragma once

#include "libs/gameservices/Records.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tamrin::GameServices::Leaderboard::inline Filters {

enum class FilterOperator { Equals = 0, NotEquals = 1 };

/// "=" or "!=".
Optional<std::string> GetStringRepresentation(FilterOperator filterOperator);
Optional<FilterOperator> GetFilterOperator(std::string_view text);

/// A condition of a season, or a fact about a player.
struct Filter {
    std::string Key;
    std::string Value;
    FilterOperator Operator = FilterOperator::Equals;

    /// As in "level!=3".
    std::string ToString() const;
};

namespace FilterParser {

/// Finds each key=value and key!=value, from left to right, and skips all else. Keys and values are runs of ASCII
/// letters, digits and underscores.
std::vector<Filter> Deserialize(std::string_view filters);

} // namespace FilterParser

/// Who may take part in a season.
class FilterCollection {
public:
    FilterCollection() = default;
    explicit FilterCollection(std::string_view filters) : filters_(FilterParser::Deserialize(filters)) {}
    static FilterCollection FromJson(JsonInput json) { return FilterCollection(json.AsString()); }

    /// Whether each condition is met by one of the player's `Equals` filters. Even "!=" needs one with its key.
    bool Matches(std::span<const Filter> inputFilters) const;

    auto begin() const { return filters_.begin(); }
    auto end() const { return filters_.end(); }

    /// As in "[lang=fr,level!=3]".
    std::string ToString() const;

private:
    std::vector<Filter> filters_;
};

} // namespace Tamrin::GameServices::Leaderboard::inline Filters
