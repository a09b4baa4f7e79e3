/*
 * Gives the game its file access in two layers. The methods of IFileSystem build replacement,
 * retries and setting aside from the virtual operations, and DiskFileSystem supplies those
 * operations through POSIX calls and std::filesystem. Check turns a failed call into an
 * IoException, while a file of the wrong kind or size becomes a FormatException. The upper layer
 * catches IoException alone, so a FormatException passes straight through its retries.
 */
#include "platform/core/FileSystem.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/ScopeExit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Take it right after the failed call, since a later call may overwrite errno.
std::error_code LastError()
{
    return {errno, std::generic_category()};
}

void Check(std::error_code error, std::string_view verb, const Path& path)
{
    if (error)
        throw IoException(Format("Could not {0} '{1}': {2}", verb, path.string(), error.message()));
}

} // namespace

void IFileSystem::Replace(const Path& path, ByteView bytes, FileAccess access)
{
    const Path temporary = TemporaryPathFor(path);
    try {
        Write(temporary, bytes, access);
        // The write, with its sync if one is asked for, is complete before the name changes, so
        // `path` does not come to stand for half-written content.
        Rename(temporary, path);
    } catch (const IoException&) {
        try {
            Remove(temporary);
        } catch (const IoException& error) {
            Log::Warning(error.what());
        }
        // The inner handler has ended, so this rethrows the failure of the write or the rename,
        // not that of the removal.
        throw;
    }
}

Bytes IFileSystem::ReadRetrying(const Path& path)
{
    for (int attempt = 1;; ++attempt) {
        try {
            return Read(path);
        } catch (const FileNotFoundException&) {
            // This type derives from IoException, so its handler must stand first, or a missing
            // file would be retried.
            throw;
        } catch (const IoException& error) {
            // With three attempts, failures 1 and 2 are logged and the third goes to the caller.
            if (attempt == ReadAttempts)
                throw;
            Log::Warning("'{0}' could not be read, trying again: {1}", path.string(), error.what());
        }
    }
}

Path IFileSystem::SetAside(const Path& path, std::string_view suffix)
{
    for (int number = 1; number <= SetAsideNames; ++number) {
        Path aside = Path(path) += suffix;
        if (number > 1)
            aside += Format(".{0}", number);
        // False means that the name is taken and leads on to the next number; any other failure
        // throws and ends the search.
        if (RenameIfFree(path, aside))
            return aside;
    }
    throw IoException(Format("Could not set '{0}' aside: {1} copies are there already", path.string(), SetAsideNames));
}

void IFileSystem::SetAsideOrRemove(const Path& path, std::string_view suffix, std::string_view problem,
                                   std::string_view detail)
{
    try {
        const Path aside = SetAside(path, suffix);
        Log::Error("'{0}' {1} and is set aside as '{2}': {3}", path.string(), problem, aside.filename().string(),
                   detail);
    } catch (const IoException& failure) {
        Log::Error("'{0}' {1}, cannot be set aside and is removed: {2}; {3}", path.string(), problem, detail,
                   failure.what());
        Remove(path);
    }
}

// The name lies in the folder of `path`, so the rename in Replace stays within one folder. It is
// the same on each call, so two writers of one path would collide.
Path TemporaryPathFor(const Path& path)
{
    return Path(path) += ".tmp";
}

bool DiskFileSystem::Exists(const Path& path)
{
    std::error_code error;
    const bool exists = fs::exists(path, error);
    Check(error, "look for", path);
    return exists;
}

Bytes DiskFileSystem::Read(const Path& path)
{
    return Read(path, Origin::Game);
}

Bytes DiskFileSystem::ReadNamedByUser(const Path& path)
{
    return Read(path, Origin::User);
}

// Opens first and then judges the descriptor, not the path, so that the file which was checked is
// the one that is read.
Bytes DiskFileSystem::Read(const Path& path, Origin origin) const
{
    const auto refuse = [&path](std::string_view why) {
        throw FormatException(Format("Could not read '{0}': {1}", path.string(), why));
    };
    // Without blocking: a pipe in the place of a file of the game would wait for a writer for ever.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | (origin == Origin::Game ? O_NONBLOCK : 0));
    if (file < 0) {
        const std::error_code error = LastError();
        std::error_code ignored;
        // The same error comes when the folder itself is missing. That case goes on to Check and
        // is a plain IoException, which ReadRetrying tries again. A bare file name has no parent
        // to test and counts as having its folder.
        if (error == std::errc::no_such_file_or_directory &&
            (!path.has_parent_path() || fs::is_directory(path.parent_path(), ignored)))
            throw FileNotFoundException(Format("Could not find file '{0}'", path.string()));
        // A socket, or a loop of links.
        if (error == std::errc::no_such_device_or_address || error == std::errc::too_many_symbolic_link_levels)
            refuse("it is not a plain file");
        // This throws whenever it is reached, since the open has failed; the code below can rely
        // on a valid descriptor.
        Check(error, "read", path);
    }
    const ScopeExit release([file] { close(file); });

    struct stat status{};
    if (fstat(file, &status) != 0)
        Check(LastError(), "read", path);
    // Opening a folder for reading succeeds, so it has to be refused here.
    if (origin == Origin::Game ? !S_ISREG(status.st_mode) : S_ISDIR(status.st_mode))
        refuse("it is not a plain file");
    const auto largest = static_cast<std::size_t>(largestFile_);
    if (static_cast<std::uint64_t>(status.st_size) > largestFile_)
        refuse(Format("it has more than {0} bytes", largest));
    if (origin == Origin::Game) {
        // Not blocking was needed just for the open; the reads below are to wait as usual.
        const int flags = fcntl(file, F_GETFL);
        if (flags < 0 || fcntl(file, F_SETFL, flags & ~O_NONBLOCK) != 0)
            Check(LastError(), "read", path);
    }

    // The size is a hint only: the files of /proc and pipes report none, and a file may grow while it is read.
    Bytes bytes(static_cast<std::size_t>(status.st_size) + 1);
    // The spare byte lets the end be found without growing the buffer: for 100 reported bytes it
    // holds 101, the first read may give 100, and the next asks for 1 and gets 0.
    for (std::size_t size = 0;;) {
        if (size == bytes.size()) {
            // The buffer grows to at most `largest` + 1 bytes, so filling it that far proves the
            // file too long. From a reported size of 0 it goes 1, 2, 4 and so on.
            if (size > largest)
                refuse(Format("it has more than {0} bytes", largest));
            bytes.resize(std::min(size * 2, largest + 1));
        }
        const ssize_t count = TEMP_FAILURE_RETRY(read(file, bytes.data() + size, bytes.size() - size));
        if (count < 0)
            Check(LastError(), "read", path);
        if (count == 0) {
            bytes.resize(size);
            return bytes;
        }
        size += count;
    }
}

void DiskFileSystem::Write(const Path& path, ByteView bytes, FileAccess access)
{
    // A leftover of the same name would keep its access rights, and a folder would fail every write.
    if (unlink(path.c_str()) != 0 && errno == EISDIR) {
        Log::Warning("'{0}' is not a file and is removed, as the content of a save is written there", path.string());
        // The qualified call bypasses an override of Remove in a derived class.
        DiskFileSystem::Remove(path);
    }
    // The process's umask still takes bits away from these rights.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    // O_EXCL makes the open fail if anything still stands at the name, so other failures of
    // unlink, the usual missing file among them, need no check above.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0)
        Check(LastError(), "write", path);
    const ScopeExit release([file] { close(file); });

    // One call may take fewer bytes than offered; the loop goes on with the rest. Empty content
    // skips it and leaves an empty file.
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(file, bytes.data(), bytes.size()));
        if (count < 0)
            Check(LastError(), "write", path);
        bytes = bytes.subspan(count);
    }
    if (durability_ == Durability::Synced && fsync(file) != 0)
        Check(LastError(), "write", path);
}

void DiskFileSystem::Rename(const Path& from, const Path& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    Check(error, "rename", from);
}

bool DiskFileSystem::RenameIfFree(const Path& from, const Path& to)
{
    // The kernel tests the name and renames in one step, so nothing can take the name in between.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    const std::error_code error = LastError();
    if (error == std::errc::file_exists)
        return false;
    // These two errors say that the flag or the call is not supported and lead to the fallback
    // below; others throw.
    if (error != std::errc::invalid_argument && error != std::errc::function_not_supported)
        Check(error, "rename", from);
    // A file system that cannot rename so; only one instance of the game works in a folder.
    std::error_code ignored;
    // The status of the link itself is asked, so even a link that points nowhere counts as taken.
    if (fs::exists(fs::symlink_status(to, ignored)))
        return false;
    Rename(from, to);
    return true;
}

void DiskFileSystem::Link(const Path& from, const Path& to)
{
    std::error_code error;
    fs::create_hard_link(from, to, error);
    Check(error, "link", from);
}

void DiskFileSystem::Remove(const Path& path)
{
    std::error_code error;
    fs::remove_all(path, error);
    Check(error, "remove", path);
}

void DiskFileSystem::CreateFolders(const Path& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    Check(error, "create", path);
}

std::vector<Path> DiskFileSystem::List(const Path& folder)
{
    std::vector<Path> paths;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        paths.push_back(entry->path());
    // A missing folder gives an empty list, but a listing that breaks off for another reason
    // throws instead of returning a part.
    if (error != std::errc::no_such_file_or_directory)
        Check(error, "list", folder);
    // A directory yields its entries in no particular order.
    std::ranges::sort(paths);
    return paths;
}

std::optional<std::uint64_t> DiskFileSystem::AvailableBytes(const Path& path)
{
    std::error_code error;
    const fs::space_info space = fs::space(path, error);
    return error ? std::nullopt : std::optional<std::uint64_t>(space.available);
}

Path FindPackagedDataFolder()
{
    // For "/opt/game/bin/app" the two parent steps give "/opt/game", and the result is
    // "/opt/game/share/pelko".
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "pelko";
}

} // namespace Platform
