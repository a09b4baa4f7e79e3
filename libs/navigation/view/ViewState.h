#pragma once

#include "libs/navigation/view/IViewEntity.h"
#include "libs/navigation/view/TransitionsRules.h"
#include "platform/core/Format.h"

namespace Navigation {

enum class NavigationState { WaitingClosingWarmup, WaitingOpeningWarmup, Transiting, ReadyToTransit };

/// What one of the two screens does while a transition runs.
enum class TransitionState { WaitForOpening, Opening, Opened, WaitForClosing, Closing, Closed, None };

std::string_view ToString(NavigationState state);
std::string_view ToString(TransitionState state);
std::string_view ToString(TransitionType type);

/// Where navigation stands. It is empty until the first transition has been accepted.
template <typename TViewEntityId>
struct ViewState {
    /// During a transition, the arriving screen.
    IViewEntity<TViewEntityId>* Current = nullptr;
    /// During a transition the leaving screen, otherwise the one that Back returns to.
    IViewEntity<TViewEntityId>* From = nullptr;
    Navigation::NavigationState NavigationState = NavigationState::ReadyToTransit;
    TransitionState CurrentTransitionState = TransitionState::None;
    TransitionState FromTransitionState = TransitionState::None;
    Navigation::TransitionType TransitionType = TransitionType::CloseOpen;
    bool IsPaused = false;

    bool HasValue() const { return Current != nullptr; }

    std::string ToString() const
    {
        if (!HasValue())
            return "No value";
        const std::string from = From ? Platform::Format("{0}", From->Id()) : "";
        if (NavigationState != NavigationState::Transiting)
            return Platform::Format("NavigationState: {0}, Current: {1}, From: {2}, IsPaused: {3}", NavigationState,
                                    Current->Id(), from, IsPaused);
        return Platform::Format("NavigationState: {0}, TransitionType: {1}, To: {2}, From: {3}, "
                                "CurrentTransitionState: {4}, FromTransitionState: {5}, IsPaused: {6}",
                                NavigationState, TransitionType, Current->Id(), from, CurrentTransitionState,
                                FromTransitionState, IsPaused);
    }
};

} // namespace Navigation
