#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>
#include <set>

namespace {

using Placeholders = std::set<QString>;

struct Text {
    Placeholders Uses;
    /// The plural forms, or 0 for a text without them.
    int Forms = 0;

    bool operator==(const Text&) const = default;
};

/// The ids of one language's texts, each with the placeholders that it uses and its plural forms.
std::map<QString, Text> ReadTexts(const std::string& code)
{
    std::map<QString, Text> texts;
    for (const auto& entry : std::filesystem::directory_iterator(PELKO_TEXT_SOURCES)) {
        if (!entry.path().stem().string().ends_with("_" + code))
            continue;
        QFile file(entry.path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QString id;
        for (QXmlStreamReader xml(&file); !xml.atEnd();) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"message") {
                id = xml.attributes().value("id").toString();
                EXPECT_TRUE(texts.try_emplace(id).second) << id.toStdString() << " stands twice in " << code;
            } else if (xml.name() == u"translation") {
                QString text;
                while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"translation") &&
                       !xml.atEnd()) {
                    if (xml.isStartElement() && xml.name() == u"numerusform") {
                        ++texts[id].Forms;
                        text += xml.readElementText();
                    } else if (xml.isCharacters()) {
                        text += xml.text();
                    }
                }
                EXPECT_FALSE(text.isEmpty()) << id.toStdString() << " is empty in " << code;
                for (const auto& match : QRegularExpression(R"(\{\d+)").globalMatch(text))
                    texts[id].Uses.insert(match.captured());
            }
        }
    }
    return texts;
}

// A text with a count has a form for one and a form for more in each of the six languages.
TEST(Texts, EveryLanguageHasTheEnglishIdsWithTheSamePlaceholdersAndPluralForms)
{
    const auto english = ReadTexts("en");
    ASSERT_FALSE(english.empty());
    for (const std::string code : {"fr", "de", "it", "pt", "es"}) {
        const auto texts = ReadTexts(code);
        EXPECT_EQ(texts.size(), english.size()) << code;
        for (const auto& [id, text] : english)
            EXPECT_TRUE(texts.contains(id) && texts.at(id) == text) << id.toStdString() << " in " << code;
    }
}

} // namespace
