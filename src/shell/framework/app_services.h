#pragma once
// What pages and dialogs may ask of the running program. The shell installs the real
// implementation at start-up; until then (and in tests that install none) every call is a no-op,
// so page libraries never link against the shell itself.

class QWidget;

class AppServices {
public:
    virtual ~AppServices() = default;
    virtual void showHelp(int topic) = 0;
    virtual void setMode(int mode) = 0;
    // File > Exit and a page's cancel command: writeState true. Ctrl+Q: false.
    virtual void exitApp(bool writeState) = 0;
    // Destroys the current page window and builds it again (after Open, for example).
    virtual void refreshPage() = 0;
    virtual QWidget* mainWindow() = 0;
};

// Installs (or with nullptr removes) the implementation; the caller keeps ownership.
void setAppServices(AppServices* services);
AppServices* appServices();

// Help topics (topic 0 resolves through main_mode).
void showHelp(int topic);
void setMode(int mode);
void exitApp(bool writeState);
void refreshPage();
QWidget* mainWindow();
