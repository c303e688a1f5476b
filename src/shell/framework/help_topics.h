#pragma once
// Help topics and their anchors in corvanehelp.htm. Topic 0 is the page on screen and resolves
// through main_mode; a topic without an anchor opens the file at its start.

#include <QString>

constexpr int kHelpCurrentMode = 0;
constexpr int kHelpContents = 100;
constexpr int kHelpSelActionTable = 117;
constexpr int kHelpPreferences = 118;
constexpr int kHelpStatsTests = 119;
constexpr int kHelpCountOptions = 1002;
constexpr int kHelpEditCountSystem = 1004;
constexpr int kHelpDeckData = 1005;
constexpr int kHelpSpecifyBet = 1008;
constexpr int kHelpCountStats = 1009;
constexpr int kHelpSelIndexSet = 1011;
constexpr int kHelpSecondIndexSet = 1012;
constexpr int kHelpChangeIndex = 1013;
constexpr int kHelpDrillOptions = 1015;
constexpr int kHelpOpenSystems = 1019;

// The anchor name without '#' ("COUNT_MODE"), or "" for none.
QString helpAnchor(int topic, int mainMode);
// The help file's name.
constexpr const char* kHelpFileName = "corvanehelp.htm";
