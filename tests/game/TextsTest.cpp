#include <QFile>
#include <QFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <map>
#include <set>

namespace {

using Placeholders = std::set<QString>;

struct Text {
    Placeholders Uses;
    /// The plural forms, or 0 for a text without them.
    int Forms = 0;
    QString Value;

    /// Whether the other language's text takes the same arguments in the same forms.
    bool Matches(const Text& other) const { return Uses == other.Uses && Forms == other.Forms; }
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
                texts[id].Value = text;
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
            EXPECT_TRUE(texts.contains(id) && texts.at(id).Matches(text)) << id.toStdString() << " in " << code;
    }
}

// Portuguese repeats the hyphen of a word cut at the end of a line, which the game's text cannot do, so a word with a
// hyphen stays whole: at no width does a line end inside it.
TEST(Texts, NoLineEndsAtTheHyphenOfAPortugueseWord)
{
    QFont font("Quicksand Medium");
    font.setPixelSize(42);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    const QRegularExpression hyphen(R"(\p{L}-\x{2060}?\p{L})");
    for (const auto& [id, text] : ReadTexts("pt")) {
        if (!text.Value.contains(hyphen))
            continue;
        for (int width = 150; width <= 1000; width += 5) {
            QTextLayout layout(text.Value, font);
            layout.setTextOption(wrapping);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
                line.setLineWidth(width);
            layout.endLayout();
            for (int i = 0; i + 1 < layout.lineCount(); ++i) {
                const int end = layout.lineAt(i).textStart() + layout.lineAt(i).textLength();
                const QString before = text.Value.left(end).remove(QChar(0x2060));
                EXPECT_FALSE(before.endsWith(u'-') && before.at(before.size() - 2).isLetter() &&
                             text.Value.at(end).isLetter())
                    << id.toStdString() << " breaks after '" << text.Value.left(end).toStdString() << "' at " << width;
            }
        }
    }
}

} // namespace
