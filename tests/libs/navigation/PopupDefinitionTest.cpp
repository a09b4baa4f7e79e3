/*
 * Puts one QML popup through a real manager three times, each time ending its living loop in a
 * different way, and checks that the popup is released, hidden and reported closed all the same.
 * One exposer and one definition serve all three rounds, so each round also depends on the one
 * before having cleaned up.
 */
#include "LivingPopup.h"
#include "libs/navigation/popup/PopupManager.h"
#include "platform/scene/QmlTypes.h"
#include "tests/support/scene/HeadlessApplication.h"

#include <gtest/gtest.h>

namespace Navigation {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

TEST(PopupDefinition, ReleasesAPopupHoweverItsLivingLoopEnds)
{
    Platform::RegisterQmlTypes<LivingExposer, LivingPopup>();
    HeadlessApplication app;
    QQuickItem* root = app.Show("Item { LivingExposer { id: exposer } LivingPopup { exposer: exposer } }");
    auto* exposer = root->findChild<LivingExposer*>();
    auto* definition = root->findChild<LivingPopup*>();
    EXPECT_FALSE(exposer->isVisible());

    PopupManager<int> popups({.StandardDepth = 200, .BackDepth = 100, .DepthStep = 10});
    definition->Initialize(popups);
    int closed = 0;
    const auto counting = popups.OnClosed.Subscribe([&](const PopupClosedData<int>&) { ++closed; });

    for (const char* outcome : {"close", "fail", "cancel"}) {
        app.Log.Clear();
        const PopupToken token = popups.Add(*definition);
        app.RunFor(0.1s);
        ASSERT_TRUE(definition->IsAlive(token)) << outcome;
        EXPECT_TRUE(definition->IsActive(token));
        EXPECT_TRUE(exposer->isVisible());
        // The standard depth of 200 plus one step of 10.
        EXPECT_EQ(exposer->SortingOrder(), 210);

        exposer->setProperty("outcome", outcome);
        app.RunFor(0.1s);
        // Left set, it would end the next round's loop at its first check.
        exposer->setProperty("outcome", "");
        EXPECT_FALSE(definition->IsAlive(token)) << outcome;
        EXPECT_FALSE(exposer->isVisible()) << outcome;
        EXPECT_FALSE(popups.HasPopup()) << outcome;
        // Only the ordinary exception is logged under this message; a cancellation is not.
        EXPECT_EQ(app.Log.Count("Living loop of Popup 0 raises an exception"), outcome == std::string("fail") ? 1 : 0);
    }
    EXPECT_EQ(closed, 3);
}

} // namespace
} // namespace Navigation
