#pragma once
// "Incorrect Answer": shown after a wrong play in the hand drill. It shows the whole strategy
// row of the dealt hand at the shown count with the index plays marked, the dealt cell
// highlighted, the hand's right and wrong answers, and the deciding index. It changes nothing.

#include "drill/hand_drill_rules.h"

class QDialog;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QWidget;

class MistakeDialog {
public:
    virtual ~MistakeDialog() = default;

    // Runs the dialog modally over `owner` for the current question; false when its layout
    // could not be loaded (nothing shown).
    bool run(QWidget* owner, const GameState& gs, RunState& rs);

    // Builds the dialog without running it, for rendering and tests; the caller owns it.
    QDialog* build(QWidget* owner, const GameState& gs, RunState& rs);

    const MistakeRow& row() const { return m_row; }

    // Where the dealt cell is drawn: its column in the grid list (0 holds the hand label).
    static int listColumnOf(int dealerColumn) { return dealerColumn + 1; }

private:
    void fill(QDialog* dialog);

    MistakeRow m_row;
};
