#include "table/action_table_dialog.h"

#include "model/game_state.h"
#include "shell/framework/dialog_base.h"
#include "shell/framework/dialog_layout.h"
#include "shell/framework/help_topics.h"
#include "shell/framework/message.h"
#include "table/table_dialog_rules.h"
#include "table/table_ids.h"

namespace {

namespace ids = table_ids;

constexpr int kMaxNameLength = kActionTableNameSize - 1;

// The collection is kept in name order, so a list position is a table index.
void fillTableList(DlgComboBox& list, const GameState& gs, int select) {
    list.clear();
    for (const ActionTable& table : gs.action_tables) {
        list.addString(table.name);
    }
    if (select >= 0 && select < list.getCount()) {
        list.setSelection(select);
    }
}

class ActionTableDialog : public DialogBase {
public:
    explicit ActionTableDialog(GameState& gs)
        : DialogBase(QStringLiteral("ID_WINACTIONTABLE"), kHelpSelActionTable), m_gs(gs) {}

protected:
    bool onInit() override {
        m_useBox = item<DlgCheckBox>(ids::kUseTableInDrill);
        m_list = item<DlgComboBox>(ids::kTableList);
        m_useBox->setChecked(m_gs.use_action_table != 0);
        fillTableList(*m_list, m_gs, m_gs.curr_action_table);
        return true;
    }

    void onCommand(int id, Notify code) override {
        if (code != Notify::Clicked) {
            return;
        }
        const int i = selected();
        switch (id) {
        case kIdOk:
            m_gs.use_action_table = m_useBox->isChecked() ? 1 : 0;
            if (i >= 0) {
                m_gs.curr_action_table = static_cast<int16_t>(i);
            }
            endDialogOk();
            return;
        case ids::kRenameTable:
            if (i >= 0) {
                if (auto name = askActionTableName(window(), m_gs.action_tables[i].name)) {
                    resorted(i, [&] { return renameActionTable(m_gs, i, *name); });
                }
            }
            return;
        case ids::kNewTable:
            if (i >= 0) {
                fillTableList(*m_list, m_gs, newActionTable(m_gs, i));
            }
            return;
        case ids::kDeleteTable:
            if (i >= 0) {
                deleteTable(i);
            }
            return;
        case ids::kResetTable:
            if (i >= 0) {
                if (const int builtin = chooseBuiltinActionTable(window()); builtin >= 0) {
                    resorted(i, [&] { return resetActionTableToBuiltin(m_gs, i, builtin); });
                }
            }
            return;
        default:
            DialogBase::onCommand(id, code);
        }
    }

private:
    int selected() const {
        const int i = m_list ? m_list->getSelection() : -1;
        return i >= 0 && i < m_gs.action_table_count() ? i : -1;
    }

    // A rename or reset re-sorts the collection: the current table stays on its record, and
    // the changed table's entry moves to its place in the list and stays selected.
    template <class Operation> void resorted(int moved, Operation operation) {
        const int currentBefore = m_gs.curr_action_table;
        const ActionTable current = currentActionTable(m_gs);
        const int newPosition = operation();
        m_gs.curr_action_table = static_cast<int16_t>(
            currentTableAfterSort(m_gs, currentBefore, moved, newPosition, current));
        fillTableList(*m_list, m_gs, newPosition);
    }

    void deleteTable(int i) {
        m_gs.use_action_table = m_useBox->isChecked() ? 1 : 0;
        if (m_gs.action_table_count() <= 1) {
            showMessage(window(), "Last action table",
                        "You must have at least one action table entered. Create a new action "
                        "table before deleting this one.",
                        MsgIcon::Stop);
            return;
        }
        fillTableList(*m_list, m_gs, deleteActionTable(m_gs, i));
    }

    GameState& m_gs;
    DlgCheckBox* m_useBox = nullptr;
    DlgComboBox* m_list = nullptr;
};

class ActionTableNameDialog : public DialogBase {
public:
    explicit ActionTableNameDialog(std::string name)
        : DialogBase(QStringLiteral("ID_WINRENAMEACTIONTABLE"), kHelpSelActionTable),
          m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }

protected:
    bool onInit() override {
        m_edit = item<DlgEdit>(ids::kTableName);
        m_edit->limitText(kMaxNameLength);
        m_edit->setText(m_name);
        m_edit->selectRange(0, -1);
        m_edit->setFocus();
        return true;
    }
    void onCommand(int id, Notify code) override {
        if (id == kIdOk && code == Notify::Clicked) {
            m_name = m_edit->getText();
            endDialogOk();
            return;
        }
        DialogBase::onCommand(id, code);
    }

private:
    std::string m_name;
    DlgEdit* m_edit = nullptr;
};

class BuiltinActionTableDialog : public DialogBase {
public:
    BuiltinActionTableDialog()
        : DialogBase(QStringLiteral("ID_WINRESETTABLE"), kHelpSelActionTable) {}
    int chosen() const { return m_chosen; }

protected:
    bool onInit() override {
        m_list = item<DlgComboBox>(ids::kBuiltinTables);
        for (int b = 0; b < kBuiltinActionTableCount; ++b) {
            m_list->addString(builtinActionTable(b).name);
        }
        m_list->setSelection(0);
        layoutDialogButtons(window());
        return true;
    }
    void onCommand(int id, Notify code) override {
        if (id == kIdOk && code == Notify::Clicked) {
            const int b = m_list->getSelection();
            m_chosen = b >= 0 && b < kBuiltinActionTableCount ? b : -1;
            endDialogOk();
            return;
        }
        DialogBase::onCommand(id, code);
    }

private:
    DlgComboBox* m_list = nullptr;
    int m_chosen = -1;
};

} // namespace

bool runActionTableDialog(QWidget* owner) {
    return runActionTableDialog(owner, liveState());
}

bool runActionTableDialog(QWidget* owner, GameState& gs) {
    ActionTableDialog dialog(gs);
    return dialog.exec(owner) == kDialogOk;
}

std::optional<std::string> askActionTableName(QWidget* owner, const std::string& oldName) {
    ActionTableNameDialog dialog(oldName);
    if (dialog.exec(owner) != kDialogOk) {
        return std::nullopt;
    }
    return dialog.name();
}

int chooseBuiltinActionTable(QWidget* owner) {
    BuiltinActionTableDialog dialog;
    return dialog.exec(owner) == kDialogOk ? dialog.chosen() : -1;
}
