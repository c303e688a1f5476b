#pragma once
// The count drill's options dialog: cards per group, decks, cut, what is tested, layout,
// delay, bets, stop on errors and the count system, with "New system..." and "Edit
// system..." on the way. It keeps a copy of the systems while it is open: Cancel puts the copy
// back, undoing every system created, edited or deleted meanwhile.

#include "model/count_systems.h"
#include "shell/framework/dialog_base.h"

#include <vector>

struct GameState;
struct Shoe;

class CountOptionsDialog : public DialogBase {
public:
    CountOptionsDialog();
    // Runs the dialog over `owner` on `gs`; true when the user pressed OK. The editor releases
    // the cards of `drillShoe` whenever it closes.
    bool editOptions(QWidget* owner, GameState& gs, Shoe* drillShoe);

protected:
    bool onInit() override;
    void onCommand(int id, Notify code) override;
    int onClose(QWidget* dialog, int reason) override;

private:
    void fillSystemList(int select);
    void newSystem();
    void editSystem();
    void storeOptions();
    // sortCountSystems keeping track of `i`, with the current system followed to its new place.
    int sortSystems(int i);

    GameState* m_gs = nullptr;
    Shoe* m_shoe = nullptr;
    // Wrappers of the open dialog, owned by the framework until the close step.
    DlgComboBox* m_cards = nullptr;
    DlgComboBox* m_decks = nullptr;
    DlgComboBox* m_runThrough = nullptr;
    DlgComboBox* m_testFor = nullptr;
    DlgComboBox* m_format = nullptr;
    DlgComboBox* m_delay = nullptr;
    DlgComboBox* m_systems = nullptr;
    DlgCheckBox* m_testBets = nullptr;
    DlgCheckBox* m_stopOnErrors = nullptr;
    bool m_result = false;
    bool m_restored = false;
    // The current system's position while systems are added, renamed and deleted, so that a
    // close without OK keeps the same system current.
    int m_current = 0;
    std::vector<CountSystem> m_backup;
};
