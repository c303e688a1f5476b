#pragma once
// The hand drill's options: what the drill grades against (action table, index set, count
// system for insurance, number of decks) and whether it shows fractional counts. Filled from
// GameState when it opens and written back only on OK; "Wizard..." asks the system wizard for
// the table and index set that go with the chosen system, and those choices stay in GameState.

#include "model/game_state.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QWidget;

class DrillOptionsDialog {
public:
    virtual ~DrillOptionsDialog() = default;

    // Runs the dialog modally over `owner`; true when it was accepted.
    bool run(QWidget* owner, GameState& gs);

    // Builds the dialog, filled and wired, without running it (for rendering and tests); the
    // caller owns it. OK writes back into `gs`.
    QDialog* build(QWidget* owner, GameState& gs);

private:
    void fill(QDialog* dialog, GameState& gs);
    void writeBack(GameState& gs) const;
    void runWizard(QDialog* dialog, GameState& gs);

    QCheckBox* m_useActionTable = nullptr;
    QComboBox* m_actionTables = nullptr;
    QCheckBox* m_useIndexSet = nullptr;
    QComboBox* m_indexSets = nullptr;
    QCheckBox* m_useSystem = nullptr;
    QComboBox* m_systems = nullptr;
    QComboBox* m_decks = nullptr;
    QCheckBox* m_fractional = nullptr;
};

constexpr int kDrillOptionsHelpTopic = 1015;
