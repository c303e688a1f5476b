// Corvane: the entry point. One copy runs per user; a second start brings the first forward.
#include "application.h"
#include "main_window.h"
#include "single_instance.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPointer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Hallorin"));
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    // Lets the desktop match the window to corvane.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("corvane"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/corvane.svg")));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Trainer for blackjack basic strategy and card counting."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption quitWhenShown(
        QStringLiteral("quit-when-shown"),
        QStringLiteral("Start, show the first page, and end once it has been painted, without "
                       "writing the state file (start-up benchmarks and smoke tests)."));
    parser.addOption(quitWhenShown);
    parser.process(app);
    const bool quitEarly = parser.isSet(quitWhenShown);

    // A timing run stands alone: it neither hands over to nor serves a running copy.
    SingleInstance instance;
    if (!quitEarly) {
        if (instance.handOverOrListen()) {
            std::fputs("Corvane is already running; brought it to the front.\n", stdout);
            return 0;
        }
    }

    QPointer<MainWindow> window = new MainWindow(std::make_unique<Application>());
    QObject::connect(&instance, &SingleInstance::activationRequested, window,
                     &MainWindow::bringForward);
    // The window's end is the program's end, whatever other windows are still open.
    QObject::connect(window, &QObject::destroyed, &app, [] { QCoreApplication::exit(0); });
    if (quitEarly)
        window->quitWhenShown();
    window->show();
    const int result = app.exec();
    delete window.data();
    return result;
}
