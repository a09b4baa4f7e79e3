/*
 * Fills the popup with one tile per letter of the current match's bag and adds up the copies for
 * the total. This happens once, on loading, so later draws do not alter it.
 */
#include "game/Navigation/Popups/LettersBagPopup.h"

#include "game/Navigation/Popups/MatchLinks.h"
#include "game/UI/BagLetterExposer.h"
#include "platform/scene/Items.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Texts.h"

namespace Game {

using namespace Platform;

void LettersBagPopup::Loaded(PopupEntityId popupEntityId)
{
    SimpleQuitPopup::Loaded(popupEntityId);
    // Stays 0 without a match, and the total is then shown without tiles.
    int total = 0;
    if (const Pelko::Engine::IGame* game = MatchLinks::CurrentGame()) {
        for (const auto& [letter, count] : game->LetterBag().Letters()) {
            total += count;
            QQuickItem* tile = Stage::Instance().Instantiate(*prefab_, parent_);
            const auto* exposer = FindFirst<BagLetterExposer>(tile);
            SetText(exposer->LetterText(), QString(QChar(letter)));
            SetText(exposer->LetterCountText(), QString::number(count));
            // A used-up letter keeps its tile, at half opacity.
            tile->setOpacity(count <= 0 ? NoLettersRemainingAlpha : 1);
        }
    }
    SetText(lettersCountText_, Localize(lettersCountId_, total));
}

} // namespace Game
