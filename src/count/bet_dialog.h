#pragma once
// The bet dialog of the count drill: after a right count the user names the bet, 1 to 20
// units, or skips it. The drill compares the answer with the system's bet ramp.

#include "shell/framework/dialog_base.h"

class BetDialog : public DialogBase {
public:
    BetDialog();
    // Runs the dialog over `owner`: 1..20 units, or 0 when skipped, closed or not shown.
    int askBet(QWidget* owner);

protected:
    void onCommand(int id, Notify code) override;

private:
    int m_answer = 0;
};
