#pragma once

#include "engine/Impl/Board/Position.h"
#include "engine/Impl/Letters/Letter.h"
#include "engine/Impl/Utils/InlineList.h"
#include "engine/Model/PendingLetter.h"

namespace Pelko::Impl::Engine {

using Pelko::Engine::RackSize;

/// The shared rack. An empty slot holds the null letter.
using Rack = std::array<RichLetter, RackSize>;

/// A rack slot laid on a cell, as the client gives it: neither is checked yet.
using PendingRackLetter = Pelko::Engine::PendingLetter;
using PendingRackLetters = Pelko::Engine::PendingLetters;

/// A letter laid on a cell of the board.
struct PendingLetter {
    Engine::Position Position;
    Engine::Letter Letter;
};

using PendingLetterList = Utils::InlineList<PendingLetter, RackSize>;

} // namespace Pelko::Impl::Engine
