#include "NumberList.h"
#include "platform/scene/QmlTypes.h"
#include "tests/support/scene/HeadlessApplication.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using namespace Testing;

// A viewport of 600 for rows of 100: six rows show, seven while one is cut at each end.
constexpr auto ListScene = R"(
Item {
    width: 1080
    height: 1920
    NumberList {
        view: view
        rowTemplate: Component { Item { height: 100; property int shown: -1 } }
    }
    ListView {
        id: view
        objectName: "View"
        y: 200
        width: 1080
        height: 600
        cacheBuffer: 0
        clip: true
    }
})";

struct ListFixture : testing::Test {
    ListFixture()
    {
        RegisterQmlTypes<NumberList>();
        app.Show(ListScene);
        list = FindInstance<NumberList>();
        view = list->Viewport();
        app.Step();
    }

    /// Every shown row view shows its own row, and they follow one another.
    void ExpectRowsInOrder() const
    {
        const auto rows = list->VisibleRows();
        ASSERT_FALSE(rows.empty());
        for (std::size_t position = 0; position < rows.size(); ++position) {
            EXPECT_EQ(rows[position]->Content()->property("shown").toInt(), rows[position]->ItemIndex());
            EXPECT_EQ(rows[position]->ItemIndex(), rows.front()->ItemIndex() + static_cast<int>(position));
        }
    }

    HeadlessApplication app;
    NumberList* list = nullptr;
    QQuickItem* view = nullptr;
};

TEST_F(ListFixture, AThousandRowsScrollWithOnlyTheVisibleOnesMade)
{
    EXPECT_TRUE(list->IsInitialized());
    list->ResetItemCount(1000);
    app.Step();
    EXPECT_EQ(list->VisibleRows().size(), 6U);
    EXPECT_LE(list->RowsMade(), 7);
    ExpectRowsInOrder();

    // By hand, then to the end in big steps: the views are reused, never made anew.
    const QPointF centre = app.CentreOf(*view);
    app.Drag(centre, centre - QPointF(0, 150), 8);
    app.RunFor(2s);
    EXPECT_GT(view->property("contentY").toDouble(), 100);
    for (double y = 0; y <= 100'000 - 600; y += 40) {
        view->setProperty("contentY", y);
        app.Step();
        ExpectRowsInOrder();
    }
    EXPECT_LE(list->RowsMade(), 8);
    EXPECT_EQ(list->VisibleRows().back()->ItemIndex(), 999);
    EXPECT_GT(list->Recycled, 900);
}

TEST_F(ListFixture, ScrollsToARowAndRebindsWhatChanges)
{
    list->ResetItemCount(1000);
    app.Step();
    list->ScrollTo(500);
    app.Step();
    EXPECT_EQ(list->VisibleRows().front()->ItemIndex(), 500);
    ASSERT_NE(list->RowOf(503), nullptr);
    EXPECT_EQ(list->RowOf(520), nullptr);

    // The row's middle at the viewport's middle.
    list->ScrollTo(700, 0.5, 0.5);
    app.Step();
    EXPECT_EQ(list->RowOf(700)->mapToItem(view, {0, 50}).y(), 300);

    const int before = list->Bindings;
    list->RebindIfVisible(701);
    list->RebindIfVisible(10);
    EXPECT_EQ(list->Bindings, before + 1);

    // Shrunk below what is shown, the list shows its end; emptied, it shows nothing.
    list->ResetItemCount(3);
    app.Step();
    EXPECT_EQ(list->VisibleRows().size(), 3U);
    ExpectRowsInOrder();
    list->ResetItemCount(0);
    app.Step();
    EXPECT_TRUE(list->VisibleRows().empty());
    EXPECT_EQ(list->RowOf(0), nullptr);
}

TEST_F(ListFixture, KeepsTheEndEdgeWhereItWasWhenAsked)
{
    list->ResetItemCount(50);
    app.Step();
    list->ScrollTo(49, 1, 1);
    app.Step();
    const double end = list->RowOf(49)->mapToItem(view, {0, 100}).y();
    EXPECT_EQ(end, 600);

    list->ResetItemCount(60, true);
    app.Step();
    ASSERT_NE(list->RowOf(59), nullptr);
    EXPECT_EQ(list->RowOf(59)->mapToItem(view, {0, 100}).y(), end);
}

} // namespace
} // namespace Platform
