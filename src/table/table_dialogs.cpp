#include "table/table_dialogs.h"

void showPreferences(QWidget*) {}
void showAbout(QWidget*) {}
