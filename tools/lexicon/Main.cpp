/*
 * Turns the command line into one piece of work on a lexicon. `main` hands `Run` to the platform's
 * program wrapper together with the usage text. `Run` takes the first argument as the command,
 * parses the rest with the options and word count of that command, and calls the matching handler.
 * Wrong input is reported by throwing `UsageError`.
 */
#include "platform/core/CommandLine.h"
#include "tools/lexicon/Packaging.h"
#include "tools/lexicon/Text.h"

#include <fmt/format.h>

#include <iostream>

namespace {

using namespace Pelko::LexiconBuilder;
using Platform::CommandLine;
using Platform::UsageError;

constexpr std::string_view Usage = R"(Usage:
  pelko-lexicon build --language CODE WORDS OUT
      Makes the lexicon file OUT from the lines "WORD<tab>LEVEL" of the file WORDS.
  pelko-lexicon list --language CODE
      Prints the packaged lexicon as such lines.
  pelko-lexicon package --language CODE SOURCES LISTS DATA
      Makes the language's letter set and lexicon in the packaged-data folder DATA, from the
      word packages unpacked in SOURCES and the hand-kept lists in the file LISTS.
  pelko-lexicon index DATA
      Writes config/engine-data.json in DATA, once all languages are packaged.

CODE is one of en, fr, de, it, pt, es.
)";

Language LanguageOf(const CommandLine& line)
{
    const std::string code = line.Get("--language");
    if (const std::optional<Language> language = Pelko::Engine::LanguageFromCode(code))
        return *language;
    throw UsageError(fmt::format("'{}' is not the code of a language", code));
}

void Build(const CommandLine& line)
{
    const Language language = LanguageOf(line);
    Platform::DiskFileSystem files = SourceFiles();
    const std::vector<LeveledWord> words = ParseWordLines(files.ReadText(line.Words()[0]));
    // The arguments are evaluated before the call, so an exception while the words are parsed or
    // the lexicon is made leaves an existing OUT as it was.
    files.Replace(std::filesystem::absolute(line.Words()[1]), MakeLexiconFile(language, words));
}

void List(const CommandLine& line)
{
    const Language language = LanguageOf(line);
    const Platform::Path path = FindPackagedLexicon(language, Platform::FindPackagedDataFolder());
    // The level is a `std::uint8_t`, which a stream prints as a character; `int` makes level 3
    // come out as the digit "3".
    for (const LeveledWord& word : ReadLexiconFile(language, path))
        std::cout << word.Word << '\t' << int{word.Level} << '\n';
    // Output is buffered, so a full disk may show only at the flush. The stream also keeps earlier
    // errors, so this one test covers the whole loop.
    if (!std::cout.flush())
        throw Platform::IoException("The list cannot be written.");
}

void Package(const CommandLine& line)
{
    PackageLanguage(LanguageOf(line), line.Words()[0], line.Words()[1], line.Words()[2]);
}

int Run(std::vector<std::string> arguments)
{
    if (arguments.empty())
        throw UsageError("a command is missing");
    const std::string command = arguments.front();
    // With the command gone, `Words()[0]` is the first word after it: "build --language de in.txt
    // out.bin" leaves in.txt and out.bin.
    arguments.erase(arguments.begin());

    // The handlers take their words by position, so `WordCount` must agree with the indices that
    // they use.
    if (command == "build")
        Build(CommandLine(arguments, {.Options = {"--language"}, .WordCount = 2}));
    else if (command == "list")
        List(CommandLine(arguments, {.Options = {"--language"}}));
    else if (command == "package")
        Package(CommandLine(arguments, {.Options = {"--language"}, .WordCount = 3}));
    else if (command == "index")
        WriteEngineData(CommandLine(arguments, {.WordCount = 1}).Words()[0]);
    else
        throw UsageError(fmt::format("'{}' is not a command", command));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return Platform::RunProgram("pelko-lexicon", Usage, argc, argv, Run);
}
