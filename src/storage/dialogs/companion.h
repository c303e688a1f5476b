#pragma once
// File > Switch to Orvell and View > Orvell Mode: hands the state over to the companion program.

class QWidget;

void switchToCompanion(QWidget* owner);
