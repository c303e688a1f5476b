#pragma once
// The dialogs that the menu opens directly: File > Preferences and Help > About.

class QWidget;

void showPreferences(QWidget* owner);
void showAbout(QWidget* owner);
