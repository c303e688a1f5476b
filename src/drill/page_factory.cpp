#include "drill/hand_drill_page.h"

std::unique_ptr<ModePage> createHandDrillPage() {
    return std::make_unique<HandDrillPage>();
}
