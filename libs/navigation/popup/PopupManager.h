#pragma once

#include "libs/navigation/popup/IPopupEntity.h"
#include "platform/core/Log.h"
#include "platform/core/TaskScope.h"
#include "platform/core/Waits.h"

#include <algorithm>
#include <deque>
#include <ranges>

namespace Navigation {

/// One request in the queue. The default state is the absence of a popup.
template <typename TPopupEntityId>
struct PopupState {
    PopupToken Token;
    IPopupEntity<TPopupEntityId>* PopupEntity = nullptr;

    bool HasValue() const { return PopupEntity != nullptr; }
    bool operator==(const PopupState&) const = default;
};

template <typename TPopupEntityId>
struct PopupClosedData {
    PopupToken Token;
    IPopupEntity<TPopupEntityId>* Entity;
};

/// Sorting depths. The front popup lies above `StandardDepth`; paused ones lie below it, from `BackDepth` upwards.
struct PopupDepths {
    int StandardDepth = 0;
    int BackDepth = 0;
    int DepthStep = 10;
};

/// The popup queue: one popup in front, others paused behind it or waiting for their turn.
///
/// `Add` and `Remove` only decide. What they decide is done by commands, one at a time, at the last point of a frame.
/// Every request that is neither merged nor withdrawn is shown, and reported by `OnClosed`, exactly once; one whose
/// command fails is released. Destroying the queue ends it. The entities outlive it.
template <typename TPopupEntityId>
class PopupManager final : public IPopupManager {
public:
    using Entity = IPopupEntity<TPopupEntityId>;
    using State = PopupState<TPopupEntityId>;

    explicit PopupManager(PopupDepths depths) : depths_(depths) { loop_.Spawn(HandleCommands()); }

    /// The popup in front. A closed one stays here until the next one starts to load.
    State CurrentState() const { return activePopup_; }

    /// Whether a popup is in front or about to be.
    bool HasPopup() const { return Front().HasValue(); }

    PopupToken Add(Entity& entity)
    {
        if (entity.DuplicationType() == PopupDuplicationType::Merge)
            if (const State earlier = FindRequest(entity.Id()); earlier.HasValue())
                return earlier.Token;

        const State state{PopupToken::Generate(), &entity};
        const State front = Front();
        if (front.HasValue() && !PreEmpts(entity.Priority(), front.PopupEntity->Priority())) {
            waitingPopups_.push_back(state);
            return state.Token;
        }
        if (front.HasValue() && !IsClosed(front))
            commands_.push_back({CommandType::Pause, front});
        commands_.push_back({CommandType::Show, state});
        return state.Token;
    }

    /// Ends a request that is in front, paused or waiting.
    void Remove(PopupToken token) override
    {
        const State state = FindRemovable(token);
        if (!state.HasValue())
            return Platform::Log::Error("[PopupManager] - Remove inactive {0} failed", token);

        std::erase(pausedPopups_, state);
        std::erase(waitingPopups_, state);
        std::erase_if(commands_, [&](const Command& command) { return command.Popup == state; });
        const bool wasInFront = state == activePopup_;
        if (wasInFront)
            closedToken_ = token;
        Platform::Log::Guard([&] { OnClosed.Raise({token, state.PopupEntity}); });
        if (wasInFront && Front() == state)
            ChooseNext();
    }

    /// Raised before the queue chooses what comes next.
    Platform::Event<const PopupClosedData<TPopupEntityId>&> OnClosed;

private:
    enum class CommandType { Resume, Pause, Show };

    struct Command {
        CommandType Type;
        State Popup;
    };

    static bool PreEmpts(PopupPriority newcomer, PopupPriority front)
    {
        return newcomer > front || newcomer == PopupPriority::Extreme;
    }

    static PopupPriority PriorityOf(const State& state) { return state.PopupEntity->Priority(); }
    bool IsClosed(const State& state) const { return state.Token == closedToken_; }

    /// The popup that will be in front once the commands have run.
    State Front() const
    {
        for (const Command& command : commands_ | std::views::reverse)
            if (command.Type == CommandType::Show)
                return command.Popup;
        return activePopup_;
    }

    State FindRequest(TPopupEntityId id) const
    {
        std::vector<State> commanded;
        for (const Command& command : commands_)
            if (std::ranges::count(commanded, command.Popup) == 0)
                commanded.push_back(command.Popup);

        for (const auto* states : {&waitingPopups_, &pausedPopups_, &std::as_const(commanded)})
            if (const State found = FindUnique(*states, id); found.HasValue())
                return found;
        const bool isInFront =
            activePopup_.HasValue() && !IsClosed(activePopup_) && activePopup_.PopupEntity->Id() == id;
        return isInFront ? activePopup_ : State{};
    }

    static State FindUnique(const std::vector<State>& states, TPopupEntityId id)
    {
        State first;
        for (const State& state : states) {
            if (state.PopupEntity->Id() != id)
                continue;
            if (first.HasValue())
                Platform::Log::Exception(Platform::InvalidOperationException(
                    Platform::Format("[PopupManager] - Assertion failed, found multiple Popup {0}", id)));
            else
                first = state;
        }
        return first;
    }

    State FindRemovable(PopupToken token) const
    {
        if (activePopup_.Token == token && !IsClosed(activePopup_))
            return activePopup_;
        for (const auto* states : {&pausedPopups_, &waitingPopups_})
            if (const auto state = std::ranges::find(*states, token, &State::Token); state != states->end())
                return *state;
        return {};
    }

    /// The earliest of the highest waiting requests, unless the popup that was paused last is as high.
    void ChooseNext()
    {
        const auto waiting = std::ranges::max_element(waitingPopups_, {}, PriorityOf);
        if (waiting != waitingPopups_.end() &&
            (pausedPopups_.empty() || PriorityOf(*waiting) > PriorityOf(pausedPopups_.back()))) {
            commands_.push_back({CommandType::Show, *waiting});
            waitingPopups_.erase(waiting);
        } else if (!pausedPopups_.empty()) {
            activePopup_ = pausedPopups_.back();
            pausedPopups_.pop_back();
            commands_.push_back({CommandType::Resume, activePopup_});
        } else {
            activePopup_ = {};
        }
    }

    Platform::Task<> HandleCommands()
    {
        for (;;) {
            co_await Platform::WaitWhile([this] { return commands_.empty(); }, {}, Platform::FramePoint::Last);
            const Command command = commands_.front();
            commands_.pop_front();
            try {
                co_await (command.Type == CommandType::Show    ? Show(command.Popup)
                          : command.Type == CommandType::Pause ? Pause(command.Popup)
                                                               : Resume(command.Popup));
            } catch (...) {
                Platform::Log::Unobserved(std::current_exception());
                Abandon(command.Popup);
            }
        }
    }

    Platform::Task<> Show(State state)
    {
        activePopup_ = state;
        co_await state.PopupEntity->Load(state.Token, source_.Token());
        co_await state.PopupEntity->Open(state.Token, depths_.StandardDepth + depths_.DepthStep, source_.Token());
    }

    Platform::Task<> Pause(State state)
    {
        if (!state.PopupEntity->IsAlive(state.Token))
            co_return;
        const int depth = std::min(depths_.BackDepth + depths_.DepthStep * static_cast<int>(pausedPopups_.size()),
                                   depths_.StandardDepth - depths_.DepthStep);
        co_await state.PopupEntity->Pause(state.Token, depth, source_.Token());
        if (!IsClosed(state))
            pausedPopups_.push_back(state);
    }

    Platform::Task<> Resume(State state)
    {
        if (state.PopupEntity->IsAlive(state.Token))
            co_await state.PopupEntity->Resume(state.Token, depths_.StandardDepth + 1, source_.Token());
    }

    void Abandon(const State& state)
    {
        Platform::Log::Guard([&] { state.PopupEntity->Release(state.Token); });
        if (FindRemovable(state.Token).HasValue())
            Remove(state.Token);
    }

    PopupDepths depths_;
    std::deque<Command> commands_;
    std::vector<State> waitingPopups_;
    std::vector<State> pausedPopups_;
    State activePopup_;
    /// The request that last closed while it was in front.
    PopupToken closedToken_;
    Platform::CancellationSource source_;
    Platform::TaskScope loop_;
};

} // namespace Navigation
