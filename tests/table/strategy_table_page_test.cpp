// The strategy table page driven through its widgets: buttons, taps, keys and the dialogs it
// opens.
#include "model/game_state.h"
#include "support/history_probe.h"
#include "support/ui_harness.h"
#include "table/strategy_grid_view.h"
#include "table/strategy_table_page.h"
#include "table/table_dialogs.h"
#include "table/table_ids.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace corvane::model;
using namespace corvane::ui;
using namespace corvane::table;

namespace ids = table_ids;

namespace {

using corvane::session::ChangeKind;

class StrategyTablePageTest : public ::testing::Test {
protected:
    void SetUp() override { startupDefaults(gs, rs); }

    QWidget* open(int mode, int section = kSectionHard) {
        gs.play_table = static_cast<int16_t>(section);
        window.reset(page.createWindow(mode, nullptr));
        window->resize(360, 420);
        window->show();
        return window.get();
    }
    QWidget* control(int id) const { return findControl(window.get(), id); }
    bool shown(int id) const { return control(id) && control(id)->isVisibleTo(window.get()); }
    QString cell(int row, int column) const {
        return page.grid()->picture().cells[row][column].text;
    }
    void tapCell(int row, int column) {
        StrategyGridView* grid = page.grid();
        const QRect rect = grid->cellRect(row, column);
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, rect.center());
    }
    void key(Qt::Key k) { QTest::keyClick(page.grid(), k); }

    corvane::session::Session session;
    GameState& gs = session.state();
    RunState& rs = session.run();
    RecordingServices services;
    MessageRecorder messages;
    StrategyTablePage page{session};
    std::unique_ptr<QWidget> window;
};

TEST_F(StrategyTablePageTest, ShowsTheControlsOfEachMode) {
    gs.allow_surrender = 0;
    open(kModeTable);
    EXPECT_TRUE(shown(ids::kTest));
    EXPECT_TRUE(shown(ids::kCounts));
    EXPECT_FALSE(shown(ids::kHit));
    EXPECT_FALSE(shown(ids::kIndex));
    EXPECT_EQ(qobject_cast<QLineEdit*>(control(ids::kCounts))->text(), "0/0");

    open(kModeMemorize, kSectionHard);
    EXPECT_TRUE(shown(ids::kHit));
    EXPECT_FALSE(shown(ids::kSplit));
    EXPECT_FALSE(shown(ids::kSurrender));
    EXPECT_FALSE(shown(ids::kTable));
    clickControl(window.get(), ids::kPairs);
    EXPECT_TRUE(shown(ids::kSplit));
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(control(ids::kPairs))->isChecked());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(control(ids::kHard))->isChecked());
    // The section shown has the heavy, taller variant of the "Test" box's font.
    EXPECT_EQ(control(ids::kPairs)->font().weight(), QFont::Black);
    EXPECT_EQ(control(ids::kHard)->font().weight(), control(ids::kTest)->font().weight());
    EXPECT_GT(QFontInfo(control(ids::kPairs)->font()).pixelSize(),
              QFontInfo(control(ids::kHard)->font()).pixelSize());

    gs.allow_surrender = 1;
    open(kModeAction);
    EXPECT_TRUE(shown(ids::kSurrender));
    EXPECT_TRUE(shown(ids::kTable));
    EXPECT_FALSE(shown(ids::kTest));

    open(kModeIndex);
    EXPECT_TRUE(shown(ids::kIndex));
    EXPECT_TRUE(shown(ids::kIndexText));
    EXPECT_FALSE(shown(ids::kStand));
}

TEST_F(StrategyTablePageTest, TapsMoveTheHighlightButLabelsAndEmptyRowsDoNot) {
    open(kModeTable, kSectionSoft);
    tapCell(3, 4);
    EXPECT_EQ(page.table().highlightRow(), 3);
    EXPECT_EQ(page.table().highlightColumn(), 4);
    tapCell(5, -1); // the hand label
    tapCell(8, 2);  // below the Soft section
    EXPECT_EQ(page.table().highlightRow(), 3);
    EXPECT_EQ(page.table().highlightColumn(), 4);
    EXPECT_EQ(page.grid()->picture().highlightRow, 3);
}

TEST_F(StrategyTablePageTest, TestBoxAndCountsFollowTheHighlight) {
    gs.cell_stats.addCorrect(cellIndex(1, 2));
    gs.cell_stats.addIncorrect(cellIndex(1, 2));
    gs.cell_stats.addIncorrect(cellIndex(1, 2));
    open(kModeTable);
    auto* test = qobject_cast<QCheckBox*>(control(ids::kTest));
    auto* counts = qobject_cast<QLineEdit*>(control(ids::kCounts));
    tapCell(1, 2);
    EXPECT_EQ(counts->text(), "1/2");
    EXPECT_TRUE(test->isChecked());
    QTest::mouseClick(test, Qt::LeftButton);
    EXPECT_FALSE(gs.cell_stats.isTested(cellIndex(1, 2)));
    key(Qt::Key_Right);
    EXPECT_EQ(counts->text(), "0/0");
    EXPECT_TRUE(test->isChecked());
    key(Qt::Key_Left);
    EXPECT_FALSE(test->isChecked());
    key(Qt::Key_T); // the key ticks the box as a click would
    EXPECT_TRUE(gs.cell_stats.isTested(cellIndex(1, 2)));
}

TEST_F(StrategyTablePageTest, KeysAnswerInActionModeAndSwitchSections) {
    open(kModeAction, kSectionHard);
    key(Qt::Key_3);
    EXPECT_EQ(gs.play_table, kSectionPairs);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Right); // "33" against "3"
    key(Qt::Key_P);
    EXPECT_EQ(currentActionTable(gs).actions[cellIndex(19, 1)], kSplit);
    key(Qt::Key_R); // surrender not allowed: its button is hidden and the key does nothing
    EXPECT_EQ(page.table().highlightColumn(), 2);
    key(Qt::Key_S);
    EXPECT_EQ(currentActionTable(gs).actions[cellIndex(19, 2)], kStand);
    EXPECT_EQ(cell(2, 2), "S");
    key(Qt::Key_2); // Soft: no Split button, so P does nothing
    key(Qt::Key_P);
    EXPECT_EQ(page.table().highlightColumn(), 3);
}

// Undo puts an answered cell back and takes the highlight there, in its section, so that the
// cell can be answered again at once; Redo goes there too.
TEST_F(StrategyTablePageTest, UndoAndRedoOfACellTakeTheHighlightOntoIt) {
    open(kModeAction, kSectionHard);
    page.table().tap(4, 7);
    const size_t at = static_cast<size_t>(cellIndex(4, 7));
    const uint8_t was = currentActionTable(gs).actions[at];
    const bool stand = was != kStand;
    key(stand ? Qt::Key_S : Qt::Key_H);
    EXPECT_EQ(page.table().highlightColumn(), 8); // moved on
    key(Qt::Key_2);                               // the soft hands
    page.table().tap(1, 1);

    session.undoStack().undo();
    EXPECT_EQ(currentActionTable(gs).actions[at], was);
    EXPECT_EQ(gs.play_table, kSectionHard);
    EXPECT_EQ(page.table().highlightRow(), 4);
    EXPECT_EQ(page.table().highlightColumn(), 7);

    page.table().tap(0, 0);
    session.undoStack().redo();
    EXPECT_EQ(currentActionTable(gs).actions[at], stand ? kStand : kHit);
    EXPECT_EQ(page.table().highlightRow(), 4);
    EXPECT_EQ(page.table().highlightColumn(), 7);
}

// Action keys answer only in Action Mode and only bare: with Ctrl they are the menu's (Save,
// History, Deck) and must leave the table alone.
TEST_F(StrategyTablePageTest, ActionKeysDoNothingInTableModeOrWithCtrl) {
    const ActionGrid before = currentActionTable(gs).actions;
    open(kModeTable);
    key(Qt::Key_S);
    key(Qt::Key_H);
    EXPECT_EQ(page.table().highlightColumn(), 0);
    EXPECT_EQ(currentActionTable(gs).actions, before);

    open(kModeAction, kSectionHard);
    for (const Qt::Key k : {Qt::Key_S, Qt::Key_H, Qt::Key_D}) {
        QTest::keyClick(page.grid(), k, Qt::ControlModifier);
        EXPECT_EQ(page.table().highlightColumn(), 0) << k;
        EXPECT_EQ(currentActionTable(gs).actions, before) << k;
    }
    key(Qt::Key_S); // the same keys bare do answer
    EXPECT_EQ(page.table().highlightColumn(), 1);
}

TEST_F(StrategyTablePageTest, MemorizeMistakeDialogNamesTheCorrectAction) {
    open(kModeMemorize, kSectionHard);
    tapCell(4, 2); // 12 against 4: stand
    QString dealer, hand, action;
    whenModalTitled("Incorrect Action", [&](QWidget* dialog) {
        dealer = qobject_cast<QLabel*>(findControl(dialog, ids::kMistakeDealer))->text();
        hand = qobject_cast<QLabel*>(findControl(dialog, ids::kMistakeHand))->text();
        action = qobject_cast<QLabel*>(findControl(dialog, ids::kMistakeAction))->text();
        renderWidget(dialog, "ID_WINMEMORIZEMISTAKE");
        clickControl(dialog, kIdHelp);
        clickControl(dialog, kIdClose);
    });
    key(Qt::Key_H);
    EXPECT_EQ(dealer, "4");
    EXPECT_EQ(hand, "12");
    EXPECT_EQ(action, "Stand");
    ASSERT_EQ(services.helpTopics.size(), 1u);
    EXPECT_EQ(services.helpTopics[0], 0); // the mode's own topic
    EXPECT_EQ(cell(4, 2), "Sx");
    EXPECT_EQ(cell(4, 3), ""); // the next question, still blank
    EXPECT_EQ(page.table().highlightColumn(), 3);
}

TEST_F(StrategyTablePageTest, MemorizeAnswersAreRecordedButActionModeEditsAreNot) {
    corvane::test::HistoryProbe history;
    open(kModeMemorize, kSectionHard);
    tapCell(4, 2); // 12 against 4: stand
    QTest::qWait(60);
    key(Qt::Key_S); // right; the highlight moves on to 12 against 5
    whenModalTitled("Incorrect Action", [](QWidget* dialog) {
        QTest::qWait(300);
        clickControl(dialog, kIdClose);
    });
    key(Qt::Key_H); // wrong
    const QList<QVariantMap> rows = history.rows("SELECT * FROM memorize_answers ORDER BY id");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]["cell"].toInt(), cellIndex(4, 2));
    EXPECT_EQ(rows[0]["user_play"].toInt(), kStand);
    EXPECT_EQ(rows[0]["right_play"].toInt(), kStand);
    EXPECT_EQ(rows[0]["correct"].toInt(), 1);
    EXPECT_GE(rows[0]["response_ms"].toInt(), 50);
    EXPECT_EQ(rows[1]["cell"].toInt(), cellIndex(4, 3));
    EXPECT_EQ(rows[1]["user_play"].toInt(), kHit);
    EXPECT_EQ(rows[1]["right_play"].toInt(), kStand);
    EXPECT_EQ(rows[1]["correct"].toInt(), 0);
    EXPECT_LT(rows[1]["response_ms"].toInt(), 300) << "timed before the mistake dialog";
    EXPECT_EQ(rows[1]["table_name"].toString().toStdString(),
              gs.use_action_table ? currentActionTable(gs).name : "");

    open(kModeAction, kSectionHard);
    key(Qt::Key_H);
    EXPECT_EQ(history.rows("SELECT id FROM memorize_answers").size(), 2);
}

TEST_F(StrategyTablePageTest, AFreshWindowReReadsTheRecord) {
    open(kModeAction, kSectionPairs);
    currentActionTable(gs).actions[cellIndex(17, 0)] = kHit; // changed behind the page's back
    gs.play_table = kSectionPairs;
    window.reset(page.createWindow(kModeAction, nullptr));
    EXPECT_EQ(cell(0, 0), "H");
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(control(ids::kPairs))->isChecked());
}

TEST_F(StrategyTablePageTest, TableButtonOkRefreshesWithTheChosenTable) {
    open(kModeAction, kSectionHard);
    whenModalTitled("Select Action table", [&](QWidget* dialog) {
        DlgComboBox combo;
        combo.attach(findControl(dialog, ids::kTableList));
        combo.setSelection(4); // "Single3: D1, noDAS, h17, Dbl10-11": 9 against 3 hits
        clickControl(dialog, kIdOk);
    });
    clickControl(window.get(), ids::kTable);
    EXPECT_EQ(gs.curr_action_table, 4);
    EXPECT_EQ(cell(1, 1), "H");
}

TEST_F(StrategyTablePageTest, TableButtonCancelStillShowsWhatItsButtonsChanged) {
    open(kModeAction, kSectionHard);
    ASSERT_EQ(cell(1, 1), "D"); // 9 against 3 in the current multi-deck table
    whenModalTitled("Select Action table", [&](QWidget* dialog) {
        whenModalTitled("Copy default Action table", [&](QWidget* reset) {
            DlgComboBox combo;
            combo.attach(findControl(reset, ids::kBuiltinTables));
            combo.setSelection(4); // "Single3: D1, noDAS, h17, Dbl10-11": 9 against 3 hits
            clickControl(reset, kIdOk);
        });
        clickControl(dialog, ids::kResetTable);
        clickControl(dialog, kIdCancel);
    });
    clickControl(window.get(), ids::kTable);
    EXPECT_EQ(currentActionTable(gs).actions[cellIndex(1, 1)], kHit);
    EXPECT_EQ(cell(1, 1), "H") << "the grid must show the table that answers now edit";
}

TEST_F(StrategyTablePageTest, PageShowsWhatPreferencesChangedOverIt) {
    gs.allow_surrender = 0;
    open(kModeTable, kSectionHard);
    page.table().tap(8, 7); // 16 against 9
    page.fill();
    ASSERT_EQ(cell(8, 7), "H");
    messages.answerNext(kMsgYes);
    whenModalTitled("Preferences", [&](QWidget* dialog) {
        qobject_cast<QAbstractButton*>(findControl(dialog, ids::kAllowSurrender))->click();
        clickControl(dialog, ids::kResetActions); // the table now surrenders 16 against 9
        qobject_cast<QLineEdit*>(findControl(dialog, ids::kMistakes))->setText("5");
        clickControl(dialog, kIdOk);
    });
    runPreferences(window.get(), gs, rs);
    EXPECT_EQ(cell(8, 7), "H") << "nothing said yet";
    session.notifyChanged(ChangeKind::Edit); // as the menu does after Preferences
    EXPECT_EQ(cell(8, 7), "U");
    EXPECT_EQ(page.table().highlightRow(), 8); // the highlight stays where the user put it
    EXPECT_EQ(page.table().highlightColumn(), 7);

    open(kModeMemorize, kSectionHard);
    rs.memorize.answered[cellIndex(0, 0)] = true;
    ASSERT_TRUE(shown(ids::kSurrender));
    whenModalTitled("Preferences", [&](QWidget* dialog) {
        qobject_cast<QAbstractButton*>(findControl(dialog, ids::kAllowSurrender))->click();
        clickControl(dialog, kIdOk);
    });
    runPreferences(window.get(), gs, rs);
    session.notifyChanged(ChangeKind::Edit);
    EXPECT_FALSE(shown(ids::kSurrender));
    EXPECT_EQ(cell(0, 0), "H"); // the quiz marks stay
}

// Open shows the loaded file as on entry into the mode: Table mode's highlight back at the
// first cell, Memorize mode's marks cleared. An edit keeps both.
TEST_F(StrategyTablePageTest, ALoadedFileShowsAsOnEntryAnEditKeepsTheHighlight) {
    open(kModeTable, kSectionHard);
    page.table().tap(8, 7);
    session.notifyChanged(ChangeKind::Edit);
    EXPECT_EQ(page.table().highlightRow(), 8);
    currentActionTable(gs).actions[cellIndex(0, 0)] = kDouble;
    session.notifyChanged(ChangeKind::Load);
    EXPECT_EQ(page.table().highlightRow(), 0);
    EXPECT_EQ(page.table().highlightColumn(), 0);
    EXPECT_EQ(cell(0, 0), "D");

    open(kModeMemorize, kSectionHard);
    rs.memorize.answered[cellIndex(0, 0)] = true;
    session.notifyChanged(ChangeKind::Answer);
    EXPECT_TRUE(rs.memorize.answered[cellIndex(0, 0)]);
    session.notifyChanged(ChangeKind::Load);
    EXPECT_FALSE(rs.memorize.answered[cellIndex(0, 0)]);
}

// What the page writes itself it announces, so that the record can be saved: the section,
// the "Test" box and Action mode's answers; Memorize mode's answers write nothing.
TEST_F(StrategyTablePageTest, WritesOfItsOwnAreAnnounced) {
    std::vector<ChangeKind> told;
    QObject::connect(&session, &corvane::session::Session::changed,
                     [&](ChangeKind kind) { told.push_back(kind); });
    open(kModeMemorize, kSectionHard);
    clickControl(window.get(), ids::kHit);
    EXPECT_TRUE(told.empty());
    open(kModeAction, kSectionHard);
    clickControl(window.get(), ids::kHit);
    clickControl(window.get(), ids::kSoft);
    open(kModeTable, kSectionHard);
    clickControl(window.get(), ids::kTest);
    EXPECT_EQ(told, std::vector<ChangeKind>(3, ChangeKind::Edit));
}

TEST_F(StrategyTablePageTest, IndexButtonRewritesTheCellAndTheIndexText) {
    open(kModeIndex, kSectionHard);
    tapCell(8, 8); // 16 against T: stand at 0 or more in "Tamburin High-Low"
    auto* text = qobject_cast<QLineEdit*>(control(ids::kIndexText));
    EXPECT_EQ(text->text(), "count >= 0: Stand");
    EXPECT_EQ(cell(8, 8), "Hi");
    // Return and the keypad's Enter both open the dialog.
    int opened = 0;
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
        whenModalShown([&](QWidget* dialog) {
            ++opened;
            clickControl(dialog, kIdCancel);
        });
        QTest::keyClick(page.grid(), modifiers ? Qt::Key_Enter : Qt::Key_Return, modifiers);
    }
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(text->text(), "count >= 0: Stand");
    whenModalShown([&](QWidget* dialog) {
        qobject_cast<QLineEdit*>(findControl(dialog, 2405))->setText("1.5");
        clickControl(dialog, kIdOk);
    });
    key(Qt::Key_Return);
    EXPECT_EQ(text->text(), "count >= 1.5: Stand");
    whenModalShown([&](QWidget* dialog) {
        qobject_cast<QAbstractButton*>(findControl(dialog, 2403))->setChecked(false);
        clickControl(dialog, kIdOk);
    });
    clickControl(window.get(), ids::kIndex);
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(cell(8, 8), "H");
}

// Renders of the page in each of its modes and sections, for review.
TEST_F(StrategyTablePageTest, Renders) {
    gs.allow_surrender = 1;
    gs.table_mistake = 0;
    gs.cell_stats.addIncorrect(cellIndex(4, 1));
    const std::pair<int, const char*> modes[] = {{kModeTable, "table"},
                                                 {kModeMemorize, "memorize"},
                                                 {kModeAction, "action"},
                                                 {kModeIndex, "index"}};
    const char* sections[] = {"hard", "soft", "pairs"};
    for (auto [mode, name] : modes) {
        for (int s = 0; s < 3; ++s) {
            open(mode, s);
            if (mode == kModeMemorize) {
                // The first row answered, its second cell wrongly.
                const int first = sectionFirstRow(s);
                for (int c = 0; c < kColumnCount; ++c) {
                    rs.memorize.answered[cellIndex(first, c)] = true;
                }
                rs.memorize.missed[cellIndex(first, 1)] = true;
                page.table().tap(1, 0);
                page.fill();
            }
            EXPECT_TRUE(page.grid()->isVisible());
            renderWidget(window.get(), QString("dialog_105_%1_%2").arg(name, sections[s]));
        }
    }
}

} // namespace
