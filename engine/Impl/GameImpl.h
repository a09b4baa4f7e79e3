/*
 * Holds a game state and shows it through views that refer to it. A swap through Rack() changes
 * state_ itself, so the next save or clone contains it.
 */
#pragma once

#include "engine/Impl/GameViews.h"

namespace Pelko::Impl::Engine {

/// A state behind the public interface.
class GameImpl final : public Api::IGame {
public:
    explicit GameImpl(const GameState& state);
    // A copied game would have views that still refer to the state of the other one; Clone()
    // builds a new game from the state instead.
    GameImpl(const GameImpl&) = delete;
    GameImpl& operator=(const GameImpl&) = delete;

    /// Throws `ArgumentException` for a game that the engine did not make.
    static const GameState& StateOf(const Api::IGame& game);

    Api::Language Language() const override { return state_.GameConfig.Language; }
    const Api::IBoard& Board() const override { return board_; }
    Api::IMutableRack& Rack() override { return rack_; }
    const Api::IRack& Rack() const override { return rack_; }
    const Api::ILetterBag& LetterBag() const override { return letterBag_; }
    const Api::IPlayedMove* LastPlayedMove() const override { return lastPlayedMove_ ? &*lastPlayedMove_ : nullptr; }
    Api::PlayerIndex PlayerIndex() const override { return state_.CurrentPlayerIndex; }
    int Turn() const override { return state_.Turn; }
    GameEventFlags GameEvents() const override { return state_.GameEvents; }
    Api::Score Score(Api::PlayerIndex player) const override { return ScoreOf(state_.Scores, player); }
    std::string AsBase64() const override;
    std::unique_ptr<Api::IGame> Clone() const override { return std::make_unique<GameImpl>(state_); }

private:
    // Declared before the views, because they are initialised with references to its parts.
    GameState state_;
    BoardImpl board_;
    RackImpl rack_;
    LetterBagImpl letterBag_;
    std::optional<PlayedMoveImpl> lastPlayedMove_;
};

} // namespace Pelko::Impl::Engine
