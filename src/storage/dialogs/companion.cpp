#include "storage/dialogs/companion.h"

void switchToCompanion(QWidget*) {}
