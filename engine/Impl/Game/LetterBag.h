#pragma once

#include "engine/EngineConfiguration.h"
#include "engine/Impl/Board/PendingLetter.h"
#include "engine/Impl/Letters/LetterSet.h"
#include "platform/core/Random.h"

namespace Pelko::Impl::Engine {

/// The tiles left, in the order in which they are drawn.
using LetterBag = Utils::InlineList<RichLetter, LetterSet::MaxTiles>;

struct RackFillingConstraints {
    Pelko::Engine::RackConfigurationSO Limits;
    LetterMask RareLetters = 0;
};

namespace LetterBagHelper {

/// All tiles of the set, shuffled.
LetterBag FillBag(const LetterSet& letterSet, Platform::Random& random);

/// Gives each empty slot in turn the first tile of the bag that the constraints allow, or a random one if they allow
/// none. Slots stay empty when the bag runs out.
void FillRack(const Charset& charset, const RackFillingConstraints& constraints, LetterBag& bag, Rack& rack,
              Platform::Random& random);

} // namespace LetterBagHelper
} // namespace Pelko::Impl::Engine
