#pragma once

#include "game/Runtime/GameboardController.h"
#include "platform/core/Random.h"
#include "tests/support/game/GameApplication.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>

namespace Testing {

/// Plays the board screen as a user would, through pointer events on the real scene, and tells when the screen
/// differs from the engine's game.
class BoardDriver {
public:
    struct Options {
        std::uint64_t Seed = 1;
        /// Also, at random moments: taps, drags and keys anywhere, a second finger, resizes, pauses, relaunches with
        /// and without an orderly exit, a failing file operation and failing requests. The seed repeats it all.
        bool Chaos = false;
    };

    BoardDriver(GameApplication& game, Options options);
    ~BoardDriver();
    BoardDriver(const BoardDriver&) = delete;
    BoardDriver& operator=(const BoardDriver&) = delete;

    /// What else on screen differs from the current game, or nothing: the scores, the stars, the turn, and a rack
    /// letter that cannot be lifted on the player's turn. Meaningful while the board waits for the player.
    static std::optional<std::string> CompareWithGame(const GameApplication& game);

    /// What the screen paints that differs from the current game, or nothing: the comparison that the board makes
    /// whenever it comes to rest after a move, over every tile of the scene. Meaningful while the board waits for the
    /// player. `took`, when given, gains the time of the comparison itself, without the search for the tiles.
    static std::optional<std::string> CompareDrawnWithGame(const GameApplication& game,
                                                           std::chrono::nanoseconds* took = nullptr);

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

    /// The main thread's time of each comparison of the drawn board with the game.
    using DrawnComparisons = std::vector<std::chrono::nanoseconds>;
    const DrawnComparisons& Drawn() const { return drawn_; }

private:
    void PlayUntil(const std::function<bool()>& isDone);
    void Settle();
    /// One thing that a restless user or a failing device does, at whatever moment it is.
    void Disturb();
    /// Ends the game, killed or in order, and starts it again. After a kill, throws unless the disk holds what the
    /// screen last showed as won, paid for or set.
    void RelaunchAndCheckWhatWasShown(Exit exit);
    /// Now and then the machine is under load, and the frames come slower and longer, or it recovers.
    void ChangePace();
    /// Leaves a screen other than the board's, where a stray tap may have led.
    void ReturnToBoard();
    /// Throws on a QML warning or an error line that no injected fault explains, and on input that has been blocked
    /// for too long with nothing to press. Called at every frame of a wait.
    void Watch();
    [[noreturn]] void Fail(const std::string& what) const;
    void AnswerPopup();
    /// Closes the advertisement or the consent form in front, once it lets itself be closed.
    void AnswerAdvertisement();
    /// Taps on in the half second after an advertisement has gone, before it reports its close: on Play twice, to
    /// arm a pass and confirm it, on the other controls of the turn, or anywhere.
    void TapWhileAdvertisementCloses();
    /// Sometimes takes the result popup's offer to double the cups of a win, and remembers where the ladder must
    /// then stand; tells whether it took it.
    bool TakeDoubleCups();
    /// Taps on in the half second after an advertisement has gone, before it reports its close: on the buttons of
    /// the popup that offered it, shown or covered, or anywhere.
    void TapPopupWhileAdvertisementCloses();
    /// Throws when the double cups that an advertisement paid for were not given.
    void CheckDoubleCups();
    /// The double cups' advertisement may go by a stray tap, not by the driver's answer: left before its reward it
    /// pays nothing, and once it has earned it the cups must come all the same.
    void FollowLeftDoubleCups();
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
    DrawnComparisons drawn_;
    Game::PopupEntityId lastPopup_ = Game::PopupEntityId::None;
    /// The double cups being watched: their advertisement, whether it has earned its reward, and the badge and the
    /// progress that they will give.
    struct DoubledCups {
        QPointer<QQuickItem> Advertisement;
        bool Earned = false;
        int BadgeIndex = 0;
        float Progress = 0;
    };
    std::optional<DoubledCups> doubledCups_;
    /// The error lines already read for a failed save of the preferences.
    std::size_t savesFailedSeen_ = 0;
    /// Holds the driver's connections to the scene, which end with the driver.
    QObject listener_;
    int popupRepeats_ = 0;

    // What `Watch` knows: the error lines already judged, until when errors are excused by a fault that struck or by a
    // burst of taps, the faults armed but not yet struck, and since when input has been blocked.
    std::size_t errorsSeen_ = 0;
    Platform::UtcTime excusedUntil_{};
    /// Until when the taps after an advertisement may still be answered.
    Platform::UtcTime burstUntil_{};
    bool fileFaultArmed_ = false;
    int requestsToDrop_ = 0;
    int droppedRequests_ = 0;
    int droppedRequestsSeen_ = 0;
    QSize windowSize_{540, 960};
    std::optional<Platform::UtcTime> blockedSince_;
    // The last turn played or match ended, and when: a driver that keeps answering without moving on is stuck too.
    std::pair<int, int> progress_{-1, -1};
    Platform::UtcTime progressAt_{};
};

/// The advertisement or consent form in front of everything, or null.
QQuickItem* ShownAdvertisement(const GameApplication& game);

} // namespace Testing
