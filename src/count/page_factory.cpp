#include "shell/framework/mode_page.h"

std::unique_ptr<ModePage> createCountDrillPage() {
    return std::make_unique<PlaceholderPage>(QStringLiteral("Count Mode"));
}
