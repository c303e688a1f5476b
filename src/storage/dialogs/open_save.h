#pragma once
// File > Open settings/systems and File > Save settings/systems.

class QWidget;

bool openSettingsFile(QWidget* owner);
bool saveSettingsAs(QWidget* owner);
