#pragma once

#include "platform/core/FileSystem.h"

#include <map>
#include <string>
#include <variant>

namespace Platform {

/// What the person who installs the game may choose: addresses, keys, advertisement units.
///
/// Every setting has a default in the packaged "config/settings.json", which also fixes its type. A setting inside an
/// object is named by its path, as in "ads.bannerUnit". One whose name ends in "Url" is the address of a service: it
/// must be empty, https, or http on loopback. One whose name ends in "Page" is a page that the desktop opens: it must
/// be empty or https.
class Settings {
public:
    /// The packaged defaults.
    Settings(IFileSystem& files, const Path& packagedData);

    /// Takes over the settings that the JSON object `text` names, and ignores keys that are no settings.
    /// Throws `FormatException`, with a line for the user, and then changes nothing.
    void Overlay(std::string_view text);

    const std::string& GetString(std::string_view name) const { return std::get<std::string>(Find(name)); }
    bool GetBool(std::string_view name) const { return std::get<bool>(Find(name)); }
    double GetNumber(std::string_view name) const { return std::get<double>(Find(name)); }

    using Value = std::variant<std::monostate, bool, double, std::string>;

private:
    const Value& Find(std::string_view name) const;

    std::map<std::string, Value, std::less<>> values_;
};

} // namespace Platform
