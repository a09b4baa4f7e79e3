#pragma once

#include "engine/Model/Values.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/scene/Behaviour.h"

#include <QPointer>

#include <deque>
#include <functional>

namespace Game::Runtime {

/// The points and held stars of one side, and every change of them animated: the points count on the label, the
/// change shows beside it, stars fly between the board and the counter, and the counter pulses at each change.
///
/// Score changes play one at a time, in their order. A change that converts or removes stars waits, and all after it
/// wait, until the caller invokes the release that `UpdateScore` gave it: after a star tutorial, say.
class ScoreAnimator : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(int shownScore READ ShownScore NOTIFY shownChanged)
    Q_PROPERTY(int shownStars READ ShownStars NOTIFY shownChanged)
    Q_PROPERTY(double scoreScale READ ScoreScale NOTIFY shownChanged)
    Q_PROPERTY(double starsScale READ StarsScale NOTIFY shownChanged)
    /// The last signed changes, and a counter that grows each time they are to be shown.
    Q_PROPERTY(QString scoreChangeText READ ScoreChangeText NOTIFY changeShown)
    Q_PROPERTY(QString starsChangeText READ StarsChangeText NOTIFY changeShown)
    Q_PROPERTY(int changeSerial READ ChangeSerial NOTIFY changeShown)
    Q_PROPERTY(QQuickItem* starsRect MEMBER starsRect_ REQUIRED)
    Q_PROPERTY(QQuickItem* starsParentRoot MEMBER starsParentRoot_ REQUIRED)
    Q_PROPERTY(double scoreTextAnimationDuration MEMBER scoreTextAnimationDuration_)
    Q_PROPERTY(double starAnimationDuration MEMBER starAnimationDuration_)
    Q_PROPERTY(double changeTextDuration MEMBER changeTextDuration_)

public:
    using Score = Pelko::Engine::Score;
    using Release = std::function<void()>;
    enum class ScoreUpdateKind { WithoutStarConversion = 0, WithStarConversion = 1, Rewind = 2 };

    void InitializeScore(int score);
    void InitializeStarCounts(int count);

    /// Null when nothing changes.
    Release UpdateScore(Score previous, Score next, int pendingLettersStarsCount, bool isConvertingAndGainingStars);
    Release RewindScore(Score previous, Score next);

    /// A star flies from `from`, in the coordinates of the stars' parent, to the counter, which then gains one. The
    /// task ends when the counter has counted it; the seconds are the flight's.
    std::pair<Platform::Task<>, double> GiveStar(QPointF from, double speedFactor);
    /// The counter loses one at once, and a star flies from it to `to`.
    std::pair<Platform::Task<>, double> TakeStar(QPointF to, double speedFactor);
    /// The counter pulses down and then shows `count`.
    std::pair<Platform::Task<>, double> ResetStars(int count);

    void StopUpdateScore();
    void StopStars(bool isReset);

    int ShownScore() const { return shownScore_; }
    int ShownStars() const { return visualStarCount_; }
    double ScoreScale() const { return scoreScale_; }
    double StarsScale() const { return starsScale_; }
    QString ScoreChangeText() const { return scoreChangeText_; }
    QString StarsChangeText() const { return starsChangeText_; }
    int ChangeSerial() const { return changeSerial_; }
    /// Whether anything still moves.
    bool IsAnimating() const { return !queue_.empty() || !stars_.empty() || flights_ > 0; }

    /// The text of a change: "+3", "-2", "+0".
    static QString ChangeText(int change);

Q_SIGNALS:
    void shownChanged();
    void changeShown();

protected:
    void OnDestroy() override;

private:
    struct Awaitable {
        bool IsComplete = false;
    };

    struct ScoreUpdate {
        Score PreviousScore;
        Score NewScore;
        int PendingLettersStarsCount = 0;
        ScoreUpdateKind Kind = ScoreUpdateKind::WithoutStarConversion;
        int ScoreChange = 0;
        int StarsChange = 0;
        double AddedTime = 0;
        std::shared_ptr<Awaitable> Convert;
    };

    struct StarsUpdate {
        double Time = 0;
        double SpeedFactor = 1;
        bool IsIncrease = true;
        std::optional<int> ResetCount;
        std::shared_ptr<Awaitable> Completion;
    };

    Release Queue(ScoreUpdate update);
    Platform::Task<> RunScoreQueue(Platform::CancellationToken token);
    Platform::Task<> Animate(ScoreUpdate update, Platform::CancellationToken token);
    Platform::Task<> AnimateScoreText(int start, int target, bool isConvertingStars, double addedTime,
                                      Platform::CancellationToken token);
    Platform::Task<> ShowChange(int scoreChange, std::optional<int> starsChange, Platform::CancellationToken token);
    static Platform::Task<> WaitFor(std::shared_ptr<Awaitable> awaitable, Platform::CancellationToken token);

    std::pair<Platform::Task<>, double> QueueStars(StarsUpdate update);
    Platform::Task<> RunPulses(Platform::CancellationToken token);
    Platform::Task<> Fly(QPointF from, QPointF to, double duration);
    QPointF CounterPosition() const;
    double Now() const;
    void SetScale(double& scale, double value);

    QQuickItem* starsRect_ = nullptr;
    QQuickItem* starsParentRoot_ = nullptr;
    double scoreTextAnimationDuration_ = 1.0;
    double starAnimationDuration_ = 1.0;
    double changeTextDuration_ = 1.0;

    std::deque<ScoreUpdate> queue_;
    std::deque<StarsUpdate> stars_;
    Platform::CancellationSource scoreSource_;
    Platform::CancellationSource starsSource_;
    std::vector<QPointer<QQuickItem>> starPool_;
    int flights_ = 0;
    bool isAwaitingReset_ = false;
    double lastResetTime_ = -1;
    int shownScore_ = 0;
    int visualStarCount_ = 0;
    double scoreScale_ = 1;
    double starsScale_ = 1;
    QString scoreChangeText_ = "+0";
    QString starsChangeText_;
    int changeSerial_ = 0;
};

} // namespace Game::Runtime
