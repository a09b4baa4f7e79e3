#pragma once

#include "game/UI/AvatarBehaviour.h"
#include "game/UI/RewardedAndCountButtonBehaviour.h"
#include "platform/scene/Button.h"

#include <QPoint>

#include <span>

namespace Game::Runtime {

/// The score tooltip beside the last pending letter: the points gained, those taken, or the victory badge.
class GridLetterInfosExposer : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(bool victory READ IsVictory NOTIFY changed)
    Q_PROPERTY(bool mirrored READ IsMirrored NOTIFY changed)
    /// Where the badges lie around the row of the last letter.
    Q_PROPERTY(Placement placement READ CurrentPlacement NOTIFY changed)
    Q_PROPERTY(QString gainedText READ GainedText NOTIFY changed)
    Q_PROPERTY(QString takenText READ TakenText NOTIFY changed)

public:
    static constexpr double GrowDuration = 0.2;
    /// How many columns the badges may reach beside the last letter, the widest winning-move badge included.
    static constexpr int BadgeReach = 3;

    /// Always towards the side that `mirrored` names: the points gained above the taken ones, straddling the top and
    /// the bottom of the last letter's row (`Beside`); the gained ones in the row above and the taken ones in the row
    /// below (`OutOfRow`); both in the rows above (`Above`) or both in the rows below (`Below`).
    enum class Placement { Beside = 0, OutOfRow = 1, Above = 2, Below = 3 };
    Q_ENUM(Placement)

    /// The first placement whose badges cover no cell of `word`, the letters of the words being laid; when each
    /// covers some, the one that covers fewest. `last` is the last letter's cell, and the board is `width` by
    /// `height`; the rows above and below it are the board's frame, which only `Beside` may reach into.
    static Placement ChoosePlacement(QPoint last, bool mirrored, bool hasTaken, std::span<const QPoint> word, int width,
                                     int height);

    /// Opens the tooltip over `cell`, which lies in the same parent as this item.
    void Show(QQuickItem& cell, bool mirrored, bool victory, int gained, int taken,
              Placement placement = Placement::Beside);
    void Hide();

    bool IsShown() const { return isShown_; }
    bool IsVictory() const { return isVictory_; }
    bool IsMirrored() const { return isMirrored_; }
    Placement CurrentPlacement() const { return placement_; }
    QString GainedText() const { return gainedText_; }
    QString TakenText() const { return takenText_; }

Q_SIGNALS:
    void changed();

private:
    bool isShown_ = false;
    bool isVictory_ = false;
    bool isMirrored_ = false;
    Placement placement_ = Placement::Beside;
    QString gainedText_;
    QString takenText_;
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
