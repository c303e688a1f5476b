#include "table/strategy_table.h"

#include "model/game_state.h"
#include "table/table_rules.h"

#include <algorithm>

namespace corvane::table {

using namespace corvane::model;

int StrategyTable::mode() const {
    return m_gs.main_mode;
}

int StrategyTable::section() const {
    return shownSection(m_gs.play_table);
}

int StrategyTable::firstRow() const {
    return sectionFirstRow(section());
}

int StrategyTable::highlightedCell() const {
    return cellIndex(highlightedGridRow(), m_highlightColumn);
}

void StrategyTable::clampHighlight() {
    m_sectionRows = sectionRowCount(section());
    m_highlightRow = std::clamp(m_highlightRow, 0, m_sectionRows - 1);
    m_highlightColumn = std::clamp(m_highlightColumn, 0, kColumnCount - 1);
}

void StrategyTable::refresh(bool reset) {
    // A damaged `play_table` (from a file) is brought back to a real section for good.
    m_gs.play_table = static_cast<int16_t>(section());
    if (reset) {
        if (mode() == kModeTable) {
            m_highlightRow = 0;
            m_highlightColumn = 0;
        } else if (mode() == kModeMemorize) {
            clearMemorizeMarks(m_rs.memorize);
        }
    }
    clampHighlight();
}

void StrategyTable::selectSection(int newSection) {
    m_gs.play_table = static_cast<int16_t>(shownSection(newSection));
    refresh(false);
}

bool StrategyTable::tap(int listRow, int column) {
    if (!inSection(listRow) || column < 0 || column >= kColumnCount) {
        return false;
    }
    m_highlightRow = listRow;
    m_highlightColumn = column;
    return true;
}

void StrategyTable::moveHighlight(int rowStep, int columnStep) {
    m_highlightRow = std::clamp(m_highlightRow + rowStep, 0, m_sectionRows - 1);
    m_highlightColumn = std::clamp(m_highlightColumn + columnStep, 0, kColumnCount - 1);
}

void StrategyTable::answer(int action, const MistakeReport& report) {
    if (action < 0 || action >= kActionCount) {
        return;
    }
    const int row = highlightedGridRow();
    const int column = m_highlightColumn;
    if (mode() == kModeMemorize) {
        memorizeAnswer(m_gs, m_rs.referenceTable, m_rs.memorize, row, column, action, report);
    } else if (mode() == kModeAction) {
        currentActionTable(m_gs).actions[cellIndex(row, column)] = static_cast<uint8_t>(action);
    } else {
        return;
    }
    if (++m_highlightColumn >= kColumnCount) {
        m_highlightColumn = 0;
        if (++m_highlightRow >= m_sectionRows) {
            m_highlightRow = 0;
        }
    }
}

void StrategyTable::rememberActions() {
    m_rememberedTable = m_gs.curr_action_table;
    m_rememberedActions = currentActionTable(m_gs).actions;
}

bool StrategyTable::followChangedCell() {
    const bool sameTable = m_rememberedTable == m_gs.curr_action_table;
    const ActionGrid& now = currentActionTable(m_gs).actions;
    int changed = -1;
    int differences = 0;
    for (int cell = 0; sameTable && cell < kCellCount && differences < 2; ++cell) {
        if (now[static_cast<size_t>(cell)] != m_rememberedActions[static_cast<size_t>(cell)]) {
            changed = cell;
            ++differences;
        }
    }
    rememberActions();
    if (mode() != kModeAction || differences != 1) {
        return false;
    }
    const int row = changed / kColumnCount;
    if (sectionOfRow(row) != section()) {
        selectSection(sectionOfRow(row));
    }
    m_highlightRow = row - firstRow();
    m_highlightColumn = changed % kColumnCount;
    clampHighlight();
    return true;
}

bool StrategyTable::highlightedTested() const {
    return m_gs.cell_stats.isTested(highlightedCell());
}

void StrategyTable::setHighlightedTested(bool on) {
    m_gs.cell_stats.setTested(highlightedCell(), on);
}

std::string StrategyTable::cellText(int listRow, int column) const {
    if (!inSection(listRow)) {
        return {};
    }
    return table::cellText(m_gs, m_rs, mode(), firstRow() + listRow, column);
}

bool StrategyTable::cellColoured(int listRow, int column) const {
    return inSection(listRow) &&
           table::cellColoured(m_rs.memorize, mode(), firstRow() + listRow, column);
}

int StrategyTable::cellAction(int listRow, int column) const {
    if (!inSection(listRow)) {
        return kNoDeviation;
    }
    return displayedAction(m_gs, m_rs.referenceTable, mode(), firstRow() + listRow, column);
}

std::string StrategyTable::rowLabel(int listRow) const {
    return inSection(listRow) ? model::rowLabel(firstRow() + listRow) : std::string();
}

} // namespace corvane::table
