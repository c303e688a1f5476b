#pragma once
// The hand drill page (Drill mode): shows the question that the rules dealt, routes the play
// buttons and their keys to the grading, and runs the mistake and options dialogs. It binds and
// paints only; what is dealt and how it is graded is hand_drill_rules.h.

#include "drill/card_box.h"
#include "drill/hand_drill_rules.h"
#include "shell/framework/mode_page.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

// The page window; one lives while Drill mode is on screen.
class HandDrillView : public QWidget {
public:
    // Builds the page from its layout over `gs` and `rs`; `draw` makes every random choice of
    // the questions. Deals the first hand at once.
    HandDrillView(GameState& gs, RunState& rs, RandDraw draw, QWidget* parent = nullptr);

    // Deals the next question and shows it.
    void nextHand();
    // Grades `action` (an ActionCode) with the "Insure?" state, runs the messages and the
    // mistake dialog it calls for, then deals the next question.
    void answer(int action);
    // Runs the options dialog; when it is accepted, recomputes the count range and deals anew.
    void runOptions();
    // Re-reads what the page shows from the state: statistics, visibility, cards, count.
    void refresh();

    QPushButton* actionButton(int action) const;
    QPushButton* skipButton() const { return m_skip; }
    QPushButton* optionsButton() const { return m_options; }
    QCheckBox* insureBox() const { return m_insure; }
    QLabel* countLabel() const { return m_countLabel; }
    QLabel* countDisplay() const { return m_countDisplay; }
    QTableWidget* statsList() const { return m_stats; }
    const std::array<CardBox*, 4>& cardBoxes() const { return m_cards; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void bindControls(QWidget* form);
    void setUpStatistics();
    void setUpKeys();
    void refreshStatistics();

    GameState& m_gs;
    RunState& m_rs;
    RandDraw m_draw;

    std::array<CardBox*, 4> m_cards{}; // dealer's hole card, up card, player's first, second
    std::array<int, 3> m_suits{};      // suits of the three open cards, chosen with each deal
    std::array<QPushButton*, kActionCount> m_actions{};
    QPushButton* m_skip = nullptr;
    QPushButton* m_options = nullptr;
    QCheckBox* m_insure = nullptr;
    QLabel* m_countLabel = nullptr;
    QLabel* m_countDisplay = nullptr;
    QTableWidget* m_stats = nullptr;
};

// The Drill-mode page object; the shell keeps it for the whole run.
class HandDrillPage : public ModePage {
public:
    QWidget* createWindow(int mode, QWidget* parent) override;
};
