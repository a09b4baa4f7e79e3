/*
 * Turns the flat trophy list into rows of three and shows them in a recycling list. RowsOf groups
 * the trophies, OnDataRetrieved keeps the rows and resets the item count, and OnRowBound passes a
 * row down to its three places. Since row items are reused, every place is configured anew on each
 * binding, the empty ones included.
 */
#include "game/Trophies/TrophyElements.h"

#include "platform/scene/Items.h"
#include "platform/scene/Texts.h"

#include <QDate>

namespace Game {
namespace {

QString DateText(TrophyDate date)
{
    // Rounds down to the start of the day, also for dates before 1970, where truncation would give
    // the next day. No time zone is applied: the day shown is the UTC one.
    const std::chrono::year_month_day day(std::chrono::floor<std::chrono::days>(date));
    const QDate shown(static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
                      static_cast<int>(static_cast<unsigned>(day.day())));
    const Platform::Texts& texts = Platform::Texts::Instance();
    return texts.Locale().toString(shown, texts.Get("trophies.datePattern"));
}

} // namespace

void TrophyUnlockedElementBehaviour::Configure(const TrophyModel& trophy)
{
    // Set in both directions, because a reused place may have been hidden by its last row. A
    // hidden place keeps its old text and picture.
    setVisible(trophy.HasValue);
    if (!trophy.HasValue)
        return;
    Platform::SetText(nameText_, Platform::Localize(nameLocalizedString_, DateText(trophy.Date)));
    trophyBehaviour_->Configure(trophy);
}

void TrophyUnlockedLineElementBehaviour::Configure(const TrophyLineModel& line)
{
    trophy1_->Configure(line.TrophyModel1);
    trophy2_->Configure(line.TrophyModel2);
    trophy3_->Configure(line.TrophyModel3);
}

void TrophiesListAdapter::OnDataRetrieved(std::vector<TrophyLineModel> rows)
{
    // The rows are replaced before the count is reset, so that rows bound from then on read the
    // new data.
    data_ = std::move(rows);
    OnDataUpdated();
}

void TrophiesListAdapter::OnDataUpdated()
{
    ResetItemCount(static_cast<int>(data_.size()));
}

std::vector<TrophyLineModel> TrophiesListAdapter::RowsOf(const std::vector<TrophyModel>& trophies)
{
    // Rounds up: 7 trophies need (7 + 2) / 3 = 3 rows, and none need no row. Trophy 6 lands in row
    // 2 at the first place, and the other two places there stay empty.
    std::vector<TrophyLineModel> rows((trophies.size() + 2) / 3);
    for (std::size_t index = 0; index < trophies.size(); ++index) {
        TrophyLineModel& row = rows[index / 3];
        (index % 3 == 0 ? row.TrophyModel1 : index % 3 == 1 ? row.TrophyModel2 : row.TrophyModel3) = trophies[index];
    }
    return rows;
}

void TrophiesListAdapter::OnRowBound(Platform::RecycledRow& row)
{
    const auto index = static_cast<std::size_t>(row.ItemIndex());
    // Also catches a negative item index, which the cast has turned into a huge number.
    if (index >= data_.size())
        return;
    if (auto* line = Platform::FindFirst<TrophyUnlockedLineElementBehaviour>(row.Content()))
        line->Configure(data_[index]);
}

} // namespace Game
