// The main window: modes and pages, View check marks, exit paths and the state file, help.
#include "shell/application.h"
#include "shell/data_folder.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "shell/modes.h"
#include "shell/program_icon.h"
#include "shell/progress_loader.h"
#include "shell/settings_registry.h"

#include "cards/card_faces.h"
#include "count/help_ids.h"
#include "drill/help_ids.h"
#include "editors/help_ids.h"
#include "framework/dialog_base.h"
#include "framework/translations.h"
#include "history/history_store.h"
#include "model/game_state.h"
#include "progress/help_ids.h"
#include "progress/progress_window.h"
#include "shell/help_topics.h"
#include "storage/dialogs/help_ids.h"
#include "storage/dialogs/library_dialog.h"
#include "storage/dialogs/load_options_dialog.h"
#include "storage/settings_file.h"
#include "storage/state_file.h"
#include "support/ui_harness.h"
#include "table/help_ids.h"
#include "table/table_ids.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace corvane::model;
using namespace corvane::storage;
using namespace corvane::ui;
using namespace corvane::editors;
using namespace corvane::count;
using namespace corvane::drill;
using namespace corvane::table;
using namespace corvane::shell;

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_sync.isValid());
        qputenv("CORVANE_SYNC_DIR", m_sync.path().toUtf8());
        qputenv("CORVANE_HISTORY_DIR", m_history.path().toUtf8());
        // The window is linked in here rather than loaded from the program's module.
        corvane::shell::setProgressWindowMaker([](corvane::history::HistoryStore* store,
                                                  corvane::session::Session* session,
                                                  QWidget* parent) -> QWidget* {
            return new corvane::progress::ProgressWindow(*store, *session, parent);
        });
    }
    void TearDown() override {
        delete m_window.data();
        flushDeferredDeletes();
        qunsetenv("CORVANE_SYNC_DIR");
        qunsetenv("CORVANE_HISTORY_DIR");
    }

    MainWindow* start() {
        auto registry = std::make_unique<QSettingsRegistry>(m_settings.path());
        m_window = new MainWindow(std::make_unique<Application>(std::move(registry)));
        m_window->show();
        return m_window.data();
    }
    QString statePath() const { return m_sync.filePath(QStringLiteral("corvane.dat")); }
    bool stateWritten() const { return QFileInfo::exists(statePath()); }
    // The state file's main_mode, read back as start-up reads it.
    int savedMode() const {
        GameState gs;
        RunState rs;
        startupDefaults(gs, rs);
        readSettingsFile(statePath().toStdString(), gs);
        return gs.main_mode;
    }
    void saveModeBeforeStart(int mode) {
        GameState gs;
        RunState rs;
        startupDefaults(gs, rs);
        gs.main_mode = static_cast<std::int16_t>(mode);
        ASSERT_TRUE(writeSettingsFile(statePath().toStdString(), gs).ok);
    }
    std::vector<int> checkedModeCommands() const {
        std::vector<int> checked;
        for (QAction* item : m_window->menuBar()->actions().at(2)->menu()->actions()) {
            if (item->isChecked())
                checked.push_back(item->data().toInt());
        }
        return checked;
    }

    // The first column of each row of `sql` in the history file, once the window is gone.
    QStringList historyColumn(const QString& sql) {
        QStringList values;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "main-window-test-history");
            db.setDatabaseName(m_history.filePath(corvane::history::kHistoryFileName));
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
            while (q.next())
                values << q.value(0).toString();
        }
        QSqlDatabase::removeDatabase("main-window-test-history");
        return values;
    }

    QTemporaryDir m_sync;
    QTemporaryDir m_history;
    QTemporaryDir m_settings;
    QPointer<MainWindow> m_window;
};

// The View menu command of a mode, from the mode table.
int modeCommand(int mode) {
    const ModeRow* row = modeRow(mode);
    return row ? row->command : 0;
}

} // namespace

TEST(ProgramIcon, EverySizeComesFromItsOwnRender) {
    const QIcon icon = corvane::shell::programIcon();
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        SCOPED_TRACE(size);
        const QPixmap pixmap = icon.pixmap(QSize(size, size));
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), QSize(size, size));
    }
    EXPECT_EQ(icon.availableSizes().size(), 9);
    // Between the renders: the next larger one, scaled down.
    EXPECT_EQ(icon.pixmap(QSize(40, 40)).size(), QSize(40, 40));
    EXPECT_EQ(icon.actualSize(QSize(40, 40)), QSize(40, 40));
    EXPECT_EQ(icon.actualSize(QSize(1000, 1000)), QSize(512, 512));

    const QIcon window = corvane::shell::programWindowIcon();
    EXPECT_EQ(window.availableSizes().size(), 7);
    EXPECT_EQ(window.availableSizes().back(), QSize(128, 128));
    EXPECT_EQ(window.pixmap(QSize(256, 256)).size(), QSize(128, 128)); // never larger than it has
}

TEST_F(MainWindowTest, MenusInDesktopOrderWithTheirCommands) {
    MessageRecorder messages;
    start();
    EXPECT_EQ(messages.count(), 0) << "a normal start shows no message";
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Corvane"));
    QStringList menus;
    std::vector<std::vector<QString>> items;
    for (QAction* top : m_window->menuBar()->actions()) {
        menus << top->text();
        std::vector<QString> texts;
        for (QAction* item : top->menu()->actions())
            texts.push_back(item->isSeparator() ? QStringLiteral("-") : item->text());
        items.push_back(texts);
    }
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&View", "&Help"}));
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0], (std::vector<QString>{"&Open settings/systems", "Open from &library...",
                                              "Open &Recent", "&Save settings/systems", "-",
                                              "S&witch to Orvell", "&Preferences",
                                              "Export &history...", "E&xit"}));
    EXPECT_EQ(items[1], (std::vector<QString>{"&Undo", "&Redo"}));
    EXPECT_EQ(items[2],
              (std::vector<QString>{"&Drill Mode", "&Table Mode", "&Memorize Mode", "&Action Mode",
                                    "&Count Mode", "&Index Mode", "D&eck Mode", "&Orvell Mode",
                                    "&Progress...", "-", "Dar&k palette"}));
    EXPECT_EQ(items[3], (std::vector<QString>{"&Help topics...", "-", "&About"}));

    renderWidget(m_window, QStringLiteral("main_window"));
    for (QAction* top : m_window->menuBar()->actions())
        renderWidget(top->menu(), QStringLiteral("main_menu_") + top->text().remove('&'));
    renderWidget(m_window->recentMenu(), QStringLiteral("main_menu_File_Open_Recent"));
}

// With a German locale the menus, the View menu's modes and the page's layout texts are German;
// the window title stays the program's name.
TEST_F(MainWindowTest, GermanLocaleShowsGermanMenusAndPage) {
    struct EnglishAfterwards {
        ~EnglishAfterwards() { applyTestLanguage(); }
    } english;
    ASSERT_TRUE(installTranslations(QLocale(QLocale::German, QLocale::Germany)));
    MessageRecorder messages;
    start();
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Corvane"));
    QStringList menus;
    for (QAction* top : m_window->menuBar()->actions())
        menus << top->text();
    EXPECT_EQ(menus, (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe"}));
    EXPECT_EQ(m_window->action(kCmdExit)->text(), QStringLiteral("&Beenden"));
    EXPECT_EQ(m_window->action(modeCommand(0))->text(), QStringLiteral("&Drill-Modus"));
    QStringList buttons;
    for (const QAbstractButton* button : m_window->findChildren<QAbstractButton*>())
        buttons << button->text();
    // The first page is the count drill's.
    for (const char* text : {"Optionen...", "Statistik..."})
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(text))) << text;

    renderWidget(m_window, QStringLiteral("main_window_de"));
    for (QAction* top : m_window->menuBar()->actions())
        renderWidget(top->menu(), QStringLiteral("main_menu_de_") + top->text().remove('&'));
}

TEST_F(MainWindowTest, ExactlyOneModeCheckedInEveryMode) {
    start();
    // The stored main_mode values and the View menu's command ids of the six modes.
    const std::pair<int, int> modes[] = {{0, 40009}, {1, 40010}, {2, 40011},
                                         {3, 40012}, {4, 40006}, {5, 40004}};
    for (const auto& [mode, command] : modes) {
        m_window->command(command);
        EXPECT_EQ(m_window->app().session().state().main_mode, mode);
        EXPECT_EQ(checkedModeCommands(), std::vector<int>{command}) << mode;
        EXPECT_NE(m_window->centralWidget(), nullptr);
        renderWidget(m_window, QStringLiteral("main_window_mode_%1").arg(mode));
    }
}

TEST_F(MainWindowTest, EveryModeFitsASmallScreenAndOneAtScaleTwo) {
    start();
    // 1024 x 600, and 1366 x 768 at scale factor 2 (683 x 384 of the program's pixels; the
    // window manager's title bar and the panel are not scaled), less a title bar and a panel.
    const QSize room = QSize(683 - 8, 384 - 30).boundedTo(QSize(1024 - 8, 600 - 60));
    for (int command : {40009, 40010, 40011, 40012, 40006, 40004, modeCommand(kModeDeck)}) {
        m_window->command(command);
        const QSize minimum = m_window->minimumSizeHint();
        EXPECT_LE(minimum.width(), room.width()) << command;
        EXPECT_LE(minimum.height(), room.height()) << command;
    }
}

TEST_F(MainWindowTest, DeckModeIsRememberedOutsideTheStateFile) {
    start();
    m_window->command(modeCommand(kModeCount));
    m_window->command(modeCommand(kModeDeck));
    EXPECT_EQ(checkedModeCommands(), std::vector<int>{modeCommand(kModeDeck)});
    EXPECT_EQ(m_window->centralWidget()->objectName(), QStringLiteral("DeckMode"));
    EXPECT_EQ(m_window->app().session().state().main_mode, kModeCount)
        << "main_mode keeps one of the handheld's six modes";
    renderWidget(m_window, QStringLiteral("main_window_mode_deck"));
    m_window->command(kCmdExit);
    flushDeferredDeletes();
    EXPECT_EQ(savedMode(), kModeCount);

    // The next start comes back to Deck Mode; choosing the stored mode leaves it.
    start();
    EXPECT_EQ(m_window->centralWidget()->objectName(), QStringLiteral("DeckMode"));
    m_window->command(modeCommand(kModeCount));
    EXPECT_NE(m_window->centralWidget()->objectName(), QStringLiteral("DeckMode"));
    EXPECT_EQ(checkedModeCommands(), std::vector<int>{modeCommand(kModeCount)});
    m_window->command(kCmdExit);
    flushDeferredDeletes();
    start();
    EXPECT_NE(m_window->centralWidget()->objectName(), QStringLiteral("DeckMode"));
}

TEST_F(MainWindowTest, ChoosingTheCheckedModeItemKeepsItsMark) {
    start();
    // Through the menu items, as a user chooses them: a checkable item flips its own mark.
    for (const ModeRow& row : modeTable()) {
        m_window->action(row.command)->trigger();
        QPointer<QWidget> page = m_window->centralWidget();
        m_window->action(row.command)->trigger();
        flushDeferredDeletes();
        EXPECT_EQ(m_window->centralWidget(), page.data()) << row.mode;
        EXPECT_EQ(checkedModeCommands(), std::vector<int>{row.command}) << row.mode;
    }
    EXPECT_FALSE(m_window->action(kCmdCompanionMode)->isCheckable())
        << "Orvell Mode is never checked";
}

TEST_F(MainWindowTest, SameModeKeepsThePageOtherModesRecreateIt) {
    start();
    m_window->command(modeCommand(kModeCount));
    QPointer<QWidget> count = m_window->centralWidget();
    ASSERT_TRUE(count);
    m_window->command(modeCommand(kModeCount));
    flushDeferredDeletes();
    EXPECT_EQ(m_window->centralWidget(), count.data()) << "selecting the current mode rebuilt it";

    // Table, Memorize, Action and Index share one page object but get a new window each time.
    m_window->command(modeCommand(kModeTable));
    QPointer<QWidget> table = m_window->centralWidget();
    m_window->command(modeCommand(kModeMemorize));
    flushDeferredDeletes();
    EXPECT_TRUE(count.isNull());
    EXPECT_TRUE(table.isNull());
    EXPECT_NE(m_window->centralWidget(), nullptr);

    m_window->command(modeCommand(kModeCount));
    EXPECT_NE(m_window->centralWidget(), count.data());
    EXPECT_EQ(application()->currentPage.data(), m_window->centralWidget());
}

// Table Mode and back: the drill's session counters outlive its window, and the new window
// asks a hand (the pending one is dropped ungraded).
TEST_F(MainWindowTest, TableModeAndBackKeepsTheDrillsSessionAndAsksAHand) {
    start();
    m_window->command(modeCommand(kModeDrill));
    RunState& rs = m_window->app().session().run();
    ASSERT_GE(rs.drill.quizRow, 0);
    rs.drill.sessionCorrect = 3;
    rs.drill.sessionIncorrect = 2;
    m_window->command(modeCommand(kModeTable));
    flushDeferredDeletes();
    m_window->command(modeCommand(kModeDrill));
    flushDeferredDeletes();
    EXPECT_EQ(rs.drill.sessionCorrect, 3);
    EXPECT_EQ(rs.drill.sessionIncorrect, 2);
    EXPECT_GE(rs.drill.quizRow, 0);
    EXPECT_EQ(application()->currentPage.data(), m_window->centralWidget());
}

// Preferences runs over the main window; what it changes shows on the page at once, and the
// session says it was an edit.
TEST_F(MainWindowTest, PreferencesReachThePageOnScreenThroughTheSession) {
    start();
    m_window->command(modeCommand(kModeAction));
    auto surrenderShown = [this] {
        QWidget* button = findControl(m_window->centralWidget(), table_ids::kSurrender);
        return button && button->isVisibleTo(m_window->centralWidget());
    };
    corvane::session::Session& session = m_window->app().session();
    session.state().allow_surrender = 0;
    session.notifyChanged(corvane::session::ChangeKind::Edit);
    ASSERT_FALSE(surrenderShown());
    std::vector<corvane::session::ChangeKind> told;
    QObject::connect(&session, &corvane::session::Session::changed,
                     [&](corvane::session::ChangeKind kind) { told.push_back(kind); });
    whenModalTitled(QStringLiteral("Preferences"), [](QWidget* dialog) {
        qobject_cast<QAbstractButton*>(findControl(dialog, table_ids::kAllowSurrender))->click();
        clickControl(dialog, kIdOk);
    });
    m_window->command(kCmdPreferences);
    EXPECT_TRUE(surrenderShown());
    EXPECT_EQ(told, std::vector{corvane::session::ChangeKind::Edit});
}

TEST_F(MainWindowTest, StoredModeOpensItsPageAndAnUnknownModeNone) {
    saveModeBeforeStart(kModeTable);
    start();
    EXPECT_EQ(m_window->app().session().state().main_mode, kModeTable);
    EXPECT_EQ(checkedModeCommands(), std::vector<int>{modeCommand(kModeTable)});
    delete m_window.data();

    saveModeBeforeStart(9);
    start();
    // The settings reader may bring the stored mode into range; either way the view agrees.
    const int mode = m_window->app().session().state().main_mode;
    if (modeRow(mode)) {
        EXPECT_EQ(checkedModeCommands(), std::vector<int>{modeCommand(mode)});
    } else {
        EXPECT_TRUE(checkedModeCommands().empty());
        EXPECT_EQ(m_window->centralWidget(), nullptr);
    }
}

TEST_F(MainWindowTest, FileExitWritesTheStateBeforeTheWindowCloses) {
    start();
    m_window->command(modeCommand(kModeIndex));
    bool writtenWhileOpen = false;
    // The page goes, then the window: at the page's end the file must already be there.
    QObject::connect(application()->currentPage.data(), &QObject::destroyed,
                     [&] { writtenWhileOpen = stateWritten(); });
    m_window->command(kCmdExit);
    flushDeferredDeletes();
    EXPECT_TRUE(m_window.isNull());
    EXPECT_TRUE(writtenWhileOpen);
    EXPECT_EQ(savedMode(), kModeIndex);
}

TEST_F(MainWindowTest, CtrlQAndTheCloseCommandsWriteTheStateLikeFileExit) {
    start();
    m_window->command(modeCommand(kModeTable));
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    QTest::keyClick(m_window, Qt::Key_Q, Qt::ControlModifier);
    flushDeferredDeletes();
    EXPECT_TRUE(m_window.isNull());
    ASSERT_TRUE(stateWritten());
    EXPECT_EQ(savedMode(), kModeTable);

    for (int id : {kCmdClose, kCmdCancel}) {
        start();
        m_window->command(modeCommand(kModeCount));
        m_window->command(id);
        flushDeferredDeletes();
        EXPECT_TRUE(m_window.isNull());
        EXPECT_EQ(savedMode(), kModeCount) << id;
        saveModeBeforeStart(kModeTable);
    }
}

TEST_F(MainWindowTest, AnEditIsSavedWithoutWaitingForTheExit) {
    start();
    m_window->command(modeCommand(kModeMemorize));
    m_window->app().session().notifyChanged(corvane::session::ChangeKind::Edit);
    QTRY_VERIFY_WITH_TIMEOUT(stateWritten(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(savedMode(), kModeMemorize, 5000);
    EXPECT_EQ(savedMode(), kModeMemorize);
}

// A file named from outside goes through File > Open's flow: Load Options, then the merge, and
// the loaded settings are saved without waiting for the exit.
TEST_F(MainWindowTest, AFileNamedFromOutsideOpensThroughLoadOptions) {
    start();
    GameState file;
    RunState run;
    startupDefaults(file, run);
    file.num_decks = 2;
    const QString path = m_sync.filePath(QStringLiteral("two decks.cvn"));
    ASSERT_TRUE(writeSettingsFile(path.toStdString(), file).ok);
    ASSERT_NE(m_window->app().session().state().num_decks, 2);
    bool askedOptions = false;
    whenModalShown([&](QWidget* dialog) {
        askedOptions = findControl(dialog, LoadOptionsDialog::kIdGeneral) != nullptr;
        // The general settings only: the file's collections would clash with the live ones.
        for (int id : {LoadOptionsDialog::kIdActionTables, LoadOptionsDialog::kIdCountSystems,
                       LoadOptionsDialog::kIdIndexSets})
            qobject_cast<QAbstractButton*>(findControl(dialog, id))->setChecked(false);
        qobject_cast<QAbstractButton*>(findControl(dialog, LoadOptionsDialog::kIdGeneral))
            ->setChecked(true);
        clickControl(dialog, LoadOptionsDialog::kIdOkButton);
    });
    m_window->openFileLater(path);
    QTRY_VERIFY_WITH_TIMEOUT(askedOptions, 5000);
    ASSERT_TRUE(askedOptions);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->app().session().state().num_decks, 2, 5000);
    EXPECT_EQ(m_window->app().session().state().num_decks, 2);
    QTRY_VERIFY_WITH_TIMEOUT(stateWritten(), 5000);
    EXPECT_TRUE(stateWritten());
}

// The data folder of the build tree holds the library as an installed one does.
TEST_F(MainWindowTest, OpenFromLibraryListsTheDataFoldersLibrary) {
    start();
    int files = -1;
    whenModalTitled(QStringLiteral("Open from Library"), [&](QWidget* dialog) {
        if (auto* list = qobject_cast<QListWidget*>(findControl(dialog, LibraryDialog::kIdFiles)))
            files = list->count();
        clickControl(dialog, kIdCancel);
    });
    m_window->action(kCmdOpenLibrary)->trigger();
    EXPECT_EQ(files, 2);
}

TEST_F(MainWindowTest, TheCloseBoxWritesTheState) {
    start();
    m_window->command(modeCommand(kModeDrill));
    m_window->close();
    flushDeferredDeletes();
    EXPECT_TRUE(m_window.isNull());
    ASSERT_TRUE(stateWritten());
    EXPECT_EQ(savedMode(), kModeDrill);
}

TEST_F(MainWindowTest, TheWindowComesBackAtItsSize) {
    start();
    m_window->resize(610, 530);
    m_window->command(kCmdExit);
    flushDeferredDeletes();
    start();
    EXPECT_EQ(m_window->size(), QSize(610, 530));
}

TEST_F(MainWindowTest, TheCardLookIsKeptInTheSettingsAndNotInTheStateFile) {
    start();
    m_window->command(kCmdExit);
    flushDeferredDeletes();
    QFile state(statePath());
    ASSERT_TRUE(state.open(QIODevice::ReadOnly));
    const QByteArray before = state.readAll();
    state.close();

    start();
    EXPECT_FALSE(corvane::cards::cardFaceOptions().largeIndices);
    whenModalTitled("Preferences", [](QWidget* dialog) {
        controlOf<QAbstractButton>(dialog, table_ids::kLargeIndices)->click();
        clickControl(dialog, kIdOk);
    });
    m_window->command(kCmdPreferences);
    EXPECT_TRUE(corvane::cards::cardFaceOptions().largeIndices);
    m_window->command(kCmdExit);
    flushDeferredDeletes();
    ASSERT_TRUE(state.open(QIODevice::ReadOnly));
    EXPECT_EQ(state.readAll(), before);
    state.close();

    corvane::cards::setCardFaces({}, {});
    start();
    EXPECT_TRUE(corvane::cards::cardFaceOptions().largeIndices);
    m_window->command(kCmdExit);
    flushDeferredDeletes();
    corvane::cards::setCardFaces({}, {});
}

TEST_F(MainWindowTest, AFailedSaveIsReportedOnceAndTheProgramStillEnds) {
    MessageRecorder messages;
    start();
    // A file where the sync folder should be: nothing can be written below it.
    QFile blocker(m_sync.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("CORVANE_SYNC_DIR", blocker.fileName().toUtf8());
    m_window->command(kCmdExit);
    flushDeferredDeletes();
    EXPECT_TRUE(m_window.isNull());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().caption, "Critical Error");
    EXPECT_EQ(messages.last().icon, MessageIcon::Stop);
    EXPECT_EQ(messages.last().text.rfind("Could not write BJ Save state. Report to ", 0), 0u);
}

namespace {
// Whether Qt has blocked a window for a modal dialog.
class BlockWatch : public QObject {
public:
    explicit BlockWatch(QWidget* window) { window->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked)
            blocked = true;
        else if (event->type() == QEvent::WindowUnblocked)
            blocked = false;
        return QObject::eventFilter(watched, event);
    }
    bool blocked = false;
};

// A dialog with the count options topic, on the framework's test layout.
class CountOptionsLike : public DialogBase {
public:
    CountOptionsLike()
        : DialogBase(QStringLiteral(CORVANE_SOURCE_DIR "/tests/framework/data/test_dialog.ui"),
                     kHelpCountOptions) {}
};
} // namespace

TEST_F(MainWindowTest, HelpOpensTheRightAnchor) {
    start();
    m_window->command(kCmdHelpTopics);
    ASSERT_NE(m_window->helpWindow(), nullptr);
    EXPECT_TRUE(m_window->helpWindow()->isVisible());
    EXPECT_EQ(m_window->helpWindow()->currentAnchor(), QString());

    m_window->command(modeCommand(kModeCount));
    showHelp(kHelpCurrentMode);
    EXPECT_EQ(m_window->helpWindow()->currentAnchor(), QStringLiteral("COUNT_MODE"));

    // The help window stays usable while a dialog is open over the main window, which is blocked.
    BlockWatch helpBlocked(m_window->helpWindow());
    BlockWatch mainBlocked(m_window);
    CountOptionsLike dialog;
    whenModalShown([&](QWidget* w) {
        clickControl(w, kIdHelp);
        EXPECT_TRUE(mainBlocked.blocked);
        EXPECT_FALSE(helpBlocked.blocked);
        clickControl(w, kIdCancel);
    });
    dialog.exec(m_window);
    EXPECT_EQ(m_window->helpWindow()->currentAnchor(), QStringLiteral("COUNT_OPTIONS"));
    EXPECT_EQ(m_window->helpWindow()->browser()->source().fragment(),
              QStringLiteral("COUNT_OPTIONS"));
    renderWidget(m_window->helpWindow(), QStringLiteral("help_window"));

    // Help topics... after a topic: the start of the file again, not where the topic left it.
    QScrollBar* scroll = m_window->helpWindow()->browser()->verticalScrollBar();
    EXPECT_GT(scroll->value(), 0);
    m_window->command(kCmdHelpTopics);
    EXPECT_EQ(scroll->value(), 0);

    m_window->helpWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window->helpWindow()));
    QTest::keyClick(m_window->helpWindow()->browser(), Qt::Key_Escape);
    EXPECT_FALSE(m_window->helpWindow()->isVisible()) << "Escape closes the help window";
}

TEST_F(MainWindowTest, BringForwardRestoresTheWindowWithItsOpenDialog) {
    start();
    CountOptionsLike dialog;
    bool checked = false;
    whenModalShown([&](QWidget* w) {
        m_window->showMinimized();
        m_window->bringForward(); // what a second start asks for
        EXPECT_FALSE(m_window->isMinimized());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), w) << "the dialog stays the one to answer";
        checked = true;
        clickControl(w, kIdCancel);
    });
    dialog.exec(m_window);
    EXPECT_TRUE(checked);
}

TEST(HelpFile, HasASectionAtEveryAnchor) {
    QFile file(QStringLiteral(CORVANE_SOURCE_DIR "/resources/help/corvanehelp.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    std::vector<int> topics{kHelpSelActionTable,  kHelpPreferences,
                            kHelpStatsTests,      kHelpCountOptions,
                            kHelpEditCountSystem, kHelpDeckData,
                            kHelpSpecifyBet,      kHelpCountStats,
                            kHelpSelIndexSet,     kHelpSecondIndexSet,
                            kHelpChangeIndex,     kHelpDrillOptions,
                            kHelpOpenSystems,     kHelpTableFromRules,
                            kHelpLibrary,         corvane::progress::kHelpProgress};
    std::vector<QString> anchors;
    for (const ModeRow& row : modeTable())
        anchors.push_back(helpAnchor(kHelpCurrentMode, row.mode));
    for (int topic : topics)
        anchors.push_back(helpAnchor(topic, 0));
    for (const QString& anchor : anchors) {
        ASSERT_FALSE(anchor.isEmpty());
        EXPECT_TRUE(text.contains(QStringLiteral("id=\"%1\"").arg(anchor)) ||
                    text.contains(QStringLiteral("name=\"%1\"").arg(anchor)))
            << anchor.toStdString();
        // A section worth opening: its heading and some real text before the next section.
        const qsizetype start = text.indexOf(QStringLiteral("name=\"%1\"").arg(anchor));
        if (start < 0)
            continue;
        qsizetype end = text.indexOf(QStringLiteral("<h2"), start);
        if (end < 0)
            end = text.size();
        QString section = text.mid(start, end - start);
        section.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        EXPECT_GT(section.simplified().size(), 200) << anchor.toStdString();
        EXPECT_FALSE(section.contains(QStringLiteral("To be written"))) << anchor.toStdString();
    }
    // Every link inside the file leads somewhere.
    const QRegularExpression link(QStringLiteral("href=\"#([A-Z_]+)\""));
    for (auto it = link.globalMatch(text); it.hasNext();) {
        const QString target = it.next().captured(1);
        EXPECT_TRUE(text.contains(QStringLiteral("name=\"%1\"").arg(target)))
            << target.toStdString();
    }
}

namespace {
QString readHelpSource(const char* name) {
    QFile file(QStringLiteral(CORVANE_SOURCE_DIR "/resources/help/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QStringList matches(const QString& text, const QString& pattern) {
    QStringList found;
    for (auto it = QRegularExpression(pattern).globalMatch(text); it.hasNext();)
        found << it.next().captured(1);
    return found;
}
} // namespace

// The topics jump to anchors by name, so a translation that drops or renames one sends a German
// user's F1 to the top of the file.
TEST(HelpFile, GermanHasTheEnglishAnchorsAndItsLinksResolve) {
    const QString english = readHelpSource("corvanehelp.htm");
    const QString german = readHelpSource("corvanehelp_de.htm");
    ASSERT_FALSE(english.isEmpty());
    ASSERT_FALSE(german.isEmpty()) << "resources/help/corvanehelp_de.htm is missing";
    const QString anchor = QStringLiteral("<a name=\"([^\"]+)\"");
    const QStringList anchors = matches(german, anchor);
    EXPECT_EQ(anchors, matches(english, anchor)) << "the same anchors, in the same order";
    EXPECT_EQ(matches(german, QStringLiteral("href=\"([^\"]+)\"")),
              matches(english, QStringLiteral("href=\"([^\"]+)\"")))
        << "every link of the English file, and no other";
    for (const QString& target : matches(german, QStringLiteral("href=\"#([^\"]+)\"")))
        EXPECT_TRUE(anchors.contains(target)) << target.toStdString();
    // Spot checks that it is the translation, with the program's German names.
    EXPECT_TRUE(german.contains(QStringLiteral("Ansicht &gt; Dunkle Farben")));
    EXPECT_TRUE(german.contains(QStringLiteral("Datei &gt; Einstellungen/Systeme öffnen")));
    EXPECT_FALSE(german.contains(QStringLiteral("Getting started")));
}

// The help window follows the language of the texts on screen: German help under the German
// translation, English once it is gone, and English for a language without a help file.
TEST_F(MainWindowTest, HelpOpensTheFileOfTheProgramsLanguage) {
    struct RunLanguageAfterwards {
        ~RunLanguageAfterwards() { applyTestLanguage(); }
    } runLanguage;
    ASSERT_TRUE(installTranslations(QLocale(QLocale::German, QLocale::Germany)));
    start();
    m_window->command(modeCommand(kModeCount));
    showHelp(kHelpCurrentMode);
    QTextBrowser* browser = m_window->helpWindow()->browser();
    EXPECT_EQ(QFileInfo(browser->source().path()).fileName(), "corvanehelp_de.htm");
    EXPECT_EQ(browser->source().fragment(), "COUNT_MODE");
    EXPECT_TRUE(browser->toPlainText().contains("Count-Modus: das Count-Training"));
    EXPECT_GT(browser->verticalScrollBar()->value(), 0) << "opened at the topic, not the top";
    renderWidget(m_window->helpWindow(), QStringLiteral("help_window_de"));

    removeTranslations();
    showHelp(kHelpCurrentMode);
    EXPECT_EQ(QFileInfo(browser->source().path()).fileName(), "corvanehelp.htm");
    EXPECT_TRUE(browser->toPlainText().contains("Count Mode: the count drill"));
}

// The data folder's file first, then the built-in one, in the language asked for and then in
// English; a language without a help file gets the English one.
TEST(HelpFile, PathFallsBackFromTheDataFolderAndFromTheLanguage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    qputenv("CORVANE_DATA_DIR", folder.path().toUtf8());
    struct UnsetAfterwards {
        ~UnsetAfterwards() { qunsetenv("CORVANE_DATA_DIR"); }
    } unset;
    EXPECT_EQ(helpFilePath("de"), ":/help/corvanehelp_de.htm");
    EXPECT_EQ(helpFilePath("ja"), ":/help/corvanehelp.htm");
    EXPECT_EQ(helpFilePath(""), ":/help/corvanehelp.htm");
    EXPECT_TRUE(QFileInfo::exists(helpFilePath("de"))) << "the German file is built in";

    QFile(folder.filePath("corvanehelp.htm")).open(QIODevice::WriteOnly);
    EXPECT_EQ(helpFilePath("ja"), folder.filePath("corvanehelp.htm"));
    QFile(folder.filePath("corvanehelp_de.htm")).open(QIODevice::WriteOnly);
    EXPECT_EQ(helpFilePath("de"), folder.filePath("corvanehelp_de.htm"));

    qunsetenv("CORVANE_DATA_DIR");
    EXPECT_TRUE(helpFilePath("de").endsWith("share/corvane/corvanehelp_de.htm"))
        << "the build tree's data folder holds the German file: "
        << helpFilePath("de").toStdString();
}

TEST_F(MainWindowTest, EachModeOnScreenIsAHistorySession) {
    MessageRecorder messages;
    start();
    const int first = m_window->app().session().state().main_mode;
    m_window->command(modeCommand(first == kModeDrill ? kModeTable : kModeDrill));
    m_window->command(modeCommand(kModeCount));
    m_window->command(kCmdExit);
    flushDeferredDeletes();
    ASSERT_TRUE(m_window.isNull());
    const QStringList modes = historyColumn("SELECT mode FROM sessions ORDER BY id");
    ASSERT_EQ(modes.size(), 3);
    EXPECT_EQ(modes[1], first == kModeDrill ? "Table" : "Drill");
    EXPECT_EQ(modes[2], "Count");
    EXPECT_TRUE(historyColumn("SELECT id FROM sessions WHERE ended_ms IS NULL").isEmpty())
        << "every session ended";
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(MainWindowTest, ProgressIsAWindowOfItsOwnKeptBesideTheMainWindow) {
    start();
    EXPECT_EQ(m_window->progressWindow(), nullptr);
    m_window->command(kCmdProgress);
    auto* progress = qobject_cast<corvane::progress::ProgressWindow*>(m_window->progressWindow());
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_TRUE(progress->isWindow());
    EXPECT_FALSE(progress->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The drill goes on under it, and its answers reach it. Every play is "stand" here, so
    // the answer is right whatever is dealt.
    GameState& gs = m_window->app().session().state();
    gs.use_idxset = 0;
    gs.use_system = 0;
    gs.use_action_table = 1;
    std::fill(std::begin(currentActionTable(gs).actions), std::end(currentActionTable(gs).actions),
              static_cast<uint8_t>(kStand));
    m_window->command(modeCommand(kModeDrill));
    EXPECT_TRUE(progress->isVisible());
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    QTest::keyClick(m_window, Qt::Key_S);
    QTest::keyClick(m_window, Qt::Key_S);
    QTRY_COMPARE_WITH_TIMEOUT(progress->data().handDays.size(), 1, 3000);
    EXPECT_EQ(progress->data().handDays[0].answers, 2);
    EXPECT_EQ(progress->data().handDays[0].correct, 2);
    // Asked for again, the same window comes forward.
    m_window->command(kCmdProgress);
    EXPECT_EQ(m_window->progressWindow(), progress);
    m_window->command(kCmdExit);
    flushDeferredDeletes();
    EXPECT_TRUE(m_window.isNull());
}

TEST_F(MainWindowTest, ExportHistoryWritesOneCsvPerKindIntoTheChosenFolder) {
    MessageRecorder messages;
    start();
    corvane::history::HandAnswer answer;
    answer.cell = 88; // 16 against a ten
    answer.rightPlay = kSurrender;
    ASSERT_TRUE(m_window->historyStore().recordHand(answer));
    QTemporaryDir target;
    whenModalTitled("Export history", [&](QWidget* dialog) {
        auto* chooser = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->fileMode(), QFileDialog::Directory);
        chooser->setDirectory(target.path());
        chooser->selectFile(target.path());
        static_cast<QDialog*>(chooser)->accept();
    });
    m_window->command(kCmdExportHistory);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().caption, "Export history");
    const QStringList written = QDir(target.path()).entryList({"*.csv"}, QDir::Files);
    EXPECT_EQ(written.size(), corvane::history::HistoryStore::exportFileNames().size());
    for (const QString& name : written)
        EXPECT_NE(messages.last().text.find(name.toStdString()), std::string::npos);
    QFile hands(QDir(target.path()).filePath(corvane::history::HistoryStore::exportFileNames()[1]));
    ASSERT_TRUE(hands.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(hands.readAll());
    EXPECT_TRUE(text.contains("Surrender")) << text.toStdString();
    EXPECT_TRUE(text.contains("16")) << "the hand by its label";
}

TEST_F(MainWindowTest, ClearHistoryInPreferencesAsksFirst) {
    MessageRecorder messages;
    start();
    corvane::history::HistoryStore& store = m_window->historyStore();
    corvane::history::HandAnswer answer;
    ASSERT_TRUE(store.recordHand(answer));
    const auto answers = [&] {
        return store.days(corvane::history::AnswerKind::Hand, corvane::history::Period::All).size();
    };
    for (const int reply : {int(kMsgNo), int(kMsgYes)}) {
        messages.answerNext(reply);
        whenModalTitled("Preferences", [](QWidget* dialog) {
            clickControl(dialog, table_ids::kClearHistory);
            clickControl(dialog, kIdCancel);
        });
        m_window->command(kCmdPreferences);
        ASSERT_GE(messages.count(), 1);
        EXPECT_EQ(messages.last().caption, "Clear history");
        EXPECT_EQ(messages.last().buttons, MsgButtons::YesNo);
        EXPECT_EQ(messages.last().defaultButton, kMsgNo);
        EXPECT_EQ(answers(), reply == kMsgNo ? 1 : 0);
    }
    EXPECT_EQ(messages.count(), 2);
}

TEST_F(MainWindowTest, ADamagedHistoryIsToldOnceAndTheProgramRuns) {
    {
        QFile junk(m_history.filePath(corvane::history::kHistoryFileName));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(8192, 'x'));
    }
    MessageRecorder messages;
    start();
    QTRY_COMPARE_WITH_TIMEOUT(messages.count(), 1, 3000);
    EXPECT_EQ(messages.last().caption, corvane::history::kHistoryCaption);
    EXPECT_NE(messages.last().text.find("damaged"), std::string::npos);
    // A new file took its place and records.
    corvane::history::HandAnswer answer;
    EXPECT_TRUE(m_window->historyStore().recordHand(answer));
    QTest::qWait(100);
    EXPECT_EQ(messages.count(), 1);
}
