#pragma once

#include "platform/scene/PointerArea.h"

#include <QPointer>

namespace Game::Runtime::Rack {

class BoardLettersBuilder;
class CellContainer;
class LetterDragHandler;
class RackLettersBuilder;

/// The look of a letter, which its template draws. Only a letter in state `Rack` is pending, and may be dragged.
class LetterState {
public:
    enum class States { Rack = 0, LastFixOnBoard = 1, FixOnBoard = 2, None = 3 };

    States CurrentState() const { return currentState_; }
    void ChangeState(States state) { currentState_ = state; }
    bool IsPending() const { return currentState_ == States::Rack; }

private:
    States currentState_ = States::None;
};

/// One pooled letter tile. It is drawn in the dragged-letters layer, above the cells, at the place of the cell that
/// holds it: so a tile never changes parent while it moves. Its template is "BoardLetter.qml".
class LetterObject : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(QString character READ CharacterText NOTIFY lookChanged)
    Q_PROPERTY(bool player READ IsPlayer NOTIFY lookChanged)
    /// "rack", "last", "simple" or "tutorial".
    Q_PROPERTY(QString look READ Look NOTIFY lookChanged)
    Q_PROPERTY(bool outlined READ IsOutlined NOTIFY lookChanged)
    /// From 0 to 1, how brightly the score-up lights it.
    Q_PROPERTY(double glow MEMBER glow_ NOTIFY glowChanged)
    /// The vertical stretch of a shuffled letter.
    Q_PROPERTY(double squash MEMBER squash_ NOTIFY squashChanged)
    /// Its inner picture, which a shuffle squashes and a score pulses.
    Q_PROPERTY(QQuickItem* container MEMBER inner_ REQUIRED)
    /// The item that draws the tile, whose "letter", "player" and "played" are what the screen shows of it.
    Q_PROPERTY(QQuickItem* picture MEMBER picture_ REQUIRED)
    Q_PROPERTY(Platform::PointerArea* pointerArea MEMBER pointerArea_ REQUIRED)

public:
    static constexpr double SizeTransitionDuration = 0.1;

    LetterObject();
    ~LetterObject() override;

    void InitInPool(QQuickItem* root, RackLettersBuilder* rackBuilder, BoardLettersBuilder* boardBuilder,
                    QSizeF rackSize);
    /// Outline off, rack size, opaque, and draggable again.
    void Reset();

    void SetLetter(CellContainer* cell, char16_t character, int index, bool isPlayer, bool isVisible);
    void SetLetterBoard(CellContainer* cell, char16_t character, int x, int y, bool isPlayer);
    void SetCharacter(char16_t character);
    void SetLetterOnRack(bool onRack) { isOnRack_ = onRack; }
    void SetIndexInRack(int index) { indexInRack_ = index; }
    void SetPositionInBoard(int x, int y) { positionInBoard_ = {x, y}; }

    /// The owner of a rack letter changes with the turn.
    void SetLetterOwner(bool isPlayer);
    void SetBoardLetterOwner(bool isPlayer, bool bigScore, bool init);

    /// Moves at once into the cell, at its size.
    void SetContainerBoard(CellContainer* cell);
    /// Glides to the cell, or arcs to it when `isShuffle`, turning `rotation` times.
    void SetContainer(CellContainer* cell, bool inRack, double duration, double delay = 0, bool isShuffle = false,
                      int rotation = 0);
    /// The computer's letter flies to the cell along the curve that the two eases draw.
    void FakeDragLetter(CellContainer* cell, double duration, const QEasingCurve& easeX, const QEasingCurve& easeY);
    /// Lifts the letter above the others, and with `resetSize` grows it towards `position` of the layer.
    void ExtractLetter(bool resetSize, QPointF position = {});

    // The looks.
    void InitState(bool isPlayer, bool isRack, bool isLast, bool isVisible);
    void SetRackOwner(bool isPlayer);
    void SetBoardOwner(bool isPlayer, bool isLast, bool bigScore);
    void SetLast(bool bigScore);
    void SetLowScore();
    void SetRack();
    void SetRackState() { state_.ChangeState(LetterState::States::Rack); }
    void SetDestroy();
    void EnableOutline(bool enabled);
    /// The score-up of a letter that a move placed or stole.
    void PlayScoreUp();

    char16_t Character() const { return character_; }
    QString CharacterText() const { return QString(QChar(character_)); }
    bool IsPlayer() const { return isPlayer_; }
    QString Look() const { return look_; }
    bool IsOutlined() const { return isOutlined_; }
    bool IsOnRack() const { return isOnRack_; }
    bool IsOnBoard() const { return !isOnRack_; }
    int IndexInRack() const { return indexInRack_; }
    std::pair<int, int> PositionInBoard() const { return positionInBoard_; }
    bool IsPendingLetter() const { return state_.IsPending(); }
    const LetterState& State() const { return state_; }
    LetterState& State() { return state_; }
    CellContainer* Container() const { return container_; }
    const QQuickItem& Picture() const { return *picture_; }
    LetterDragHandler& DragHandler() { return *dragHandler_; }
    /// The centre in the dragged-letters layer.
    QPointF WorldPosition() const;
    /// Whether it or its inner picture is on its way: gliding, popping in, pulsing or fading.
    bool IsMoving() const;

Q_SIGNALS:
    void lookChanged();
    void glowChanged();
    void squashChanged();

protected:
    void OnCreate() override;

private:
    void SetLook(QString look);
    void Pulse(double peak);
    QPointF TargetOf(const CellContainer& cell) const;

    QQuickItem* inner_ = nullptr;
    QQuickItem* picture_ = nullptr;
    Platform::PointerArea* pointerArea_ = nullptr;
    QQuickItem* draggedLettersRoot_ = nullptr;
    QPointer<CellContainer> container_;
    std::unique_ptr<LetterDragHandler> dragHandler_;
    LetterState state_;
    QSizeF rackSize_{110, 110};
    char16_t character_ = u'.';
    bool isPlayer_ = true;
    QString look_ = "rack";
    bool isOutlined_ = false;
    double glow_ = 0;
    double squash_ = 1;
    bool isOnRack_ = true;
    int indexInRack_ = -1;
    std::pair<int, int> positionInBoard_{-1, -1};
};

} // namespace Game::Runtime::Rack
