#pragma once
// The system dialog of the count-system editor (ID_WINSYSTEM): name, count type, the ten card
// values, and the doors to the deck data, the notes and Delete. It edits the live record and
// keeps a full copy to put back on Cancel.

#include "model/count_systems.h"
#include "shell/framework/dialog_base.h"

struct GameState;
struct Shoe;

class CountSystemDialog : public DialogBase {
public:
    CountSystemDialog();
    // 0 cancelled, 1 changed, 2 deleted (SystemEditResult).
    int run(GameState& gs, int i, QWidget* owner, Shoe* drillShoe);

protected:
    bool onInit() override;
    void onCommand(int id, Notify code) override;
    int onClose(QWidget* dialog, int reason) override;

private:
    CountSystem& system();
    bool storeValues();
    void deleteSystem();

    GameState* m_gs = nullptr;
    int m_index = 0;
    Shoe* m_shoe = nullptr;
    CountSystem m_copy;
    int m_result = 0;
    DlgEdit* m_name = nullptr;
    DlgComboBox* m_type = nullptr;
    DlgEdit* m_values[10] = {};
};
