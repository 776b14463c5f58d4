// The transfer agent's own files beside its configuration: the memory of refused pages, read only
// while the service's account or root owns it and no other account may write it.

#include "CFileTransferAgent.h"

#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventLog.h"
#include "platform/klog/CKTracer.h"

#include <QFileInfo>

void CFileTransferAgent::LoadRefusedPrints()
{
    QString error;
    platform::SFolderOpening refused;
    if (m_refusedPrints.Load(&error, &refused))
        return;
    GetTracer().Warn("The refused HTML files kept in '%s' cannot be read, all are tried again: %s",
                     CKTracer::Printable(m_refusedPrints.GetStateFile()).constData(),
                     CKTracer::Printable(error).constData());
    // A file that another account can change is named with its owner and mode; its folder, the
    // configuration's, is named by the cycle.
    if (refused.IsUntrusted() && refused.kind == platform::EFileKind::Plain)
        LogEvent(m_log, CTransferFolders::OwnFileRefusedEvent(QStringLiteral("the memory of refused pages"), refused));
}
