#pragma once

#include "libs/common/cache/CacheConfig.h"
#include "libs/common/cache/CacheEntries.h"
#include "libs/common/io/IIoService.h"
#include "libs/common/optional/Optional.h"
#include "platform/core/Waits.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Tamrin::Common::Cache::inline LocalCache {

/// A record with a key, and a `TypeName` for the log. Two records with one key are the same entry.
template <typename T>
concept ICacheable = Json::Record<T> && requires(const T& record) {
    { record.GetCacheKey() } -> std::convertible_to<std::string>;
    { T::TypeName } -> std::convertible_to<std::string_view>;
};

/// Keeps records for a fixed lifetime, drops the oldest write when it is full, and stores them all in one file: at its
/// interval and whenever the application is paused, which quitting does too. No member throws for the disk's sake.
template <ICacheable T>
class Cache {
public:
    /// `ioService` outlives every use of the cache.
    Cache(CacheConfig config, ::Common::IO::IIoService& ioService) : config_(std::move(config)), ioService_(ioService)
    {}

    /// Loads the file and starts saving.
    void Initialize()
    {
        LoadFromStorage();
        if (!config_.PersistenceEnabled)
            return;
        onPause_ = Platform::Frames().OnPause.Subscribe([this](bool isPaused) {
            if (isPaused)
                Save();
        });
        saveLoop_.Spawn(Platform::RepeatEvery(config_.SaveInterval, Platform::TimeKind::Unscaled, [this] { Save(); }));
    }

    /// Removes the entry if it has expired. Reading does not make an entry any younger.
    Optional<T> Get(const std::string& key)
    {
        const Item* item = entries_.Find(key);
        if (item && !HasExpired(*item))
            return Optional<T>(item->Value);
        Remove(key);
        return {};
    }

    /// The fresh records of these keys, in their order.
    std::vector<T> GetRange(const std::vector<std::string>& keys)
    {
        std::vector<T> records;
        for (const std::string& key : keys)
            if (const Optional<T> record = Get(key))
                records.push_back(record.Value());
        return records;
    }

    void Set(T value) { Store({std::move(value), NextId(), Internal::CacheHelper::Now()}); }

    void SetRange(const std::vector<T>& values)
    {
        for (const T& value : values)
            Set(value);
    }

    void Remove(const std::string& key) { isDirty_ |= entries_.Remove(key); }

    /// Every record, expired ones included.
    std::vector<T> GetRawItemsDeepCopy() const
    {
        std::vector<T> records;
        for (Item& item : entries_.Items())
            records.push_back(std::move(item.Value));
        return records;
    }

    /// Writes the file if anything changed. Each call tries again after a failure; the first failure of a run of them
    /// is logged, and so is the write that ends it.
    void Save()
    {
        if (!config_.PersistenceEnabled || !isDirty_)
            return;
        try {
            Platform::Files().CreateFolders(config_.PersistentFilePath.parent_path());
            if (isUnread_ && !ReadAgain())
                return;
            const auto written = ioService_.SafeSerializeToStringAndWriteDataToFile(
                File{entries_.Items()}, Json::ToJson<File>, config_.PersistentFilePath, config_.EncryptionEnabled);
            if (written.IsErr()) {
                if (!std::exchange(isFailing_, true))
                    LogIfException(written);
                return;
            }
            isDirty_ = false;
            if (std::exchange(isFailing_, false))
                Platform::Log::Info("[COMMON_CACHE]  [{0}] The file is written again.", T::TypeName);
        } catch (const std::exception& error) {
            if (!std::exchange(isFailing_, true))
                LogError(error.what());
        }
    }

    /// Saves, and stops saving by itself.
    void Dispose()
    {
        Save();
        onPause_ = {};
        saveLoop_.Clear();
    }

private:
    using Item = Internal::CacheItem<T>;
    using File = Internal::CacheSave<T>;

    bool HasExpired(const Item& item) const
    {
        return Internal::CacheHelper::HasTimestampExpired(config_.ItemLifetime, item.InsertTimestamp);
    }

    void Store(Item item)
    {
        if (HasExpired(item))
            return;
        const std::string key = item.Value.GetCacheKey();
        const Item* replaced = entries_.Find(key);
        if (entries_.HasId(item.IncrementalUniqueId) &&
            (!replaced || replaced->IncrementalUniqueId != item.IncrementalUniqueId))
            throw Platform::FormatException(Platform::Format("Two entries have the id {0}.", item.IncrementalUniqueId));

        if (!entries_.Remove(key) && entries_.Count() >= config_.Size)
            entries_.Remove(entries_.Oldest().Value.GetCacheKey());
        nextId_ = std::max(nextId_, std::int64_t{item.IncrementalUniqueId} + 1);
        entries_.Add(std::move(item));
        isDirty_ = true;
    }

    int NextId()
    {
        if (nextId_ > std::numeric_limits<int>::max()) {
            entries_.Renumber();
            nextId_ = entries_.Count();
        }
        return static_cast<int>(nextId_);
    }

    /// The file as it is stored, or why it cannot be read.
    auto ReadStored()
    {
        return ioService_.SafeReadFileAndConvert(config_.PersistentFilePath, Json::FromJson<File>,
                                                 config_.EncryptionEnabled);
    }

    void LoadFromStorage()
    {
        const auto file = ReadStored();
        if (file.IsErr()) {
            if (Platform::Is<Platform::FormatException>(file.Error()))
                SetAside(Platform::Describe(file.Error()));
            // A file that could not be read may be sound: no save may take its place before it is read.
            else if (!Platform::Is<Platform::FileNotFoundException>(file.Error()))
                isUnread_ = true;
            return;
        }
        Load(file.Value());
    }

    void Load(const File& file)
    {
        try {
            if (!file.Data)
                throw Platform::FormatException("The file has no list of entries.");
            for (const Item& item : *file.Data)
                Store(item);
        } catch (const Platform::FormatException& error) {
            SetAside(error.what());
        }
    }

    /// Reads the file that could not be read at the launch, and keeps what was written since as the newer entries.
    /// Tells whether the file may be written now.
    bool ReadAgain()
    {
        const auto file = ReadStored();
        if (file.IsErr() && !Platform::Is<Platform::FileNotFoundException>(file.Error())) {
            if (!Platform::Is<Platform::FormatException>(file.Error())) {
                if (!std::exchange(isFailing_, true))
                    LogError("The file cannot be read, and is not written over: " + Platform::Describe(file.Error()));
                return false;
            }
            SetAside(Platform::Describe(file.Error()));
        }
        isUnread_ = false;
        if (file.IsErr())
            return true;

        std::vector<Item> written = entries_.Items();
        std::ranges::sort(written, std::less{}, &Item::IncrementalUniqueId);
        entries_ = {};
        nextId_ = 0;
        Load(file.Value());
        for (Item& item : written) {
            item.IncrementalUniqueId = NextId();
            Store(std::move(item));
        }
        return true;
    }

    /// A file that cannot be used is kept under another name: enciphered with a key that was lost, it still holds what
    /// was never sent.
    void SetAside(std::string_view reason)
    {
        const Platform::Path& path = config_.PersistentFilePath;
        Platform::Path aside;
        try {
            aside = Platform::Files().SetAside(path, ".damaged");
        } catch (const std::exception& error) {
            LogError(Platform::Format("The file cannot be read, nor set aside, and is deleted: {0}; {1}", reason,
                                      error.what()));
            ioService_.SafeDeleteFile(path);
            return;
        }
        LogError(Platform::Format("The file cannot be read and is set aside as '{0}': {1}", aside.filename().string(),
                                  reason));
    }

    static void LogError(std::string_view message)
    {
        Platform::Log::Error("[COMMON_CACHE]  [{0}] {1}", T::TypeName, message);
    }

    CacheConfig config_;
    ::Common::IO::IIoService& ioService_;
    Internal::CacheEntries<T> entries_;
    /// Wider than an id, since a file may hold the largest.
    std::int64_t nextId_ = 0;
    bool isDirty_ = false;
    /// The file could not be read at the launch.
    bool isUnread_ = false;
    /// The last write failed.
    bool isFailing_ = false;
    Platform::Subscription onPause_;
    Platform::TaskScope saveLoop_;
};

template <ICacheable T>
struct CacheBuilder {
    /// The process-wide cache of `T`. The first call makes and initializes it; later ones ignore their arguments.
    static Cache<T>& Build(CacheConfig config, ::Common::IO::IIoService& ioService)
    {
        Platform::Application& application = Platform::Application::Current();
        if (auto* built = application.Find<Cache<T>>())
            return *built;
        Cache<T>& cache = application.Add(std::make_unique<Cache<T>>(std::move(config), ioService));
        cache.Initialize();
        return cache;
    }
};

} // namespace Tamrin::Common::Cache::inline LocalCache
