/*
 * Forwards set-up calls to the klog core and the file appender, with null configuration strings
 * passed on as empty ones, and keeps the process's table of tracers by category.
 */
#include "CKLog.h"

#include "CKFolderFileAppender.h"
#include "CKTracer.h"
#include "KLogCore.h"

#include <map>
#include <mutex>
#include <string>

std::vector<std::string> CKLog::GetLogFiles()
{
    return klog::LogFiles();
}

int CKLog::Initialize(const char* configFile, const char* configDir, const char* logDir)
{
    return klog::Configure(configFile ? configFile : "", configDir ? configDir : "", logDir ? logDir : "");
}

void CKLog::SetRefusalNotice(void (*notice)(const char* text))
{
    klog::CKFolderFileAppender::SetNotice(notice);
}

void CKLog::RegisterErrorCategory(const char* category)
{
    klog::SetErrorCategory(category);
}

CKTracer& CKLog::GetCategory(const char* category)
{
    // Tracers handed out here live as long as the process (never freed, like
    // the categories they write to).
    static auto* mutex = new std::mutex;
    static auto* tracers = new std::map<std::string, CKTracer>;
    const std::string key = category ? category : "";
    std::lock_guard<std::mutex> lock(*mutex);
    // The tracer is built only when the key is new, and map nodes do not move, so references
    // handed out earlier stay valid.
    return tracers->try_emplace(key, category).first->second;
}
