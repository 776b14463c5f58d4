#pragma once

#include "core/xmlbinding/CUnreadableFiles.h"
#include "platform/sys/FileStatus.h"

#include <QString>
#include <QStringList>

#include <vector>

class CKLogger;
class CKTracer;

// What a transfer folder offers the service to upload or print: the plain files whose names
// match the name filters (wild cards, without regard to case; hidden names are left out), each
// with its status, in the file system's order. Whatever else takes a matching name, a symbolic
// link (to a file or not), a FIFO, a device, a folder or a socket, is neither read nor moved: it
// stays where it is and is reported (310025, logged and traced) once until it changes. One
// lister serves one thread.
class CTransferFolderLister
{
public:
    struct SFile
    {
        QString name;
        platform::SFileStatus status;
    };

    CTransferFolderLister(const CKTracer& tracer, const CKLogger& log);

    std::vector<SFile> List(const QString& folder, const QStringList& nameFilters);

private:
    const CKTracer& m_tracer;
    const CKLogger& m_log;
    CUnreadableFiles m_leftOut;
};
