/*
 * Turns a pending letter into text and gives checked access by index to a list of them.
 */
#include "engine/Model/PendingLetter.h"

#include "platform/core/Format.h"

#include <stdexcept>

namespace Pelko::Engine::inline Model {

std::string PendingLetter::ToString() const
{
    return Platform::Format("X: {0}, Y: {1}, RackIndex: {2}", X(), Y(), RackIndex());
}

PendingLetter PendingLetters::operator[](int index) const
{
    // Slots from `count_` on hold default letters, so the count is the limit.
    if (index < 0 || index >= count_)
        throw std::out_of_range("There is no pending letter at this index.");
    return letters_[index];
}

} // namespace Pelko::Engine::inline Model
