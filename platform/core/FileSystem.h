#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Exceptions.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

using Path = std::filesystem::path;

enum class FileAccess { Default, OwnerOnly };

/// Four times the largest file of the game, a packaged lexicon of 4 MB, and low enough that what a file at the name of
/// one of ours costs to read and parse stays within the memory of a phone. The tools that read larger sources set a
/// bound of their own.
inline constexpr std::uint64_t LargestFile = std::uint64_t{16} << 20;

/// Every file operation of the game, so that a test can fail any one of them. Any thread may call it.
/// A failure is an `IoException`.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    virtual bool Exists(const Path& path) = 0;

    /// Throws `FileNotFoundException` if the folder exists and the file does not. Anything but a plain file within the
    /// bound of the file system (`LargestFile` for the game), a pipe, a device or a folder, is a `FormatException`, as
    /// damaged data is: it is not waited on.
    virtual Bytes Read(const Path& path) = 0;

    /// Reads a file that the user names, as `Read` does, but for a pipe or a device too: a shell gives a command's
    /// output so. It is waited on, as any program that the user gives it to would. Only a folder is refused.
    virtual Bytes ReadNamedByUser(const Path& path) = 0;

    /// Writes a new file through to the disk. An interruption leaves a part of it: stored data uses `Replace`.
    /// Whatever stands at `path` goes first, a folder with all in it too (a link, never what it points to): only the
    /// game's own temporary names are written so.
    virtual void Write(const Path& path, ByteView bytes, FileAccess access) = 0;

    /// Replaces `to` in one step.
    virtual void Rename(const Path& from, const Path& to) = 0;

    /// Moves `from`, a file or not, to `to` if nothing is there; tells whether it did.
    virtual bool RenameIfFree(const Path& from, const Path& to) = 0;

    /// Gives the file `from` the second name `to`, which must be free.
    virtual void Link(const Path& from, const Path& to) = 0;

    /// Removes a file, or a folder with all in it. A path that does not exist is no error.
    virtual void Remove(const Path& path) = 0;

    virtual void CreateFolders(const Path& path) = 0;

    /// The paths in a folder, sorted; none if it does not exist.
    virtual std::vector<Path> List(const Path& folder) = 0;

    /// The free space where `path` lies, if it can be told.
    virtual std::optional<std::uint64_t> AvailableBytes(const Path& path) = 0;

    std::string ReadText(const Path& path) { return std::string(AsText(Read(path))); }

    /// Reads as `Read` does, but a read that the disk fails is tried again, `ReadAttempts` times in all, and each
    /// failure but the last is logged as a warning: one failure must not pass for a file that is lost or damaged. A
    /// missing file, or one that is no plain file, is not tried again.
    Bytes ReadRetrying(const Path& path);
    static constexpr int ReadAttempts = 3;

    /// Replaces the file atomically: whenever the process stops, it has its old content or the new.
    /// One writer at a time for a path; its folder must exist.
    void Replace(const Path& path, ByteView bytes, FileAccess access = FileAccess::Default);

    /// Moves what cannot be used out of the way, under the first free one of the names "<path><suffix>",
    /// "<path><suffix>.2" and so on, so that no copy set aside earlier is lost; gives that name. Throws `IoException`
    /// if it cannot, also when all of the `SetAsideNames` are taken.
    Path SetAside(const Path& path, std::string_view suffix);
    static constexpr int SetAsideNames = 100;

    /// Sets aside what cannot be used, as `SetAside` does, so that a new file can take its place, and logs it as an
    /// error: "'<path>' <problem> and is set aside as '<name>': <detail>". What cannot be set aside is removed
    /// instead, since nothing may stand in the way of the new file. Throws `IoException` if it cannot be removed
    /// either.
    void SetAsideOrRemove(const Path& path, std::string_view suffix, std::string_view problem, std::string_view detail);
};

/// The name under which the next content of `path` is written.
Path TemporaryPathFor(const Path& path);

class DiskFileSystem : public IFileSystem {
public:
    /// Tests skip the wait for the disk, which only matters when the power fails.
    enum class Durability { Synced, Unsynced };

    /// Reads files of at most `largestFile` bytes.
    explicit DiskFileSystem(Durability durability = Durability::Synced, std::uint64_t largestFile = LargestFile)
        : durability_(durability), largestFile_(largestFile)
    {}

    bool Exists(const Path& path) override;
    Bytes Read(const Path& path) override;
    Bytes ReadNamedByUser(const Path& path) override;
    void Write(const Path& path, ByteView bytes, FileAccess access) override;
    void Rename(const Path& from, const Path& to) override;
    bool RenameIfFree(const Path& from, const Path& to) override;
    void Link(const Path& from, const Path& to) override;
    void Remove(const Path& path) override;
    void CreateFolders(const Path& path) override;
    std::vector<Path> List(const Path& folder) override;
    std::optional<std::uint64_t> AvailableBytes(const Path& path) override;

private:
    enum class Origin { Game, User };
    Bytes Read(const Path& path, Origin origin) const;

    Durability durability_;
    std::uint64_t largestFile_;
};

/// The read-only data that comes with the program: "../share/pelko" from the running executable.
Path FindPackagedDataFolder();

} // namespace Platform
