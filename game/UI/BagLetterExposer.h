#pragma once

#include <QQuickItem>

namespace Game {

/// One letter of the bag with its count. Its look is "BagLetter.qml".
class BagLetterExposer : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* letterText MEMBER letterText_ REQUIRED)
    Q_PROPERTY(QQuickItem* letterCountText MEMBER letterCountText_ REQUIRED)

public:
    QQuickItem* LetterText() const { return letterText_; }
    QQuickItem* LetterCountText() const { return letterCountText_; }

private:
    QQuickItem* letterText_ = nullptr;
    QQuickItem* letterCountText_ = nullptr;
};

} // namespace Game
