/*
 * Shows a list of any length with a few row holders that a `ListView` pools and reuses. The list
 * gives the view a model that holds only a count, and a delegate that makes `RecycledRow` holders.
 * A holder finds its list through a property on the view, and once it has both list and index it
 * asks the list to make its content, then to bind it. Scrolling away leads to `Recycle`, and
 * coming back binds again without making new content. `OnCreate` has to run before the view can
 * show anything.
 */
#include "platform/scene/RecyclingList.h"

#include "platform/core/Exceptions.h"
#include "platform/scene/Stage.h"

#include <QQmlEngine>

#include <algorithm>

namespace Platform {
namespace {

/// The view finds its list by this property.
constexpr const char* ListProperty = "recyclingList";

/// What the view makes for each row that it shows. The index is the view's, which it changes as it reuses the holder.
constexpr const char* HolderText = R"(
import QtQuick
import Pelko

RecycledRow {
    view: ListView.view
    itemIndex: index
    width: ListView.view ? ListView.view.width : 0
    height: children.length > 0 ? children[0].height : 0
    ListView.onPooled: pooled()
    ListView.onReused: reused()
}
)";

} // namespace

// The content is a child, which dies only in the base destructor, so the recycling hook can still
// use it here.
RecycledRow::~RecycledRow()
{
    // The view drops a row that it will not show again.
    pooled();
}

void RecycledRow::pooled()
{
    // The flag is set before the hook runs, so `ItemIndex()` is already -1 in it. A row that is
    // pooled and then destroyed is reported once.
    if (std::exchange(isPooled_, true) || !list_ || !content_)
        return;
    list_->Recycle(*this);
}

void RecycledRow::reused()
{
    isPooled_ = false;
    Refresh();
}

void RecycledRow::SetView(QQuickItem* view)
{
    view_ = view;
    list_ = view ? qobject_cast<RecyclingList*>(view->property(ListProperty).value<QObject*>()) : nullptr;
    Refresh();
}

void RecycledRow::SetBoundIndex(int index)
{
    // While the row is pooled, a new index is only stored, because `Refresh` sees -1; `reused`
    // then does the binding.
    if (std::exchange(boundIndex_, index) != index)
        Refresh();
}

void RecycledRow::Refresh()
{
    // The view and the index may be set in either order; whichever comes second gets past this
    // check.
    if (!list_ || ItemIndex() < 0)
        return;
    if (!content_)
        list_->Adopt(*this);
    list_->Bind(*this);
}

void RecyclingList::CountModel::SetCount(int count)
{
    // Only the difference at the end is announced: going from 5 to 8 inserts rows 5 to 7, and
    // going back removes them. Holders of the other rows are kept, which is why `ResetItemCount`
    // rebinds them itself.
    if (count > count_) {
        beginInsertRows({}, count_, count - 1);
        count_ = count;
        endInsertRows();
    } else if (count < count_) {
        beginRemoveRows({}, count, count_ - 1);
        count_ = count;
        endRemoveRows();
    }
}

RecyclingList::RecyclingList(QQuickItem* parent) : Behaviour(parent) {}

RecyclingList::~RecyclingList()
{
    // A row that dies after the list must not call back into it.
    for (const auto& row : rows_)
        if (row)
            row->list_ = nullptr;
}

void RecyclingList::OnCreate()
{
    // Having `reuseItems` is what tells a `ListView` from other items here.
    if (!view_ || !view_->property("reuseItems").isValid())
        throw InvalidOperationException("A RecyclingList needs a ListView.");
    if (!rowTemplate_)
        throw InvalidOperationException("A RecyclingList needs a row template.");

    holderTemplate_ = std::make_unique<QQmlComponent>(&Stage::Instance().Engine());
    holderTemplate_->setData(HolderText, QUrl("qrc:/RecycledRow.qml"));
    if (!holderTemplate_->isReady())
        throw InvalidOperationException(holderTemplate_->errorString().trimmed().toStdString());

    // This comes before the delegate and the model, because a holder looks up its list just once,
    // when its view is set.
    view_->setProperty(ListProperty, QVariant::fromValue<QObject*>(this));
    view_->setProperty("reuseItems", true);
    view_->setProperty("delegate", QVariant::fromValue(holderTemplate_.get()));
    view_->setProperty("model", QVariant::fromValue<QObject*>(&model_));
}

void RecyclingList::OnStart()
{
    isInitialized_ = true;
}

void RecyclingList::OnDestroy()
{
    // The model is a member of this list, so the view has to let go of it before the list is gone.
    if (QPointer<QQuickItem> view = view_) {
        view->setProperty("model", QVariant());
        view->setProperty(ListProperty, QVariant());
    }
}

int RecyclingList::ItemCount() const
{
    return model_.rowCount({});
}

void RecyclingList::ResetItemCount(int count, bool freezeEndEdge, bool keepVelocity)
{
    count = std::max(count, 0);
    // Measured before the count changes. With an origin of 0, a height of 1000 and a position of
    // 400 leave 600 to the end; if the height grows to 1200, the position becomes 600.
    const double distanceFromEnd = view_->property("contentHeight").toDouble() - view_->property("contentY").toDouble();
    if (!keepVelocity)
        QMetaObject::invokeMethod(view_, "cancelFlick");
    model_.SetCount(count);

    // Loops over a copy, since a binding hook can cause rows to be adopted, which changes `rows_`.
    for (const auto& row : std::vector(rows_))
        if (row && row->ItemIndex() >= 0 && row->ItemIndex() < count && row->content_)
            Bind(*row);

    if (freezeEndEdge) {
        // The view otherwise lays out later, and `contentHeight` would still be that of the old
        // count.
        QMetaObject::invokeMethod(view_, "forceLayout");
        const double top = view_->property("originY").toDouble();
        const double contentY = view_->property("contentHeight").toDouble() - distanceFromEnd;
        view_->setProperty("contentY", std::max(top, contentY));
    }
}

std::vector<RecycledRow*> RecyclingList::VisibleRows() const
{
    std::vector<RecycledRow*> visible;
    const QRectF viewport(0, 0, view_->width(), view_->height());
    for (const auto& row : rows_) {
        if (!row || row->ItemIndex() < 0 || row->ItemIndex() >= ItemCount() || !row->isVisible())
            continue;
        // The view may keep rows just outside its edges; they are left out here.
        const QRectF area = row->mapRectToItem(view_, QRectF(0, 0, row->width(), row->height()));
        if (area.intersects(viewport))
            visible.push_back(row);
    }
    std::ranges::sort(visible, {}, &RecycledRow::ItemIndex);
    return visible;
}

RecycledRow* RecyclingList::RowOf(int index) const
{
    for (RecycledRow* row : VisibleRows())
        if (row->ItemIndex() == index)
            return row;
    return nullptr;
}

void RecyclingList::RebindIfVisible(int index)
{
    if (RecycledRow* row = RowOf(index))
        Bind(*row);
}

void RecyclingList::ScrollTo(int index, double offsetFromViewportStart, double itemPivot)
{
    if (index < 0 || index >= ItemCount())
        return;
    constexpr int Beginning = 0;
    // Brings the row into being first, as its position and height can be read only from a live
    // holder.
    QMetaObject::invokeMethod(view_, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, Beginning));
    RecycledRow* row = nullptr;
    for (const auto& candidate : rows_)
        if (candidate && candidate->ItemIndex() == index)
            row = candidate;
    if (!row)
        return;

    const auto number = [this](const char* name) { return view_->property(name).toDouble(); };
    const double first = number("originY") - number("topMargin");
    const double last = number("originY") + number("contentHeight") + number("bottomMargin") - view_->height();
    // For a row at 1000 of height 100, a viewport of 600, and pivot and offset both 0.5, this is
    // 1000 + 50 - 300 = 750.
    const double wanted = row->y() + itemPivot * row->height() - offsetFromViewportStart * view_->height();
    // Content shorter than the viewport puts `last` below `first`, and `std::clamp` needs ordered
    // bounds.
    view_->setProperty("contentY", std::clamp(wanted, first, std::max(first, last)));
}

QQuickItem* RecyclingList::Content() const
{
    return view_->property("contentItem").value<QQuickItem*>();
}

void RecyclingList::Adopt(RecycledRow& row)
{
    std::erase_if(rows_, [](const auto& known) { return !known; });
    rows_.emplace_back(&row);
    row.content_ = Stage::Instance().Instantiate(*rowTemplate_, &row);
    row.content_->setWidth(row.width());
    // The content is the connection's context, so the connection ends with it.
    QObject::connect(&row, &QQuickItem::widthChanged, row.content_, [&row] {
        if (row.content_)
            row.content_->setWidth(row.width());
    });
    ++rowsMade_;
    OnRowMade(row);
}

void RecyclingList::Bind(RecycledRow& row)
{
    // Once destruction has begun, subclasses get no more hooks from rows.
    if (!DestroyToken().IsCancellationRequested())
        OnRowBound(row);
}

void RecyclingList::Recycle(RecycledRow& row)
{
    if (!DestroyToken().IsCancellationRequested())
        OnRowRecycled(row);
}

} // namespace Platform
