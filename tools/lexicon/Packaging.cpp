/*
 * Runs a language's recipe and stores the results where the game's configuration can point to
 * them. `PackageLanguage` fills a `Vocabulary` and writes the letter set and the lexicon into
 * folders of their own, under names made from their content. `WriteEngineData` later looks those
 * names up, so it has to run after the languages are packaged, and again whenever one of them
 * changes.
 */
#include "tools/lexicon/Packaging.h"

#include "platform/core/Encoding.h"
#include "tools/lexicon/recipes/Recipes.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/sha.h>

namespace Pelko::LexiconBuilder {
namespace {

using Platform::Path;

constexpr std::string_view LetterSetKind = "letters";
constexpr std::string_view LexiconKind = "lexicon";

void Gather(Language language, const SourceFolder& sources, Vocabulary& vocabulary)
{
    // There is no default case, so that a compiler that warns of unhandled enumerators points here
    // when a language is added.
    switch (language) {
    case Language::English: return GatherEnglish(sources, vocabulary);
    case Language::French: return GatherFrench(sources, vocabulary);
    case Language::German: return GatherGerman(sources, vocabulary);
    case Language::Italian: return GatherItalian(sources, vocabulary);
    case Language::Portuguese: return GatherPortuguese(sources, vocabulary);
    case Language::Spanish: return GatherSpanish(sources, vocabulary);
    }
}

Path FolderOf(Language language, std::string_view kind)
{
    // Relative on purpose: the configuration stores this form, and callers that touch the disk put
    // the packaged-data folder in front.
    return Path("engine") / LanguageCode(language) / kind;
}

void ReplaceContent(const Path& folder, Platform::ByteView content)
{
    // Eight of the 32 bytes of the SHA-256 hash make a name of 16 hexadecimal digits.
    constexpr std::size_t NameBytes = 8;
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> hash{};
    SHA256(content.data(), content.size(), hash.data());

    Platform::DiskFileSystem files;
    // Changed content gets another name and would not overwrite the old file, but `FindFile`
    // insists on a single file in the folder.
    files.Remove(folder);
    files.CreateFolders(folder);
    files.Replace(folder / (Platform::ToHex(std::span(hash).first(NameBytes)) + ".bin"), content);
}

/// The path of a data file from the packaged-data folder.
Path FindFile(Language language, std::string_view kind, const Path& packagedData)
{
    const Path folder = FolderOf(language, kind);
    const std::vector<Path> files = Platform::DiskFileSystem().List(packagedData / folder);
    if (files.size() != 1)
        throw Platform::FileNotFoundException(
            fmt::format("'{}' should hold one file; build the game again.", (packagedData / folder).string()));
    // Just the file name is taken from the listing, so the result stays relative to the
    // packaged-data folder.
    return folder / files.front().filename();
}

} // namespace

void PackageLanguage(Language language, const Path& sources, const Path& handLists, const Path& packagedData)
{
    const HandLists lists = HandLists::Parse(ReadText(handLists));
    Vocabulary vocabulary(language, lists);
    // Gathering comes before both replacements, so a recipe that throws leaves the packaged files
    // in place.
    Gather(language, SourceFolder(sources), vocabulary);
    ReplaceContent(packagedData / FolderOf(language, LetterSetKind), MakeLetterSetFile(language, lists.FullBag));
    ReplaceContent(packagedData / FolderOf(language, LexiconKind), MakeLexiconFile(language, vocabulary.Words()));
}

void WriteEngineData(const Path& packagedData)
{
    nlohmann::ordered_json config;
    for (const Language language : Engine::AllLanguages) {
        // The first `push_back` turns the null value behind "languages" into an array. `FindFile`
        // throws for a language that is not packaged, which happens before the configuration file
        // is replaced.
        config["languages"].push_back({{"language", LanguageCode(language)},
                                       {"letterSetPath", FindFile(language, LetterSetKind, packagedData).string()},
                                       {"lexiconPath", FindFile(language, LexiconKind, packagedData).string()}});
    }
    Platform::DiskFileSystem files;
    files.CreateFolders(packagedData / "config");
    files.Replace(packagedData / "config/engine-data.json", Platform::AsBytes(config.dump(2) + "\n"));
}

Path FindPackagedLexicon(Language language, const Path& packagedData)
{
    return packagedData / FindFile(language, LexiconKind, packagedData);
}

} // namespace Pelko::LexiconBuilder
