#pragma once

#include "libs/ads/MediationService.h"
#include "platform/core/Bytes.h"
#include "platform/core/FileSystem.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Platform {
class IClock;
class IThreadPool;
class FrameLoop;
} // namespace Platform

namespace Ad::Mediation {

enum class AdTypeEnum : std::uint8_t { Banner = 0, Interstitial = 1, Rewarded = 2, MRec = 3 };

/// The recent paid displays of one ad unit.
struct CeilingData {
    AdTypeEnum AdType = AdTypeEnum::Interstitial;
    /// Revenues in US dollars, oldest first.
    std::vector<double> BidHistory;
    std::uint64_t DisplayCount = 0;

    CeilingData ToNext() const { return {AdType, BidHistory, DisplayCount + 1}; }
    std::string ToString() const;
    bool operator==(const CeilingData&) const = default;
};

struct CeilingDataSettings {
    int AccHistoryCount = 50;
    std::uint64_t AccApplyCount = 10;
    std::uint64_t NoCeilingEvery = 50;
    double Margin = 1.4;
    double Min = 10.0;
    bool HasValue = true;
};

inline constexpr CeilingDataSettings DefaultCeilingDataSettings{};

using CeilingTable = std::map<std::string, CeilingData, std::less<>>;

/// The file "c.bin", little-endian:
///
///     version                  1 byte, 1
///     then, to the end, one record a unit:
///     ad type                  1 byte
///     key length               2 bytes
///     key                      UTF-8 ad unit id
///     display count            8 bytes
///     history count n          1 byte, at most 255
///     history                  n × int32: each revenue × 100000, truncated, oldest first
class CeilingDataSerialization {
public:
    static constexpr std::uint8_t Version = 1;
    static constexpr double Precision = 100000.0;
    static constexpr std::string_view RelativePath = "tamrin-cache/ads/c.bin";

    CeilingDataSerialization(Platform::IFileSystem& files, const Platform::Path& persistentData);

    const Platform::Path& Path() const { return path_; }

    /// What the file holds. Damage is logged, and the table holds the records before it; what is no plain file is set
    /// aside, so that the next save can take its place.
    CeilingTable Read() const;

    /// Replaces the file. A failure is logged, and the file keeps what it had.
    void Write(const CeilingTable& table) const;

    /// A revenue too large for the stored integer is stored as the largest that fits.
    static Platform::Bytes Encode(const CeilingTable& table);
    static CeilingTable Decode(Platform::ByteView bytes);

private:
    Platform::IFileSystem& files_;
    Platform::Path path_;
};

/// Remembers the revenues of the last 50 paid displays of each interstitial and rewarded unit, and after each one
/// sets the unit's price ceiling in the mediation service: the highest recent revenue × 1.4 × 1000, at least 10,
/// except on every 50th display, which lifts the ceiling. The table is loaded when the service has started, and saved
/// at most every 20 s, when a paid display comes.
///
/// Revenues are handled on the pool, under the table's lock; parameters are set on the main thread.
class CeilingDataOptimizationDelegate {
public:
    static constexpr std::string_view AdCeilingKey = "mCv4b";
    static constexpr std::string_view ResetValue = "100000";
    static constexpr std::int64_t SaveEveryDelay = 200000000; ///< 20 s in ticks of 100 ns.

    struct Context {
        IMediationService& Service;
        Platform::IFileSystem& Files;
        const Platform::IClock& Clock;
        Platform::IThreadPool& Pool;
        Platform::FrameLoop& Frames;
        Platform::Path PersistentData;
    };

    explicit CeilingDataOptimizationDelegate(Context context);
    ~CeilingDataOptimizationDelegate();

    /// Listens to the service. Nothing is saved before the table has been loaded.
    void Start();
    void Stop();

    /// The main thread's work since the last call has been done; for tests.
    CeilingTable Table() const;

    /// The value of the ceiling parameter for an entry, or none when it sets nothing.
    static std::optional<std::string> CeilingValue(const CeilingData& entry,
                                                   const CeilingDataSettings& settings = DefaultCeilingDataSettings);

private:
    struct Core;

    static void Load(const std::shared_ptr<Core>& core);
    static void OnPaidDisplay(const std::shared_ptr<Core>& core, AdTypeEnum type, const std::string& unit,
                              double revenue);
    static void ApplyCeiling(const std::shared_ptr<Core>& core, const std::string& unit, const CeilingData& entry);

    std::shared_ptr<Core> core_;
    std::vector<ServiceEvent<>::Subscription> initialized_;
    std::vector<ServiceEvent<std::string, AdInfo>::Subscription> revenues_;
};

} // namespace Ad::Mediation
