#include "table/memorize_mistake_dialog.h"

#include "model/strategy_grid.h"
#include "shell/framework/dialog_base.h"
#include "shell/framework/dialog_layout.h"
#include "shell/framework/help_topics.h"

namespace {

constexpr int kIdDealer = 1101;
constexpr int kIdHand = 1102;
constexpr int kIdAction = 1103;

class MemorizeMistakeDialog : public DialogBase {
public:
    MemorizeMistakeDialog(int row, int column, int correct)
        : DialogBase(QStringLiteral("ID_WINMEMORIZEMISTAKE"), kHelpCurrentMode), m_row(row),
          m_column(column), m_correct(correct) {}

protected:
    bool onInit() override {
        item<DlgStatic>(kIdDealer)->setText(columnLabel(m_column));
        item<DlgStatic>(kIdHand)->setText(rowLabel(m_row));
        item<DlgStatic>(kIdAction)->setText(actionName(m_correct));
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
