/*
 * Builds paths below the shared folder and reads the files there into dictionaries, usage models
 * and word lists. Scowl builds on WordList, merging lists of growing size into one map.
 */
#include "tools/lexicon/sources/SourceFolder.h"

#include <fmt/format.h>

namespace Pelko::LexiconBuilder {

Hunspell SourceFolder::Dictionary(const std::string& name, const std::vector<Text>& extraEntries) const
{
    const Platform::Path folder = share_ / "hunspell";
    Text entries = ReadText(folder / (name + ".dic"));
    // The line break comes first, so an extra entry starts its own line even if the file lacks a
    // final one.
    for (const Text& entry : extraEntries)
        entries += u'\n' + entry;
    return {ReadText(folder / (name + ".aff")), std::move(entries)};
}

Frequencies SourceFolder::Usage(const std::vector<std::string>& locales, Frequencies::Capitals capitals) const
{
    std::vector<Platform::Path> models;
    models.reserve(locales.size());
    for (const std::string& locale : locales)
        models.push_back(share_ / "onboard/models" / (locale + ".lm"));
    return {models, capitals};
}

TextSet SourceFolder::WordList(const std::string& name) const
{
    const Text text = ReadText(share_ / "dict" / name);
    TextSet words;
    for (const TextView line : Lines(text))
        words.emplace(line);
    return words;
}

TextMap<int> SourceFolder::Scowl(const std::vector<std::string>& categories, int largestSize) const
{
    TextMap<int> sizes;
    // Sizes ascend and try_emplace keeps the first, so a word in lists 10 and 35 gets 10.
    for (int size = 10; size <= largestSize; size += 5) {
        for (const std::string& category : categories) {
            const std::string name = fmt::format("scowl/{}.{}", category, size);
            // A category need not have a list of each size.
            if (!std::filesystem::exists(share_ / "dict" / name))
                continue;
            for (const Text& word : WordList(name))
                sizes.try_emplace(word, size);
        }
    }
    if (sizes.empty())
        throw Platform::FileNotFoundException(fmt::format("No English word lists lie under '{}'.", share_.string()));
    return sizes;
}

} // namespace Pelko::LexiconBuilder
