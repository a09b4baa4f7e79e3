#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// The arguments are not what the program takes. The message is one line for the user.
struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Parsed arguments: "--name VALUE" or "--name=VALUE", flags, and the words between them.
class CommandLine {
public:
    struct Grammar {
        std::vector<std::string_view> Options;
        std::vector<std::string_view> Flags;
        std::size_t WordCount = 0;
    };

    /// Throws `UsageError` for whatever the grammar does not allow, as do the getters.
    CommandLine(const std::vector<std::string>& arguments, const Grammar& grammar);

    bool Has(std::string_view name) const { return values_.contains(name); }
    std::optional<std::string> Find(std::string_view name) const;
    std::string Get(std::string_view name) const;
    const std::vector<std::string>& Words() const { return words_; }

    /// A whole number in [minimum, maximum]. The option is required unless there is a fallback.
    std::int64_t GetNumber(std::string_view name, std::int64_t minimum, std::int64_t maximum,
                           std::optional<std::int64_t> fallback = std::nullopt) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
    std::vector<std::string> words_;
};

/// The body of every `main`. It answers "--help" with `usage`, and any error of `run` with one line and a status:
/// 2 for a `UsageError`, else 1.
int RunProgram(std::string_view name, std::string_view usage, int argc, char** argv,
               const std::function<int(std::vector<std::string>)>& run);

} // namespace Platform
