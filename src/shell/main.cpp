// Corvane: the entry point. One copy runs per user; a second start brings the first forward.
#include "framework/translations.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/program_icon.h"
#include "shell/quit_signals.h"
#include "shell/settings_registry.h"
#include "shell/single_instance.h"

#include "framework/app_style.h"
#include "framework/looks.h"
#include "framework/message.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLockFile>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <string_view>

using namespace corvane::shell;

namespace {

void setIdentity() {
    QCoreApplication::setOrganizationName(QStringLiteral("Hallorin"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvane"));
    // The version the About box shows.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.22"));
}

QCommandLineOption quitWhenShownOption() {
    return QCommandLineOption(
        QStringLiteral("quit-when-shown"),
        QCoreApplication::translate(
            "main", "Start, show the first page, print \"shown\" once it has been painted and "
                    "end, without writing the state file (start-up benchmarks and smoke tests)."));
}

void setUpParser(QCommandLineParser& parser, const QCommandLineOption& quitWhenShown) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "Trainer for blackjack basic strategy and card counting."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(quitWhenShown);
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("main",
                                    "A settings file (.cvn) or Palm database (.pdb) to open, as "
                                    "File > Open does; a running copy opens it."),
        QCoreApplication::translate("main", "[file]"));
}

// --help and --version only print, so they must work without a display too.
bool onlyPrints(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help" || arg == "-?" || arg == "--help-all" || arg == "-v" ||
            arg == "--version")
            return true;
    }
    return false;
}

// For process tests only: CORVANE_TEST_MESSAGES=stderr prints every message box to stderr and
// answers it with its default button, so a test can see what a user would be told.
void routeMessagesForTests() {
    if (qEnvironmentVariable("CORVANE_TEST_MESSAGES") != QLatin1String("stderr"))
        return;
    corvane::ui::setMessageHook([](const corvane::ui::MessageRecord& message) {
        std::fprintf(stderr, "message: %s: %s\n", message.caption.c_str(), message.text.c_str());
        std::fflush(stderr);
        if (message.defaultButton != 0)
            return message.defaultButton;
        switch (message.buttons) {
        case corvane::ui::MsgButtons::YesNo:
        case corvane::ui::MsgButtons::YesNoCancel:
            return int(corvane::ui::kMsgYes);
        case corvane::ui::MsgButtons::RetryCancel:
            return int(corvane::ui::kMsgRetry);
        default:
            return int(corvane::ui::kMsgOk);
        }
    });
}

// For process tests only: CORVANE_TEST_ANSWERS=N grades N correct answers to the first cell, as
// the hand drill does, one every 20 ms, and prints "answered N" once they are all in.
void answerForTests(MainWindow* window) {
    bool valid = false;
    const int total = qEnvironmentVariableIntValue("CORVANE_TEST_ANSWERS", &valid);
    if (!valid || total <= 0)
        return;
    auto* timer = new QTimer(window);
    QObject::connect(timer, &QTimer::timeout, window, [window, timer, total, done = 0]() mutable {
        corvane::session::Session& session = window->app().session();
        session.state().cell_stats.addCorrect(0);
        session.notifyChanged(corvane::session::ChangeKind::Answer);
        if (++done == total) {
            timer->stop();
            std::fprintf(stderr, "answered %d\n", total);
            std::fflush(stderr);
        }
    });
    timer->start(20);
}

// For process tests only: CORVANE_TEST_PROGRESS=1 opens View > Progress... once the window is
// up and prints the class of the window made, or "no progress window".
void showProgressForTests(MainWindow* window) {
    if (qEnvironmentVariableIntValue("CORVANE_TEST_PROGRESS") != 1)
        return;
    QTimer::singleShot(0, window, [window] {
        window->command(kCmdProgress);
        QWidget* progress = window->progressWindow();
        std::fprintf(stderr, "%s\n",
                     progress && progress->isVisible() ? progress->metaObject()->className()
                                                       : "no progress window");
        std::fflush(stderr);
    });
}

// One program per state folder: two copies saving over each other would lose whatever the
// other wrote. A lock left by a copy that died is taken over. `refused`: another copy holds it
// (the user is told).
std::unique_ptr<QLockFile> lockStateFolder(bool& refused) {
    refused = false;
    QSettingsRegistry registry;
    const QString folder = QString::fromStdString(corvane::storage::syncFolder(registry));
    QDir().mkpath(folder);
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("corvane.lock")));
    // Only a dead owner makes a lock stale, never its age: a drill may run for days.
    lock->setStaleLockTime(0);
    if (lock->tryLock(1000))
        return lock;
    if (lock->error() != QLockFile::LockFailedError)
        return nullptr; // no lock can be made there; saving will say what is wrong
    qint64 pid = 0;
    QString host;
    QString program;
    lock->getLockInfo(&pid, &host, &program);
    const QString text = QCoreApplication::translate(
                             "main", "Corvane is already running on the state folder %1 (process "
                                     "%2 on %3). Close that copy before starting another one.")
                             .arg(QDir::toNativeSeparators(folder))
                             .arg(pid)
                             .arg(host);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    corvane::ui::showMessage(nullptr, "Corvane", text.toStdString(),
                             corvane::model::MessageIcon::Stop);
    refused = true;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (onlyPrints(argc, argv)) {
        QCoreApplication core(argc, argv);
        setIdentity();
        corvane::ui::installTranslations(QLocale::system());
        QCommandLineParser parser;
        const QCommandLineOption quitWhenShown = quitWhenShownOption();
        setUpParser(parser, quitWhenShown);
        parser.process(core); // prints and ends the program
        return 0;
    }

    QApplication app(argc, argv);
    setIdentity();
    // Before any text is made: the menus, pages and messages take their texts as they are built.
    corvane::ui::installTranslations(QLocale::system());
    // At once, so that a signal during start-up waits in the pipe for the event loop.
    QuitSignals quitSignals;
    routeMessagesForTests();
    // Lets the desktop match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.hallorin.Corvane"));
    QApplication::setWindowIcon(corvane::shell::programWindowIcon());
    corvane::ui::applyPaletteChoice(); // the dark palette, when the user asked for it
    corvane::ui::installAppStyle();

    QCommandLineParser parser;
    const QCommandLineOption quitWhenShown = quitWhenShownOption();
    setUpParser(parser, quitWhenShown);
    parser.process(app);
    const bool quitEarly = parser.isSet(quitWhenShown);
    QString fileToOpen;
    if (!parser.positionalArguments().isEmpty())
        fileToOpen = QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath();

    // Until the window is there to save and close, the only event loop a logout or Ctrl+C can
    // meet is a message's that says why the start cannot go on: close it, and the start ends.
    const QMetaObject::Connection endEarly =
        QObject::connect(&quitSignals, &QuitSignals::quitRequested, &app, [] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible())
                    dialog->reject();
            }
        });

    // A timing run stands alone: it neither hands over to nor serves a running copy.
    SingleInstance instance;
    if (!quitEarly) {
        instance.setFileToOpen(fileToOpen);
        const SingleInstance::Start start = instance.handOverOrListen();
        if (start == SingleInstance::Start::Failed) {
            const QString text = QCoreApplication::translate(
                                     "main", "Corvane cannot make sure that it runs only once, so "
                                             "it does not start. %1")
                                     .arg(instance.errorString());
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
            corvane::ui::showMessage(nullptr, "Corvane", text.toStdString(),
                                     corvane::model::MessageIcon::Stop);
            return 1;
        }
        if (start == SingleInstance::Start::HandedOver) {
            if (fileToOpen.isEmpty())
                std::fputs("Corvane is already running; brought it to the front.\n", stdout);
            else
                std::printf("Corvane is already running; brought it to the front to open %s.\n",
                            QDir::toNativeSeparators(fileToOpen).toLocal8Bit().constData());
            return 0;
        }
    }

    // Held until the last save is done, at the end of main.
    std::unique_ptr<QLockFile> folderLock;
    if (!quitEarly) {
        bool refused = false;
        folderLock = lockStateFolder(refused);
        if (refused)
            return 1;
    }

    QPointer<MainWindow> window = new MainWindow(std::make_unique<Application>());
    QObject::connect(&instance, &SingleInstance::activationRequested, window,
                     &MainWindow::bringForward);
    QObject::connect(&instance, &SingleInstance::openRequested, window, &MainWindow::openFileLater);
    // The window's end is the program's end, whatever other windows are still open.
    QObject::connect(window, &QObject::destroyed, &app, [] { QCoreApplication::exit(0); });
    // A logout, a shutdown or Ctrl+C in the terminal ends the program like File > Exit.
    QObject::disconnect(endEarly);
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, window,
                     [window] { window->endOnRequest(); });
    if (quitEarly)
        window->quitWhenShown();
    else {
        answerForTests(window);
        showProgressForTests(window);
    }
    if (!fileToOpen.isEmpty() && !quitEarly)
        window->openFileLater(fileToOpen);
    window->show();
    const int result = app.exec();
    delete window.data();
    return result;
}
