#pragma once

#include "platform/core/FileSystem.h"

#include <functional>
#include <map>
#include <mutex>

namespace Testing {

enum class FileOperation { Exists, Read, Write, Rename, Link, Remove, CreateFolders, List };

/// The real disk, on which a test can fail any operation. A write that fails leaves half of its bytes behind.
class FaultyFileSystem final : public Platform::DiskFileSystem {
public:
    using Rule = std::function<bool(FileOperation, const Platform::Path&)>;

    FaultyFileSystem() : DiskFileSystem(Durability::Unsynced) {}

    /// Fails the operations for which `rule` holds, from now until another rule is set.
    void FailWhen(Rule rule);

    /// Fails one operation; 0 is the next.
    void FailAt(int index);

    /// The process dies during an operation, 0 being the next: no later one touches the disk.
    void StopAt(int index);

    /// A full disk.
    void FailWrites();
    void Heal() { FailWhen(nullptr); }

    /// How many operations have failed since the rule was set.
    int FailureCount() const;

    /// How many files of this name a rename has put in place: for a stored file, how many of its saves were completed.
    int RenamesTo(std::string_view fileName) const;

    /// Reads of any file of this name give `content` instead: a packaged file as another build would ship it.
    void Serve(std::string fileName, std::string content);

    bool Exists(const Platform::Path& path) override;
    Platform::Bytes Read(const Platform::Path& path) override;
    Platform::Bytes ReadNamedByUser(const Platform::Path& path) override;
    void Write(const Platform::Path& path, Platform::ByteView bytes, Platform::FileAccess access) override;
    void Rename(const Platform::Path& from, const Platform::Path& to) override;
    bool RenameIfFree(const Platform::Path& from, const Platform::Path& to) override;
    void Link(const Platform::Path& from, const Platform::Path& to) override;
    void Remove(const Platform::Path& path) override;
    void CreateFolders(const Platform::Path& path) override;
    std::vector<Platform::Path> List(const Platform::Path& folder) override;

private:
    void Admit(FileOperation operation, const Platform::Path& path, const std::function<void()>& leaveDebris = {});

    mutable std::mutex mutex_;
    Rule rule_;
    bool stopsAtFailure_ = false;
    int failureCount_ = 0;
    std::map<std::string, std::string, std::less<>> served_;
    std::map<std::string, int, std::less<>> renamesTo_;
};

} // namespace Testing
