#include "drill/mistake_dialog.h"

#include "drill/drill_forms.h"
#include "shell/framework/app_services.h"

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

constexpr int kIdGrid = 1301;
constexpr int kIdCorrect = 1302;
constexpr int kIdIncorrect = 1303;
constexpr int kIdIndexText = 1304;
constexpr int kIdClose = 8;
constexpr int kIdHelp = 9;

constexpr int kLabelColumnWidth = 40;
constexpr int kCellColumnWidth = 28;

QTableWidgetItem* centredItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

QDialog* MistakeDialog::build(QWidget* owner, const GameState& gs, RunState& rs) {
    auto* dialog = qobject_cast<QDialog*>(loadDrillForm(QStringLiteral("ID_WINMISTAKE"), owner));
    if (!dialog) {
        return nullptr;
    }
    m_row = buildMistakeRow(gs, rs);
    fill(dialog);
    return dialog;
}

bool MistakeDialog::run(QWidget* owner, const GameState& gs, RunState& rs) {
    std::unique_ptr<QDialog> dialog(build(owner, gs, rs));
    if (!dialog) {
        return false;
    }
    dialog->exec();
    return true;
}

void MistakeDialog::fill(QDialog* dialog) {
    if (auto* box = drillControl<QLineEdit>(dialog, kIdCorrect)) {
        box->setText(QString::number(m_row.correct));
    }
    if (auto* box = drillControl<QLineEdit>(dialog, kIdIncorrect)) {
        box->setText(QString::number(m_row.incorrect));
    }
    if (auto* grid = drillControl<QTableWidget>(dialog, kIdGrid)) {
        grid->setRowCount(1);
        grid->setColumnCount(kColumnCount + 1);
        grid->verticalHeader()->hide();
        grid->setSelectionMode(QAbstractItemView::NoSelection);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setFocusPolicy(Qt::NoFocus);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setHorizontalHeaderItem(0, centredItem(QString()));
        grid->setColumnWidth(0, kLabelColumnWidth);
        grid->setItem(0, 0, centredItem(QString::fromStdString(m_row.label)));
        for (int c = 0; c < kColumnCount; ++c) {
            const int column = listColumnOf(c);
            grid->setHorizontalHeaderItem(column, centredItem(QString::fromLatin1(columnLabel(c))));
            grid->setColumnWidth(column, kCellColumnWidth);
            QTableWidgetItem* item = centredItem(QString::fromStdString(m_row.cells[c]));
            if (c == m_row.highlightColumn) {
                // The dealt cell is shown inverted, white on black.
                item->setBackground(Qt::black);
                item->setForeground(Qt::white);
            } else {
                item->setBackground(Qt::white);
                item->setForeground(Qt::black);
            }
            grid->setItem(0, column, item);
        }
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        const int width =
            kLabelColumnWidth + kColumnCount * kCellColumnWidth + 2 * grid->frameWidth();
        const int height = grid->horizontalHeader()->sizeHint().height() + grid->rowHeight(0) +
                           2 * grid->frameWidth();
        grid->setFixedSize(width, height);
    }
    if (auto* text = drillControl<QPlainTextEdit>(dialog, kIdIndexText)) {
        text->setPlainText(QString::fromStdString(m_row.explanation));
        text->setVisible(m_row.showExplanation);
    }
    if (auto* close = drillControl<QPushButton>(dialog, kIdClose)) {
        QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    }
    if (auto* help = drillControl<QPushButton>(dialog, kIdHelp)) {
        QObject::connect(help, &QPushButton::clicked, dialog, [] { showHelp(0); });
    }
}
