/*
 * Sorts the words of a hand-kept text into the lists of one language. A single pass over the lines
 * sends each word to the list of the latest heading. The words of the two headings that describe
 * the bag wait in local lists and are converted after the pass, so a malformed tile count comes to
 * light only once all headings have been accepted.
 */
#include "tools/lexicon/recipes/HandLists.h"

#include <fmt/format.h>

#include <map>

namespace Pelko::LexiconBuilder {
namespace {

/// Reads a letter and its count, such as "E12".
std::pair<char16_t, std::uint8_t> ParseTiles(TextView tiles)
{
    // With one or two digits the count is at most 99, so it fits eight bits and `stoi` cannot
    // overflow. "E" and "E123" are both refused.
    if (tiles.size() < 2 || tiles.size() > 3 || tiles.find_first_not_of(u"0123456789", 1) != TextView::npos)
        throw Platform::FormatException(fmt::format("'{}' is not a letter and a count of tiles.", ToUtf8(tiles)));
    return {tiles.front(), std::stoi(ToUtf8(tiles.substr(1)))};
}

} // namespace

HandLists HandLists::Parse(TextView text)
{
    HandLists lists;
    std::vector<Text> tiles;
    std::vector<Text> rareLetters;
    // The map points into `lists` and the two local vectors, so none of them may be moved while
    // lines are still being read.
    const std::map<TextView, std::vector<Text>*> headings{{u"[bag]", &tiles},
                                                          {u"[rare letters]", &rareLetters},
                                                          {u"[everyday]", &lists.Everyday},
                                                          {u"[familiar]", &lists.Familiar},
                                                          {u"[uncommon]", &lists.Uncommon},
                                                          {u"[obscure]", &lists.Obscure},
                                                          {u"[stems]", &lists.Stems},
                                                          {u"[deny]", &lists.Denied},
                                                          {u"[deny stems]", &lists.DeniedStems},
                                                          {u"[offensive stems]", &lists.OffensiveStems},
                                                          {u"[offensive]", &lists.OffensivePatterns},
                                                          {u"[not offensive]", &lists.Harmless}};

    std::vector<Text>* list = nullptr;
    for (const TextView whole : Lines(text)) {
        // The comment goes before the trim, so "[deny] # names" is still found as the heading
        // "[deny]".
        const TextView line = Trim(whole.substr(0, whole.find(u'#')));
        if (const auto heading = headings.find(line); heading != headings.end()) {
            // A heading that occurs twice carries on with the same list.
            list = heading->second;
            continue;
        }
        // Blank lines may precede the first heading, words may not. A line with '[' that gets here
        // matched no heading.
        if (line.starts_with(u'[') || (!list && !line.empty()))
            throw Platform::FormatException(fmt::format("'{}' is not the heading of a list.", ToUtf8(line)));
        for (const TextView word : Split(line))
            list->emplace_back(word);
    }

    for (const Text& letterTiles : tiles)
        lists.FullBag.Tiles.push_back(ParseTiles(letterTiles));
    for (const Text& letter : rareLetters)
        lists.FullBag.RareLetters += letter;
    return lists;
}

} // namespace Pelko::LexiconBuilder
