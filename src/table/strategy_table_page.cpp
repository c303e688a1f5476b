#include "table/strategy_table_page.h"

#include "editors/index_set_dialogs.h"
#include "framework/app_services.h"
#include "history/active_store.h"
#include "history/history_store.h"
#include "model/game_state.h"
#include "table/action_table_dialog.h"
#include "table/memorize_mistake_dialog.h"
#include "table/rules_chart.h"
#include "table/strategy_grid_view.h"
#include "table/table_ids.h"
#include "table/table_rules.h"
#include "table/values_view.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace corvane::table {

using namespace corvane::model;
using namespace corvane::ui;
using namespace corvane::editors;

namespace {

namespace ids = table_ids;

constexpr int kSectionIds[3] = {ids::kHard, ids::kSoft, ids::kPairs};

int actionOfButton(int id) {
    switch (id) {
    case ids::kHit:
        return kHit;
    case ids::kStand:
        return kStand;
    case ids::kDouble:
        return kDouble;
    case ids::kSplit:
        return kSplit;
    case ids::kSurrender:
        return kSurrender;
    default:
        return -1;
    }
}

// The picture beside the counts box: a tick over a cross, for right and wrong answers.
QPixmap countsPicture() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 160, 0), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(3, 9), QPointF(8, 14), QPointF(17, 3)}));
    painter.setPen(QPen(QColor(210, 30, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(16, 18), QPointF(28, 29));
    painter.drawLine(QPointF(28, 18), QPointF(16, 29));
    return pixmap;
}

// Hands the page window's keys to the page: the grid keeps the focus, and keys it does not
// use travel up to the window.
class PageKeys : public QObject {
public:
    PageKeys(StrategyTablePage& page, QObject* parent) : QObject(parent), m_page(page) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            m_page.handleKey(*static_cast<QKeyEvent*>(event))) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    StrategyTablePage& m_page;
};

} // namespace

StrategyTablePage::StrategyTablePage(session::Session& session)
    : DialogBase(QStringLiteral("dialog_105"), kHelpCurrentMode), m_session(session),
      m_table(session.state(), session.run()) {}

StrategyTablePage::~StrategyTablePage() = default;

StrategyGridView* StrategyTablePage::grid() const {
    return m_grid.data();
}

QWidget* StrategyTablePage::createWindow(int mode, QWidget* parent) {
    if (isTablePageMode(mode)) {
        m_table.state().main_mode = static_cast<int16_t>(mode);
    }
    return createPage(parent);
}

bool StrategyTablePage::onInit() {
    QWidget* page = window();
    page->setObjectName(QStringLiteral("StrategyTablePage"));
    for (int s = 0; s < 3; ++s) {
        m_sections[s] = item<DlgToggleButton>(kSectionIds[s]);
    }
    m_testBox = item<DlgCheckBox>(ids::kTest);
    m_countsBox = item<DlgEdit>(ids::kCounts);
    m_indexText = item<DlgEdit>(ids::kIndexText);
    m_valuesBox = item<DlgCheckBox>(ids::kValues);
    m_valuesBox->setChecked(m_valuesChosen);
    if (auto* icon = qobject_cast<QLabel*>(findControl(page, ids::kCountsIcon))) {
        icon->setPixmap(countsPicture());
    }

    m_grid = new StrategyGridView(page);
    m_grid->setToolTip(tr("Click a cell, or use the arrow keys, to highlight a hand"));
    if (QWidget* host = findControl(page, ids::kGridHost)) {
        auto* layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_grid);
    }
    QObject::connect(m_grid, &StrategyGridView::cellTapped, page,
                     [this](int row, int column) { setHighlight(row, column); });
    // The grid keeps the keyboard focus when a button is clicked, so the keys keep working;
    // Tab still reaches every control.
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (w->focusPolicy() != Qt::NoFocus) {
            w->setFocusPolicy(Qt::TabFocus);
        }
    }
    m_grid->setFocusPolicy(Qt::StrongFocus);
    page->setFocusProxy(m_grid);
    page->installEventFilter(new PageKeys(*this, page));
    // The menu's dialogs (Preferences, Open) change tables, rules and counts under the page;
    // the connection goes with the window.
    QObject::connect(&m_session, &session::Session::changed, page,
                     [this](session::ChangeKind kind) { sessionChanged(kind); });

    refresh(true);
    return true;
}

int StrategyTablePage::onClose(QWidget*, int) {
    // The framework deletes the wrappers right after; nothing may point at them.
    for (auto*& section : m_sections) {
        section = nullptr;
    }
    m_testBox = nullptr;
    m_countsBox = nullptr;
    m_indexText = nullptr;
    m_valuesBox = nullptr;
    return 1;
}

void StrategyTablePage::refresh(bool reset) {
    m_table.refresh(reset);
    m_table.rememberActions();
    if (!isOpen()) {
        return;
    }
    styleSectionButtons();
    showControls();
    fill();
}

void StrategyTablePage::sessionChanged(session::ChangeKind kind) {
    // A loaded file shows as on entry into the mode; any other change keeps the highlight and
    // the quiz marks.
    if (kind == session::ChangeKind::Load) {
        refresh(true);
    } else {
        reread();
    }
}

void StrategyTablePage::announceEdit() {
    m_session.notifyChanged(session::ChangeKind::Edit);
}

void StrategyTablePage::reread() {
    if (!isOpen()) {
        return;
    }
    // A cell put back by Undo (or again by Redo) takes the highlight, as an editor's caret goes
    // to the change, so that it can be answered again at once.
    if (m_table.followChangedCell()) {
        refresh(false);
        return;
    }
    m_table.refresh(false);
    showControls();
    fill();
}

void StrategyTablePage::styleSectionButtons() {
    const QWidget* testBox = m_testBox ? m_testBox->handle() : nullptr;
    const QFont base = testBox ? testBox->font() : window()->font();
    for (int s = 0; s < 3; ++s) {
        DlgToggleButton* button = m_sections[s];
        if (!button || !button->handle()) {
            continue;
        }
        const bool current = s == m_table.section();
        QFont font = base;
        if (current) {
            // Heavy and two pixels taller, so the section shown stands out at a glance.
            font.setWeight(QFont::Black);
            if (font.pixelSize() > 0) {
                font.setPixelSize(font.pixelSize() + 2);
            } else {
                const int dpi = std::max(1, button->handle()->logicalDpiY());
                font.setPointSizeF(font.pointSizeF() + 2.0 * 72.0 / dpi);
            }
        }
        button->handle()->setFont(font);
        button->setCheckedPushed(current);
    }
}

void StrategyTablePage::showControls() {
    const PageControls shown =
        visibleControls(m_table.mode(), m_table.section(), m_table.state().allow_surrender != 0);
    const std::pair<int, bool> visibility[] = {
        {ids::kCountsIcon, shown.testGroup}, {ids::kCounts, shown.testGroup},
        {ids::kTest, shown.testGroup},       {ids::kHit, shown.hitStandDouble},
        {ids::kStand, shown.hitStandDouble}, {ids::kDouble, shown.hitStandDouble},
        {ids::kSplit, shown.split},          {ids::kSurrender, shown.surrender},
        {ids::kTable, shown.tableButton},    {ids::kIndex, shown.indexGroup},
        {ids::kIndexSet, shown.indexGroup},  {ids::kIndexLabel, shown.indexGroup},
        {ids::kIndexText, shown.indexGroup},
    };
    for (auto [id, on] : visibility) {
        if (QWidget* control = findControl(window(), id)) {
            control->setVisible(on);
        }
    }
    showValuesBox();
}

void StrategyTablePage::showValuesBox() {
    if (!m_valuesBox) {
        return;
    }
    const bool tableMode = m_table.mode() == kModeTable;
    m_valuesBox->show(tableMode);
    // The values need the rules, which only a table's name can tell.
    const bool known = answerKeyRules(m_table.state()).has_value();
    m_valuesBox->enable(known);
    if (QWidget* box = m_valuesBox->handle()) {
        box->setToolTip(known ? tr("Show in each cell how much the best play beats "
                                   "the second best, in percent of the bet (key V)")
                              : tr("The name of the table in force does not state "
                                   "its rules, so its values cannot be known"));
    }
}

void StrategyTablePage::fill() {
    m_cellShown.start();
    if (m_grid) {
        GridPicture picture = pictureOf(m_table);
        m_valuesShown = false;
        if (m_valuesChosen && m_table.mode() == kModeTable) {
            if (const auto rules = answerKeyRules(m_table.state())) {
                if (!m_values) {
                    // A chart that comes in repaints the page, if it is still open.
                    m_values = std::make_unique<ValuesView>([this] {
                        if (isOpen()) {
                            fill();
                        }
                    });
                }
                if (const analysis::Chart* chart = m_values->chart(*rules)) {
                    writeValues(picture, *chart, m_table.firstRow());
                    m_valuesShown = true;
                }
            }
        }
        m_grid->setPicture(std::move(picture));
    }
    fillHighlightInfo();
}

void StrategyTablePage::fillHighlightInfo() {
    const GameState& gs = m_table.state();
    const int cell = m_table.highlightedCell();
    if (m_countsBox) {
        const std::string counts = countsText(gs.cell_stats, cell);
        if (m_countsBox->getText() != counts) {
            m_countsBox->setText(counts);
        }
    }
    if (m_testBox) {
        m_testBox->setChecked(m_table.highlightedTested());
    }
    if (m_indexText) {
        m_indexText->setText(indexText(gs, cell));
    }
}

void StrategyTablePage::answer(int action) {
    const bool writes = m_table.mode() == kModeAction; // Memorize marks only the run
    const bool memorizing = m_table.mode() == kModeMemorize;
    const int cell = m_table.highlightedCell();
    int rightPlay = action;
    const session::EditableParts before =
        writes ? session::editableParts(m_table.state()) : session::EditableParts{};
    m_table.answer(action,
                   [this, memorizing, cell, action, &rightPlay](int row, int column, int correct) {
                       rightPlay = correct;
                       // Recorded before the message, so the response time is the user's.
                       if (memorizing) {
                           recordMemorize(cell, action, correct, false);
                       }
                       QWidget* owner = mainWindow() ? mainWindow() : window();
                       showMemorizeMistake(owner, row, column, correct);
                   });
    if (memorizing && rightPlay == action) {
        recordMemorize(cell, action, action, true);
    }
    m_table.rememberActions(); // the page's own change: the highlight has moved on past it
    fill();
    if (writes) {
        m_session.recordEdit(before,
                             QCoreApplication::translate("StrategyTablePage", "Set action"));
    }
}

void StrategyTablePage::setHighlight(int row, int column) {
    if (m_table.tap(row, column)) {
        fill();
    }
}

void StrategyTablePage::onCommand(int id, Notify code) {
    if (code != Notify::Clicked) {
        return;
    }
    if (const int action = actionOfButton(id); action >= 0) {
        answer(action);
        return;
    }
    switch (id) {
    case ids::kHard:
    case ids::kSoft:
    case ids::kPairs:
        m_table.selectSection(id - ids::kHard);
        refresh(false);
        announceEdit(); // play_table is kept
        return;
    case ids::kTest:
        if (m_testBox) {
            m_table.setHighlightedTested(m_testBox->isChecked());
            announceEdit();
        }
        return;
    case ids::kValues:
        if (m_valuesBox) {
            m_valuesChosen = m_valuesBox->isChecked();
            fill();
        }
        return;
    case ids::kTable: {
        // The table buttons act at once, so even a cancelled dialog may have changed the
        // current table.
        const session::EditableParts before = session::editableParts(m_table.state());
        const bool accepted = runActionTableDialog(window(), m_table.state());
        m_session.recordEdit(before,
                             QCoreApplication::translate("StrategyTablePage", "Action tables"));
        if (accepted) {
            refresh(true);
        }
        return;
    }
    case ids::kIndex: {
        const session::EditableParts before = session::editableParts(m_table.state());
        if (editIndexCell(m_table.highlightedGridRow(), m_table.highlightColumn(), window(),
                          m_table.state(), m_table.run().referenceTable)) {
            m_session.recordEdit(before,
                                 QCoreApplication::translate("StrategyTablePage", "Edit index"));
            fill();
        }
        return;
    }
    case ids::kIndexSet: {
        // The set buttons act at once, as the table buttons do.
        const session::EditableParts before = session::editableParts(m_table.state());
        indexSetDialog(window(), m_table.state());
        m_session.recordEdit(before,
                             QCoreApplication::translate("StrategyTablePage", "Index sets"));
        return;
    }
    default:
        DialogBase::onCommand(id, code);
    }
}

void StrategyTablePage::clickIfShown(int id) {
    // Keys press the same buttons the mouse taps, so a hidden button's key does nothing.
    auto* button = qobject_cast<QAbstractButton*>(findControl(window(), id));
    if (button && button->isVisibleTo(window()) && button->isEnabled()) {
        button->click();
    }
}

bool StrategyTablePage::handleKey(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false; // menu accelerators
    }
    switch (event.key()) {
    case Qt::Key_Left:
        m_table.moveHighlight(0, -1);
        break;
    case Qt::Key_Right:
        m_table.moveHighlight(0, 1);
        break;
    case Qt::Key_Up:
        m_table.moveHighlight(-1, 0);
        break;
    case Qt::Key_Down:
        m_table.moveHighlight(1, 0);
        break;
    case Qt::Key_H:
        clickIfShown(ids::kHit);
        return true;
    case Qt::Key_S:
        clickIfShown(ids::kStand);
        return true;
    case Qt::Key_D:
        clickIfShown(ids::kDouble);
        return true;
    case Qt::Key_P:
        clickIfShown(ids::kSplit);
        return true;
    case Qt::Key_R:
        clickIfShown(ids::kSurrender);
        return true;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
        clickIfShown(kSectionIds[event.key() - Qt::Key_1]);
        return true;
    case Qt::Key_T:
        clickIfShown(ids::kTest);
        return true;
    case Qt::Key_V:
        clickIfShown(ids::kValues);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        clickIfShown(ids::kIndex);
        return true;
    default:
        return false;
    }
    fill();
    return true;
}

void StrategyTablePage::recordMemorize(int cell, int action, int rightPlay, bool right) {
    history::HistoryStore* store = history::activeStore();
    if (!store) {
        return;
    }
    const GameState& gs = m_table.state();
    history::MemorizeAnswer answer;
    answer.cell = cell;
    answer.userPlay = action;
    answer.rightPlay = rightPlay;
    answer.correct = right;
    answer.responseMs = m_cellShown.isValid()
                            ? static_cast<int>(std::min<qint64>(m_cellShown.elapsed(), INT32_MAX))
                            : -1;
    if (gs.use_action_table) {
        const auto& name = currentActionTable(gs).name;
        answer.tableName =
            QString::fromUtf8(name, static_cast<qsizetype>(strnlen(name, sizeof(name))));
    }
    store->recordMemorize(answer);
}

} // namespace corvane::table
