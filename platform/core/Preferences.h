#pragma once

#include "platform/core/FileSystem.h"
#include "platform/core/FrameLoop.h"

#include <map>
#include <string>
#include <variant>

namespace Platform {

/// The key-value store of the player's data: "preferences.json", one flat object. Main thread only.
///
/// A save stores all changes or none. A key that holds another type reads as the default. No member but the
/// constructor throws for the disk's sake: a failure is logged, and tried again.
///
/// The store saves each change before it can show. What changes in a frame is saved once, when the frame has run and
/// before it is drawn; what changes between frames is saved at once, unless a `Batch` holds it, and the window holds
/// one over the handling of each event that it delivers (`StageWindow`). So what must land together, or not at all,
/// is changed in one frame or in the handling of one event; anywhere else, under one batch.
class Preferences {
public:
    /// Loads the file. One that cannot be used is set aside as "preferences.json.damaged" (or ".damaged.2" and so on,
    /// beside earlier copies), and the content of the save before it, "preferences.json.bak", is used. One that
    /// cannot be read is set aside as ".unread" when the save before it can be used in its place. Without `frames`,
    /// only `Save` writes.
    ///
    /// Throws `IoException`, and changes nothing on the disk, when the file or the save before it cannot be read and
    /// neither can be used: starting afresh would save a new player over the data that was not read.
    Preferences(IFileSystem& files, const Path& folder, FrameLoop* frames = nullptr);

    /// Between frames, keeps the changes made while it lives, and saves them together at its end, or at the end of
    /// the outermost batch. In a frame it makes no difference, and it never holds a change past a frame's end.
    class [[nodiscard]] Batch {
    public:
        explicit Batch(Preferences& preferences);
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        Preferences& preferences_;
    };

    /// After a failed save, the frames try again this often while nothing new changes.
    static constexpr Seconds RetryInterval{1};

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = {}) const
    {
        return Get(key, std::move(fallback));
    }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);

    /// Writes the file at once if anything changed, and tells whether all is on disk.
    bool Save();

    /// From now on only `Save` writes: what the end of the application changes stays unsaved, as after a kill.
    void LeaveFrames();

private:
    using Value = std::variant<int, float, std::string>;

    template <typename T>
    T Get(std::string_view key, T fallback) const
    {
        const auto entry = values_.find(key);
        const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : std::move(fallback);
    }

    void Set(std::string_view key, Value value);
    void Changed();
    void SaveAtFrameEnd();
    /// Far above what the game stores, a few counters and save strings of under 1 KB, and what bounds the cost of a
    /// larger file there: parsing a flat object takes some 25 times its length.
    static constexpr std::size_t LargestText = std::size_t{1} << 20;

    using Values = std::map<std::string, Value, std::less<>>;

    /// What one of the files gave.
    enum class Outcome { Sound, Missing, Damaged, Unreadable };
    struct Reading {
        Outcome Result;
        Values Content;
        std::string Error;
    };

    void Load();
    /// Changes nothing on the disk.
    Reading Read(const Path& path);
    static Values Parse(const Bytes& bytes);
    static void StopIfUnreadable(const Path& path, const Reading& reading);
    void SetAsideIfUnused(const Path& path, const Reading& reading);
    std::string Serialize() const;
    void KeepBackup();

    IFileSystem& files_;
    Path path_;
    Path backupPath_;
    Values values_;
    bool isDirty_ = false;
    bool isFileSound_ = false;

    FrameLoop* frames_;
    Subscription frameDone_;
    int batches_ = 0;
    /// Whether the last save failed with nothing changed since, and when.
    bool hasFailed_ = false;
    Seconds failedAt_{};
};

} // namespace Platform
