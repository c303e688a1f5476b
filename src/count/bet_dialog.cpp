#include "count/bet_dialog.h"

#include "shell/framework/help_topics.h"

namespace {

constexpr int kSkipId = 101;
constexpr int kFirstBetId = 103; // "1" .. "20" are 103 .. 122
constexpr int kBetCount = 20;

} // namespace

BetDialog::BetDialog() : DialogBase(QStringLiteral("ID_WinCountBet"), kHelpSpecifyBet) {}

int BetDialog::askBet(QWidget* owner) {
    m_answer = 0;
    exec(owner);
    return m_answer;
}

void BetDialog::onCommand(int id, Notify code) {
    if (id >= kFirstBetId && id < kFirstBetId + kBetCount) {
        m_answer = id - kFirstBetId + 1;
        endDialogOk();
    } else if (id == kSkipId) {
        endDialog(kDialogCancelled, kCloseCancel);
    } else {
        DialogBase::onCommand(id, code);
    }
}
