#pragma once

#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/JsonNesting.h"

#include <nlohmann/json.hpp>

namespace Platform {

/// Reads the packaged "config/<name>.json" into a `T` through its `from_json`, which also checks the values.
/// Any fault is a `FormatException` that names the file.
template <typename T>
T LoadConfig(IFileSystem& files, const Path& packagedData, std::string_view name)
{
    const Path path = packagedData / "config" / (std::string(name) + ".json");
    try {
        const Bytes bytes = files.Read(path);
        if (!NestsAtMost(AsText(bytes), DeepestConfigNesting))
            throw FormatException(Format("it nests deeper than {0} levels", DeepestConfigNesting));
        return nlohmann::json::parse(bytes).get<T>();
    } catch (const std::exception& error) {
        throw FormatException(Format("'{0}' cannot be used: {1}", path.string(), error.what()));
    }
}

template <typename T>
T LoadConfig(std::string_view name)
{
    return LoadConfig<T>(Files(), Application::Current().PackagedDataFolder(), name);
}

/// The same, read once and then kept as the application's `T`.
template <typename T>
const T& SharedConfig(std::string_view name)
{
    if (const T* found = Application::Current().Find<T>())
        return *found;
    return Application::Current().Add(std::make_unique<T>(LoadConfig<T>(name)));
}

} // namespace Platform
