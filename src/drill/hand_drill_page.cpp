#include "drill/hand_drill_page.h"

#include "drill/drill_forms.h"
#include "drill/drill_options_dialog.h"
#include "drill/mistake_dialog.h"
#include "model/count_math.h"
#include "model/random.h"
#include "shell/framework/app_services.h"

#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRandomGenerator>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kIdCards[4] = {1201, 1202, 1203, 1204};
constexpr int kIdOptions = 1210;
constexpr int kIdCountLabel = 1211;
constexpr int kIdCountDisplay = 1212;
constexpr int kIdInsure = 1213;
constexpr int kIdSurrender = 1220;
constexpr int kIdSkip = 1221;
constexpr int kIdHit = 1222;
constexpr int kIdStand = 1223;
constexpr int kIdDouble = 1224;
constexpr int kIdSplit = 1225;
constexpr int kIdStats = 1230;

constexpr int kStatsColumnWidth = 64;
constexpr int kCountFontGrowth = 6;

const char* const kNoTestsText =
    "You have no hand combinations selected for testing. Click on 'Stats/Tests' in the "
    "Preferences dialog, or select tests in Table mode.";

// The keys of the play buttons, as their tooltips and the help file say.
struct ActionKey {
    int action;
    Qt::Key key;
};
constexpr ActionKey kActionKeys[] = {{kHit, Qt::Key_H},
                                     {kStand, Qt::Key_S},
                                     {kDouble, Qt::Key_D},
                                     {kSplit, Qt::Key_P},
                                     {kSurrender, Qt::Key_R}};

void showControl(QWidget* w, bool on) {
    if (w && w->isVisibleTo(w->parentWidget()) != on) {
        w->setVisible(on);
    }
}

// A key clicks its button only while the button can be seen, so a hidden "Split" stays out of
// reach of the keyboard too.
void clickIfShown(QAbstractButton* button) {
    if (button && button->isVisible() && button->isEnabled()) {
        button->click();
    }
}

} // namespace

HandDrillView::HandDrillView(GameState& gs, RunState& rs, RandDraw draw, QWidget* parent)
    : QWidget(parent), m_gs(gs), m_rs(rs), m_draw(std::move(draw)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (QWidget* form = loadDrillForm(QStringLiteral("IDD_DRILL"), this)) {
        layout->addWidget(form);
        bindControls(form);
    }
    setUpStatistics();
    setUpKeys();
    showControl(m_countLabel, false);
    showControl(m_countDisplay, false);
    showControl(m_insure, false);
    if (m_options) {
        m_options->show();
    }
    indexCountRange(m_gs, m_rs);
    nextHand();
}

void HandDrillView::bindControls(QWidget* form) {
    for (int i = 0; i < 4; ++i) {
        QWidget* placeholder = drillControl<QWidget>(form, kIdCards[i]);
        auto* box = new CardBox(form);
        box->setProperty("controlId", kIdCards[i]);
        if (placeholder && placeholder->parentWidget() && placeholder->parentWidget()->layout()) {
            placeholder->parentWidget()->layout()->replaceWidget(placeholder, box);
            delete placeholder;
        }
        m_cards[i] = box;
    }
    m_actions[kHit] = drillControl<QPushButton>(form, kIdHit);
    m_actions[kStand] = drillControl<QPushButton>(form, kIdStand);
    m_actions[kDouble] = drillControl<QPushButton>(form, kIdDouble);
    m_actions[kSplit] = drillControl<QPushButton>(form, kIdSplit);
    m_actions[kSurrender] = drillControl<QPushButton>(form, kIdSurrender);
    m_skip = drillControl<QPushButton>(form, kIdSkip);
    m_options = drillControl<QPushButton>(form, kIdOptions);
    m_insure = drillControl<QCheckBox>(form, kIdInsure);
    m_countLabel = drillControl<QLabel>(form, kIdCountLabel);
    m_countDisplay = drillControl<QLabel>(form, kIdCountDisplay);
    m_stats = drillControl<QTableWidget>(form, kIdStats);

    for (int action = 0; action < kActionCount; ++action) {
        if (QPushButton* b = m_actions[action]) {
            connect(b, &QPushButton::clicked, this, [this, action] { answer(action); });
        }
    }
    if (m_skip) {
        connect(m_skip, &QPushButton::clicked, this, [this] { nextHand(); });
    }
    if (m_options) {
        connect(m_options, &QPushButton::clicked, this, [this] { runOptions(); });
    }
    if (m_countDisplay) {
        QFont font = m_countDisplay->font();
        font.setPixelSize(QFontInfo(font).pixelSize() + kCountFontGrowth);
        font.setBold(true);
        m_countDisplay->setFont(font);
    }
}

void HandDrillView::setUpStatistics() {
    if (!m_stats) {
        return;
    }
    m_stats->setColumnCount(4);
    m_stats->setRowCount(2);
    m_stats->setHorizontalHeaderLabels({QStringLiteral(" "), QStringLiteral("Total"),
                                        QStringLiteral("Session"), QStringLiteral("Hand")});
    m_stats->verticalHeader()->hide();
    m_stats->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_stats->setSelectionMode(QAbstractItemView::NoSelection);
    m_stats->setFocusPolicy(Qt::NoFocus);
    m_stats->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_stats->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_stats->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const char* rows[2] = {"Correct", "Incorrect"};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(c == 0 ? QString::fromLatin1(rows[r]) : QString());
            item->setFlags(Qt::ItemIsEnabled);
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            m_stats->setItem(r, c, item);
        }
    }
    for (int c = 0; c < 4; ++c) {
        m_stats->setColumnWidth(c, kStatsColumnWidth + (c == 0 ? 16 : 0));
    }
    const int width = 4 * kStatsColumnWidth + 16 + 2 * m_stats->frameWidth();
    const int height = m_stats->horizontalHeader()->sizeHint().height() + m_stats->rowHeight(0) +
                       m_stats->rowHeight(1) + 2 * m_stats->frameWidth();
    m_stats->setFixedSize(width, height);
}

void HandDrillView::setUpKeys() {
    for (const ActionKey& k : kActionKeys) {
        auto* shortcut = new QShortcut(QKeySequence(k.key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QPushButton* button = m_actions[k.action];
        connect(shortcut, &QShortcut::activated, this, [button] { clickIfShown(button); });
    }
    auto* skip = new QShortcut(QKeySequence(Qt::Key_Space), this);
    skip->setContext(Qt::WidgetWithChildrenShortcut);
    connect(skip, &QShortcut::activated, this, [this] { clickIfShown(m_skip); });
    auto* insure = new QShortcut(QKeySequence(Qt::Key_I), this);
    insure->setContext(Qt::WidgetWithChildrenShortcut);
    connect(insure, &QShortcut::activated, this, [this] { clickIfShown(m_insure); });
}

void HandDrillView::nextHand() {
    const bool anyTested = dealNextHand(m_gs, m_rs, m_draw);
    // The suits are only looks: they come from their own generator so that the questions keep
    // the sequence of draws that a seed gives.
    for (int& suit : m_suits) {
        suit = static_cast<int>(QRandomGenerator::global()->bounded(4));
    }
    if (m_insure) {
        m_insure->setChecked(false);
    }
    refresh();
    if (!anyTested) {
        drillMessage(this, DrillIcon::Exclamation, DrillButtons::Ok, "No tests selected",
                     kNoTestsText);
    }
}

void HandDrillView::answer(int action) {
    const AnswerResult result = gradeAnswer(m_gs, m_rs, action, m_insure && m_insure->isChecked());
    if (result.graded) {
        if (result.insuranceAsked && !result.insuranceRight) {
            drillMessage(this, DrillIcon::Exclamation, DrillButtons::Ok, "Incorrect Insurance",
                         insuranceMessage(m_gs, m_rs, result.insuranceValue));
        }
        if (!result.playRight) {
            refreshStatistics();
            QWidget* owner = mainWindow() ? mainWindow() : window();
            MistakeDialog().run(owner, m_gs, m_rs);
        }
    }
    nextHand();
}

void HandDrillView::runOptions() {
    if (DrillOptionsDialog().run(this, m_gs)) {
        indexCountRange(m_gs, m_rs);
        nextHand();
    }
}

void HandDrillView::refresh() {
    const DrillVisibility v = drillVisibility(m_gs, m_rs);
    showControl(m_countLabel, v.count);
    showControl(m_countDisplay, v.count);
    showControl(m_insure, v.count && v.insure);
    if (m_countDisplay && v.count) {
        m_countDisplay->setText(QString::fromStdString(formatHalfPoints(m_rs.quizCount)));
    }
    showControl(m_actions[kSplit], v.split);
    showControl(m_actions[kSurrender], v.surrender);
    if (m_cards[0]) {
        m_cards[0]->setFaceDown();
    }
    const int ranks[3] = {m_rs.quizDealerCard, m_rs.quizCardA, m_rs.quizCardB};
    for (int i = 0; i < 3; ++i) {
        if (m_cards[i + 1]) {
            m_cards[i + 1]->setCard(ranks[i], m_suits[i]);
        }
    }
    refreshStatistics();
}

void HandDrillView::refreshStatistics() {
    if (!m_stats) {
        return;
    }
    const CellStats& stats = m_gs.cell_stats;
    const int cell = m_rs.quizRow >= 0 ? cellIndex(m_rs.quizRow, m_rs.quizColumn) : -1;
    const int numbers[2][3] = {
        {stats.totalCorrect(), m_rs.sessionCorrect, std::max(stats.correct(cell), 0)},
        {stats.totalIncorrect(), m_rs.sessionIncorrect, std::max(stats.incorrect(cell), 0)}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (QTableWidgetItem* item = m_stats->item(r, c + 1)) {
                const QString text = QString::number(numbers[r][c]);
                if (item->text() != text) {
                    item->setText(text);
                }
            }
        }
    }
}

void HandDrillView::changeEvent(QEvent* event) {
    // The statistics dialog and the Preferences can change what the page shows; the page
    // re-reads it whenever its window comes back to the front.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        refresh();
    }
    QWidget::changeEvent(event);
}

void HandDrillView::showEvent(QShowEvent* event) {
    refresh();
    QWidget::showEvent(event);
}

QPushButton* HandDrillView::actionButton(int action) const {
    return action >= 0 && action < kActionCount ? m_actions[action] : nullptr;
}

QWidget* HandDrillPage::createWindow(int, QWidget* parent) {
    return new HandDrillView(
        liveState(), runState(), [](int lo, int hi) { return randRange(lo, hi); }, parent);
}
