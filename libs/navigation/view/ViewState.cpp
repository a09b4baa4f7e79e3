/*
 * Names the navigation enums by using the value as an index into a table, so each table must keep
 * its enum's order. A value past the end makes at() throw std::out_of_range.
 */
#include "libs/navigation/view/ViewState.h"

#include <array>

namespace Navigation {

std::string_view ToString(NavigationState state)
{
    constexpr std::array Names{"WaitingClosingWarmup", "WaitingOpeningWarmup", "Transiting", "ReadyToTransit"};
    return Names.at(static_cast<std::size_t>(state));
}

std::string_view ToString(TransitionState state)
{
    constexpr std::array Names{"WaitForOpening", "Opening", "Opened", "WaitForClosing", "Closing", "Closed", "None"};
    return Names.at(static_cast<std::size_t>(state));
}

std::string_view ToString(TransitionType type)
{
    constexpr std::array Names{"CloseOpen", "OpenClose", "Cross"};
    return Names.at(static_cast<std::size_t>(type));
}

} // namespace Navigation
