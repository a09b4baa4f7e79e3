/*
 * Picks how two screens overlap in a change: the pair of ids is tried against an ordered list of
 * overrides, and a default applies when none matches.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace Navigation {

/// The order in which the leaving screen closes and the arriving one opens.
enum class TransitionType { CloseOpen, OpenClose, Cross };

template <typename TViewEntityId>
struct TransitionsRules {
    struct Transition {
        TViewEntityId To{};
        bool AllFrom = false;
        TViewEntityId From{};
        TransitionType Type = TransitionType::CloseOpen;
        bool ApplyToReverse = false;

        bool Match(TViewEntityId from, TViewEntityId to) const
        {
            // With From 1, To 2 and ApplyToReverse set, both 1 to 2 and 2 to 1 match; with AllFrom
            // as well, so does every move that leaves 2.
            return Covers(from, to) || (ApplyToReverse && Covers(to, from));
        }

    private:
        bool Covers(TViewEntityId from, TViewEntityId to) const { return To == to && (AllFrom || From == from); }
    };

    TransitionType Default = TransitionType::CloseOpen;
    /// The first that matches holds.
    std::vector<Transition> Overrides;

    TransitionType GetTransitionType(TViewEntityId from, TViewEntityId to) const
    {
        const auto rule = std::ranges::find_if(Overrides, [&](const Transition& each) { return each.Match(from, to); });
        return rule == Overrides.end() ? Default : rule->Type;
    }
};

} // namespace Navigation
