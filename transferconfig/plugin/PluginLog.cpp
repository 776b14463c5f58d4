/*
 * Hands out one log object, made at the first call and shared by all later callers.
 */
#include "PluginLog.h"

#include "ConfigPluginNames.h"
#include "editor/managers/log/CEditorLog.h"

CEditorLog& PluginLog()
{
    static CEditorLog log(QString::fromLatin1(ConfigPluginNames::LOG_FILE_NAME),
                          QString::fromLatin1(ConfigPluginNames::LOG_COMPONENT_TAG),
                          QString::fromLatin1(ConfigPluginNames::LOG_COMPONENT_TAG));
    return log;
}
