#pragma once
// The notes dialog of the count-system editor (ID_WINSYSTEMNOTES): the system's notes as
// plain text, lines separated by line feeds, up to 4000 characters.

#include "shell/framework/dialog_base.h"

struct CountSystem;

class SystemNotesDialog : public DialogBase {
public:
    static constexpr int kNotesLimit = 4000;

    SystemNotesDialog();
    // 1 on OK (the notes replaced), 0 on Cancel.
    int run(CountSystem& system, QWidget* owner);

protected:
    bool onInit() override;
    void onCommand(int id, Notify code) override;
    int onClose(QWidget* dialog, int reason) override;

private:
    CountSystem* m_system = nullptr;
    int m_result = 0;
    DlgEdit* m_notes = nullptr;
};
