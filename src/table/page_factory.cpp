#include "shell/framework/mode_page.h"

std::unique_ptr<ModePage> createStrategyTablePage() {
    return std::make_unique<PlaceholderPage>(QStringLiteral("Table Mode"));
}
