#pragma once

#include "game/Runtime/GameboardController.h"
#include "platform/core/Random.h"
#include "tests/support/game/GameApplication.h"

#include <functional>

namespace Testing {

/// Plays the board screen as a user would, through pointer events on the real scene, and tells when the screen
/// differs from the engine's game.
class BoardDriver {
public:
    struct Options {
        std::uint64_t Seed = 1;
        /// Also kills and relaunches the game at random moments, and taps at random places.
        bool Chaos = false;
    };

    BoardDriver(GameApplication& game, Options options);

    /// What on screen differs from the current game, or nothing: the tiles, the rack, the scores, the stars, the
    /// turn. Meaningful while the board waits for the player.
    static std::optional<std::string> CompareWithGame(const GameApplication& game);

    /// Whether the board waits for the player's move, with nothing moving or open.
    static bool IsAtRest(const GameApplication& game);

    /// Plays until `matches` more matches have ended. Throws, with what went wrong, on a broken invariant or a game
    /// that stops answering. With PELKO_TRACE set, it tells on standard error what it sees and does.
    void PlayMatches(int matches);

    /// Plays that many more actions of the player, and comes to rest. Throws as `PlayMatches` does.
    void PlayTurns(int turns);

    /// One action of the player: a word, a pass, a shuffle, a help, or a letter dragged and taken back.
    void PlayTurn();

    int Steps() const { return steps_; }

    /// How often each help was taken, and how often the player passed.
    struct HelpCounts {
        int Suggestions = 0;
        int Gauges = 0;
        int Rewinds = 0;
        int Passes = 0;
    };
    const HelpCounts& Helps() const { return helps_; }

private:
    void PlayUntil(const std::function<bool()>& isDone);
    void Settle();
    void AnswerPopup();
    /// Closes the advertisement or the consent form in front, once it lets itself be closed.
    void AnswerAdvertisement();
    /// A help button, when it takes a tap; tells whether it did.
    bool TapHelp(const char* button);
    void DragLetter(int slot, int x, int y);
    void TapPlay();
    void PlayWord();
    void Pass();
    void Check();

    GameApplication& game_;
    Options options_;
    Platform::Random random_;
    int steps_ = 0;
    HelpCounts helps_;
    Game::PopupEntityId lastPopup_ = Game::PopupEntityId::None;
    int popupRepeats_ = 0;
};

/// The advertisement or consent form in front of everything, or null.
QQuickItem* ShownAdvertisement(const GameApplication& game);

} // namespace Testing
