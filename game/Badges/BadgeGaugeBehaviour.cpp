/*
 * Shows one badge status on the gauge, as bars, numbers and badge pictures, and registers the
 * badge types for QML.
 */
#include "game/Badges/BadgeGaugeBehaviour.h"

#include "game/Badges/AnimatedBadgeGaugeBehaviour.h"
#include "platform/scene/Items.h"
#include "platform/scene/QmlTypes.h"

namespace Game {
namespace {

using namespace Platform;

void Show(BadgeBehaviour& picture, const Badge& badge)
{
    picture.setProperty("greyed", !badge.Unlocked);
    picture.Init(badge.Type, badge.Rank, badge.Step);
}

} // namespace

void BadgeGaugeBehaviour::Setup(const BadgesStatus& status)
{
    SetFillAmount(gauge1_, status.Progress);
    SetFillAmount(gauge2_, status.Progress);
    // On a complete ladder, Cups equals the next badge's CupsToUnlock, so the two numbers match,
    // for example 10 and 10.
    SetText(numerator_, QString::number(status.Cups));
    SetText(denominator_, QString::number(status.NextBadge.CupsToUnlock));
    Show(*from_, status.CurrentBadge);
    Show(*to_, status.NextBadge);
}

void RegisterBadgeTypes()
{
    RegisterQmlTypes<BadgeGaugeBehaviour, AnimatedBadgeGaugeBehaviour>();
}

} // namespace Game
