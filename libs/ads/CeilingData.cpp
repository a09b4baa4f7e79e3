/*
 * Learns from paid displays what an ad unit has earned lately and turns that into a price ceiling
 * for the mediation service. Service events are passed to the thread pool, where Load fills the
 * shared table from disk and OnPaidDisplay updates it, and ApplyCeiling then posts the resulting
 * parameter to the frame loop. The state lives in a Core held by shared pointer, so queued work
 * can outlast the delegate. Two mutexes guard it: one for the table, one for the time of the last
 * save. Where both are needed, the save-time lock is taken first.
 */
#include "libs/ads/CeilingData.h"

#include "platform/core/BinaryStream.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/ThreadPool.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ad::Mediation {

using namespace Platform;

namespace {

// Counts 100 ns ticks since the clock's epoch, the unit of SaveEveryDelay.
std::int64_t Ticks(const IClock& clock)
{
    using Tick = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Tick>(clock.UtcNow().time_since_epoch()).count();
}

std::int32_t ToStored(double revenue)
{
    // Truncation drops what lies beyond the fifth decimal: 0.0123456 becomes 1234 and is read back
    // as 0.01234.
    const double scaled = std::trunc(revenue * CeilingDataSerialization::Precision);
    // NaN passes through clamp unchanged, and casting it to an integer is undefined, so it is
    // turned into 0 first.
    if (std::isnan(scaled))
        return 0;
    // The clamp must come before the cast, which is undefined for a value outside the int32 range.
    // Infinity also ends up at the limit.
    return static_cast<std::int32_t>(
        std::clamp<double>(scaled, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

const char* NameOf(AdTypeEnum type)
{
    switch (type) {
    case AdTypeEnum::Banner: return "Banner";
    case AdTypeEnum::Interstitial: return "Interstitial";
    case AdTypeEnum::Rewarded: return "Rewarded";
    case AdTypeEnum::MRec: return "MRec";
    }
    // Reached for a number outside the enum, which a file can hold because Decode casts the raw
    // byte. ToString then prints the number.
    return nullptr;
}

} // namespace

std::string CeilingData::ToString() const
{
    const char* type = NameOf(AdType);
    return fmt::format("AdType: {}, BidHistory: [{}], DisplayCount: {}",
                       type ? type : std::to_string(static_cast<int>(AdType)), fmt::join(BidHistory, ", "),
                       DisplayCount);
}

// The file.

CeilingDataSerialization::CeilingDataSerialization(IFileSystem& files, const Platform::Path& persistentData)
    : files_(files), path_(persistentData / RelativePath)
{}

// Writes the version byte and then the records in key order, as the map is sorted. An empty table
// gives a single byte, which Decode reads back as an empty table.
Bytes CeilingDataSerialization::Encode(const CeilingTable& table)
{
    BinaryWriter writer;
    writer.Write<std::uint8_t>(Version);
    for (const auto& [key, entry] : table) {
        // The length field has two bytes. A longer key would have its length cut, and the reader
        // would then lose its place in all that follows, so nothing is encoded at all.
        if (key.size() > std::numeric_limits<std::uint16_t>::max())
            throw ArgumentException("An ad unit id is too long to be stored");
        writer.Write<std::uint8_t>(static_cast<std::uint8_t>(entry.AdType));
        writer.Write<std::uint16_t>(static_cast<std::uint16_t>(key.size()));
        for (const char c : key)
            writer.Write<char>(c);
        writer.Write<std::uint64_t>(entry.DisplayCount);
        const std::size_t count = std::min<std::size_t>(entry.BidHistory.size(), 255);
        writer.Write<std::uint8_t>(static_cast<std::uint8_t>(count));
        for (std::size_t i = 0; i < count; ++i)
            writer.Write<std::int32_t>(ToStored(entry.BidHistory[i]));
    }
    const ByteView written = writer.Written();
    return {written.begin(), written.end()};
}

CeilingTable CeilingDataSerialization::Decode(ByteView bytes)
{
    CeilingTable table;
    // A file of another version is treated like an empty one, without a log entry.
    if (bytes.empty() || bytes[0] != Version)
        return table;
    BinaryReader reader(bytes.subspan(1));
    std::size_t rest = bytes.size() - 1;
    try {
        while (rest > 0) {
            CeilingData entry;
            // Any byte is accepted here. An unknown type is refused later, by CeilingValue.
            entry.AdType = static_cast<AdTypeEnum>(reader.Read<std::uint8_t>());
            const auto keyLength = reader.Read<std::uint16_t>();
            std::string key(AsText(reader.Take(keyLength)));
            entry.DisplayCount = reader.Read<std::uint64_t>();
            const auto count = reader.Read<std::uint8_t>();
            for (int i = 0; i < count; ++i)
                entry.BidHistory.push_back(reader.Read<std::int32_t>() / Precision);
            // Must mirror the fields read above, or the loop would end too early or run past the
            // last record. A 3-byte key with 2 revenues takes 1 + 2 + 3 + 8 + 1 + 8 = 23 bytes.
            rest -= 1 + 2 + keyLength + 8 + 1 + 4 * std::size_t{count};
            // An entry joins the table when it has been read whole, so a damaged record leaves no
            // half-filled one. For a repeated key the first record stays and decoding stops there.
            if (!table.emplace(std::move(key), std::move(entry)).second)
                throw FormatException("An ad unit is stored twice.");
        }
    } catch (const FormatException& error) {
        Log::Exception(error);
    }
    return table;
}

CeilingTable CeilingDataSerialization::Read() const
{
    Bytes bytes;
    try {
        if (!files_.Exists(path_))
            return {};
        bytes = files_.Read(path_);
    } catch (const FormatException& error) {
        // What is no file of a sane size could never be written over, and no display would be kept.
        Log::Guard([&] { files_.SetAsideOrRemove(path_, ".damaged", "is no price-ceiling file", error.what()); });
        // Starts from an empty table. Other errors, handled below, leave the file where it is,
        // since they do not show that its content is bad.
        return {};
    } catch (const std::exception& error) {
        Log::Exception(error);
        return {};
    }
    return Decode(bytes);
}

void CeilingDataSerialization::Write(const CeilingTable& table) const
{
    Bytes bytes;
    // Encoding is finished before the disk is touched, so a table that cannot be encoded leaves
    // the previous file intact.
    try {
        bytes = Encode(table);
    } catch (const std::exception& error) {
        Log::Exception(error);
        return;
    }
    if (bytes.empty())
        return;
    try {
        files_.CreateFolders(path_.parent_path());
        files_.Replace(path_, bytes);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// The bookkeeping.

struct CeilingDataOptimizationDelegate::Core {
    // Serialization is built from the member Context, not from the parameter, which has been moved
    // from by then. Context must therefore stay declared before Serialization.
    explicit Core(Context context) : Context(std::move(context)), Serialization(Context.Files, Context.PersistentData)
    {}

    // The word struct is needed because the member has the same name as its type and hides it
    // inside this class.
    struct Context Context;
    CeilingDataSerialization Serialization;
    CeilingDataSettings Settings = DefaultCeilingDataSettings;

    // Guards Cache. It is held for short steps in memory and never during file access.
    mutable std::mutex CacheLock;
    CeilingTable Cache;

    // Guards LastTimeSaved and is also held while the file is written, so two saves cannot
    // overlap. Code that holds CacheLock must not take this one, or it could deadlock with
    // OnPaidDisplay, which takes them in the opposite order.
    std::mutex LastTimeSavedLock;
    // The largest value means that the table has not been loaded yet. OnPaidDisplay does not save
    // while it stands, as that would replace the stored history with a nearly empty table.
    std::int64_t LastTimeSaved = std::numeric_limits<std::int64_t>::max();
};

CeilingDataOptimizationDelegate::CeilingDataOptimizationDelegate(Context context)
    : core_(std::make_shared<Core>(std::move(context)))
{}

CeilingDataOptimizationDelegate::~CeilingDataOptimizationDelegate()
{
    Stop();
}

void CeilingDataOptimizationDelegate::Start()
{
    IMediationService& service = core_->Context.Service;
    IThreadPool& pool = core_->Context.Pool;
    // The handlers hold the core weakly, so a subscription does not keep it alive. Once queued, a
    // task holds it strongly until it has run.
    std::weak_ptr<Core> weak = core_;
    initialized_.push_back(service.OnSdkInitialized.Subscribe([&pool, weak] {
        if (auto core = weak.lock())
            pool.Enqueue([core] { Load(core); });
    }));
    const auto onRevenue = [&pool, weak](AdTypeEnum type) {
        return [&pool, weak, type](const std::string& unit, const AdInfo& info) {
            // The unit and the revenue are copied into the task, because the references belong to
            // the event call and the task runs later.
            if (auto core = weak.lock())
                pool.Enqueue([core, type, unit, revenue = info.Revenue] { OnPaidDisplay(core, type, unit, revenue); });
        };
    };
    revenues_.push_back(service.OnRewardedRevenuePaid.Subscribe(onRevenue(AdTypeEnum::Rewarded)));
    revenues_.push_back(service.OnInterstitialRevenuePaid.Subscribe(onRevenue(AdTypeEnum::Interstitial)));
    const std::scoped_lock lock(core_->LastTimeSavedLock);
    core_->LastTimeSaved = std::numeric_limits<std::int64_t>::max();
}

void CeilingDataOptimizationDelegate::Stop()
{
    // Ends the flow of new events. Tasks already queued own a share of the core and may still run
    // to their end.
    initialized_.clear();
    revenues_.clear();
}

CeilingTable CeilingDataOptimizationDelegate::Table() const
{
    const std::scoped_lock lock(core_->CacheLock);
    return core_->Cache;
}

void CeilingDataOptimizationDelegate::Load(const std::shared_ptr<Core>& core)
{
    // The file is read before any lock is taken, so a slow disk does not hold up Table.
    CeilingTable table = core->Serialization.Read();
    {
        const std::scoped_lock lock(core->LastTimeSavedLock);
        // Replaces the "not loaded" mark and starts the delay: the first save comes with a paid
        // display more than 20 s after this moment.
        core->LastTimeSaved = Ticks(core->Context.Clock);
    }
    const std::scoped_lock lock(core->CacheLock);
    core->Cache = std::move(table);
    for (const auto& [unit, entry] : core->Cache) {
        // Caught per unit, so that one entry with an unknown ad type does not keep the others from
        // getting their ceilings.
        try {
            ApplyCeiling(core, unit, entry);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
}

void CeilingDataOptimizationDelegate::OnPaidDisplay(const std::shared_ptr<Core>& core, AdTypeEnum type,
                                                    const std::string& unit, double revenue)
{
    try {
        CeilingData entry;
        {
            // One step, so that two displays of a unit on two threads both count.
            const std::scoped_lock lock(core->CacheLock);
            auto found = core->Cache.find(unit);
            // The event's type is used for a unit seen for the first time; a known unit keeps the
            // type it has.
            entry = found == core->Cache.end() ? CeilingData{type, {}, 0} : found->second;
            // At least 1, because with a limit of 0 the loop below would go on to erase from an
            // empty history. With the default of 50, a full history loses its oldest revenue and
            // is back at 50 after the push.
            const auto limit = static_cast<std::size_t>(std::max(core->Settings.AccHistoryCount, 1));
            while (entry.BidHistory.size() >= limit)
                entry.BidHistory.erase(entry.BidHistory.begin());
            entry.BidHistory.push_back(revenue);
            entry = entry.ToNext();
            core->Cache.insert_or_assign(unit, entry);
        }
        // Works on the local copy, after the table's lock has been released.
        ApplyCeiling(core, unit, entry);

        const std::int64_t now = Ticks(core->Context.Clock);
        const std::scoped_lock lock(core->LastTimeSavedLock);
        if (core->LastTimeSaved != std::numeric_limits<std::int64_t>::max() &&
            now - core->LastTimeSaved > SaveEveryDelay) {
            // Set before the write, so a failed save is also followed by the full delay instead of
            // a new attempt at the next display.
            core->LastTimeSaved = now;
            CeilingTable table;
            {
                const std::scoped_lock cacheLock(core->CacheLock);
                // Copied under the lock and written after it is released, so other threads can
                // record displays while the disk is busy.
                table = core->Cache;
            }
            core->Serialization.Write(table);
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// Picks one of three outcomes: no value, which leaves the parameter as it was, the reset value, or
// a computed ceiling. The order of the checks matters, since the reset applies just to units that
// have reached AccApplyCount.
std::optional<std::string> CeilingDataOptimizationDelegate::CeilingValue(const CeilingData& entry,
                                                                         const CeilingDataSettings& settings)
{
    if (!settings.HasValue)
        return std::nullopt;
    switch (entry.AdType) {
    case AdTypeEnum::Banner:
    case AdTypeEnum::MRec: return std::nullopt;
    case AdTypeEnum::Interstitial:
    case AdTypeEnum::Rewarded: break;
    default: throw ArgumentOutOfRangeException("AdType");
    }
    // With the default of 10, displays 1 to 9 set nothing and the tenth sets the first ceiling.
    if (entry.DisplayCount < settings.AccApplyCount)
        return std::nullopt;
    // With the default this holds at displays 50, 100, 150 and so on. The test for 0 turns the
    // feature off and also avoids a division by zero.
    if (settings.NoCeilingEvery != 0 && entry.DisplayCount % settings.NoCeilingEvery == 0)
        return std::string(ResetValue);
    double highest = 0;
    for (const double revenue : entry.BidHistory)
        highest = std::max(highest, revenue);
    // A highest revenue of 0.005 gives 0.005 × 1.4 × 1000 = 7, which is raised to the minimum of
    // 10. An empty history gives the minimum too.
    const double ceiling = std::max(highest * settings.Margin * 1000, settings.Min);
    // The general form, to 15 significant digits: 0.0125 gives 17.5, not the nearest double's 17.499999999999996.
    return fmt::format("{:.15g}", ceiling);
}

void CeilingDataOptimizationDelegate::ApplyCeiling(const std::shared_ptr<Core>& core, const std::string& unit,
                                                   const CeilingData& entry)
{
    std::optional<std::string> value = CeilingValue(entry, core->Settings);
    if (!value)
        return;
    // Two formats are enough: for banners and MRecs CeilingValue has given no value, so they have
    // returned above.
    const AdFormat format = entry.AdType == AdTypeEnum::Rewarded ? AdFormat::Rewarded : AdFormat::Interstitial;
    // The frame loop gets a weak pointer, so a parameter still waiting when the core is gone is
    // dropped.
    core->Context.Frames.Post([weak = std::weak_ptr<Core>(core), format, unit, value = std::move(*value)] {
        if (auto alive = weak.lock())
            alive->Context.Service.SetExtraParameter(format, unit, std::string(AdCeilingKey), value);
    });
}

} // namespace Ad::Mediation
