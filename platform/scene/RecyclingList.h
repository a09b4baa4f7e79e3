#pragma once

#include "platform/scene/Behaviour.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlComponent>

namespace Platform {

class RecyclingList;

/// The holder of one row view of a `RecyclingList`: the view's `ListView` makes, pools and reuses it, and the list
/// makes the row's content in it from its template, once. It is at most as many as fit in the viewport, however long
/// the list.
class RecycledRow : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* view READ View WRITE SetView)
    Q_PROPERTY(int itemIndex READ ItemIndex WRITE SetBoundIndex)

public:
    explicit RecycledRow(QQuickItem* parent = nullptr) : QQuickItem(parent) {}
    ~RecycledRow() override;

    /// The row that it shows, or -1 while it shows none.
    int ItemIndex() const { return isPooled_ ? -1 : boundIndex_; }

    /// What its list made from the row template.
    QQuickItem* Content() const { return content_; }

    /// Called by the view, which does not say when a row is reused for the same index.
    Q_INVOKABLE void pooled();
    Q_INVOKABLE void reused();

private:
    friend class RecyclingList;

    QQuickItem* View() const { return view_; }
    void SetView(QQuickItem* view);
    void SetBoundIndex(int index);
    void Refresh();

    QPointer<QQuickItem> view_;
    QPointer<RecyclingList> list_;
    QPointer<QQuickItem> content_;
    int boundIndex_ = -1;
    bool isPooled_ = false;
};

/// A vertical list of any length over a `ListView` of the scene, whose rows are made only while they are visible and
/// are recycled as they scroll away. The list knows only how many rows there are: what a row shows is a subclass's,
/// through the hooks. Every row has the same template.
///
///     RecyclingList { view: ListView { anchors.fill: parent; cacheBuffer: 0 }; rowTemplate: Component { Row {} } }
///
/// The rows are in order of their index, and the content of the view is its `contentItem`.
class RecyclingList : public Behaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* view MEMBER view_ REQUIRED)
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER rowTemplate_ REQUIRED)

public:
    explicit RecyclingList(QQuickItem* parent = nullptr);
    ~RecyclingList() override;

    /// From its start on, when the view has its rows.
    bool IsInitialized() const { return isInitialized_; }

    int ItemCount() const;

    /// Sets the number of rows, and rebinds every row that is shown. With `freezeEndEdge`, the end of the list stays
    /// where it is on screen; without `keepVelocity`, a fling stops.
    void ResetItemCount(int count, bool freezeEndEdge = false, bool keepVelocity = true);

    /// The rows that are shown in the viewport, in the order of their index.
    std::vector<RecycledRow*> VisibleRows() const;

    /// The row that shows `index`, if it is shown.
    RecycledRow* RowOf(int index) const;

    /// Calls the binding hook again for the row of `index`, if it is shown.
    void RebindIfVisible(int index);

    /// Scrolls so that the point at `itemPivot` of the row's height lies at `offsetFromViewportStart` of the
    /// viewport's height, or as near as the ends of the list let it.
    void ScrollTo(int index, double offsetFromViewportStart = 0, double itemPivot = 0);

    /// What every row is made from.
    QQmlComponent* RowTemplate() const { return rowTemplate_; }

    /// The viewport, and the item that scrolls in it.
    QQuickItem* Viewport() const { return view_; }
    QQuickItem* Content() const;

    /// How many row views the list has made since it started: a measure of its cost.
    int RowsMade() const { return rowsMade_; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// A row view has been made from the template, and is about to be bound for the first time.
    virtual void OnRowMade(RecycledRow& /*row*/) {}

    /// The row view is to show the row of its `ItemIndex()`.
    virtual void OnRowBound(RecycledRow& /*row*/) {}

    /// The row view leaves its row: it is pooled for later, or the view drops it.
    virtual void OnRowRecycled(RecycledRow& /*row*/) {}

private:
    friend class RecycledRow;

    class CountModel : public QAbstractListModel {
    public:
        int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }
        QVariant data(const QModelIndex&, int) const override { return {}; }
        void SetCount(int count);

    private:
        int count_ = 0;
    };

    void Adopt(RecycledRow& row);
    void Bind(RecycledRow& row);
    void Recycle(RecycledRow& row);

    QQuickItem* view_ = nullptr;
    QQmlComponent* rowTemplate_ = nullptr;
    CountModel model_;
    std::unique_ptr<QQmlComponent> holderTemplate_;
    std::vector<QPointer<RecycledRow>> rows_;
    int rowsMade_ = 0;
    bool isInitialized_ = false;
};

} // namespace Platform
