/*
 * Converts a readable device list into its binary form and writes it to a file. The input is read
 * and converted before the output is touched, so a list that fails to convert leaves an existing
 * output file as it was.
 */
#include "libs/ads/DeviceList.h"
#include "platform/core/CommandLine.h"
#include "platform/core/FileSystem.h"

namespace {

constexpr std::string_view Usage = R"(Usage:
  pelko-devicelist LIST OUT
      Makes the device list OUT ("deviceList.bin") from the readable lines "MODEL<tab>CATEGORY" of the
      file LIST. CATEGORY is NoBanner, Other, Excluded or a number up to 255; lines that begin with "#"
      are comments.
)";

int Run(const std::vector<std::string>& arguments)
{
    const Platform::CommandLine line(arguments, {.WordCount = 2});
    Platform::DiskFileSystem files;
    const Platform::Bytes list = Tamrin::Performance::Devices::DeviceList::FromText(files.ReadText(line.Words()[0]));
    // A bare name such as deviceList.bin has an empty parent path; made absolute, it yields the
    // current folder for CreateFolders.
    const Platform::Path out = std::filesystem::absolute(line.Words()[1]);
    files.CreateFolders(out.parent_path());
    files.Replace(out, list);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return Platform::RunProgram("pelko-devicelist", Usage, argc, argv, Run);
}
