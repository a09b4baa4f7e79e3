#include "tools/drive/LayoutCheck.h"

#include "tests/support/scene/HeadlessApplication.h"

#include <gtest/gtest.h>

namespace Drive {
namespace {

using namespace Testing;

// Two texts over each other are a fault unless the later one lies on a card that hides the first: an opaque card
// painted over it. A card that lets it through, or that lies under both, hides nothing.
TEST(LayoutCheck, TextsThatAnOpaqueCardHidesAreNotJudged)
{
    struct Case {
        const char* Name;
        const char* Card;
        bool IsFault;
    };
    const std::vector<Case> cases{
        {"an opaque card", "color: \"white\"", false},
        {"a card that lets it through", "color: \"#C0FFFFFF\"", true},
        {"a card that fades", "color: \"white\"; opacity: 0.5", true},
        {"a card under both", "color: \"white\"; z: -1", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        HeadlessApplication app;
        QQuickItem* scene = app.Show(QString(R"(Item {
            width: 1080; height: 1920
            Label { x: 100; y: 100; width: 500; height: 80; text: "Under the card" }
            Panel { x: 50; y: 50; width: 700; height: 300; radius: 60; %1 }
            Label { x: 100; y: 110; width: 500; height: 80; text: "On the card" } })")
                                         .arg(test.Card));
        app.Step();
        const std::vector<std::string> faults = FindLayoutFaults(*scene);
        EXPECT_EQ(faults.size(), test.IsFault ? 1U : 0U) << (faults.empty() ? "" : faults.front());
    }
}

} // namespace
} // namespace Drive
