#include "storage/dialogs/open_save.h"

bool openSettingsFile(QWidget*) { return false; }
bool saveSettingsAs(QWidget*) { return false; }
