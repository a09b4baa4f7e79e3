/*
 * Builds a game from a state or a save string, and leads from the public interface back to the
 * state behind it.
 */
#include "engine/Impl/GameImpl.h"

#include "engine/Impl/Game/SaveString.h"

namespace Pelko::Impl::Engine {

// The views get parts of state_, the game's own copy, since the argument may be a temporary, as it
// is in FromBase64.
GameImpl::GameImpl(const GameState& state)
    : state_(state),
      board_(state_.Board, state.GameConfig.Charset()),
      rack_(state_.Rack, state.GameConfig.Charset()),
      letterBag_(state_.LetterBag, state.GameConfig.Charset())
{
    // The turn has already passed on, so the last move belongs to the opponent of the current
    // player.
    if (state_.LastPlayedMove)
        lastPlayedMove_.emplace(*state_.LastPlayedMove, OpponentOf(state.CurrentPlayerIndex),
                                state.GameConfig.Charset());
}

const GameState& GameImpl::StateOf(const Api::IGame& game)
{
    const auto* own = dynamic_cast<const GameImpl*>(&game);
    if (!own)
        throw Platform::ArgumentException("game");
    return own->state_;
}

std::string GameImpl::AsBase64() const
{
    return GameStateWriter::WriteAsBase64(state_);
}

} // namespace Pelko::Impl::Engine

std::unique_ptr<Pelko::Engine::IGame> Pelko::Engine::IGame::FromBase64(std::string_view text)
{
    return std::make_unique<Impl::Engine::GameImpl>(Impl::Engine::GameStateReader::ReadFromBase64(text));
}
