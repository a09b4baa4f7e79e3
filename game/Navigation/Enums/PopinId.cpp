/*
 * Keeps one constant table that ties a popin to its address and to the action that opens it, and
 * searches it in either direction. A failed search is logged and gives an empty result, so callers
 * have to cope with an empty address or None.
 */
#include "game/Navigation/Enums/PopinId.h"

#include "game/Misuse.h"

#include <algorithm>

namespace Game::PopinId {

namespace {

using enum PopinIdEnum;

// A new popin needs a row here, or its opening action is not recognised as one. The searches stop
// at the first match, so ids and actions must each stay unique.
constexpr auto Entries = std::to_array<Entry>({
    {YourTurnBeforeAI, "YourTurnPopin_BeforeAI", ActionIdEnum::OpenYourTurnBeforeAI},
    {YourTurnAfterAI, "YourTurnPopin_AfterAI", ActionIdEnum::OpenYourTurnAfterAI},
    {OneLetterOnePoint, "OneLetterOnePoint", ActionIdEnum::OpenOneLetterOnePoint},
    {YouStoleLetter, "YouStoleLetter", ActionIdEnum::OpenYouStoleLetter},
    {StolenLetter, "StolenLetter", ActionIdEnum::OpenStolenLetter},
    {IntroVersus, "IntroVersus", ActionIdEnum::OpenIntroVersus},
    {WordGaugeActivated, "WordGaugeActivated", ActionIdEnum::OpenWordGaugeActivatedPopin},
    {RewindEffect, "RewindEffect", ActionIdEnum::ShowRewindEffect},
    {Celebration4, "Celebration4", ActionIdEnum::Celebration4},
    {Celebration5, "Celebration5", ActionIdEnum::Celebration5},
    {Celebration6, "Celebration6", ActionIdEnum::Celebration6},
    {Celebration7AndMore1, "Celebration7AndMore1", ActionIdEnum::Celebration7AndMore1},
    {Celebration7AndMore2, "Celebration7AndMore2", ActionIdEnum::Celebration7AndMore2},
    {SuggestWordNoSuggestion, "SuggestWordNoSuggestion", ActionIdEnum::OpenSuggestWordNoSuggestionPopin},
    {SuggestWordNoAd, "SuggestWordNoAd", ActionIdEnum::OpenSuggestWordNoAdPopin},
});

} // namespace

std::span<const Entry> All()
{
    // The span points into static storage, so it stays valid for the whole run.
    return Entries;
}

std::string_view GetPopinData(PopinIdEnum popinId)
{
    if (const auto* entry = std::ranges::find(Entries, popinId, &Entry::Id); entry != Entries.end())
        return entry->Address;
    LogUndefinedArgument("PopinId", "GetPopinData", "PopinIdEnum", "popinId", popinId);
    return {};
}

PopinIdEnum GetFromActionId(ActionIdEnum actionId)
{
    if (const auto* entry = std::ranges::find(Entries, actionId, &Entry::OpenedBy); entry != Entries.end())
        return entry->Id;
    LogUndefinedArgument("PopinId", "GetFromActionId", "ActionIdEnum", "actionId", actionId);
    return None;
}

Platform::Seconds AutoCloseDelay(PopinIdEnum popinId)
{
    // This compares the numeric values of the enum, so the celebrations must stay contiguous.
    // Celebration5 is 10, between 9 and 13, and gets 1 second; IntroVersus is 6 and gets 3.
    const bool isCelebration = popinId >= Celebration4 && popinId <= Celebration7AndMore2;
    return Platform::Seconds(isCelebration ? 1 : 3);
}

bool CanCloseThroughRaycast(PopinIdEnum popinId)
{
    return popinId == IntroVersus;
}

} // namespace Game::PopinId
