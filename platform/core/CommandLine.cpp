/*
 * Sorts arguments into named values and plain words by a grammar, and turns errors into exit
 * statuses. The constructor rejects what the grammar does not allow, while the getters check
 * presence and numeric range later. Both throw the same error type, which the program wrapper
 * reports apart from other failures.
 */
#include "platform/core/CommandLine.h"

#include "platform/core/Format.h"

#include <algorithm>
#include <charconv>
#include <iostream>

namespace Platform {

CommandLine::CommandLine(const std::vector<std::string>& arguments, const Grammar& grammar)
{
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // Without an equals sign this is the whole argument; "--size=3" gives "--size".
        const std::string name = argument->substr(0, argument->find('='));
        if (!argument->starts_with('-')) {
            words_.push_back(*argument);
        } else if (std::ranges::count(grammar.Flags, *argument) != 0) {
            // Creates an empty entry, which is enough for `Has`.
            values_[name];
        } else if (std::ranges::count(grammar.Options, name) == 0) {
            throw UsageError(Format("unknown option '{0}'", *argument));
        } else {
            // Only the first equals sign splits, so "--name=a=b" yields "a=b". In the separate
            // form the next argument is taken even if it begins with a dash, which lets "--offset
            // -5" pass a negative number.
            if (name != *argument)
                values_[name] = argument->substr(name.size() + 1);
            else if (argument + 1 != arguments.end())
                values_[name] = *++argument;
            // The lookup creates an empty entry if nothing was assigned, so "--name=" and a lone
            // "--name" at the end both fail here.
            if (values_[name].empty())
                throw UsageError(Format("{0} needs a value", name));
        }
    }
    if (words_.size() > grammar.WordCount)
        throw UsageError(Format("unexpected argument '{0}'", words_[grammar.WordCount]));
    if (words_.size() < grammar.WordCount)
        throw UsageError("an argument is missing");
}

std::optional<std::string> CommandLine::Find(std::string_view name) const
{
    const auto value = values_.find(name);
    return value == values_.end() ? std::nullopt : std::optional(value->second);
}

std::string CommandLine::Get(std::string_view name) const
{
    if (auto value = Find(name))
        return std::move(*value);
    throw UsageError(Format("{0} is required", name));
}

std::int64_t CommandLine::GetNumber(std::string_view name, std::int64_t minimum, std::int64_t maximum,
                                    std::optional<std::int64_t> fallback) const
{
    // The fallback covers only an absent option; a malformed or out-of-range value still throws.
    if (fallback && !Has(name))
        return *fallback;

    const std::string text = Get(name);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that does not fit, so "12x" is caught by comparing the
    // end. A number too large for 64 bits sets the error.
    if (error != std::errc() || end != text.data() + text.size() || number < minimum || number > maximum)
        throw UsageError(Format("{0} takes a whole number from {1} to {2}, not '{3}'", name, minimum, maximum, text));
    return number;
}

int RunProgram(std::string_view name, std::string_view usage, int argc, char** argv,
               const std::function<int(std::vector<std::string>)>& run)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // Help wins wherever it stands, even beside invalid arguments, because `run` has not parsed
    // anything yet.
    if (std::ranges::count(arguments, "--help") != 0 || std::ranges::count(arguments, "-h") != 0) {
        std::cout << usage;
        return 0;
    }
    try {
        return run(std::move(arguments));
    } catch (const UsageError& error) {
        std::cerr << name << ": " << error.what() << " (see --help)\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return 1;
    }
}

} // namespace Platform
