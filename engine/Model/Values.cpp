/*
 * Formats a score's points and bonus as one line of text.
 */
#include "engine/Model/Values.h"

#include "platform/core/Format.h"

namespace Pelko::Engine::inline Model {

std::string Score::ToString() const
{
    return Platform::Format("Points: {0}, Bonus: {1}", Points, Bonus);
}

} // namespace Pelko::Engine::inline Model
