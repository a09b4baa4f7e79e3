#include "libs/analytics/internal/Preferences.h"

#include "libs/analytics/helpers/FileHelper.h"
#include "platform/core/Log.h"
#include "platform/core/RunOnPool.h"

#include <bit>

namespace Tamrin::Analytics {

using namespace Platform;
using namespace Helpers;

namespace {

constexpr std::uint16_t FileVersion = 2;

static_assert(std::endian::native == std::endian::little, "the fields are stored as they lie in memory");

template <typename T>
T Take(ByteView& bytes)
{
    std::array<std::uint8_t, sizeof(T)> field{};
    if (bytes.size() < field.size())
        throw FormatException("The bookkeeping file is cut short.");
    std::ranges::copy(bytes.first(field.size()), field.begin());
    bytes = bytes.subspan(field.size());
    return std::bit_cast<T>(field);
}

template <typename T>
void Put(Bytes& bytes, T value)
{
    std::ranges::copy(std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value), std::back_inserter(bytes));
}

/// Between the order of the text form and the stored one, whose first three groups are little-endian.
Guid SwapGroups(Guid guid)
{
    const std::span bytes(guid.Bytes);
    std::ranges::reverse(bytes.first(4));
    std::ranges::reverse(bytes.subspan(4, 2));
    std::ranges::reverse(bytes.subspan(6, 2));
    return guid;
}

} // namespace

Preferences::Preferences(LogHelper& log) : log_(log)
{
    const Path path = FileHelper::GetPreferencesFilePath();
    try {
        if (Files().Exists(path))
            Read(ReadFile(path));
        else
            CreateDefault();
    } catch (const std::exception&) {
        log_.LogException(std::current_exception(), "[Tessil] - Preferences - Read prefs failed");
        if (guid_ == Platform::Guid{})
            CreateDefault();
    }

    if (oldestBatchIndex_ > currentBatchIndex_)
        oldestBatchIndex_ = 0;
    FixLateCurrentBatchIndex();
}

Bytes Preferences::ReadFile(const Path& path)
{
    try {
        return Files().Read(path);
    } catch (const FormatException& error) {
        // What is no file of a sane size could never be written over, and the identifier would change at every launch.
        Log::Guard([&] { Files().SetAsideOrRemove(path, ".damaged", "is no bookkeeping file", error.what()); });
        throw;
    }
}

void Preferences::Read(ByteView bytes)
{
    const auto version = Take<std::uint16_t>(bytes);
    if (version == 1 || version == FileVersion) {
        guid_ = SwapGroups(Take<Platform::Guid>(bytes));
        currentBatchIndex_ = Take<std::uint64_t>(bytes);
        oldestBatchIndex_ = Take<std::uint64_t>(bytes);
    } else {
        log_.LogError(Format("[Tessil] - Preferences - Cannot read preferences version {0}", version));
        CreateDefault();
    }

    // Without a known schema it stays the oldest, so that every folder is searched.
    if (version == FileVersion) {
        if (const auto schemas = SchemasFrom(Take<std::uint32_t>(bytes)); !schemas.empty())
            lastSchemaKnown_ = schemas.front();
        ReadSentNotDeleted(bytes);
    }
    LeaveBreadcrumb(
        Format("[P] Preferences red {0} {1} {2}", currentBatchIndex_, oldestBatchIndex_, lastSchemaKnown_.Number));
}

void Preferences::ReadSentNotDeleted(ByteView bytes)
{
    if (bytes.empty())
        return;
    for (auto count = Take<std::uint32_t>(bytes); count > 0; --count) {
        const auto index = Take<std::uint64_t>(bytes);
        const auto schemas = SchemasFrom(Take<std::uint32_t>(bytes));
        if (!schemas.empty() && index < currentBatchIndex_)
            sentNotDeleted_.insert({index, schemas.front()});
    }
}

void Preferences::CreateDefault()
{
    guid_ = Platform::Guid::New();
    lastSchemaKnown_ = CurrentSchema;
    LeaveBreadcrumb("[P] Preferences created");
}

// The record lags behind the files when the last run ended with an open batch, or could not write it. The files then
// need not follow each other, since some may have been sent, and no batch of this run may take the place of one.
void Preferences::FixLateCurrentBatchIndex()
{
    constexpr std::uint64_t Count = FileHelper::FileNumberCount;

    for (const Schema schema : KnownSchemas) {
        try {
            for (const std::uint64_t number : FileHelper::ListFileNumbers(schema)) {
                // File numbers wrap around, so one that is far ahead is really behind.
                const std::uint64_t lead = (number + Count - currentBatchIndex_ % Count) % Count;
                if (lead < Count / 2)
                    currentBatchIndex_ += lead + 1;
            }
        } catch (const IoException& error) {
            log_.Log(error.what());
            Log::Guard([&] {
                while (Files().Exists(FileHelper::GetBinaryFilePath(currentBatchIndex_, schema)))
                    ++currentBatchIndex_;
            });
        }
    }
}

Bytes Preferences::Serialize() const
{
    Bytes bytes;
    Put(bytes, FileVersion);
    Put(bytes, SwapGroups(guid_));
    Put(bytes, currentBatchIndex_);
    Put(bytes, oldestBatchIndex_);
    Put(bytes, lastSchemaKnown_.Number);
    if (sentNotDeleted_.empty())
        return bytes;
    Put(bytes, static_cast<std::uint32_t>(sentNotDeleted_.size()));
    for (const BatchFile& file : sentNotDeleted_) {
        Put(bytes, file.Index);
        Put(bytes, file.Schema.Number);
    }
    return bytes;
}

Task<bool> Preferences::Write()
{
    if (!isDirty_ && !writeLock_.IsHeld())
        co_return true;

    const auto guard = co_await writeLock_.Acquire();
    if (!std::exchange(isDirty_, false))
        co_return true;
    try {
        co_await RunOnPool([bytes = Serialize()] { Files().Replace(FileHelper::GetPreferencesFilePath(), bytes); });
        hasWriteFailed_ = false;
    } catch (const IoException& error) {
        ReportWarning(Format("[Tessil] - Preferences - Write failed {0}", error.what()));
        hasWriteFailed_ = true;
    }
    co_return !hasWriteFailed_;
}

} // namespace Tamrin::Analytics
