#pragma once
// The interface between the main window and the three page objects. The Application owns one
// object per page for the whole run; the page's window is made anew at every mode change and
// deleted by the main window when the mode changes again.

#include <QString>
#include <memory>

class QWidget;

class ModePage {
public:
    virtual ~ModePage() = default;
    // Builds the page's window for `mode` (MainMode) as a child of `parent`; the main window
    // makes it its central widget and owns it from then on.
    virtual QWidget* createWindow(int mode, QWidget* parent) = 0;
    // The hand drill deals its first hand here: the shell calls it right after creating the
    // Drill mode window while no hand has been dealt in this run (RunState::quizRow == -1).
    virtual void nextHand() {}
};

// Shown for a mode whose page has not been written yet: an empty page with the mode's name.
class PlaceholderPage : public ModePage {
public:
    explicit PlaceholderPage(QString name) : m_name(std::move(name)) {}
    QWidget* createWindow(int mode, QWidget* parent) override;

private:
    QString m_name;
};

// One factory per page library; the shell calls them when it creates the Application.
std::unique_ptr<ModePage> createCountDrillPage();    // src/count, Count mode
std::unique_ptr<ModePage> createHandDrillPage();     // src/drill, Drill mode
std::unique_ptr<ModePage> createStrategyTablePage(); // src/table, Table/Memorize/Action/Index
