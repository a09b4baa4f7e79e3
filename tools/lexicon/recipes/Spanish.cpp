#include "tools/lexicon/recipes/DictionaryRules.h"
#include "tools/lexicon/recipes/Recipes.h"

namespace Pelko::LexiconBuilder {
namespace {

using Entry = Hunspell::Entry;
using Form = Hunspell::Form;

/// What takes the endings "-ito" and "-ita": "gat" for "gato", "vaqu" for "vaca", "cafec" for "café".
std::optional<Text> SpanishDiminutiveRoot(TextView stem)
{
    if (stem.size() < 4)
        return std::nullopt;
    if (EndsWithAny(stem, {u"e", u"é", u"ón", u"or"}))
        return Text(stem) + u'c';
    Text root(stem.substr(0, stem.size() - 1));
    if (!EndsWithAny(stem, {u"o", u"a"}) || EndsWithAny(root, {u"a", u"e", u"i", u"í", u"o", u"u", u"ú"}))
        return std::nullopt;
    switch (root.back()) {
    case u'c': return root.replace(root.size() - 1, 1, u"qu");
    case u'g': return root + u'u';
    case u'z': return root.replace(root.size() - 1, 1, u"c");
    default: return root;
    }
}

void AddSpanishDiminutives(const Hunspell& dictionary, Grader& grader)
{
    for (const Entry& entry : dictionary.Entries()) {
        const bool isNoun = dictionary.HasFlag(entry.Flags, u"S") && IsLowerCase(entry.Stem);
        const std::optional<Text> root = SpanishDiminutiveRoot(entry.Stem);
        if (!isNoun || !root || !grader.IsFamiliar(entry.Stem))
            continue;
        // Only "-o" and "-a" tell the gender.
        const bool takesBoth = dictionary.HasFlag(entry.Flags, u"G") || !EndsWithAny(entry.Stem, {u"o", u"a"});
        for (const TextView ending : {u"ito", u"itos", u"ita", u"itas"}) {
            if (takesBoth || ending[2] == entry.Stem.back())
                grader.Add(*root + Text(ending), entry.Stem, Kinship::Remote);
        }
    }
}

/// The dictionary has gaps as wide as "pingüino". The plain list and print fill them, with nothing but plurals.
void AddMissingSpanish(const SourceFolder& sources, const Hunspell& dictionary, const Vocabulary& vocabulary,
                       Grader& grader)
{
    TextSet missing = sources.WordList("spanish");
    // The list has the headwords of idioms, names among them.
    for (const auto& [name, size] : sources.EnglishNames())
        missing.erase(ToLower(name));
    for (Text& word : grader.PrintedWords())
        missing.insert(std::move(word));
    std::erase_if(missing, [&](const Text& word) {
        return word.size() < ShortestListedWord || !IsLowerCase(word) || vocabulary.Has(word);
    });
    for (const Text& word : missing) {
        const bool takesPlural = !EndsWithAny(word, {u"ar", u"er", u"ir", u"se", u"s"});
        dictionary.Expand({word, takesPlural ? u"S" : u""}, LongestWord, [&](const Form& form) {
            grader.Add(form.Spelling, word, Kinship::Close, Levels::Unconfirmed);
        });
    }
}

} // namespace

void GatherSpanish(const SourceFolder& sources, Vocabulary& vocabulary)
{
    // The other classes derive new words or attach pronouns.
    constexpr TextView Inflections = u"REIXDGS";
    const Hunspell dictionary = sources.Dictionary("es_ES", vocabulary.ExtraStems());
    const DictionaryRules rules{
        .IsRemote = [=](const Hunspell::Affix& suffix) { return !IsOfClass(&suffix, Inflections); }};
    Grader grader(sources, sources.Usage({"es_ES"}), vocabulary);
    GatherForms(dictionary, rules, grader);
    AddMissingSpanish(sources, dictionary, vocabulary, grader);
    AddSpanishDiminutives(dictionary, grader);
}

} // namespace Pelko::LexiconBuilder
