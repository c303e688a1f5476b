#pragma once
// The main window: menu bar (File, Edit, View, Help), one mode page as the central widget, the
// help window, and the program's start-up and exit around the state file. It implements the app
// services that pages call, and owns the Application from its creation to its destruction.

#include "framework/app_services.h"

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <memory>
#include <vector>

class QAction;
class QIcon;
class QMenu;

namespace corvane::history {
class HistoryStore;
}

namespace corvane::shell {

class Application;
class HelpWindow;
class StateSaver;

// Menu command ids. The View menu's mode items take theirs from the mode table (modes.h).
enum Command : int {
    kCmdClose = 1, // the handheld's close command: ends like File > Exit
    kCmdCancel = 2,
    kCmdAbout = 40003,
    kCmdOpen = 40015,
    kCmdSave = 40016,
    kCmdSwitchToCompanion = 40017,
    kCmdCompanionMode = 40018,
    kCmdHelpTopics = 40024,
    kCmdPreferences = 40033,
    kCmdExit = 40034,
    // The desktop's own commands, which the handheld never had.
    kCmdUndo = 40101,
    kCmdRedo = 40102,
    kCmdClearRecent = 40103,
    kCmdOpenLibrary = 40104, // the settings files shipped in the data folder
    kCmdProgress = 40105,
    kCmdExportHistory = 40106,
    kCmdDarkPalette = 40107,
};

class MainWindow : public QMainWindow, public ui::AppServices {
    Q_OBJECT

public:
    // Runs the create step: menu bar, window title, start-up load of the state file, the page
    // of the stored mode. The window deletes itself when closed (WA_DeleteOnClose).
    explicit MainWindow(std::unique_ptr<Application> application);
    ~MainWindow() override;

    // Runs a menu command by id, as choosing the menu item does.
    void command(int id);
    // The menu item of a command (nullptr for none).
    QAction* action(int id) const;
    // Destroys the current page window and makes the page of main_mode.
    void showPage();
    // A signal or the session manager ends the program: like File > Exit, but from inside an
    // open dialog too (the dialog's loop ends with the program's).
    void endOnRequest();
    // Opens a settings file or Palm database named from outside (the command line, a later
    // start) through File > Open's flow, Load Options first. Runs from the event loop.
    void openFileLater(const QString& path);
    // File > Open Recent's entry for `path`: opens it through Load Options, or, when the file
    // is gone, takes it off the list and says so.
    void openRecent(const QString& path);
    QMenu* recentMenu() const { return m_recentMenu; }
    // Brings the window and its open dialogs to the front (a second start asked for it).
    void bringForward();
    // Ends the program once the first page has been painted, without writing the state file
    // (nothing is saved as you go either).
    void quitWhenShown();

    Application& app() { return *m_app; }
    StateSaver& saver() { return *m_saver; }
    HelpWindow* helpWindow() const { return m_help; }
    // The practice history (off for the run when its file could not be used).
    history::HistoryStore& historyStore() { return *m_history; }
    // View > Progress...: the window of its own (a progress::ProgressWindow), made on first
    // use and kept (nullptr before).
    QWidget* progressWindow() const;

    // AppServices
    void showHelp(int topic) override;
    void setMode(int mode) override;
    void exitApp(bool writeState) override;
    QWidget* mainWindow() override { return this; }
    storage::SettingsRegistry* registry() override;
    bool saveStateNow() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenus();
    // Opens the history beside the state file and files the mode on screen as its session.
    void openHistory();
    void showProgress();
    void createEditMenu();
    // Rewrites File > Open Recent from the stored list.
    void fillRecentMenu();
    void updateViewChecks();
    void destroyPage();
    // Redraws every widget of the page on screen (after the card look changed).
    void repaintPage();
    void writeState();
    // The mode whose page is on screen.
    int shownMode() const;

    std::unique_ptr<Application> m_app;
    // Made after the start-up load and deleted before the Application, whose session it watches.
    std::unique_ptr<StateSaver> m_saver;
    std::map<int, QAction*> m_actions;
    QMenu* m_recentMenu = nullptr;
    // Page windows on their way out (deleteLater); the end of the window deletes them before
    // the page objects they may refer to.
    std::vector<QPointer<QWidget>> m_retiredPages;
    HelpWindow* m_help = nullptr; // top-level, deleted with this window
    std::unique_ptr<history::HistoryStore> m_history;
    bool m_historyOpenQueued = false; // the history's deferred open, after the first paint
    QPointer<QWidget> m_progress;     // the ProgressWindow: top-level, deleted with this window
    bool m_ending = false;            // the exit path chose whether the state file is written
    bool m_quitWhenShown = false;
    // A mode from kFirstExtraMode on, on screen over main_mode (-1: main_mode's page).
    int m_extraMode = -1;
};

} // namespace corvane::shell
