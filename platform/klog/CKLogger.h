#pragma once

#include "KLogExport.h"

class IProcEvent;
struct CKCategory;

// A named log of process events ("Log.FileTransferAgent", "Log.System"): each
// event becomes one entry with its time stamp and log text, at the level of
// its message type.
class KLOG_EXPORT CKLogger
{
public:
    explicit CKLogger(const char* category);

    // Makes a named log known before its first entry.
    static void RegisterCategory(const char* category);

    const char* GetCategoryName() const;
    void Log(const IProcEvent& event) const;

private:
    CKCategory* m_pCategory;
};
