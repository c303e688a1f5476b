// The strategy table page's rules and state, without widgets.
#include "model/game_state.h"
#include "table/strategy_table.h"
#include "table/table_rules.h"

#include <gtest/gtest.h>

#include <vector>

using namespace corvane::model;
using namespace corvane::table;

namespace {

class StrategyTableTest : public ::testing::Test {
protected:
    void SetUp() override { startupDefaults(gs, rs); }

    void enter(int mode, int section = kSectionHard) {
        gs.main_mode = static_cast<int16_t>(mode);
        gs.play_table = static_cast<int16_t>(section);
        table.refresh(true);
    }

    GameState gs;
    RunState rs;
    StrategyTable table{gs, rs};
};

TEST_F(StrategyTableTest, EnteringTableModeHighlightsTheFirstCell) {
    gs.main_mode = kModeTable;
    table.refresh(false);
    table.tap(4, 7);
    enter(kModeTable);
    EXPECT_EQ(table.highlightRow(), 0);
    EXPECT_EQ(table.highlightColumn(), 0);
    EXPECT_EQ(table.rowLabel(0), "8");
    EXPECT_EQ(table.highlightedCell(), 0);

    enter(kModeTable, kSectionPairs);
    EXPECT_EQ(table.highlightedCell(), cellIndex(17, 0)); // "AA" against "2"
}

TEST_F(StrategyTableTest, OtherModesKeepTheHighlightOnEntry) {
    enter(kModeTable);
    table.tap(3, 5);
    for (int mode : {kModeMemorize, kModeAction, kModeIndex}) {
        enter(mode);
        EXPECT_EQ(table.highlightRow(), 3) << mode;
        EXPECT_EQ(table.highlightColumn(), 5) << mode;
    }
}

TEST_F(StrategyTableTest, EmptyRowsOfShorterSectionsCannotBeHighlighted) {
    struct Case {
        int section;
        int rows;
    };
    for (Case c : {Case{kSectionHard, 9}, Case{kSectionSoft, 8}, Case{kSectionPairs, 10}}) {
        enter(kModeTable, c.section);
        EXPECT_EQ(table.sectionRows(), c.rows);
        EXPECT_TRUE(table.tap(c.rows - 1, 9));
        for (int row = c.rows; row < StrategyTable::kListRows; ++row) {
            EXPECT_FALSE(table.tap(row, 3)) << "section " << c.section << " row " << row;
            EXPECT_EQ(table.cellText(row, 3), "");
            EXPECT_FALSE(table.cellColoured(row, 3));
            EXPECT_EQ(table.rowLabel(row), "");
        }
        EXPECT_EQ(table.highlightRow(), c.rows - 1);
        table.moveHighlight(5, 0); // arrow keys stop at the section's edge too
        EXPECT_EQ(table.highlightRow(), c.rows - 1);
    }
}

TEST_F(StrategyTableTest, TapOnALabelOrOutsideMovesNothing) {
    enter(kModeTable);
    table.tap(2, 4);
    EXPECT_FALSE(table.tap(5, -1));
    EXPECT_FALSE(table.tap(-1, 3));
    EXPECT_FALSE(table.tap(5, 10));
    EXPECT_EQ(table.highlightRow(), 2);
    EXPECT_EQ(table.highlightColumn(), 4);
}

TEST_F(StrategyTableTest, ShorterSectionMovesAHighlightPastItsEndToItsLastRow) {
    enter(kModeAction, kSectionPairs);
    table.tap(9, 6); // "TT" against "8"
    table.selectSection(kSectionSoft);
    EXPECT_EQ(gs.play_table, kSectionSoft);
    EXPECT_EQ(table.highlightRow(), 7); // "A9"
    EXPECT_EQ(table.highlightColumn(), 6);
    EXPECT_EQ(table.rowLabel(table.highlightRow()), "A9");
    table.selectSection(kSectionHard);
    EXPECT_EQ(table.highlightRow(), 7);
}

TEST_F(StrategyTableTest, DamagedSectionShowsHardHands) {
    gs.play_table = 7;
    gs.main_mode = kModeTable;
    table.refresh(true);
    EXPECT_EQ(gs.play_table, kSectionHard);
    EXPECT_EQ(table.sectionRows(), 9);
}

TEST_F(StrategyTableTest, MistakeMarkAppearsAboveTheThreshold) {
    gs.table_mistake = 2;
    enter(kModeTable);
    const int cell = cellIndex(4, 1); // 12 against 3
    gs.cell_stats.addIncorrect(cell);
    gs.cell_stats.addIncorrect(cell);
    EXPECT_EQ(table.cellText(4, 1), "H");
    gs.cell_stats.addIncorrect(cell);
    EXPECT_EQ(table.cellText(4, 1), "Hx");
    gs.main_mode = kModeAction; // the mark belongs to Table mode only
    EXPECT_EQ(table.cellText(4, 1), "H");
}

TEST_F(StrategyTableTest, ActionModeStoresAndWrapsFromTheLastCellToTheFirst) {
    enter(kModeAction, kSectionSoft);
    table.tap(7, 9); // "A9" against "A"
    table.answer(kStand);
    EXPECT_EQ(currentActionTable(gs).actions[cellIndex(16, 9)], kStand);
    EXPECT_EQ(table.highlightRow(), 0);
    EXPECT_EQ(table.highlightColumn(), 0);

    table.tap(2, 9);
    table.answer(kDouble);
    EXPECT_EQ(currentActionTable(gs).actions[cellIndex(11, 9)], kDouble);
    EXPECT_EQ(table.cellText(2, 9), "D");
    EXPECT_EQ(table.highlightRow(), 3); // next row, first column
    EXPECT_EQ(table.highlightColumn(), 0);
}

// A change made elsewhere (Undo, Redo) to one cell of the current table takes the highlight,
// to the cell's section if need be; more than one changed cell, another table or another mode
// leave it where it is.
TEST_F(StrategyTableTest, ActionModeFollowsASingleChangedCell) {
    enter(kModeAction, kSectionHard);
    table.tap(2, 3);
    ActionGrid& actions = currentActionTable(gs).actions;
    const auto flip = [&](int row, int column) {
        uint8_t& a = actions[static_cast<size_t>(cellIndex(row, column))];
        a = a == kStand ? kHit : kStand;
    };

    EXPECT_FALSE(table.followChangedCell()); // nothing changed
    flip(20, 4);                             // a pair, outside the shown section
    EXPECT_TRUE(table.followChangedCell());
    EXPECT_EQ(table.section(), kSectionPairs);
    EXPECT_EQ(table.highlightedGridRow(), 20);
    EXPECT_EQ(table.highlightColumn(), 4);
    EXPECT_FALSE(table.followChangedCell()) << "the change is remembered";

    flip(18, 1);
    flip(19, 1);
    EXPECT_FALSE(table.followChangedCell());
    EXPECT_EQ(table.highlightedGridRow(), 20);

    gs.curr_action_table = static_cast<int16_t>(gs.curr_action_table == 0 ? 1 : 0);
    flip(17, 0);
    EXPECT_FALSE(table.followChangedCell()) << "another table";

    enter(kModeTable, kSectionHard);
    table.rememberActions();
    flip(5, 5);
    EXPECT_FALSE(table.followChangedCell());
    EXPECT_EQ(table.highlightedGridRow(), 0);
}

TEST_F(StrategyTableTest, AnswersDoNothingInTableAndIndexModes) {
    const ActionTable before = currentActionTable(gs);
    for (int mode : {kModeTable, kModeIndex}) {
        enter(mode);
        table.tap(1, 1);
        table.answer(kSurrender);
        EXPECT_EQ(table.highlightColumn(), 1);
    }
    EXPECT_EQ(currentActionTable(gs).actions, before.actions);
}

TEST_F(StrategyTableTest, ReferenceTableShowsEverywhereButActionModeWhenTablesAreOff) {
    // Make the current table differ from the reference table in one cell: hard 16 against T.
    const int row = 8;
    const int column = 8;
    currentActionTable(gs).actions[cellIndex(row, column)] = kSurrender;
    gs.use_action_table = 0;
    for (int mode : {kModeTable, kModeMemorize, kModeIndex}) {
        gs.main_mode = static_cast<int16_t>(mode);
        EXPECT_EQ(displayedAction(gs, rs.referenceTable, mode, row, column), kHit) << mode;
    }
    enter(kModeAction);
    EXPECT_EQ(table.cellText(row, column), "U");
    table.tap(row, column);
    table.answer(kStand);
    EXPECT_EQ(currentActionTable(gs).actions[cellIndex(row, column)], kStand);
    EXPECT_EQ(rs.referenceTable[cellIndex(row, column)], kHit);

    gs.use_action_table = 1;
    EXPECT_EQ(displayedAction(gs, rs.referenceTable, kModeTable, row, column), kStand);
}

TEST_F(StrategyTableTest, IndexModeMarksCellsWithAnIndexInUse) {
    enter(kModeIndex); // "Tamburin High-Low" is current: 16 against T stands at 0 or more
    EXPECT_EQ(table.cellText(8, 8), "Hi");
    EXPECT_EQ(table.cellText(8, 6), "H");
    EXPECT_EQ(indexText(gs, cellIndex(8, 8)), "count >= 0: Stand");
    EXPECT_EQ(indexText(gs, cellIndex(8, 6)), "");
    gs.idxsets[gs.curr_idxset].cells[cellIndex(8, 8)].flags &= ~kIndexInUse;
    EXPECT_EQ(table.cellText(8, 8), "H");
    EXPECT_EQ(indexText(gs, cellIndex(8, 8)), "");
    gs.curr_idxset = 99; // damaged: no index shown, nothing read outside the collection
    EXPECT_EQ(indexText(gs, cellIndex(8, 8)), "");
}

TEST(TableRulesTest, IndexTextWritesHalfPoints) {
    GameState gs;
    RunState rs;
    startupDefaults(gs, rs);
    IndexCell& cell = gs.idxsets[gs.curr_idxset].cells[cellIndex(4, 2)];
    cell.value = 5;
    cell.flags = kIndexInUse | (kCmpGreaterEqual << kIndexCompareShift) | kStand;
    EXPECT_EQ(indexText(gs, cellIndex(4, 2)), "count >= 2.5: Stand");
    cell.value = -1;
    cell.flags = kIndexInUse | (kCmpLess << kIndexCompareShift) | kSurrender;
    EXPECT_EQ(indexText(gs, cellIndex(4, 2)), "count < -.5: Surrender");
}

TEST(TableRulesTest, VisibilityByModeAndSection) {
    struct Case {
        int mode;
        int section;
        bool surrender;
        PageControls want;
    };
    const std::vector<Case> cases = {
        {kModeTable, kSectionPairs, true, {true, false, false, false, false, false}},
        {kModeMemorize, kSectionHard, false, {false, true, false, false, false, false}},
        {kModeMemorize, kSectionPairs, true, {false, true, true, true, false, false}},
        {kModeAction, kSectionSoft, true, {false, true, false, true, true, false}},
        {kModeAction, kSectionPairs, false, {false, true, true, false, true, false}},
        {kModeIndex, kSectionPairs, true, {false, false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        const PageControls got = visibleControls(c.mode, c.section, c.surrender);
        EXPECT_EQ(got.testGroup, c.want.testGroup) << c.mode << "/" << c.section;
        EXPECT_EQ(got.hitStandDouble, c.want.hitStandDouble) << c.mode << "/" << c.section;
        EXPECT_EQ(got.split, c.want.split) << c.mode << "/" << c.section;
        EXPECT_EQ(got.surrender, c.want.surrender) << c.mode << "/" << c.section;
        EXPECT_EQ(got.tableButton, c.want.tableButton) << c.mode << "/" << c.section;
        EXPECT_EQ(got.indexGroup, c.want.indexGroup) << c.mode << "/" << c.section;
    }
}

TEST(TableRulesTest, ColoursOfDamagedCodesAreWhite) {
    EXPECT_EQ(actionColour(kStand).r, 255);
    EXPECT_EQ(actionColour(kStand).g, 51);
    EXPECT_EQ(actionColour(kSplit).r, 102);
    EXPECT_EQ(actionColour(7).g, 255);
    EXPECT_EQ(actionColour(7).b, 255);
}

TEST_F(StrategyTableTest, TestBoxFollowsTheHighlightedCell) {
    enter(kModeTable, kSectionSoft);
    table.tap(1, 2);
    EXPECT_TRUE(table.highlightedTested());
    table.setHighlightedTested(false);
    EXPECT_FALSE(gs.cell_stats.isTested(cellIndex(10, 2)));
    EXPECT_EQ(countsText(gs.cell_stats, cellIndex(10, 2)), "0/0");
    gs.cell_stats.addCorrect(cellIndex(10, 2));
    gs.cell_stats.addIncorrect(cellIndex(10, 2));
    gs.cell_stats.addIncorrect(cellIndex(10, 2));
    EXPECT_EQ(countsText(gs.cell_stats, table.highlightedCell()), "1/2");
}

// The quiz over the Hard section: answer every cell "Hit"; the cells whose play is not a hit
// come back marked.
TEST_F(StrategyTableTest, MemorizeRevealsTheSectionAndMarksMisses) {
    enter(kModeMemorize);
    for (int r = 0; r < table.sectionRows(); ++r) {
        for (int c = 0; c < kColumnCount; ++c) {
            EXPECT_EQ(table.cellText(r, c), "");
            EXPECT_FALSE(table.cellColoured(r, c));
        }
    }
    std::vector<int> reported;
    table.tap(0, 0);
    for (int i = 0; i < table.sectionRows() * kColumnCount; ++i) {
        table.answer(kHit, [&](int row, int column, int correct) {
            reported.push_back(cellIndex(row, column));
            EXPECT_EQ(correct, correctAction(gs, rs.referenceTable, row, column).action);
        });
    }
    EXPECT_EQ(table.highlightedCell(), 0); // back at the first cell
    int missed = 0;
    for (int r = 0; r < table.sectionRows(); ++r) {
        for (int c = 0; c < kColumnCount; ++c) {
            const int action = correctAction(gs, rs.referenceTable, r, c).action;
            const std::string letter(1, actionLetter(action));
            EXPECT_EQ(table.cellText(r, c), action == kHit ? letter : letter + "x");
            EXPECT_TRUE(table.cellColoured(r, c));
            missed += action != kHit;
        }
    }
    EXPECT_EQ(static_cast<int>(reported.size()), missed);
    EXPECT_GT(missed, 0);
    EXPECT_EQ(gs.cell_stats.totalIncorrect(), 0); // the quiz records no statistics
}

TEST_F(StrategyTableTest, MemorizeKeepsMarksAcrossSectionsAndClearsThemOnEntry) {
    enter(kModeMemorize);
    table.tap(4, 2); // 12 against 4: stand
    table.answer(kHit);
    EXPECT_EQ(table.cellText(4, 2), "Sx");
    table.tap(4, 2);
    table.answer(kStand); // right now, but the mark stays
    EXPECT_EQ(table.cellText(4, 2), "Sx");

    table.selectSection(kSectionPairs);
    EXPECT_EQ(table.cellText(4, 2), ""); // "66" not answered
    table.selectSection(kSectionHard);
    EXPECT_EQ(table.cellText(4, 2), "Sx");

    gs.main_mode = kModeTable; // other modes leave the marks alone
    table.refresh(true);
    enter(kModeMemorize);
    EXPECT_EQ(table.cellText(4, 2), "");
    EXPECT_FALSE(rs.memorize.missed[cellIndex(4, 2)]);
}

TEST_F(StrategyTableTest, MemorizeAsksTheReferenceTableWhenTablesAreOff) {
    currentActionTable(gs).actions[cellIndex(8, 8)] = kSurrender;
    gs.use_action_table = 0;
    enter(kModeMemorize);
    table.tap(8, 8);
    bool wrong = false;
    table.answer(kSurrender, [&](int, int, int correct) {
        wrong = true;
        EXPECT_EQ(correct, kHit);
    });
    EXPECT_TRUE(wrong);
    EXPECT_EQ(table.cellText(8, 8), "Hx");
}

} // namespace
