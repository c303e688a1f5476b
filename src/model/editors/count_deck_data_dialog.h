#pragma once
// The deck-data dialog of the count-system editor (ID_WINDECKDATA): the IRC, the insurance
// number and the twelve bet-ramp rows of one deck option at a time. Each option is checked
// before the list moves to another or the dialog closes with OK.

#include "model/count_systems.h"
#include "shell/framework/dialog_base.h"

class DeckDataDialog : public DialogBase {
public:
    DeckDataDialog();
    // 1 on OK; 0 on Cancel, which puts the record back as it was.
    int run(CountSystem& system, int deckOption, QWidget* owner);

protected:
    bool onInit() override;
    void onCommand(int id, Notify code) override;
    int onClose(QWidget* dialog, int reason) override;

private:
    void showOption(int option);
    // Stores the shown option's texts into the record; false (with its message shown) at the
    // first text that is refused. Values stored before it stay.
    bool validateShown();

    CountSystem* m_system = nullptr;
    CountSystem m_copy;
    int m_firstOption = 0;
    int m_shown = 0;
    int m_result = 0;
    DlgComboBox* m_decks = nullptr;
    DlgEdit* m_irc = nullptr;
    DlgEdit* m_insurance = nullptr;
    DlgEdit* m_counts[kRampRows] = {};
    DlgEdit* m_bets[kRampRows] = {};
};
