#include "shell/framework/help_topics.h"

QString helpAnchor(int topic, int mainMode) {
    if (topic == kHelpCurrentMode) {
        switch (mainMode) {
        case 0:
            return QStringLiteral("DRILL_MODE");
        case 1:
            return QStringLiteral("TABLE_MODE");
        case 2:
            return QStringLiteral("MEMORIZE_MODE");
        case 3:
            return QStringLiteral("ACTION_MODE");
        case 4:
            return QStringLiteral("COUNT_MODE");
        case 5:
            return QStringLiteral("INDEX_MODE");
        default:
            return {};
        }
    }
    switch (topic) {
    case kHelpSelActionTable:
        return QStringLiteral("SEL_ACTION_TABLE");
    case kHelpPreferences:
        return QStringLiteral("PREFERENCES");
    case kHelpStatsTests:
        return QStringLiteral("STATS_TESTS");
    case kHelpCountOptions:
        return QStringLiteral("COUNT_OPTIONS");
    case kHelpEditCountSystem:
        return QStringLiteral("EDIT_COUNT_SYSTEM");
    case kHelpDeckData:
        return QStringLiteral("DECK_DATA");
    case kHelpSpecifyBet:
        return QStringLiteral("SPECIFY_BET");
    case kHelpCountStats:
        return QStringLiteral("COUNT_STATS");
    case kHelpSelIndexSet:
        return QStringLiteral("SEL_INDEX_SET");
    case kHelpSecondIndexSet:
        return QStringLiteral("SECOND_INDEX_SET");
    case kHelpChangeIndex:
        return QStringLiteral("CHANGE_INDEX");
    case kHelpDrillOptions:
        return QStringLiteral("DRILL_OPTIONS");
    case kHelpOpenSystems:
        return QStringLiteral("OPEN_SYSTEMS");
    default:
        return {}; // kHelpContents and unknown topics open the file at its start
    }
}
