#pragma once

#include "engine/Model/IGame.h"

#include <optional>
#include <string>
#include <vector>

namespace Game::Runtime {

namespace Rack {
class BoardLettersBuilder;
class LetterObject;
class RackLettersBuilder;
} // namespace Rack

/// What the board screen paints, read from the items that Qt draws: the text of each tile's label, the owner that the
/// colour of its face tells, its look (a played letter's full colour and mark, or a rack letter's pale face), where
/// it lies, and the stars of the cells. The letter views and the templates' bindings are not taken at their word, so
/// that a fault in either shows.
namespace DrawnBoard {

/// What the screen paints that `game` does not hold, or nothing: a board cell whose painted tile or star differs from
/// the game's letter, owner and star there, or whose letter view is not the painted tile or holds another letter or
/// owner; a rack slot whose painted tile is not its letter in the colour of the side to move; and any tile painted
/// outside the board and the rack. The player's letters laid on the board and not yet played are painted in their
/// cells as the rack's. `tiles` are all the tiles that may be painted, shown or not. Without `withRack` the rack is
/// left aside, as a winning move leaves it. Meaningful while the board is at rest; it reads each item once.
std::optional<std::string> DescribeApartFromGame(const Pelko::Engine::IGame& game,
                                                 const Rack::BoardLettersBuilder& board,
                                                 const Rack::RackLettersBuilder& rack,
                                                 const std::vector<const Rack::LetterObject*>& tiles, bool withRack);

} // namespace DrawnBoard
} // namespace Game::Runtime
