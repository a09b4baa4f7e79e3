#pragma once

#include "engine/Model/IGame.h"

#include <QRectF>

#include <optional>
#include <string>
#include <vector>

class QQuickItem;

namespace Game::Runtime {

namespace Rack {
class BoardLettersBuilder;
class LetterObject;
class RackLettersBuilder;
} // namespace Rack

/// What the board screen paints, read from the items that Qt draws: where each tile's face lies against its cell,
/// the text of its label and whether the label stands out from the face, the owner that the face's colour tells, its
/// look (a played letter's full colour and its owner's mark, a dot or a diamond, or a rack letter's pale face), the
/// stars, vortices and centre that the cells paint, and the order in which the cells and the rack's slots are laid out.
/// The letter views and the templates' bindings are not taken at their word, so that a fault in either shows.
namespace DrawnBoard {

/// What the screen paints that `game` does not hold, or nothing: cells or rack slots painted out of their order; a
/// board cell whose painted tile or sign differs from the game's letter, owner and cell kind there, or whose letter
/// view is not the painted tile or holds another letter or owner; a rack slot whose painted tile is not its letter in
/// the colour of the side to move; and any tile painted outside the board and the rack. A tile lies where the centre
/// of its face is painted, and must fill that place as a tile at rest fills its cell. The player's letters laid on
/// the board and not yet played are painted in their cells as the rack's. `tiles` are all the tiles that may be
/// painted, shown or not. Without `withRack` the rack's letters are left aside, as a winning move leaves them.
/// Meaningful while the board is at rest; it reads each item once.
std::optional<std::string> DescribeApartFromGame(const Pelko::Engine::IGame& game,
                                                 const Rack::BoardLettersBuilder& board,
                                                 const Rack::RackLettersBuilder& rack,
                                                 const std::vector<const Rack::LetterObject*>& tiles, bool withRack);

/// Where `letter` paints its face and the face's edge once it rests in `cell`, in the coordinates of `space`, as its
/// picture lays them out: it may still be on its way there. Empty when it paints no face.
QRectF PaintedFaceAtRest(const Rack::LetterObject& letter, const QQuickItem& cell, const QQuickItem* space);

} // namespace DrawnBoard
} // namespace Game::Runtime
