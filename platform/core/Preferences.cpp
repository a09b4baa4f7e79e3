#include "platform/core/Preferences.h"

#include "platform/core/Format.h"
#include "platform/core/JsonNesting.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Platform {
namespace {

template <typename T>
bool Fits(const nlohmann::json& number)
{
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

} // namespace

Preferences::Preferences(IFileSystem& files, const Path& folder, FrameLoop* frames)
    : files_(files), path_(folder / "preferences.json"), backupPath_(folder / "preferences.json.bak"), frames_(frames)
{
    Load();
    if (frames_)
        frameDone_ = frames_->OnFrameDone.Subscribe([this] { SaveAtFrameEnd(); });
}

void Preferences::Load()
{
    Reading file = Read(path_);
    if (file.Result == Outcome::Sound) {
        values_ = std::move(file.Content);
        isFileSound_ = true;
        return;
    }

    Reading backup = Read(backupPath_);
    if (backup.Result != Outcome::Sound) {
        // A new player would be saved over what may well be sound: the player is told, and nothing is touched.
        StopIfUnreadable(path_, file);
        StopIfUnreadable(backupPath_, backup);
    }
    SetAsideIfUnused(path_, file);
    SetAsideIfUnused(backupPath_, backup);
    if (backup.Result == Outcome::Sound) {
        values_ = std::move(backup.Content);
        isDirty_ = true;
    }
}

Preferences::Batch::Batch(Preferences& preferences) : preferences_(preferences)
{
    ++preferences_.batches_;
}

Preferences::Batch::~Batch()
{
    if (--preferences_.batches_ == 0 && preferences_.frames_ && !preferences_.frames_->IsInFrame())
        preferences_.Save();
}

void Preferences::DeleteKey(std::string_view key)
{
    if (const auto entry = values_.find(key); entry != values_.end()) {
        values_.erase(entry);
        Changed();
    }
}

bool Preferences::Save()
{
    if (!isDirty_)
        return true;
    try {
        const Path temporary = TemporaryPathFor(path_);
        files_.Write(temporary, AsBytes(Serialize()), FileAccess::Default);
        KeepBackup();
        files_.Rename(temporary, path_);
        isDirty_ = false;
        isFileSound_ = true;
        hasFailed_ = false;
        return true;
    } catch (const IoException& error) {
        Log::Error("The preferences were not saved: {0}", error.what());
        hasFailed_ = true;
        if (frames_)
            failedAt_ = frames_->Now(TimeKind::WallClock);
        return false;
    }
}

void Preferences::LeaveFrames()
{
    frameDone_ = {};
    frames_ = nullptr;
}

void Preferences::Set(std::string_view key, Value value)
{
    const auto [entry, isNew] = values_.try_emplace(std::string(key), value);
    if (isNew || entry->second != value) {
        entry->second = std::move(value);
        Changed();
    }
}

void Preferences::Changed()
{
    isDirty_ = true;
    // A new change is worth a new try at once.
    hasFailed_ = false;
    if (frames_ && !frames_->IsInFrame() && batches_ == 0)
        Save();
}

void Preferences::SaveAtFrameEnd()
{
    // A disk that has just failed is not asked again each frame, only when something new changes or a while later.
    if (hasFailed_ && frames_->Now(TimeKind::WallClock) - failedAt_ < RetryInterval)
        return;
    Save();
}

Preferences::Reading Preferences::Read(const Path& path)
{
    try {
        // A read that the disk fails is tried again before the file counts as unreadable.
        return {.Result = Outcome::Sound, .Content = Parse(files_.ReadRetrying(path))};
    } catch (const FileNotFoundException&) {
        return {.Result = Outcome::Missing};
    } catch (const IoException& error) {
        return {.Result = Outcome::Unreadable, .Error = error.what()};
    } catch (const std::runtime_error& error) {
        return {.Result = Outcome::Damaged, .Error = error.what()};
    }
}

Preferences::Values Preferences::Parse(const Bytes& bytes)
{
    if (bytes.size() > LargestText)
        throw FormatException(Format("It has more than {0} bytes.", LargestText));
    // One flat object: an array or object in it is damage, refused before it costs its depth to parse.
    if (!NestsAtMost(AsText(bytes), 1))
        throw FormatException("It nests arrays or objects.");
    const auto document = nlohmann::json::parse(bytes, nullptr, false);
    if (!document.is_object())
        throw FormatException("It is not a JSON object.");

    Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number_integer() && Fits<int>(value))
            values[key] = value.get<int>();
        else if (value.is_number_float() && Fits<float>(value))
            values[key] = value.get<float>();
    }
    return values;
}

void Preferences::StopIfUnreadable(const Path& path, const Reading& reading)
{
    if (reading.Result == Outcome::Unreadable)
        throw IoException(Format("the profile '{0}' cannot be read, and no new player is started over it: {1}",
                                 path.string(), reading.Error));
}

void Preferences::SetAsideIfUnused(const Path& path, const Reading& reading)
{
    // Nothing may stand in the way of the saves: a folder there would fail every one.
    if (reading.Result == Outcome::Damaged)
        Log::Guard([&] { files_.SetAsideOrRemove(path, ".damaged", "cannot be used", reading.Error); });
    // What could not be read may be sound: it is kept under another name, as the next save takes its place.
    else if (reading.Result == Outcome::Unreadable)
        Log::Guard([&] { files_.SetAsideOrRemove(path, ".unread", "could not be read", reading.Error); });
}

std::string Preferences::Serialize() const
{
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : values_)
        std::visit([&](const auto& held) { document[key] = held; }, value);
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

void Preferences::KeepBackup()
{
    if (!isFileSound_)
        return;
    try {
        // A second name, not a rename, so that the file itself is never absent.
        files_.Remove(backupPath_);
        files_.Link(path_, backupPath_);
    } catch (const IoException& error) {
        Log::Warning("The previous preferences were not kept: {0}", error.what());
    }
}

} // namespace Platform
