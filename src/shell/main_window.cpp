#include "shell/main_window.h"

#include "shell/application.h"
#include "shell/data_folder.h"
#include "shell/help_window.h"
#include "shell/modes.h"
#include "shell/settings_registry.h"
#include "shell/shell_messages.h"
#include "shell/state_saver.h"

#include "cards/card_faces.h"
#include "framework/file_places.h"
#include "framework/looks.h"
#include "framework/message.h"
#include "framework/option_store.h"
#include "history/active_store.h"
#include "history/history_store.h"
#include "model/game_state.h"
#include "progress/history_actions.h"
#include "shell/help_topics.h"
#include "shell/progress_loader.h"
#include "storage/dialogs/companion.h"
#include "storage/dialogs/library_dialog.h"
#include "storage/dialogs/open_save.h"
#include "storage/state_file.h"
#include "table/table_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSessionManager>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

namespace corvane::shell {

using namespace corvane::model;
using namespace corvane::storage;
using namespace corvane::ui;
using namespace corvane::table;

namespace {

// The platform's keys for a standard command, and `fallback` where they lack it (Quit, Save As
// and Preferences have no key of their own on some desktops).
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, const QKeySequence& fallback = {}) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (!fallback.isEmpty() && !keys.contains(fallback))
        keys.prepend(fallback);
    return keys;
}

} // namespace

MainWindow::MainWindow(std::unique_ptr<Application> application) : m_app(std::move(application)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("CORVANE"));
    createMenus();
    setWindowTitle(QStringLiteral("Corvane"));
    // Later starts come back at the size and place the user left. Either way the window fits
    // the screen's work area, title bar included: a laptop screen 768 pixels high at scale
    // factor 2, or a saved size from a larger screen, would otherwise hide the count keypad.
    resize(560, 720);
    cards::CardFaceOptions faces;
    if (auto* store = dynamic_cast<QSettingsRegistry*>(&m_app->registry())) {
        restoreGeometry(store->windowGeometry());
        faces = store->cardFaceOptions();
    }
    fitToScreen(this, QGuiApplication::primaryScreen());
    cards::setCardFaces(faces, cards::findSvgDecks());
    setAppServices(this);
    if (auto* store = dynamic_cast<QSettingsRegistry*>(&m_app->registry()))
        setOptionStore(store);
    fillRecentMenu(); // from the store just installed
    const int extra = optionStore().readInt(QString::fromLatin1(kExtraModeKey), -1);
    if (extra >= kFirstExtraMode && modeRow(extra))
        m_extraMode = extra;

    // Install folder, random seed, defaults and the saved state over them. Start-up messages
    // have no owner: the window is not on screen yet.
    ShellMessages startupMessages;
    const StartupResult startup = loadStartupState(m_app->session().state(), m_app->session().run(),
                                                   m_app->registry(), startupMessages);
    m_saver = std::make_unique<StateSaver>(m_app->session(), m_app->registry(), this);
    // A state file that did not read whole holds more than was loaded: it is copied aside before
    // the first save replaces it, and the player hears once where the copy is.
    m_saver->setBeforeSave([this, guard = std::make_shared<DamagedStateGuard>(startup.damaged)] {
        const DamagedStateGuard::Clearance clearance = guard->beforeSave();
        if (clearance.notice) {
            ShellMessages messages(this);
            messages.showMessage(clearance.notice->caption, clearance.notice->text,
                                 corvane::model::MessageIcon::Warning);
        }
        return clearance.maySave;
    });
    // A logout asks the program to keep its work before the session ends.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        if (!m_ending && !m_quitWhenShown)
            m_saver->saveNow();
    });
    openHistory();
    m_app->currentPage = nullptr;
    showPage();
}

void MainWindow::openHistory() {
    m_history = std::make_unique<history::HistoryStore>();
    // Told once the window is up: a history that cannot be used never stops the start.
    connect(m_history.get(), &history::HistoryStore::failure, this,
            [this](const QString& caption, const QString& text) {
                QTimer::singleShot(0, this, [this, caption, text] {
                    if (!m_ending)
                        ui::showMessage(this, caption.toStdString(), text.toStdString(),
                                        MessageIcon::Warning);
                });
            });
    // The per-user data folder, which the state file's sync folder setting never moves; tests
    // point it elsewhere.
    QString folder = qEnvironmentVariable("CORVANE_HISTORY_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Opened once the window has painted (or sooner, when something needs it): the file and
    // Qt's SQL driver are not on the way to the first picture.
    m_history->openLater(folder);
    history::setActiveStore(m_history.get());
    installEventFilter(this);
}

MainWindow::~MainWindow() {
    if (appServices() == this)
        setAppServices(nullptr);
    delete m_progress.data();
    if (&optionStore() == dynamic_cast<OptionStore*>(&m_app->registry()))
        setOptionStore(nullptr);
    m_saver.reset();
    delete m_help;
    // The page windows go before the page objects that they may point to.
    delete m_app->currentPage.data();
    for (const QPointer<QWidget>& page : m_retiredPages)
        delete page.data();
    if (history::activeStore() == m_history.get())
        history::setActiveStore(nullptr);
    m_history.reset(); // ends the session and closes the file
    m_app.reset();
}

void MainWindow::createMenus() {
    auto add = [this](QMenu* menu, int id, const QString& text) {
        QAction* action = menu->addAction(text);
        action->setData(id);
        connect(action, &QAction::triggered, this, [this, id] { command(id); });
        m_actions[id] = action;
        return action;
    };
    // Every item carries a mnemonic that no other item of its menu uses.
    QMenu* file = menuBar()->addMenu(tr("&File"));
    add(file, kCmdOpen, tr("&Open settings/systems"))
        ->setShortcuts(standardKeys(QKeySequence::Open));
    add(file, kCmdOpenLibrary, tr("Open from &library..."));
    m_recentMenu = file->addMenu(tr("Open &Recent"));
    m_recentMenu->setObjectName(QStringLiteral("recentMenu"));
    // An entry shows the file's name; its folder is in the tool tip.
    m_recentMenu->setToolTipsVisible(true);
    // Made once and put back at every refill, so that its command id stays in m_actions.
    QAction* clearRecent = new QAction(tr("&Clear list"), this);
    clearRecent->setData(kCmdClearRecent);
    connect(clearRecent, &QAction::triggered, this, [this] { command(kCmdClearRecent); });
    m_actions[kCmdClearRecent] = clearRecent;
    // Another copy of the program may have opened files since.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    // There is one Save, and it always asks for the file: both standard keys reach it.
    QAction* save = add(file, kCmdSave, tr("&Save settings/systems"));
    save->setShortcuts(
        standardKeys(QKeySequence::Save) +
        standardKeys(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    file->addSeparator();
    add(file, kCmdSwitchToCompanion, tr("S&witch to Orvell"));
    add(file, kCmdPreferences, tr("&Preferences"))
        ->setShortcuts(
            standardKeys(QKeySequence::Preferences, QKeySequence(Qt::CTRL | Qt::Key_Comma)));
    add(file, kCmdExportHistory, tr("Export &history..."));
    // Quit is the desktop's way out: it saves like the menu item it belongs to. Ctrl+Q is kept
    // where the platform names no Quit key of its own.
    add(file, kCmdExit, tr("E&xit"))
        ->setShortcuts(standardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    add(edit, kCmdUndo, tr("&Undo"))->setShortcuts(QKeySequence::Undo);
    add(edit, kCmdRedo, tr("&Redo"))->setShortcuts(QKeySequence::Redo);
    createEditMenu();

    QMenu* view = menuBar()->addMenu(tr("&View"));
    for (const ModeRow& row : modeTable())
        add(view, row.command, tr(row.menuText))->setCheckable(true);
    // Not a mode: it hands the state over to the companion program, and is never checked.
    add(view, kCmdCompanionMode, tr("&Orvell Mode"));
    add(view, kCmdProgress, tr("&Progress..."));
    view->addSeparator();
    QAction* dark = add(view, kCmdDarkPalette, tr("Dar&k palette"));
    dark->setCheckable(true);
    dark->setChecked(darkPaletteOn());

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    add(help, kCmdHelpTopics, tr("&Help topics..."));
    help->addSeparator();
    add(help, kCmdAbout, tr("&About"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
}

void MainWindow::createEditMenu() {
    // Undo and Redo follow the session's stack: enabled while it has a step, named after it.
    QUndoStack& stack = m_app->session().undoStack();
    auto follow = [](QAction* action, const QString& verb, bool can, const QString& step) {
        action->setEnabled(can);
        action->setText(step.isEmpty() ? verb : verb + QLatin1Char(' ') + step);
    };
    QAction* undo = m_actions[kCmdUndo];
    QAction* redo = m_actions[kCmdRedo];
    auto update = [&stack, undo, redo, follow] {
        follow(undo, tr("&Undo"), stack.canUndo(), stack.undoText());
        follow(redo, tr("&Redo"), stack.canRedo(), stack.redoText());
    };
    connect(&stack, &QUndoStack::indexChanged, this, update);
    connect(&stack, &QUndoStack::cleanChanged, this, update);
    connect(&stack, &QUndoStack::canUndoChanged, this, update);
    connect(&stack, &QUndoStack::canRedoChanged, this, update);
    update();
}

void MainWindow::fillRecentMenu() {
    if (!m_recentMenu)
        return;
    m_recentMenu->clear();
    const QStringList files = recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString& path = files.at(i);
        QString name = QFileInfo(path).fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        entry->setToolTip(path);
        entry->setStatusTip(path);
        entry->setData(path);
        connect(entry, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    if (files.isEmpty())
        m_recentMenu->addAction(tr("No recent files"))->setEnabled(false);
    m_recentMenu->addSeparator();
    QAction* clear = m_actions[kCmdClearRecent];
    clear->setEnabled(!files.isEmpty());
    m_recentMenu->addAction(clear);
}

void MainWindow::openRecent(const QString& path) {
    if (m_ending)
        return;
    if (!QFileInfo(path).isFile()) {
        removeRecentFile(path);
        fillRecentMenu();
        showMessage(this, tr("Open Recent").toStdString(),
                    tr("The file %1 is no longer there. It has been removed from the list of "
                       "recent files.")
                        .arg(path)
                        .toStdString(),
                    MessageIcon::Warning);
        return;
    }
    if (openSettingsPath(this, path.toStdString(), m_app->session().state()))
        m_app->session().notifyChanged(session::ChangeKind::Load);
    fillRecentMenu();
}

QAction* MainWindow::action(int id) const {
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void MainWindow::command(int id) {
    if (const ModeRow* row = modeRowOfCommand(id)) {
        setMode(row->mode);
        // Choosing the checked item flips its mark before the command arrives; the current
        // mode keeps its page, so put the marks right here.
        updateViewChecks();
        return;
    }
    switch (id) {
    case kCmdAbout:
        showAbout(this);
        break;
    case kCmdOpen:
        if (openSettingsFile(this, m_app->session().state()))
            m_app->session().notifyChanged(session::ChangeKind::Load);
        fillRecentMenu();
        break;
    case kCmdOpenLibrary: {
        const QString data = dataFolder();
        const QString library = data.isEmpty() ? QString() : data + QStringLiteral("/library");
        if (openFromLibrary(this, library, m_app->session().state()))
            m_app->session().notifyChanged(session::ChangeKind::Load);
        break;
    }
    case kCmdSave:
        saveSettingsAs(this, m_app->session().state());
        fillRecentMenu();
        break;
    case kCmdClearRecent:
        clearRecentFiles();
        fillRecentMenu();
        break;
    case kCmdUndo:
        m_app->session().undoStack().undo();
        break;
    case kCmdRedo:
        m_app->session().undoStack().redo();
        break;
    case kCmdSwitchToCompanion:
        switchToCompanion(this, m_app->session().state());
        break;
    case kCmdCompanionMode:
        writeState();
        switchToCompanion(this, m_app->session().state());
        break;
    case kCmdHelpTopics:
        showHelp(kHelpContents);
        break;
    case kCmdProgress:
        showProgress();
        break;
    case kCmdDarkPalette:
        setDarkPalette(!darkPaletteOn());
        m_actions[kCmdDarkPalette]->setChecked(darkPaletteOn());
        break;
    case kCmdExportHistory:
        progress::exportHistory(this, *m_history);
        break;
    case kCmdPreferences: {
        const cards::CardFaceOptions faces = cards::cardFaceOptions();
        session::Session& session = m_app->session();
        const session::EditableParts before = session::editableParts(session.state());
        // "Reset actions" and "Stats/tests..." act at once, so any end of the dialog may have
        // written the record.
        runPreferences(this, session.state(), session.run());
        // Only "Reset actions" is undoable here: the step puts back the tables and nothing
        // else the dialog set.
        session::EditableParts resetOnly = session::editableParts(session.state());
        resetOnly.action_tables = before.action_tables;
        session.recordEdit(resetOnly, tr("Reset actions"));
        if (!(cards::cardFaceOptions() == faces)) {
            if (auto* store = dynamic_cast<QSettingsRegistry*>(&m_app->registry()))
                store->setCardFaceOptions(cards::cardFaceOptions());
            repaintPage();
        }
        break;
    }
    case kCmdExit:
    case kCmdClose:
    case kCmdCancel:
        // No command throws the session away.
        exitApp(true);
        break;
    default:
        break;
    }
}

void MainWindow::repaintPage() {
    QWidget* page = m_app->currentPage.data();
    if (!page)
        return;
    page->update();
    for (QWidget* child : page->findChildren<QWidget*>())
        child->update();
}

void MainWindow::destroyPage() {
    QWidget* old = m_app->currentPage.data();
    m_app->currentPage = nullptr;
    if (!old)
        return;
    if (centralWidget() == old) {
        takeCentralWidget();
        // Keep it a child until it goes, so the window's end takes it along.
        old->setParent(this);
    }
    old->hide();
    std::erase_if(m_retiredPages, [](const QPointer<QWidget>& p) { return p.isNull(); });
    m_retiredPages.emplace_back(old);
    // Later, not now: the page may be inside one of its own handlers (a menu of its own, a
    // button that changes the mode).
    old->deleteLater();
}

void MainWindow::updateViewChecks() {
    const int mode = shownMode();
    for (const ModeRow& row : modeTable())
        m_actions[row.command]->setChecked(row.mode == mode);
}

void MainWindow::showPage() {
    destroyPage();
    updateViewChecks();
    const int mode = shownMode();
    ModePage* page = m_app->pageFor(mode);
    if (!page)
        return;
    QWidget* window = page->createWindow(mode, this);
    if (!window)
        return;
    setCentralWidget(window);
    window->show();
    // The new page takes the keyboard (F1 and its own keys work before anything is clicked),
    // unless it gave the focus to one of its controls already.
    if (QWidget* focused = focusWidget(); !focused || !window->isAncestorOf(focused))
        window->setFocus(Qt::OtherFocusReason);
    m_app->currentPage = window;
    if (const ModeRow* row = modeRow(mode))
        // The session is filed under the mode's plain name ("Drill"), without the menu's
        // mnemonic mark.
        m_history->beginSession(QString::fromUtf8(row->menuText)
                                    .remove(QLatin1Char('&'))
                                    .remove(QStringLiteral(" Mode")));
    if (m_quitWhenShown || !m_historyOpenQueued)
        window->installEventFilter(this);
}

QWidget* MainWindow::progressWindow() const {
    return m_progress.data();
}

void MainWindow::showProgress() {
    if (!m_progress) {
        QString error;
        m_progress = makeProgressWindow(*m_history, m_app->session(), this, &error);
        if (!m_progress) {
            std::fprintf(stderr, "Corvane: the Progress window could not be loaded: %s\n",
                         error.toLocal8Bit().constData());
            return;
        }
        // A window of its own beside this one, on top of it while both are open.
        m_progress->setWindowFlag(Qt::Window);
    }
    m_progress->show();
    m_progress->raise();
    m_progress->activateWindow();
}

void MainWindow::setMode(int mode) {
    if (mode == shownMode())
        return;
    if (mode >= kFirstExtraMode) {
        if (!modeRow(mode))
            return;
        m_extraMode = mode;
        optionStore().writeInt(QString::fromLatin1(kExtraModeKey), mode);
        showPage();
        return;
    }
    if (m_extraMode >= 0) {
        m_extraMode = -1;
        optionStore().writeInt(QString::fromLatin1(kExtraModeKey), -1);
    }
    m_app->session().state().main_mode = static_cast<std::int16_t>(mode);
    showPage();
    m_app->session().notifyChanged(session::ChangeKind::Edit); // the mode is kept too
}

int MainWindow::shownMode() const {
    return m_extraMode >= 0 ? m_extraMode : m_app->session().state().main_mode;
}

void MainWindow::showHelp(int topic) {
    if (!m_help)
        m_help = new HelpWindow;
    m_help->showAnchor(helpAnchor(topic, shownMode()));
}

SettingsRegistry* MainWindow::registry() {
    return &m_app->registry();
}

bool MainWindow::saveStateNow() {
    return m_saver->saveNow();
}

void MainWindow::writeState() {
    saveStateNow();
}

void MainWindow::exitApp(bool writeState) {
    if (m_ending)
        return;
    m_ending = true;
    m_saver->stop();
    if (writeState)
        this->writeState(); // a failure is reported there; the program still ends
    destroyPage();
    if (m_help)
        m_help->close();
    if (m_progress)
        m_progress->close();
    close();
}

void MainWindow::openFileLater(const QString& path) {
    QTimer::singleShot(0, this, [this, path] {
        if (m_ending)
            return;
        if (openSettingsPath(this, path.toStdString(), m_app->session().state()))
            m_app->session().notifyChanged(session::ChangeKind::Load);
        fillRecentMenu();
    });
}

void MainWindow::endOnRequest() {
    if (m_ending)
        return;
    if (!QApplication::activeModalWidget()) {
        exitApp(true);
        return;
    }
    // Closing the window under a running dialog would pull it from under the dialog's caller:
    // save, then end every event loop; main deletes the window after the last one returns.
    m_ending = true;
    m_saver->stop();
    if (!m_quitWhenShown)
        writeState();
    QCoreApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (auto* store = dynamic_cast<QSettingsRegistry*>(&m_app->registry()))
        store->setWindowGeometry(saveGeometry());
    // The close box is the desktop's ordinary way out: it writes the state like File > Exit.
    if (!m_ending && !m_quitWhenShown) {
        m_ending = true;
        m_saver->stop();
        writeState();
        destroyPage();
    }
    if (m_help)
        m_help->close();
    if (m_progress)
        m_progress->close();
    event->accept();
}

void MainWindow::bringForward() {
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    // Open dialogs come along, the modal one last so that it ends up on top.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != this && top->isVisible() && top->parentWidget() == this)
            top->raise();
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

void MainWindow::quitWhenShown() {
    m_quitWhenShown = true;
    m_saver->stop();
    installEventFilter(this);
    if (QWidget* page = m_app->currentPage.data())
        page->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && !m_historyOpenQueued && !m_quitWhenShown && !m_ending) {
        m_historyOpenQueued = true;
        QTimer::singleShot(0, this, [this] {
            if (!m_ending)
                m_history->openPending();
        });
    }
    if (m_quitWhenShown && event->type() == QEvent::Paint) {
        m_quitWhenShown = false;
        m_ending = true; // nothing is written on this way out
        QTimer::singleShot(0, qApp, [] {
            // The start-up benchmark times the start to this line, not the way out.
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace corvane::shell
