#pragma once
// The Application: one object for the life of the program, reachable through application().
// It owns the three page objects (their windows come and go with the mode) and the settings
// store, and keeps the run-wide values the menu commands share. It is made before the main
// window and deleted by it.

#include "shell/framework/mode_page.h"
#include "storage/state_file.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

class MainWindow;

// What File > Open reads from a file: general settings, action tables, count systems, index
// sets (1 = read).
struct LoadOptions {
    std::uint8_t general = 0;
    std::uint8_t actionTables = 1;
    std::uint8_t countSystems = 1;
    std::uint8_t indexSets = 1;
};

class Application {
public:
    // `registry`: the settings store (nullptr: QSettings of Hallorin/Corvane).
    explicit Application(std::unique_ptr<SettingsRegistry> registry = nullptr);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The page object that serves `mode` (nullptr for a mode outside 0..5).
    ModePage* pageFor(int mode) const;
    SettingsRegistry& registry() { return *m_registry; }

    std::unique_ptr<ModePage> handDrillPage;
    std::unique_ptr<ModePage> strategyTablePage; // Table, Memorize, Action and Index modes
    std::unique_ptr<ModePage> countDrillPage;
    QPointer<QWidget> currentPage; // the page window on screen, if any
    MainWindow* mainWindow = nullptr;
    std::string companionPath; // the companion program's path, for the hand-over
    LoadOptions loadOptions;

private:
    std::unique_ptr<SettingsRegistry> m_registry;
};

// The running Application (nullptr before it is made and after it is deleted).
Application* application();
