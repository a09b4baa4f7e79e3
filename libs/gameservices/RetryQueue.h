#pragma once

#include "libs/common/cache/Cache.h"
#include "libs/common/http/HttpExceptions.h"
#include "libs/gameservices/InProgressFlag.h"
#include "libs/gameservices/user/IAuthenticationService.h"

#include <algorithm>
#include <memory>
#include <set>

namespace Tamrin::GameServices {

/// The scores that could not be sent, of players or of teams. A `TRecord` has a `UserId`, a `Score` and a
/// `Destination()`; one that also has an `IsSeated()` that is false waits for its destination, and is not sent.
///
/// A record leaves the queue only when its send was answered, or when a retry of it was refused. A send that failed,
/// was cancelled or was cut off by the end of the game may have arrived or not: it stays, and is sent again, since a
/// point counted twice is less harm than one lost.
template <typename TRecord>
class RetryQueue {
public:
    RetryQueue(Common::Cache::Cache<TRecord>& cache, const User::IAuthenticationService& authenticationService)
        : cache_(cache), authenticationService_(authenticationService)
    {}

    /// While the caller keeps it, cycles pass over the records that it holds.
    using SendingHold = std::shared_ptr<const std::set<std::string>>;

    void Add(const std::vector<TRecord>& records)
    {
        cache_.SetRange(records);
        cache_.Save();
    }

    /// Queues records before their first send, so that a game that ends before their answer sends them at the next
    /// launch. Until then they are the caller's to send, and to `Drop` once they have their answer.
    [[nodiscard]] SendingHold AddSending(const std::vector<TRecord>& records)
    {
        Add(records);
        return Hold(records);
    }

    /// Keeps cycles off queued records while the caller keeps the hold.
    [[nodiscard]] SendingHold Hold(std::span<const TRecord> records)
    {
        auto keys = std::make_shared<std::set<std::string>>();
        for (const TRecord& record : records)
            keys->insert(record.GetCacheKey());
        std::erase_if(sending_, [](const auto& hold) { return hold.expired(); });
        sending_.push_back(keys);
        return keys;
    }

    void Drop(std::span<const TRecord> records) { Replace(records, {}); }

    /// Takes out some records and puts in others, in one save, so that no end of the game finds half of it done.
    void Replace(std::span<const TRecord> removed, std::span<const TRecord> added)
    {
        for (const TRecord& record : removed)
            cache_.Remove(record.GetCacheKey());
        for (const TRecord& record : added)
            cache_.Set(record);
        cache_.Save();
    }

    /// The queued records that no hold keeps, in the queue's order.
    std::vector<TRecord> Unheld() const
    {
        std::vector<TRecord> records = cache_.GetRawItemsDeepCopy();
        std::erase_if(records, [this](const TRecord& record) { return IsBeingSent(record.GetCacheKey()); });
        return records;
    }

    /// One cycle: for each destination, awaits `send` with a record of the sum of the current user's scores. They stay
    /// queued if it fails, unless it was refused. The cycle does nothing before a login or while a score is being
    /// sent, stops when `token` is cancelled, and never fails.
    Platform::Task<> Resend(auto send, Platform::CancellationToken token)
    {
        if (IsSendingScore.IsSet())
            co_return;
        const auto sending = IsSendingScore.Set();

        for (const Group& group : GroupsOfCurrentUser()) {
            if (token.IsCancellationRequested())
                break;
            try {
                co_await send(group.Sum);
            } catch (const Common::Net::Http::ResponseErrorExceptionBase&) {
                // Refused: it would be refused again.
            } catch (...) {
                continue;
            }
            // At once: if the game ended during a later send, this group would arrive a second time.
            for (const std::string& key : group.Keys)
                cache_.Remove(key);
            cache_.Save();
        }
    }

    /// Keeps first sends and cycles apart.
    InProgressFlag IsSendingScore;

private:
    struct Group {
        TRecord Sum;
        std::vector<std::string> Keys;
    };

    static bool IsSeated(const TRecord& record)
    {
        if constexpr (requires { record.IsSeated(); })
            return record.IsSeated();
        else
            return true;
    }

    bool IsBeingSent(const std::string& key) const
    {
        return std::ranges::any_of(sending_, [&key](const auto& hold) {
            const auto keys = hold.lock();
            return keys && keys->contains(key);
        });
    }

    /// In the order of their first records.
    std::vector<Group> GroupsOfCurrentUser() const
    {
        const auto userId = Common::Attempt([this] { return authenticationService_.GetUserId(); });
        std::vector<Group> groups;
        for (const TRecord& record : cache_.GetRawItemsDeepCopy()) {
            if (userId.IsErr() || record.UserId != userId.Value() || !IsSeated(record) ||
                IsBeingSent(record.GetCacheKey()))
                continue;
            const auto group = std::ranges::find(groups, record.Destination(),
                                                 [](const Group& other) { return other.Sum.Destination(); });
            if (group == groups.end()) {
                groups.push_back({record, {record.GetCacheKey()}});
            } else {
                group->Sum.Score += record.Score;
                group->Keys.push_back(record.GetCacheKey());
            }
        }
        return groups;
    }

    Common::Cache::Cache<TRecord>& cache_;
    const User::IAuthenticationService& authenticationService_;
    std::vector<std::weak_ptr<const std::set<std::string>>> sending_;
};

} // namespace Tamrin::GameServices
