#include "shell/framework/mode_page.h"

std::unique_ptr<ModePage> createHandDrillPage() {
    return std::make_unique<PlaceholderPage>(QStringLiteral("Drill Mode"));
}
