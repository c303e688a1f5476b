#pragma once
// The strategy table page's state and commands, without any widget: the shown section, the
// highlighted cell and its invariant, what each list cell shows, the taps and the answers of
// Memorize and Action modes. The page object keeps one StrategyTable for the whole run, so
// the highlight survives the page window; the window binds it to controls and paints it.

#include "model/strategy_grid.h"
#include "table/memorize.h"

#include <string>

namespace corvane::model {
struct GameState;
struct RunState;
} // namespace corvane::model

namespace corvane::table {

class StrategyTable {
public:
    static constexpr int kListRows = 10; // the longest section, Pairs

    StrategyTable(model::GameState& gs, model::RunState& rs) : m_gs(gs), m_rs(rs) {}

    model::GameState& state() { return m_gs; }
    model::RunState& run() { return m_rs; }
    int mode() const;
    int section() const;
    int firstRow() const;
    int sectionRows() const { return m_sectionRows; }

    int highlightRow() const { return m_highlightRow; }
    int highlightColumn() const { return m_highlightColumn; }
    int highlightedGridRow() const { return firstRow() + m_highlightRow; }
    int highlightedCell() const;

    // Re-reads the section from the record and keeps the highlight inside it (a row past a
    // shorter section moves to its last row). With `reset`, Table mode puts the highlight on
    // the section's first cell and Memorize mode clears the quiz marks.
    void refresh(bool reset);
    // A section button: `play_table` = section, then refresh without reset.
    void selectSection(int section);

    // A tap on list row `listRow`, dealer column `column` (0..9; -1 for the label column).
    // Only a cell of the shown section moves the highlight; answers whether it moved.
    bool tap(int listRow, int column);
    // Moves the highlight, kept inside the section (no wrap): the arrow keys.
    void moveHighlight(int rowStep, int columnStep);

    // An action button in Memorize or Action mode: grades the highlighted cell (Memorize,
    // `report` shows a mistake) or stores the action in the current action table (Action),
    // then moves the highlight on in reading order, from the section's last cell to its
    // first. Other modes ignore it.
    void answer(int action, const MistakeReport& report = {});

    // Action mode follows a change made elsewhere (Edit > Undo or Redo of a cell) as an editor's
    // caret does: when exactly one cell of the current action table differs from the table as
    // last remembered, the highlight moves onto it, to its section if need be. Either way the
    // table is remembered as it now is. Answers whether the highlight moved.
    bool followChangedCell();
    // Remembers the current action table as it is (after the page's own changes).
    void rememberActions();

    // The "Test" box: the highlighted cell's `tested` flag.
    bool highlightedTested() const;
    void setHighlightedTested(bool on);

    // What list cell (listRow, column 0..9) shows; empty and uncoloured past the section.
    bool inSection(int listRow) const { return listRow >= 0 && listRow < m_sectionRows; }
    std::string cellText(int listRow, int column) const;
    bool cellColoured(int listRow, int column) const;
    int cellAction(int listRow, int column) const;
    std::string rowLabel(int listRow) const;

private:
    void clampHighlight();

    model::GameState& m_gs;
    model::RunState& m_rs;
    int m_highlightRow = 0;
    int m_highlightColumn = 0;
    int m_sectionRows = 9;
    int m_rememberedTable = -1; // none yet
    model::ActionGrid m_rememberedActions = {};
};

} // namespace corvane::table
