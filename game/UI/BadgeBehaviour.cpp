/*
 * Turns a badge's type, rank and step into names and texts for its picture. Init sets all three
 * before the one signal that every property shares, so a binding never sees a mix of old and new
 * values.
 */
#include "game/UI/BadgeBehaviour.h"

#include "platform/scene/Texts.h"

namespace Game {
namespace {

constexpr std::array TypeNames{"bronze", "silver", "gold", "diamond"};
constexpr std::array Numerals{"I", "II", "III", "IV", "V"};

/// The last name also stands for all beyond it.
const char* NameAt(std::span<const char* const> names, auto index)
{
    // Type 7 gives "diamond", at index 3. A negative index becomes huge in the cast and also ends
    // at the last name.
    return names[std::min(static_cast<std::size_t>(index), names.size() - 1)];
}

} // namespace

void BadgeBehaviour::Init(int type, int rank, int step)
{
    type_ = static_cast<BadgeTypes>(type);
    rank_ = rank;
    step_ = step;
    Q_EMIT changed();
}

QString BadgeBehaviour::TypeName() const
{
    return NameAt(TypeNames, type_);
}

QString BadgeBehaviour::RankText() const
{
    return NameAt(Numerals, step_);
}

QString BadgeBehaviour::TitleText() const
{
    // Type 1 with rank 2 looks up "badge.silver.2". The rank goes in as it is, without a limit.
    return Platform::Localize(QString("badge.%1.%2").arg(TypeName()).arg(rank_));
}

} // namespace Game
