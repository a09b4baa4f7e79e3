#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>
#include <set>

namespace {

using Placeholders = std::set<QString>;

/// The ids of one language's texts, each with the placeholders that it uses.
std::map<QString, Placeholders> ReadTexts(const std::string& code)
{
    std::map<QString, Placeholders> texts;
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
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                EXPECT_FALSE(text.isEmpty()) << id.toStdString() << " is empty in " << code;
                for (const auto& match : QRegularExpression(R"(\{\d+)").globalMatch(text))
                    texts[id].insert(match.captured());
            }
        }
    }
    return texts;
}

TEST(Texts, EveryLanguageHasTheEnglishIdsWithTheSamePlaceholders)
{
    const auto english = ReadTexts("en");
    ASSERT_FALSE(english.empty());
    for (const std::string code : {"fr", "de", "it", "pt", "es"}) {
        const auto texts = ReadTexts(code);
        EXPECT_EQ(texts.size(), english.size()) << code;
        for (const auto& [id, placeholders] : english)
            EXPECT_TRUE(texts.contains(id) && texts.at(id) == placeholders) << id.toStdString() << " in " << code;
    }
}

} // namespace
