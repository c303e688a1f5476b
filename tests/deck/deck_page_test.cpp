// The Deck Mode page and its dialogs, driven by keys and clicks.
#include "deck/deck_dialogs.h"
#include "deck/deck_page.h"
#include "deck/deck_store.h"
#include "deck/help_ids.h"
#include "framework/option_store.h"
#include "framework/translations.h"
#include "support/ui_harness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace corvane::deck;
using namespace corvane::ui;

namespace {

// Each test starts from an empty store of its own.
class MemoryStore : public OptionStore {
public:
    MemoryStore() { setOptionStore(this); }
    ~MemoryStore() override { setOptionStore(nullptr); }
    int readInt(const QString& key, int fallback) const override {
        return values.value(key, fallback);
    }
    void writeInt(const QString& key, int value) override { values.insert(key, value); }
    QHash<QString, int> values;
};

void type(QWidget* w, const QString& text) {
    w->setFocus();
    QTest::keyClicks(w, text);
}

void enter(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Return);
}

// Six decks, 156 cards in the tray (three decks left), running count +7: 7/3 is 2.33.
constexpr DeckQuestion kThreeLeft{6, 156, 7};

} // namespace

TEST(DeckPage, KeyboardAnswerIsGradedCountedAndKept) {
    MemoryStore store;
    DeckWindow window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.setQuestion(kThreeLeft);
    type(window.decksEntry(), QStringLiteral("3"));
    enter(window.decksEntry()); // the true count is still empty: Enter moves there
    EXPECT_FALSE(window.answered());
    EXPECT_TRUE(window.trueCountEntry()->hasFocus());
    type(window.trueCountEntry(), QStringLiteral("+2"));
    enter(window.trueCountEntry());
    ASSERT_TRUE(window.answered());
    EXPECT_EQ(window.stats().decks.right, 1);
    EXPECT_EQ(window.stats().trueCount.right, 1);
    EXPECT_TRUE(window.resultLabel()->text().contains(QStringLiteral("3 decks")));
    EXPECT_FALSE(window.decksEntry()->isEnabled());

    // A second window (the next visit to the page) starts from the stored statistics.
    DeckWindow again;
    EXPECT_EQ(again.stats().decks.right, 1);
    EXPECT_EQ(again.stats().trueCount.answers(), 1);

    enter(window.nextButton()); // Enter after an answer: the next tray
    EXPECT_FALSE(window.answered());
    EXPECT_TRUE(window.decksEntry()->text().isEmpty());
}

TEST(DeckPage, WrongAnswersShowTheCorrectOnesAndTheError) {
    MemoryStore store;
    DeckWindow window;
    window.show();
    window.setQuestion(kThreeLeft);
    type(window.decksEntry(), QStringLiteral("4"));
    type(window.trueCountEntry(), QStringLiteral("1"));
    QTest::mouseClick(window.answerButton(), Qt::LeftButton);
    ASSERT_TRUE(window.answered());
    const QString text = window.resultLabel()->text();
    EXPECT_TRUE(text.contains(QStringLiteral("Wrong")));
    EXPECT_TRUE(text.contains(QStringLiteral("+1.00 decks"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("True count: +2"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("off by -1"))) << text.toStdString();
    EXPECT_EQ(window.stats().decks.wrong, 1);
    EXPECT_EQ(window.stats().trueCount.wrong, 1);
}

TEST(DeckPage, UnreadableEntriesAskAgainAndCountNothing) {
    MemoryStore store;
    DeckWindow window;
    window.show();
    window.setQuestion(kThreeLeft);
    for (const char* decks : {"", "three", "9", "-1"}) {
        window.decksEntry()->setText(QString::fromLatin1(decks));
        window.trueCountEntry()->setText(QStringLiteral("2"));
        EXPECT_FALSE(window.answer()) << decks;
    }
    window.decksEntry()->setText(QStringLiteral("3"));
    window.trueCountEntry()->setText(QStringLiteral("2.5"));
    EXPECT_FALSE(window.answer());
    EXPECT_FALSE(window.answered());
    EXPECT_EQ(window.stats().decks.answers() + window.stats().trueCount.answers(), 0);
}

TEST(DeckPage, DecksEntryForms) {
    const std::pair<const char*, int> cases[] = {
        {"3.5", 14}, {"3,5", 14}, {"3 1/2", 14}, {"3½", 14}, {"¾", 3}, {" 2.25 ", 9}, {"8", 32}};
    for (const auto& [text, quarters] : cases) {
        int q = -1;
        EXPECT_TRUE(parseDecks(QString::fromUtf8(text), q)) << text;
        EXPECT_EQ(q, quarters) << text;
    }
    for (const char* bad : {"", "x", "8.5", "-0.5", "3/0", "1e400", "nan"}) {
        int q = 0;
        EXPECT_FALSE(parseDecks(QString::fromUtf8(bad), q)) << bad;
    }
}

TEST(DeckPage, TimeOutCountsWrongAndTheTimerRunsOnlyWhenTimed) {
    MemoryStore store;
    DeckWindow window;
    EXPECT_FALSE(window.timer()->isActive());
    DeckOptions timed = window.options();
    timed.timed = true;
    timed.secondsPerQuestion = 5;
    window.setOptions(timed);
    EXPECT_TRUE(window.timer()->isActive());
    window.timeOut();
    EXPECT_TRUE(window.answered());
    EXPECT_FALSE(window.timer()->isActive());
    EXPECT_EQ(window.stats().timeouts, 1);
    EXPECT_EQ(window.stats().decks.wrong, 1);
    EXPECT_TRUE(window.resultLabel()->text().contains(QStringLiteral("Time is up")));
}

TEST(DeckPage, OptionsDialogChangesTheGradingAndIsKept) {
    MemoryStore store;
    DeckWindow window;
    window.show();
    whenModalShown([](QWidget* dialog) {
        auto* d = static_cast<DeckOptionsDialog*>(dialog);
        d->decksBox()->setValue(2);
        d->precisionBox()->setCurrentIndex(1); // quarter deck
        d->roundingBox()->setCurrentIndex(2);  // nearest
        d->divisorBox()->setCurrentIndex(1);   // half decks
        QTest::keyClick(d, Qt::Key_Return);
    });
    window.openOptions();
    EXPECT_EQ(window.options().shoeDecks, 2);
    EXPECT_EQ(window.options().precision, DeckPrecision::Quarter);
    EXPECT_EQ(window.options().rounding, Rounding::Nearest);
    EXPECT_EQ(window.question().shoeDecks, 2);
    EXPECT_EQ(loadDeckOptions(store).divisor, Divisor::HalfDeck);

    // 60 cards in a two-deck tray leave 44 (0.85 decks, 1 to the half deck); +3 / 1 is +3.
    window.setQuestion({2, 60, 3});
    window.decksEntry()->setText(QStringLiteral("0.75"));
    window.trueCountEntry()->setText(QStringLiteral("3"));
    ASSERT_TRUE(window.answer());
    EXPECT_EQ(window.stats().decks.right, 1) << "0.75 is the nearest quarter deck to 0.85";
    EXPECT_EQ(window.stats().trueCount.right, 1);

    // Cancel keeps the options.
    whenModalShown([](QWidget* dialog) {
        static_cast<DeckOptionsDialog*>(dialog)->decksBox()->setValue(8);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    window.openOptions();
    EXPECT_EQ(window.options().shoeDecks, 2);
}

// The options' labels inside the question: English writes them small, German as its sentence
// needs them, not as the options' list does ("Ganze Decks").
TEST(DeckPage, TheQuestionWritesTheOptionsAsASentence) {
    struct RunLanguageAfterwards {
        ~RunLanguageAfterwards() { applyTestLanguage(); }
    } restore;
    MemoryStore store;
    removeTranslations();
    {
        DeckWindow window;
        window.setQuestion(kThreeLeft);
        EXPECT_TRUE(window.resultLabel()->text().endsWith(
            QStringLiteral("(half deck, divide by full decks, floor)")))
            << window.resultLabel()->text().toStdString();
    }
    ASSERT_TRUE(installTranslations(QLocale(QLocale::German, QLocale::Germany)));
    DeckWindow window;
    window.setQuestion(kThreeLeft);
    EXPECT_TRUE(window.resultLabel()->text().endsWith(
        QStringLiteral("(auf ein halbes Deck genau, geteilt durch ganze Decks, abgerundet)")))
        << window.resultLabel()->text().toStdString();
}

TEST(DeckPage, StoredOptionsAreRepaired) {
    MemoryStore store;
    store.values.insert(QStringLiteral("DeckMode/shoeDecks"), 40);
    store.values.insert(QStringLiteral("DeckMode/rounding"), 9);
    store.values.insert(QStringLiteral("DeckMode/seconds"), -3);
    store.values.insert(QStringLiteral("DeckMode/decksWrong"), -5);
    const DeckOptions o = loadDeckOptions(store);
    EXPECT_EQ(o.shoeDecks, 8);
    EXPECT_EQ(o.rounding, DeckOptions{}.rounding);
    EXPECT_GE(o.secondsPerQuestion, 2);
    EXPECT_EQ(loadDeckStats(store).decks.wrong, 0);
}

TEST(DeckPage, StatisticsDialogClears) {
    MemoryStore store;
    DeckWindow window;
    window.show();
    window.setQuestion(kThreeLeft);
    window.decksEntry()->setText(QStringLiteral("3"));
    window.trueCountEntry()->setText(QStringLiteral("2"));
    ASSERT_TRUE(window.answer());
    whenModalShown([](QWidget* dialog) {
        auto* text = dialog->findChild<QLabel*>(QStringLiteral("statsText"));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->text().contains(QStringLiteral("100%")));
        renderWidget(dialog, QStringLiteral("deck_stats_dialog"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("clearStats")),
                          Qt::LeftButton);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    window.openStats();
    EXPECT_EQ(window.stats().decks.answers(), 0);
    EXPECT_EQ(loadDeckStats(store).trueCount.answers(), 0);
}

TEST(DeckPage, HelpGoesToDeckModeSections) {
    MemoryStore store;
    RecordingServices services;
    DeckWindow window;
    window.show();
    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_EQ(services.helpTopics, std::vector<int>{kHelpDeckMode});
}

TEST(DeckPage, RendersAtOneSixAndEightDecks) {
    MemoryStore store;
    for (const DeckQuestion& q :
         {DeckQuestion{1, 30, 2}, DeckQuestion{6, 140, 5}, DeckQuestion{8, 300, -6}}) {
        DeckWindow window;
        window.resize(520, 620);
        window.setQuestion(q);
        renderWidget(&window, QStringLiteral("deck_mode_%1_decks").arg(q.shoeDecks));
        if (q.shoeDecks == 6) {
            window.decksEntry()->setText(QStringLiteral("3.5"));
            window.trueCountEntry()->setText(QStringLiteral("+1"));
            window.answer();
            renderWidget(&window, QStringLiteral("deck_mode_answered"));
        }
    }
    DeckOptionsDialog options(DeckOptions{});
    renderWidget(&options, QStringLiteral("deck_options_dialog"));
}
