#include "CInstrumentAccess.h"

#include "console/contract/IOption.h"
#include "core/broker/CMiddlewareSettings.h"
#include "filetransfer/shared/filemanager/CRemoteFileManagerStub.h"

CInstrumentAccess::CInstrumentAccess(const IOption* pConsoleOptions) : m_pConsoleOptions(pConsoleOptions) {}

QString CInstrumentAccess::Text(const char* name) const
{
    return m_pConsoleOptions ? m_pConsoleOptions->GetOption(QLatin1String(name)).toString() : QString();
}

QString CInstrumentAccess::Host() const
{
    return Text("Host");
}

int CInstrumentAccess::Port() const
{
    return m_pConsoleOptions ? m_pConsoleOptions->GetOption(QStringLiteral("Port")).toInt() : 0;
}

QString CInstrumentAccess::SessionId() const
{
    return Text("SessionId");
}

CInetAddress CInstrumentAccess::Address() const
{
    return CInetAddress(Host().toLatin1().toStdString(), Port());
}

bool CInstrumentAccess::HasSession() const
{
    return !SessionId().isEmpty() && !Host().isEmpty();
}

bool CInstrumentAccess::SessionIdSet() const
{
    return m_pConsoleOptions && !m_pConsoleOptions->GetOption(QStringLiteral("SessionId")).isNull();
}

void CInstrumentAccess::ApplyReadTimeout() const
{
    if (!m_pConsoleOptions)
        return;
    const QVariant timeout = m_pConsoleOptions->GetOption(QStringLiteral("ReadTimeout"));
    if (timeout.isValid())
        CMiddlewareSettings::GetInstance().SetReadTimeout(timeout.toInt());
}

std::unique_ptr<CRemoteFileManagerStub> CInstrumentAccess::FileManager() const
{
    return std::make_unique<CRemoteFileManagerStub>(Address());
}

std::unique_ptr<CRemoteFileManagerStub> CInstrumentAccess::FileManager(const QString& host, int port)
{
    return std::make_unique<CRemoteFileManagerStub>(CInetAddress(host.toLatin1().toStdString(), port));
}

bool CInstrumentAccess::CheckConnection(const QString& host, int port, CProcEvent& event)
{
    return FileManager(host, port)->CheckType(event);
}

bool CInstrumentAccess::GetFileTypes(const QString& host, int port, const QString& sessionId,
                                     std::vector<EFileType>& types, IProcEvent& event)
{
    return FileManager(host, port)->GetFileTypes(types, sessionId, event);
}

bool CInstrumentAccess::GetAllowedAction(const QString& host, int port, EFileType type, EActionType& allowed,
                                         const QString& sessionId, IProcEvent& event)
{
    return FileManager(host, port)->GetAllowedAction(type, allowed, sessionId, event);
}
