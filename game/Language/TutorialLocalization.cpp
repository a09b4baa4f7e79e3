/*
 * Spells a localized text on tutorial tiles and registers the language types for scenes.
 */
#include "game/Language/TutorialLocalization.h"

#include "game/Language/LessonPictures.h"
#include "platform/scene/Items.h"
#include "platform/scene/QmlTypes.h"
#include "platform/scene/Texts.h"

namespace Game {

using namespace Platform;

void TutorialLocalization::OnStart()
{
    const QString text = Localize(localizedString_);
    // Each word starts again from the first letter. mid gives an empty string past the end, so
    // "CAT" on four tiles blanks the fourth.
    for (const TutorialWordLocalization* word : std::as_const(words_))
        for (qsizetype i = 0; i < word->LetterTexts().size(); ++i)
            SetText(word->LetterTexts()[i], text.mid(i, 1));
    SetText(lastWordLetter_->LetterText(), text.right(1));
}

void RegisterLanguageTypes()
{
    RegisterQmlTypes<TutorialWordLocalization, TutorialLetterLocalization, TutorialLocalization, LessonPicture>();
}

} // namespace Game
