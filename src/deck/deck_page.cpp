#include "deck/deck_page.h"

#include "deck/deck_dialogs.h"
#include "deck/deck_store.h"
#include "deck/help_ids.h"
#include "deck/tray_geometry.h"
#include "framework/app_services.h"
#include "framework/option_store.h"
#include "model/random.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace corvane::deck {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QString decksText(int quarters) {
    return quarters == 4 ? DeckWindow::tr("%1 deck").arg(qs(formatQuarters(quarters)))
                         : DeckWindow::tr("%1 decks").arg(qs(formatQuarters(quarters)));
}

// The options' labels as a sentence writes them, where a language writes them otherwise than in
// a list (German: "ganze Decks" in the question, "Ganze Decks" in the options' list). Listed for
// the translation tools only: the labels come from the rules library.
[[maybe_unused]] constexpr const char* kLabelsInSentence[] = {
    QT_TRANSLATE_NOOP("LabelsInSentence", "Quarter deck"),
    QT_TRANSLATE_NOOP("LabelsInSentence", "Half deck"),
    QT_TRANSLATE_NOOP("LabelsInSentence", "Full decks"),
    QT_TRANSLATE_NOOP("LabelsInSentence", "Half decks"),
    QT_TRANSLATE_NOOP("LabelsInSentence", "Quarter decks"),
    QT_TRANSLATE_NOOP("LabelsInSentence", "Truncate"),
    QT_TRANSLATE_NOOP("LabelsInSentence", "Nearest"),
    QT_TRANSLATE_NOOP("LabelsInSentence", "Floor"),
};

// An option's label inside a sentence: its sentence form where the language has one, else its
// list form, which English writes with a small first letter.
QString inSentence(const char* label) {
    const QString own = QCoreApplication::translate("LabelsInSentence", label);
    if (own != QLatin1String(label))
        return own;
    const QString text = QCoreApplication::translate("Labels", label);
    return text == QLatin1String(label) ? text.toLower() : text;
}

} // namespace

bool parseDecks(const QString& input, int& quarters) {
    QString text = input.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    double fraction = 0;
    static const QRegularExpression vulgar(
        QStringLiteral("^(\\d*)\\s*(?:([½¼¾])|(\\d)\\s*/\\s*(\\d))$"));
    const QRegularExpressionMatch m = vulgar.match(text);
    double whole = 0;
    if (m.hasMatch()) {
        whole = m.captured(1).isEmpty() ? 0 : m.captured(1).toDouble();
        if (!m.captured(2).isEmpty()) {
            const QChar c = m.captured(2).at(0);
            fraction = c == QChar(0x00BD) ? 0.5 : c == QChar(0x00BC) ? 0.25 : 0.75;
        } else {
            const int den = m.captured(4).toInt();
            if (den == 0)
                return false;
            fraction = m.captured(3).toDouble() / den;
        }
    } else {
        bool ok = false;
        whole = text.toDouble(&ok);
        if (!ok || !std::isfinite(whole))
            return false;
    }
    const double value = whole + fraction;
    if (value < 0 || value > kMaxShoeDecks)
        return false;
    quarters = static_cast<int>(std::lround(value * 4));
    return true;
}

TrayView::TrayView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TrayView::setTray(int shoeDecks, int discardCards) {
    m_decks = shoeDecks;
    m_discards = discardCards;
    update();
}

void TrayView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0x1f, 0x5c, 0x3a)); // table felt
    constexpr double kMargin = 10;
    const double scale = scaleFor(width() - 2 * kMargin, height() - 2 * kMargin);
    if (scale <= 0)
        return;
    const TrayGeometry t = trayGeometry(m_decks, m_discards);
    const double ow = t.outerWidth() * scale;
    const double oh = t.outerHeight() * scale;
    const double wall = t.wall * scale;
    const QRectF outer((width() - ow) / 2, height() - kMargin - oh, ow, oh);
    const QRectF inner(outer.left() + wall, outer.top(), ow - 2 * wall, t.innerHeight * scale);

    // Smoked acrylic walls and floor, with the empty space inside a little lighter.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x33, 0x33, 0x3a));
    p.drawRoundedRect(outer, 2, 2);
    p.setBrush(QColor(0x5a, 0x62, 0x6a));
    p.drawRect(inner);

    const double sh = t.stackHeight * scale;
    const double sw = t.stackWidth * scale;
    const QRectF stack(inner.center().x() - sw / 2, inner.bottom() - sh, sw, sh);
    if (sh > 0) {
        p.setBrush(QColor(0xf2, 0xee, 0xe2));
        p.drawRect(stack);
        // The cards' edges: a line every few cards where the lines stay apart, so the stack
        // reads as cards without giving away a count.
        const double perCard = kCardThicknessMm * scale;
        int every = 1;
        while (perCard * every < 2.5)
            ++every;
        p.setPen(QPen(QColor(0xc4, 0xbc, 0xa8), 1));
        for (int c = every; c < m_discards; c += every) {
            const double y = stack.bottom() - c * perCard;
            p.drawLine(QPointF(stack.left(), y), QPointF(stack.right(), y));
        }
        p.setPen(QPen(QColor(0x80, 0x78, 0x68), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(stack);
    }
    // The rim, so the eye can compare the stack with the tray's full height.
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), 2));
    p.drawLine(outer.topLeft(), QPointF(outer.left() + wall, outer.top()));
    p.drawLine(QPointF(outer.right() - wall, outer.top()), outer.topRight());
}

DeckWindow::DeckWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DeckMode"));
    m_options = loadDeckOptions(ui::optionStore());
    m_stats = loadDeckStats(ui::optionStore());

    m_shoeLabel = new QLabel(this);
    m_shoeLabel->setAlignment(Qt::AlignCenter);
    QFont big = m_shoeLabel->font();
    big.setPointSizeF(big.pointSizeF() * 1.2);
    big.setBold(true);
    m_shoeLabel->setFont(big);
    m_tray = new TrayView(this);
    m_runningLabel = new QLabel(this);
    m_runningLabel->setAlignment(Qt::AlignCenter);
    m_runningLabel->setFont(big);

    m_decksEntry = new QLineEdit(this);
    m_decksEntry->setObjectName(QStringLiteral("decksEntry"));
    m_decksEntry->setPlaceholderText(tr("e.g. 3.5"));
    m_trueEntry = new QLineEdit(this);
    m_trueEntry->setObjectName(QStringLiteral("trueCountEntry"));
    m_trueEntry->setPlaceholderText(tr("e.g. +2"));
    auto* form = new QFormLayout;
    auto* decksLabel = new QLabel(tr("&Decks remaining:"), this);
    decksLabel->setBuddy(m_decksEntry);
    form->addRow(decksLabel, m_decksEntry);
    m_trueLabel = new QLabel(tr("&True count:"), this);
    m_trueLabel->setBuddy(m_trueEntry);
    form->addRow(m_trueLabel, m_trueEntry);

    m_timeLabel = new QLabel(this);
    m_result = new QLabel(this);
    m_result->setObjectName(QStringLiteral("deckResult"));
    m_result->setWordWrap(true);
    m_result->setMinimumHeight(m_result->fontMetrics().lineSpacing() * 3);
    m_result->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    m_answerButton = new QPushButton(tr("&Answer"), this);
    m_nextButton = new QPushButton(tr("&Next"), this);
    auto* optionsButton = new QPushButton(tr("&Options..."), this);
    auto* statsButton = new QPushButton(tr("&Statistics..."), this);
    // Alt+H opens the Help menu; F1 is the page's help key anyway.
    auto* helpButton = new QPushButton(tr("He&lp"), this);
    for (QPushButton* b : {m_answerButton, m_nextButton, optionsButton, statsButton, helpButton})
        b->setAutoDefault(false);
    // Focused after an answer, so Enter goes on to the next tray (the entries' own Enter
    // answers; a page is no dialog, so no button is the default one).
    m_nextButton->setAutoDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_answerButton);
    buttons->addWidget(m_nextButton);
    buttons->addStretch();
    buttons->addWidget(optionsButton);
    buttons->addWidget(statsButton);
    buttons->addWidget(helpButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_shoeLabel);
    layout->addWidget(m_tray, 1);
    layout->addWidget(m_runningLabel);
    layout->addLayout(form);
    layout->addWidget(m_timeLabel);
    layout->addWidget(m_result);
    layout->addLayout(buttons);

    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (--m_secondsLeft <= 0)
            timeOut();
        else
            updateTimeLabel();
    });
    connect(m_answerButton, &QPushButton::clicked, this, [this] { answer(); });
    connect(m_nextButton, &QPushButton::clicked, this, [this] { nextQuestion(); });
    connect(optionsButton, &QPushButton::clicked, this, [this] { openOptions(); });
    connect(statsButton, &QPushButton::clicked, this, [this] { openStats(); });
    connect(helpButton, &QPushButton::clicked, this, [] { ui::showHelp(kHelpDeckMode); });
    connect(m_decksEntry, &QLineEdit::returnPressed, this, [this] {
        if (m_answered)
            nextQuestion();
        else if (m_options.askTrueCount && m_trueEntry->text().trimmed().isEmpty())
            m_trueEntry->setFocus();
        else
            answer();
    });
    connect(m_trueEntry, &QLineEdit::returnPressed, this, [this] {
        if (m_answered)
            nextQuestion();
        else
            answer();
    });
    nextQuestion();
}

DeckWindow::~DeckWindow() = default;

void DeckWindow::nextQuestion() {
    m_question = makeQuestion(m_options, [](int lo, int hi) { return model::randRange(lo, hi); });
    showQuestion();
}

void DeckWindow::setQuestion(const DeckQuestion& q) {
    m_question = q;
    showQuestion();
}

void DeckWindow::setOptions(const DeckOptions& options) {
    m_options = sanitized(options);
    saveDeckOptions(ui::optionStore(), m_options);
    nextQuestion();
}

void DeckWindow::showQuestion() {
    m_answered = false;
    m_shoeLabel->setText(tr("%1-deck shoe").arg(m_question.shoeDecks));
    m_tray->setTray(m_question.shoeDecks, m_question.discardCards);
    const bool tc = m_options.askTrueCount;
    m_runningLabel->setVisible(tc);
    m_runningLabel->setText(tr("Running count: %1").arg(qs(formatSigned(m_question.runningCount))));
    m_trueLabel->setVisible(tc);
    m_trueEntry->setVisible(tc);
    m_decksEntry->clear();
    m_trueEntry->clear();
    m_decksEntry->setEnabled(true);
    m_trueEntry->setEnabled(true);
    m_answerButton->setEnabled(true);
    m_result->setText(
        tc ? tr("How many decks are left, and what is the true count? (%1, divide by %2, %3)")
                 .arg(inSentence(precisionLabel(m_options.precision)),
                      inSentence(divisorLabel(m_options.divisor)),
                      inSentence(roundingLabel(m_options.rounding)))
           : tr("How many decks are left? (to the %1)")
                 .arg(inSentence(precisionLabel(m_options.precision))));
    m_secondsLeft = m_options.secondsPerQuestion;
    if (m_options.timed)
        m_timer->start();
    else
        m_timer->stop();
    updateTimeLabel();
    m_decksEntry->setFocus();
}

void DeckWindow::updateTimeLabel() {
    m_timeLabel->setVisible(m_options.timed);
    m_timeLabel->setText(tr("Time left: %1 s").arg(m_secondsLeft));
}

bool DeckWindow::answer() {
    if (m_answered)
        return false;
    DeckAnswer a;
    if (!parseDecks(m_decksEntry->text(), a.decksQuarters)) {
        m_result->setText(tr("Enter the decks remaining as a number from 0 to 8, "
                             "such as 3.5 or 2.25."));
        m_decksEntry->setFocus();
        return false;
    }
    if (m_options.askTrueCount) {
        QString text = m_trueEntry->text().trimmed();
        if (text.startsWith(QLatin1Char('+')))
            text.remove(0, 1);
        bool ok = false;
        a.trueCount = text.toInt(&ok);
        if (!ok || std::abs(a.trueCount) > 999) {
            m_result->setText(tr("Enter the true count as a whole number, such "
                                 "as +2, 0 or -3."));
            m_trueEntry->setFocus();
            return false;
        }
    }
    grade(a);
    return true;
}

void DeckWindow::timeOut() {
    if (m_answered)
        return;
    DeckAnswer a;
    a.timedOut = true;
    grade(a);
}

void DeckWindow::grade(const DeckAnswer& a) {
    m_timer->stop();
    m_answered = true;
    const DeckGrade g = gradeAnswer(m_question, m_options, a);
    m_stats.add(g);
    saveDeckStats(ui::optionStore(), m_stats);

    const double exactDecks = double(m_question.remainingCards()) / kCardsPerDeck;
    QStringList lines;
    if (g.timedOut)
        lines << QStringLiteral("<b>%1</b>").arg(tr("Time is up."));
    const QString mark = [](bool right) {
        return right ? QStringLiteral("<b style='color:#1a7f37'>%1</b>").arg(tr("Right."))
                     : QStringLiteral("<b style='color:#c0262d'>%1</b>").arg(tr("Wrong."));
    }(g.decksRight);
    lines << tr("%1 Decks remaining: %2 (%3 cards left, %4 decks exactly)")
                 .arg(g.timedOut ? QString() : mark, decksText(g.correctDecksQuarters))
                 .arg(m_question.remainingCards())
                 .arg(exactDecks, 0, 'f', 2);
    if (!g.timedOut)
        lines.last() +=
            tr("; you were off by %1 decks.").arg(qs(formatDecksError(g.decksErrorCards)));
    if (g.trueCountAsked) {
        const QString tcMark =
            g.trueCountRight ? QStringLiteral("<b style='color:#1a7f37'>%1</b>").arg(tr("Right."))
                             : QStringLiteral("<b style='color:#c0262d'>%1</b>").arg(tr("Wrong."));
        QString line =
            tr("%1 True count: %2 (%3 ÷ %4, %5)")
                .arg(g.timedOut ? QString() : tcMark, qs(formatSigned(g.correctTrueCount)),
                     qs(formatSigned(m_question.runningCount)), decksText(g.divisorQuarters),
                     inSentence(roundingLabel(m_options.rounding)));
        if (!g.timedOut && !g.trueCountRight)
            line += tr("; you were off by %1.").arg(qs(formatSigned(g.trueCountError)));
        lines << line;
    }
    m_result->setText(lines.join(QStringLiteral("<br>")));
    m_decksEntry->setEnabled(false);
    m_trueEntry->setEnabled(false);
    m_answerButton->setEnabled(false);
    m_nextButton->setFocus();
}

void DeckWindow::openOptions() {
    m_timer->stop();
    DeckOptions o = m_options;
    if (DeckOptionsDialog::edit(this, o))
        setOptions(o);
    else if (m_options.timed && !m_answered)
        m_timer->start();
}

void DeckWindow::openStats() {
    m_timer->stop();
    if (DeckStatsDialog::show(this, m_stats))
        saveDeckStats(ui::optionStore(), m_stats);
    if (m_options.timed && !m_answered)
        m_timer->start();
}

void DeckWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        ui::showHelp(kHelpDeckMode);
        return;
    }
    QWidget::keyPressEvent(event);
}

QWidget* DeckPage::createWindow(int, QWidget* parent) {
    return new DeckWindow(parent);
}

} // namespace corvane::deck
