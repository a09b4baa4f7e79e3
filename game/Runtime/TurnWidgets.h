#pragma once

#include "game/UI/AvatarBehaviour.h"
#include "game/UI/RewardedAndCountButtonBehaviour.h"
#include "platform/scene/Button.h"

#include <QRectF>

#include <span>

namespace Game::Runtime {

/// A letter on the board, which the score badges keep clear of: where its face is painted, and whether it is being
/// laid.
struct BoardTile {
    QRectF Place;
    bool IsLaid = false;
};

/// Where the two score badges lie, in the coordinates of the board's letters.
struct BadgeLayout {
    QRectF Gained;
    /// Empty when nothing is taken.
    QRectF Taken;
};

/// The score tooltip beside the last pending letter: the points gained, those taken, or the victory badge. The scene
/// sizes the badges to their words; this places them.
class GridLetterInfosExposer : public Platform::Behaviour {
    Q_OBJECT
    /// The badges, which the scene sizes, and the board's frame, within which they stay.
    Q_PROPERTY(QQuickItem* gainedBadge MEMBER gainedBadge_ REQUIRED)
    Q_PROPERTY(QQuickItem* takenBadge MEMBER takenBadge_ REQUIRED)
    Q_PROPERTY(QQuickItem* frame MEMBER frame_ REQUIRED)
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(bool victory READ IsVictory NOTIFY changed)
    Q_PROPERTY(bool mirrored READ IsMirrored NOTIFY changed)
    Q_PROPERTY(QString gainedText READ GainedText NOTIFY changed)
    Q_PROPERTY(QString takenText READ TakenText NOTIFY changed)
    /// How wide the badge of the points gained may grow, beside the last letter towards the open side.
    Q_PROPERTY(double room READ Room NOTIFY changed)
    /// The badges' places within the tooltip, which lies over the last letter's cell.
    Q_PROPERTY(QPointF gainedPosition READ GainedPosition NOTIFY changed)
    Q_PROPERTY(QPointF takenPosition READ TakenPosition NOTIFY changed)

public:
    static constexpr double GrowDuration = 0.2;
    /// How far a badge beside the last letter reaches over its cell: into its margin, clear of the tile.
    static constexpr double Overlap = 2;
    /// How far a badge beside the last letter's row rises over the top of that row, and the taken one below it, where
    /// no face lies nearer.
    static constexpr double Straddle = 18;
    /// The gap between a badge and the last letter's row when it keeps out of that row, and between the two badges.
    static constexpr double RowGap = 2;
    static constexpr double BadgeGap = 4;
    /// How close a badge may come to the edge of the board's frame, beside the last letter.
    static constexpr double FrameMargin = 8;

    /// The first of the places around `cell`, the last letter's, whose badges keep within `area` and cover no tile's
    /// face; where each covers some, the one that covers fewest, and never one of a letter being laid while another
    /// place spares them. Beside the last letter first, towards the open side that `mirrored` names (left when set),
    /// then over its column; over the top of its row, out of it, above it or below it. `taken` is empty when nothing is
    /// taken.
    static BadgeLayout Arrange(QRectF cell, bool mirrored, QSizeF gained, QSizeF taken, QRectF area,
                               std::span<const BoardTile> tiles);

    /// Opens the tooltip over `cell`, which lies in the same parent as this item, with its badges clear of `tiles`.
    void Show(QQuickItem& cell, bool mirrored, bool victory, int gained, int taken,
              std::span<const BoardTile> tiles = {});
    void Hide();

    bool IsShown() const { return isShown_; }
    bool IsVictory() const { return isVictory_; }
    bool IsMirrored() const { return isMirrored_; }
    QString GainedText() const { return gainedText_; }
    QString TakenText() const { return takenText_; }
    double Room() const { return room_; }
    QPointF GainedPosition() const { return gainedPosition_; }
    QPointF TakenPosition() const { return takenPosition_; }

Q_SIGNALS:
    void changed();

private:
    QQuickItem* gainedBadge_ = nullptr;
    QQuickItem* takenBadge_ = nullptr;
    QQuickItem* frame_ = nullptr;
    bool isShown_ = false;
    bool isVictory_ = false;
    bool isMirrored_ = false;
    QString gainedText_;
    QString takenText_;
    double room_ = 0;
    QPointF gainedPosition_;
    QPointF takenPosition_;
};

/// The word gauge beside the rack: off, or on with one of its signals 0 to 5 lit.
class WordGaugeBehaviour : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(bool on READ IsOn NOTIFY changed)
    Q_PROPERTY(int signal READ Signal NOTIFY changed)

public:
    void EnableWordGauge(std::uint8_t quintile);
    void DisableWordGauge();
    bool IsOn() const { return isOn_; }
    int Signal() const { return signal_; }

Q_SIGNALS:
    void changed();

private:
    bool isOn_ = false;
    int signal_ = 0;
};

/// The controls around the rack that the controller drives, and what they show. The scene binds to these.
class TurnWidgets : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(Platform::Button* playButton MEMBER playButton_ REQUIRED)
    Q_PROPERTY(Game::RewardedAndCountButtonBehaviour* suggestWordButton MEMBER suggestWordButton_ REQUIRED)
    Q_PROPERTY(Game::RewardedAndCountButtonBehaviour* wordGaugeButton MEMBER wordGaugeButton_ REQUIRED)
    Q_PROPERTY(Game::RewardedAndCountButtonBehaviour* rewindButton MEMBER rewindButton_ REQUIRED)
    Q_PROPERTY(Game::AvatarBehaviour* avatarPlayer MEMBER avatarPlayer_ REQUIRED)
    Q_PROPERTY(Game::AvatarBehaviour* avatarAi MEMBER avatarAi_ REQUIRED)
    Q_PROPERTY(Game::Runtime::GridLetterInfosExposer* gridLetterInfos MEMBER gridLetterInfos_ REQUIRED)
    Q_PROPERTY(Game::Runtime::WordGaugeBehaviour* wordGauge MEMBER wordGauge_ REQUIRED)
    Q_PROPERTY(QString playText READ PlayText NOTIFY changed)
    Q_PROPERTY(QString helpText READ HelpText NOTIFY changed)
    Q_PROPERTY(bool confirmPass READ IsConfirmPass NOTIFY changed)
    Q_PROPERTY(bool bringBack READ IsBringBack NOTIFY changed)
    Q_PROPERTY(bool aiSpinner READ IsAiSpinner NOTIFY changed)
    Q_PROPERTY(bool suggestSpinner READ IsSuggestSpinner NOTIFY changed)

public:
    void SetPlayText(QString text) { Set(playText_, std::move(text)); }
    void SetHelpText(QString text) { Set(helpText_, std::move(text)); }
    void SetConfirmPass(bool armed) { Set(confirmPass_, armed); }
    void SetBringBack(bool bringBack) { Set(bringBack_, bringBack); }
    void SetAiSpinner(bool shown) { Set(aiSpinner_, shown); }
    void SetSuggestSpinner(bool shown) { Set(suggestSpinner_, shown); }
    void SetPlayInteractable(bool interactable) { playButton_->SetInteractable(interactable); }

    QString PlayText() const { return playText_; }
    QString HelpText() const { return helpText_; }
    bool IsConfirmPass() const { return confirmPass_; }
    bool IsBringBack() const { return bringBack_; }
    bool IsAiSpinner() const { return aiSpinner_; }
    bool IsSuggestSpinner() const { return suggestSpinner_; }
    Platform::Button& PlayButton() const { return *playButton_; }
    RewardedAndCountButtonBehaviour& SuggestWordButton() const { return *suggestWordButton_; }
    RewardedAndCountButtonBehaviour& WordGaugeButton() const { return *wordGaugeButton_; }
    RewardedAndCountButtonBehaviour& RewindButton() const { return *rewindButton_; }
    AvatarBehaviour& AvatarPlayer() const { return *avatarPlayer_; }
    AvatarBehaviour& AvatarAi() const { return *avatarAi_; }
    GridLetterInfosExposer& GridLetterInfos() const { return *gridLetterInfos_; }
    WordGaugeBehaviour& WordGauge() const { return *wordGauge_; }

Q_SIGNALS:
    void changed();

protected:
    void OnCreate() override;

private:
    template <typename T>
    void Set(T& field, T value)
    {
        if (field != value) {
            field = std::move(value);
            Q_EMIT changed();
        }
    }

    Platform::Button* playButton_ = nullptr;
    RewardedAndCountButtonBehaviour* suggestWordButton_ = nullptr;
    RewardedAndCountButtonBehaviour* wordGaugeButton_ = nullptr;
    RewardedAndCountButtonBehaviour* rewindButton_ = nullptr;
    AvatarBehaviour* avatarPlayer_ = nullptr;
    AvatarBehaviour* avatarAi_ = nullptr;
    GridLetterInfosExposer* gridLetterInfos_ = nullptr;
    WordGaugeBehaviour* wordGauge_ = nullptr;
    QString playText_;
    QString helpText_;
    bool confirmPass_ = false;
    bool bringBack_ = false;
    bool aiSpinner_ = false;
    bool suggestSpinner_ = false;
};

} // namespace Game::Runtime
