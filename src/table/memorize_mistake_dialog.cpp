#include "table/memorize_mistake_dialog.h"

#include "model/strategy_grid.h"
#include "shell/framework/dialog_base.h"
#include "shell/framework/dialog_layout.h"
#include "shell/framework/help_topics.h"
#include "table/table_ids.h"

namespace {

namespace ids = table_ids;

class MemorizeMistakeDialog : public DialogBase {
public:
    MemorizeMistakeDialog(int row, int column, int correct)
        : DialogBase(QStringLiteral("ID_WINMEMORIZEMISTAKE"), kHelpCurrentMode), m_row(row),
          m_column(column), m_correct(correct) {}

protected:
    bool onInit() override {
        item<DlgStatic>(ids::kMistakeDealer)->setText(columnLabel(m_column));
        item<DlgStatic>(ids::kMistakeHand)->setText(rowLabel(m_row));
        item<DlgStatic>(ids::kMistakeAction)->setText(actionName(m_correct));
        layoutDialogButtons(window());
        return true;
    }

private:
    int m_row;
    int m_column;
    int m_correct;
};

} // namespace

void showMemorizeMistake(QWidget* owner, int row, int column, int correct) {
    MemorizeMistakeDialog dialog(row, column, correct);
    dialog.exec(owner);
}
