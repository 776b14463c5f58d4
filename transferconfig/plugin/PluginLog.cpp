#include "PluginLog.h"

#include "ConfigPluginNames.h"
#include "editor/managers/log/CEditorLog.h"

CEditorLog& PluginLog()
{
    static CEditorLog& log = []() -> CEditorLog& {
        CEditorLog& instance = CEditorLog::Instance();
        instance.SetNames(QString::fromLatin1(ConfigPluginNames::LOG_FILE_NAME),
                          QString::fromLatin1(ConfigPluginNames::LOG_COMPONENT_TAG));
        return instance;
    }();
    return log;
}
