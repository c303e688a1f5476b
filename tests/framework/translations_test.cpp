#include "framework/translations.h"

#include "framework/message.h"
#include "model/message_icon.h"
#include "support/ui_harness.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace corvane;
using namespace corvane::ui;

namespace {

// Puts the run's language back whatever the test did, so later tests see their texts.
struct EnglishAfterwards {
    ~EnglishAfterwards() { applyTestLanguage(); }
};

QSet<QString> placeholders(const QString& text) {
    QSet<QString> found;
    const QRegularExpression marker(QStringLiteral("%[1-9]"));
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

} // namespace

TEST(Translations, GermanReachesMessagesQtFreeTextsAndQualifiedContexts) {
    EnglishAfterwards english;
    ASSERT_TRUE(installTranslations(QLocale(QLocale::German, QLocale::Germany)));
    EXPECT_EQ(installedLanguage(), "de");

    // The message seam translates a marked literal, caption and text alike.
    MessageRecorder messages;
    ui::showMessage(nullptr, "Incorrect Bet", "Bet sizes must be between the range 0 and 100");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().caption, "Falscher Einsatz");
    EXPECT_EQ(messages.last().text, "Einsatzhöhen müssen zwischen 0 und 100 liegen");
    // A text that is no source (a composed or already translated one) passes unchanged.
    ui::showMessage(nullptr, "Corvane", "Datei x.cvn");
    EXPECT_EQ(messages.last().text, "Datei x.cvn");

    // Qt-free code: translated first, then filled, so a translation may move the values.
    EXPECT_EQ(model::messageText("Could not write %1", {"x.cvn"}),
              "x.cvn konnte nicht geschrieben werden");
    EXPECT_EQ(model::translateText("Labels", "Hit"), "Karte");

    // tr() asks with the namespace; the file has the bare class name.
    EXPECT_EQ(QCoreApplication::translate("corvane::deck::DeckWindow", "&Next"), "&Weiter");
    EXPECT_EQ(QCoreApplication::translate("corvane::shell::MainWindow", "&File"), "&Datei");
    // A layout's texts, under the layout's class.
    EXPECT_EQ(QCoreApplication::translate("IDD_DRILL", "Stand"), "Stehen");

    // Qt's own texts, where the system has its German translation.
    const QString qtBase =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    if (QFileInfo::exists(qtBase)) {
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    }
}

TEST(Translations, ALanguageWithoutTranslationAndRemovalLeaveEnglish) {
    EnglishAfterwards english;
    ASSERT_TRUE(installTranslations(QLocale(QLocale::German)));
    removeTranslations();
    EXPECT_EQ(installedLanguage(), "");
    EXPECT_EQ(QCoreApplication::translate("corvane::shell::MainWindow", "&File"), "&File");
    EXPECT_EQ(model::messageText("Could not write %1", {"x.cvn"}), "Could not write x.cvn");

    EXPECT_FALSE(installTranslations(QLocale(QLocale::Japanese, QLocale::Japan)));
    EXPECT_EQ(installedLanguage(), "")
        << "Qt's own Japanese texts do not make the program Japanese";
    EXPECT_EQ(QCoreApplication::translate("IDD_DRILL", "Stand"), "Stand");
    EXPECT_EQ(model::translateText("Labels", "Hit"), "Hit");
}

TEST(Translations, FillArgsReplacesInOnePass) {
    const struct {
        const char* pattern;
        std::initializer_list<std::string_view> args;
        const char* filled;
    } cases[] = {
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 holds %2", {"%2", "x"}, "%2 holds x"}, // an argument's own markers stay
        {"%1 and %3", {"a"}, "a and %3"},           // a marker without an argument stays
        {"100%", {"a"}, "100%"},
        {"", {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model::fillArgs(c.pattern, c.args), c.filled) << c.pattern;
}

// Every message of the German file is finished and keeps the placeholders of its source, so no
// value goes missing from a translated text.
TEST(Translations, GermanFileIsCompleteAndKeepsEveryPlaceholder) {
    QFile file(QStringLiteral(CORVANE_SOURCE_DIR "/translations/corvane_de.ts"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    int messages = 0;
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QLatin1String("translation")) {
            ++messages;
            const QString where = context + QStringLiteral(": ") + source;
            EXPECT_TRUE(xml.attributes().value(QLatin1String("type")).isEmpty())
                << "unfinished or obsolete: " << where.toStdString();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            EXPECT_FALSE(text.isEmpty()) << where.toStdString();
            EXPECT_EQ(placeholders(text), placeholders(source)) << where.toStdString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(messages, 500);
}
