#include "count/count_drill_page.h"
#include "shell/framework/mode_page.h"

std::unique_ptr<ModePage> createCountDrillPage() {
    return std::make_unique<CountDrillPage>();
}
