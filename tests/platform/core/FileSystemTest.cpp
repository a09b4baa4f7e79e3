#include "platform/core/FileSystem.h"

#include "platform/core/Format.h"
#include "tests/support/core/TemporaryFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

using namespace testing;
namespace fs = std::filesystem;

struct DiskFileSystemTest : Test {
    Path At(std::string_view name) const { return Folder.Path() / name; }

    /// Costs no room on the disk.
    void WriteSparse(std::string_view name, std::uint64_t size) const
    {
        const int file = open(At(name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(file, 0);
        EXPECT_EQ(ftruncate(file, static_cast<off_t>(size)), 0);
        close(file);
    }

    Testing::TemporaryFolder Folder;
    DiskFileSystem Files{DiskFileSystem::Durability::Unsynced};
};

// An editor, a disk or a hostile hand may leave anything at the name of a file of ours. Reading it must neither block
// nor take the memory of the machine: what is not a plain file of a sane size fails as damaged data does.
TEST_F(DiskFileSystemTest, ReadsOnlyPlainFilesOfABoundedSize)
{
    ASSERT_EQ(mkfifo(At("pipe").c_str(), 0600), 0);
    fs::create_directory(At("folder"));
    fs::create_symlink("/dev/zero", At("zeros"));
    WriteSparse("huge", LargestFile + 1);
    for (const char* name : {"pipe", "folder", "zeros", "huge"})
        EXPECT_THROW(Files.Read(At(name)), FormatException) << name;

    WriteSparse("largest", LargestFile);
    EXPECT_EQ(Files.Read(At("largest")).size(), LargestFile);
}

// The game's largest file, a lexicon, has 4 MB; a tool that reads larger sources sets a bound of its own.
TEST_F(DiskFileSystemTest, BoundsWhatAFileCanCostTheGame)
{
    WriteSparse("source", std::uint64_t{32} << 20);
    EXPECT_THROW(Files.Read(At("source")), FormatException);

    DiskFileSystem tool(DiskFileSystem::Durability::Unsynced, std::uint64_t{64} << 20);
    EXPECT_EQ(tool.Read(At("source")).size(), std::uint64_t{32} << 20);
}

TEST_F(DiskFileSystemTest, ReadsLinkedFilesAndFilesThatReportNoSize)
{
    EXPECT_THAT(AsText(Files.Read("/proc/self/status")), HasSubstr("SigCgt:"));

    Files.Replace(At("file"), AsBytes("text"));
    fs::create_symlink(At("file"), At("link"));
    EXPECT_EQ(Files.ReadText(At("link")), "text");
    EXPECT_THROW(Files.Read(At("missing")), FileNotFoundException);
}

// A shell gives the output of a command as a pipe: the file that the user names may be one, and is read as a program
// that the user gives it to would. The bound holds all the same, and the game's own files stay plain ones.
TEST_F(DiskFileSystemTest, ReadsAFileThatTheUserNamesFromAPipeToo)
{
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    ASSERT_EQ(write(ends[1], "{}", 2), 2);
    close(ends[1]);
    const Path named = Format("/dev/fd/{0}", ends[0]);
    EXPECT_THROW(Files.Read(named), FormatException);
    EXPECT_EQ(AsText(Files.ReadNamedByUser(named)), "{}");
    close(ends[0]);

    EXPECT_THAT(AsText(Files.ReadNamedByUser("/proc/self/status")), HasSubstr("SigCgt:"));
    fs::create_directory(At("folder"));
    EXPECT_THROW(Files.ReadNamedByUser(At("folder")), FormatException);
    EXPECT_THROW(Files.ReadNamedByUser("/dev/zero"), FormatException);
    EXPECT_THROW(Files.ReadNamedByUser(At("missing")), FileNotFoundException);
}

} // namespace
} // namespace Platform
