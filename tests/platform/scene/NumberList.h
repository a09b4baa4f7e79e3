#pragma once

#include "platform/scene/RecyclingList.h"

namespace Testing {

/// Writes the index of its row into each row view, and counts what it was asked.
class NumberList : public Platform::RecyclingList {
    Q_OBJECT

public:
    NumberList() { PublishInstance(); }

    int Bindings = 0;
    int Recycled = 0;

protected:
    void OnRowBound(Platform::RecycledRow& row) override
    {
        ++Bindings;
        row.Content()->setProperty("shown", row.ItemIndex());
    }
    void OnRowRecycled(Platform::RecycledRow& row) override
    {
        ++Recycled;
        row.Content()->setProperty("shown", -1);
    }
};

} // namespace Testing
