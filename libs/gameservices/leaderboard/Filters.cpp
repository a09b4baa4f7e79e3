/*
 * Reads season conditions from text and tests a player's facts against them. `Deserialize` cuts
 * the text into alternating runs of word and other characters, and a run of others counts as an
 * operator only if it is exactly the text of one. `FilterCollection` parses once, in its
 * constructor, and `Matches` then compares keys and values as plain text, so "03" is not "3".
 */
#include "libs/gameservices/leaderboard/Filters.h"

#include <algorithm>

namespace Tamrin::GameServices::Leaderboard::inline Filters {
namespace {

bool IsWordCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

/// Takes the run of word characters, or of other characters, off the front of `text`.
std::string_view TakeRun(std::string_view& text, bool ofWordCharacters)
{
    // Stops at the first character of the other kind, so the run is empty if `text` starts with
    // one.
    const std::string_view run(text.begin(), std::ranges::find(text, !ofWordCharacters, IsWordCharacter));
    text.remove_prefix(run.size());
    return run;
}

} // namespace

Optional<std::string> GetStringRepresentation(FilterOperator filterOperator)
{
    switch (filterOperator) {
    case FilterOperator::Equals: return Optionals::Of<std::string>("=");
    case FilterOperator::NotEquals: return Optionals::Of<std::string>("!=");
    }
    return {};
}

Optional<FilterOperator> GetFilterOperator(std::string_view text)
{
    for (const FilterOperator candidate : {FilterOperator::Equals, FilterOperator::NotEquals})
        if (GetStringRepresentation(candidate).Value() == text)
            return Optionals::Of(candidate);
    return {};
}

std::string Filter::ToString() const
{
    return Platform::Format("{0}{1}{2}", Key, GetStringRepresentation(Operator), Value);
}

// Not a std::regex, which recurses once for each character of a run.
std::vector<Filter> FilterParser::Deserialize(std::string_view filters)
{
    std::vector<Filter> found;
    // Each pass takes at least one character, so the loop ends. "a=1,b!=2" gives a=1, then a pass
    // with an empty key and ",", then b!=2.
    while (!filters.empty()) {
        const std::string_view key = TakeRun(filters, true);
        const Optional<FilterOperator> filterOperator = GetFilterOperator(TakeRun(filters, false));
        // What is left after the operator's run starts with a word character, so a value is never
        // empty. If no filter is made, that rest supplies the next key: "a,b=1" gives b=1, while
        // "a=-1" gives nothing, as "=-" is no operator.
        if (!key.empty() && filterOperator && !filters.empty())
            found.push_back({std::string(key), std::string(TakeRun(filters, true)), filterOperator.Value()});
    }
    return found;
}

bool FilterCollection::Matches(std::span<const Filter> inputFilters) const
{
    // Without conditions, every player matches.
    return std::ranges::all_of(filters_, [inputFilters](const Filter& condition) {
        return std::ranges::any_of(inputFilters, [&condition](const Filter& fact) {
            // For "level!=3", the fact level=4 passes as false == false, and level=3 fails as true
            // == false. A player with both facts passes, since one is enough.
            return fact.Operator == FilterOperator::Equals && fact.Key == condition.Key &&
                   (fact.Value == condition.Value) == (condition.Operator == FilterOperator::Equals);
        });
    });
}

std::string FilterCollection::ToString() const
{
    std::string text;
    for (const Filter& filter : filters_)
        text += (text.empty() ? "" : ",") + filter.ToString();
    return '[' + text + ']';
}

} // namespace Tamrin::GameServices::Leaderboard::inline Filters
