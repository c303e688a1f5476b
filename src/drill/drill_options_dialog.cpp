#include "drill/drill_options_dialog.h"

#include "drill/drill_forms.h"
#include "model/system_wizard.h"
#include "shell/framework/app_services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include <cstring>

namespace {

constexpr int kIdUseActionTable = 1401;
constexpr int kIdActionTables = 1402;
constexpr int kIdUseIndexSet = 1403;
constexpr int kIdIndexSets = 1404;
constexpr int kIdUseSystem = 1405;
constexpr int kIdSystems = 1406;
constexpr int kIdDecks = 1407;
constexpr int kIdFractional = 1408;
constexpr int kIdWizard = 1409;
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdHelp = 9;

template <class Record>
void fillNames(QComboBox* list, const std::vector<Record>& records, int current) {
    if (!list) {
        return;
    }
    list->clear();
    for (const Record& r : records) {
        list->addItem(QString::fromUtf8(r.name, static_cast<int>(strnlen(r.name, sizeof(r.name)))));
    }
    list->setCurrentIndex(current >= 0 && current < list->count() ? current : -1);
}

// The list's selection, or `old` when nothing is selected.
int selectionOr(const QComboBox* list, int old) {
    return list && list->currentIndex() >= 0 ? list->currentIndex() : old;
}

void writeFlag(const QCheckBox* box, auto& field) {
    if (box) {
        field = box->isChecked() ? 1 : 0;
    }
}

void setChecked(QCheckBox* box, bool on) {
    if (box) {
        box->setChecked(on);
    }
}

} // namespace

QDialog* DrillOptionsDialog::build(QWidget* owner, GameState& gs) {
    auto* dialog =
        qobject_cast<QDialog*>(loadDrillForm(QStringLiteral("ID_WinDrillOptions"), owner));
    if (!dialog) {
        return nullptr;
    }
    fill(dialog, gs);
    return dialog;
}

bool DrillOptionsDialog::run(QWidget* owner, GameState& gs) {
    std::unique_ptr<QDialog> dialog(build(owner, gs));
    return dialog && dialog->exec() == QDialog::Accepted;
}

void DrillOptionsDialog::fill(QDialog* dialog, GameState& gs) {
    m_useActionTable = drillControl<QCheckBox>(dialog, kIdUseActionTable);
    m_actionTables = drillControl<QComboBox>(dialog, kIdActionTables);
    m_useIndexSet = drillControl<QCheckBox>(dialog, kIdUseIndexSet);
    m_indexSets = drillControl<QComboBox>(dialog, kIdIndexSets);
    m_useSystem = drillControl<QCheckBox>(dialog, kIdUseSystem);
    m_systems = drillControl<QComboBox>(dialog, kIdSystems);
    m_decks = drillControl<QComboBox>(dialog, kIdDecks);
    m_fractional = drillControl<QCheckBox>(dialog, kIdFractional);

    setChecked(m_useActionTable, gs.use_action_table != 0);
    fillNames(m_actionTables, gs.action_tables, gs.curr_action_table);
    setChecked(m_useIndexSet, gs.use_idxset != 0);
    fillNames(m_indexSets, gs.idxsets, gs.curr_idxset);
    setChecked(m_useSystem, gs.use_system != 0);
    fillNames(m_systems, gs.systems, gs.curr_system);
    if (m_decks) {
        m_decks->clear();
        for (int option = 0; option < kDeckOptionCount; ++option) {
            m_decks->addItem(QString::fromLatin1(deckOptionLabel(option)));
        }
        m_decks->setCurrentIndex(gs.num_decks >= 0 && gs.num_decks < kDeckOptionCount ? gs.num_decks
                                                                                      : -1);
    }
    setChecked(m_fractional, gs.test_frac_counts != 0);

    if (auto* ok = drillControl<QPushButton>(dialog, kIdOk)) {
        QObject::connect(ok, &QPushButton::clicked, dialog, [this, dialog, &gs] {
            writeBack(gs);
            dialog->accept();
        });
    }
    if (auto* cancel = drillControl<QPushButton>(dialog, kIdCancel)) {
        QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    }
    if (auto* help = drillControl<QPushButton>(dialog, kIdHelp)) {
        QObject::connect(help, &QPushButton::clicked, dialog,
                         [] { showHelp(kDrillOptionsHelpTopic); });
    }
    if (auto* wizard = drillControl<QPushButton>(dialog, kIdWizard)) {
        QObject::connect(wizard, &QPushButton::clicked, dialog,
                         [this, dialog, &gs] { runWizard(dialog, gs); });
    }
}

void DrillOptionsDialog::writeBack(GameState& gs) const {
    writeFlag(m_useActionTable, gs.use_action_table);
    gs.curr_action_table = static_cast<int16_t>(selectionOr(m_actionTables, gs.curr_action_table));
    writeFlag(m_useIndexSet, gs.use_idxset);
    gs.curr_idxset = static_cast<int16_t>(selectionOr(m_indexSets, gs.curr_idxset));
    writeFlag(m_useSystem, gs.use_system);
    gs.curr_system = static_cast<int16_t>(selectionOr(m_systems, gs.curr_system));
    gs.num_decks = static_cast<int16_t>(selectionOr(m_decks, gs.num_decks));
    writeFlag(m_fractional, gs.test_frac_counts);
}

void DrillOptionsDialog::runWizard(QDialog* dialog, GameState& gs) {
    const int system = selectionOr(m_systems, -1);
    const int deckOption = selectionOr(m_decks, -1);
    if (system < 0 || system >= gs.system_count() || deckOption < 0) {
        return;
    }
    const std::string name(gs.systems[system].name,
                           strnlen(gs.systems[system].name, sizeof(gs.systems[system].name)));
    const bool go = drillMessage(
        dialog, DrillIcon::Question, DrillButtons::OkCancel, "System Wizard",
        "This wizard will try and select a matching action table and index set based on the "
        "count system and number of decks you have selected.\nThe wizard will try and match this "
        "count system:\n\n" +
            name);
    if (!go) {
        return;
    }
    const WizardResult result = systemWizard(gs, system, deckOption);
    if (!result.success) {
        drillMessage(dialog, DrillIcon::Stop, DrillButtons::Ok, "System wizard failed",
                     "The system wizard was unable to find a matching action table and index set "
                     "for the count system you have selected.\nThe wizard can only match the "
                     "default systems that come with Corvane");
        return;
    }
    setChecked(m_useIndexSet, result.useIndexSet);
    if (m_actionTables) {
        m_actionTables->setCurrentIndex(gs.curr_action_table);
    }
    if (m_indexSets) {
        m_indexSets->setCurrentIndex(gs.curr_idxset);
    }
}
