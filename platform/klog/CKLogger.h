#pragma once

#include "KLogExport.h"
#include "KLogLevel.h"

struct CKCategory;

// A named log ("Log.FileTransferAgent", "Log.System"): the log of an
// operation's process events, each one entry (core writes them, see
// core/procevent/ProcEventLog.h).
class KLOG_EXPORT CKLogger
{
public:
    explicit CKLogger(const char* category);

    // Makes a named log known before its first entry.
    static void RegisterCategory(const char* category);

    const char* GetCategoryName() const;
    // Whether an entry at the level is written anywhere (see CKTracer).
    bool IsEnabled(EKLogLevel level) const;
    // One entry with the text as it stands.
    void Write(EKLogLevel level, const char* text) const;

private:
    CKCategory* m_pCategory;
};
