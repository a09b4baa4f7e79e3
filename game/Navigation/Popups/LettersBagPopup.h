#pragma once

#include "game/Navigation/Popups/QuitPopups.h"

#include <QQmlComponent>

namespace Game {

/// What is left in the bag of the running match: a tile for each letter of the alphabet, in its order, with the
/// number of its copies, and the total. It shows the bag as it was when the popup was loaded.
class LettersBagPopup : public SimpleQuitPopup {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* lettersCountText MEMBER lettersCountText_ REQUIRED)
    Q_PROPERTY(QString lettersCountLocalizedString MEMBER lettersCountId_ REQUIRED)
    Q_PROPERTY(QQuickItem* bagLetterExposersParent MEMBER parent_ REQUIRED)
    Q_PROPERTY(QQmlComponent* bagLetterExposerPrefab MEMBER prefab_ REQUIRED)

public:
    static constexpr double NoLettersRemainingAlpha = 0.5;

    void Loaded(PopupEntityId popupEntityId) override;

private:
    QQuickItem* lettersCountText_ = nullptr;
    QString lettersCountId_;
    QQuickItem* parent_ = nullptr;
    QQmlComponent* prefab_ = nullptr;
};

} // namespace Game
