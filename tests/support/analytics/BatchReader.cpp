/*
 * Decodes a compressed batch in two ways: into objects through the generated FlatBuffers code, and
 * into JSON through the external flatc program. Both go through `Verified` first, because
 * FlatBuffers accessors follow offsets without checking them.
 */
#include "tests/support/analytics/BatchReader.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Format.h"
#include "platform/core/Gzip.h"
#include "tests/support/core/TemporaryFolder.h"

#include <cstdlib>

namespace Testing {

using namespace Platform;
namespace Data = Tamrin::Analytics::Data;

namespace {

Bytes Verified(ByteView compressed)
{
    Bytes bytes = Gunzip(compressed, 1 << 24);
    flatbuffers::Verifier verifier(bytes.data(), bytes.size());
    if (!Data::VerifyBatchBuffer(verifier))
        throw FormatException("The batch does not pass the verifier.");
    return bytes;
}

} // namespace

Data::BatchT UnpackBatch(ByteView compressed)
{
    // The unpacked object owns its data, so it may outlive the decompressed bytes, which last only
    // until the end of this statement.
    return std::move(*Data::UnPackBatch(Verified(compressed).data()));
}

std::string ReadBatchWithFlatc(ByteView compressed)
{
    const TemporaryFolder folder;
    DiskFileSystem files(DiskFileSystem::Durability::Unsynced);
    files.Replace(folder.Path() / "batch.bin", Verified(compressed));

    // flatc names its output after the input, so batch.bin becomes batch.json. What follows `--`
    // is data, not schema.
    const std::string command = Format("'{0}' --json --strict-json --raw-binary -o '{1}' '{2}' -- '{1}/batch.bin'",
                                       PELKO_FLATC, folder.Path().string(), PELKO_BATCH_SCHEMA);
    if (std::system(command.c_str()) != 0)
        throw FormatException("flatc cannot read the batch.");
    return files.ReadText(folder.Path() / "batch.json");
}

} // namespace Testing
