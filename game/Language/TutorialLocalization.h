#pragma once

#include "platform/scene/Behaviour.h"

#include <QQmlListProperty>

namespace Game {

/// A row of tiles: the items whose `text` are its letters.
class TutorialWordLocalization : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QQuickItem> letterTexts READ LetterTextList)

public:
    const QList<QQuickItem*>& LetterTexts() const { return letterTexts_; }

private:
    QQmlListProperty<QQuickItem> LetterTextList() { return {this, &letterTexts_}; }

    QList<QQuickItem*> letterTexts_;
};

/// One tile.
class TutorialLetterLocalization : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* letterText MEMBER letterText_ REQUIRED)

public:
    QQuickItem* LetterText() const { return letterText_; }

private:
    QQuickItem* letterText_ = nullptr;
};

/// Spells the text `localizedString` on tiles when it starts: its beginning on each of the `words`, and its last
/// letter on `lastWordLetter`. Tiles beyond its end are blank.
class TutorialLocalization : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<Game::TutorialWordLocalization> words READ Words)
    Q_PROPERTY(Game::TutorialLetterLocalization* lastWordLetter MEMBER lastWordLetter_ REQUIRED)
    Q_PROPERTY(QString localizedString MEMBER localizedString_ REQUIRED)

protected:
    void OnStart() override;

private:
    QQmlListProperty<TutorialWordLocalization> Words() { return {this, &words_}; }

    QList<TutorialWordLocalization*> words_;
    TutorialLetterLocalization* lastWordLetter_ = nullptr;
    QString localizedString_;
};

void RegisterLanguageTypes();

} // namespace Game
