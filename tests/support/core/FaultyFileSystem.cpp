/*
 * Puts injected faults in front of the real disk. Each overridden operation first calls `Admit`,
 * which throws if a fault is due; otherwise the base class does the work. There is one rule at a
 * time, and every way of setting or healing a fault goes through `FailWhen`.
 */
#include "tests/support/core/FaultyFileSystem.h"

namespace Testing {

using namespace Platform;

void FaultyFileSystem::FailWhen(Rule rule)
{
    const std::scoped_lock lock(mutex_);
    rule_ = std::move(rule);
    // Clearing this brings a stopped disk back to life, which is how `Heal` ends a `StopAt`.
    stopsAtFailure_ = false;
    failureCount_ = 0;
}

void FaultyFileSystem::FailAt(int index)
{
    // The countdown lives in the rule and counts operations of every kind. With 2, the calls see
    // 2, 1 and 0: the third fails, and later ones see negative numbers.
    FailWhen([index](FileOperation, const Path&) mutable { return index-- == 0; });
}

void FaultyFileSystem::StopAt(int index)
{
    // This comes first, since it clears `stopsAtFailure_` and takes the same lock.
    FailAt(index);
    const std::scoped_lock lock(mutex_);
    stopsAtFailure_ = true;
}

void FaultyFileSystem::FailWrites()
{
    FailWhen([](FileOperation operation, const Path&) { return operation == FileOperation::Write; });
}

int FaultyFileSystem::FailureCount() const
{
    const std::scoped_lock lock(mutex_);
    return failureCount_;
}

int FaultyFileSystem::RenamesTo(std::string_view fileName) const
{
    const std::scoped_lock lock(mutex_);
    const auto found = renamesTo_.find(fileName);
    return found == renamesTo_.end() ? 0 : found->second;
}

bool FaultyFileSystem::Exists(const Path& path)
{
    Admit(FileOperation::Exists, path);
    return DiskFileSystem::Exists(path);
}

void FaultyFileSystem::Serve(std::string fileName, std::string content)
{
    const std::scoped_lock lock(mutex_);
    served_.insert_or_assign(std::move(fileName), std::move(content));
}

Bytes FaultyFileSystem::Read(const Path& path)
{
    // A fault wins over served content, which is matched by file name alone, in whatever folder.
    Admit(FileOperation::Read, path);
    {
        const std::scoped_lock lock(mutex_);
        if (const auto served = served_.find(path.filename().string()); served != served_.end())
            return Bytes(served->second.begin(), served->second.end());
    }
    return DiskFileSystem::Read(path);
}

Bytes FaultyFileSystem::ReadNamedByUser(const Path& path)
{
    Admit(FileOperation::Read, path);
    return DiskFileSystem::ReadNamedByUser(path);
}

void FaultyFileSystem::Write(const Path& path, ByteView bytes, FileAccess access)
{
    // Of 5 bytes, a failed write leaves 2. The qualified call avoids this override, which would
    // lock `mutex_` a second time.
    Admit(FileOperation::Write, path, [&] { DiskFileSystem::Write(path, bytes.first(bytes.size() / 2), access); });
    DiskFileSystem::Write(path, bytes, access);
}

void FaultyFileSystem::Rename(const Path& from, const Path& to)
{
    Admit(FileOperation::Rename, to);
    DiskFileSystem::Rename(from, to);
    const std::scoped_lock lock(mutex_);
    ++renamesTo_[to.filename().string()];
}

bool FaultyFileSystem::RenameIfFree(const Path& from, const Path& to)
{
    Admit(FileOperation::Rename, to);
    return DiskFileSystem::RenameIfFree(from, to);
}

void FaultyFileSystem::Link(const Path& from, const Path& to)
{
    Admit(FileOperation::Link, to);
    DiskFileSystem::Link(from, to);
}

void FaultyFileSystem::Remove(const Path& path)
{
    Admit(FileOperation::Remove, path);
    DiskFileSystem::Remove(path);
}

void FaultyFileSystem::CreateFolders(const Path& path)
{
    Admit(FileOperation::CreateFolders, path);
    DiskFileSystem::CreateFolders(path);
}

std::vector<Path> FaultyFileSystem::List(const Path& folder)
{
    Admit(FileOperation::List, folder);
    return DiskFileSystem::List(folder);
}

// The lock is held while the rule and `leaveDebris` run, so neither may call back into a method
// that locks.
void FaultyFileSystem::Admit(FileOperation operation, const Path& path, const std::function<void()>& leaveDebris)
{
    const std::scoped_lock lock(mutex_);
    // Taken before the count goes up: the failure that stops the disk still leaves its debris, and
    // the later ones leave none.
    const bool isStopped = stopsAtFailure_ && failureCount_ > 0;
    if (!isStopped && !(rule_ && rule_(operation, path)))
        return;
    ++failureCount_;
    if (!isStopped && leaveDebris)
        leaveDebris();
    throw IoException("Injected fault at '" + path.string() + "'");
}

} // namespace Testing
