#pragma once

#include "CTransferFolders.h"

#include "platform/sys/CFolder.h"
#include "platform/sys/CReportedOnce.h"

#include <QString>
#include <QStringList>

#include <vector>

class CKLogger;
class CKTracer;

// What a transfer folder offers the service to upload or print: the plain files whose names
// match the name filters (wild cards, without regard to case; hidden names are left out), each
// with its status, in the file system's order. The folder is the one the cycle opened (a
// platform::CFolder): the names are read, and every file examined, through its descriptor. Every
// name given maps back to the very bytes of its file (a byte-order mark that begins it, marks
// that reorder or hide text, separators in it included), so that the folder opens, examines and
// moves that file and no other.
//
// Whatever else takes a matching name, a symbolic link (to a file or not), a FIFO, a device, a
// folder or a socket, is neither read nor moved: it stays where it is and is reported (310025,
// logged and traced) once until it changes. So is one of the service's own files (its key, its
// configuration, its refusal store, its logs; 310032), whatever its name there. A name that is no
// UTF-8 text names no file as a QString: a plain file of such a name is reported (310029, logged)
// and traced once until it changes as a file that cannot be uploaded or printed (the purpose
// given), anything else of such a name is reported as any other of its kind and traced once; each
// trace names it in printable
// form. One lister serves one thread.
class CTransferFolderLister
{
public:
    struct SFile
    {
        QString name;
        platform::SFileStatus status;
    };

    // purpose: what is done with the plain files, as a trace says it ("transferred", "printed").
    CTransferFolderLister(const CKTracer& tracer, const CKLogger& log, const char* purpose);

    std::vector<SFile> List(const platform::CFolder& folder, const QStringList& nameFilters,
                            const std::vector<CTransferFolders::SOwnFile>& ownFiles = {});

private:
    // Reports the entry of a name that is no UTF-8 text, once until it changes.
    void ReportUndecodable(const platform::CFolder& folder, const platform::SFolderEntry& entry,
                           const platform::SFileStatus& status);

    const CKTracer& m_tracer;
    const CKLogger& m_log;
    const char* m_purpose;
    platform::CReportedOnce m_leftOut{platform::CReportedOnce::EPolicy::UntilItChanges};
};
