#include "shell/framework/mode_page.h"
#include "table/strategy_table_page.h"

std::unique_ptr<ModePage> createStrategyTablePage() {
    return std::make_unique<StrategyTablePage>();
}
