/*
 * Decides by system type where the disk state comes from: type 1 measures its own disk, type 2
 * asks a partner through the stub unless it runs standalone, and whatever remains answers
 * LIMIT_OK. The constructor enters the monitor in the component registry, Init then makes the
 * servant, the stub or the cyclic thread, and the destructor takes them down again. Memory figures
 * are parsed from the same text source that the disk check uses. That source and the reset flag
 * can be reached from several threads, each under its own mutex.
 */
#include "CResourcesMonitor.h"

#include "CDiskSpaceInfo.h"
#include "CRemoteResourcesMonitorImpl.h"
#include "CRemoteResourcesMonitorStub.h"
#include "CSystemResourceTexts.h"
#include "ResourceTextParsing.h"
#include "core/broker/CInetAddress.h"
#include "core/paths/CApplicationPath.h"
#include "core/procevent/CProcEvent.h"
#include "platform/klog/CKTracer.h"
#include "services/registry/CComponentService.h"
#include "services/registry/CEmergencyException.h"
#include "services/sysconfig/ISystemConfigurationManager.h"

#include <QLocale>

using namespace ResourcesMonitor;

namespace
{
// The published configuration, or null (with 170001 in the list when one is given).
ISystemConfigurationManager* Configuration(QList<CProcEvent>* pEvents)
{
    try {
        return CComponentService::Instance().GetSystemConfigurationManager();
    } catch (const CEmergencyException&) {
        if (pEvents)
            pEvents->append(
                CProcEvent(CODE_COMPONENT_MISSING, USER_INTERVENTION, QStringLiteral("SystemConfigurationManager")));
        return nullptr;
    }
}

// A figure in the shortest general form: 16384000, 0.5.
QString ShortestText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
}

CResourcesMonitor* CResourcesMonitor::CreateInstance()
{
    static CResourcesMonitor monitor;
    static CResourcesMonitor* const pInstance = &monitor;
    return pInstance;
}

CResourcesMonitor::CResourcesMonitor() : m_pTexts(std::make_shared<CSystemResourceTexts>())
{
    CComponentService::Instance().SetResourcesMonitor(this);
}

CResourcesMonitor::~CResourcesMonitor()
{
    // quit only asks the event loop to end; wait blocks until run has returned, so no cyclic check
    // is running when the servant, the stub and the registry entry go away.
    m_thread.quit();
    m_thread.wait();
    m_pServant.reset();
    m_pStub.reset();
    CComponentService::Instance().SetResourcesMonitor(nullptr);
}

void CResourcesMonitor::SetResourceTexts(std::shared_ptr<IResourceTexts> texts)
{
    QMutexLocker lock(&m_textsLock);
    m_pTexts = std::move(texts);
}

std::shared_ptr<IResourceTexts> CResourcesMonitor::GetResourceTexts() const
{
    // Hands out a counted copy, so the source a caller is reading stays alive when
    // SetResourceTexts swaps it meanwhile.
    QMutexLocker lock(&m_textsLock);
    return m_pTexts;
}

bool CResourcesMonitor::Init()
{
    QList<CProcEvent> events;
    return Init(events);
}

bool CResourcesMonitor::Init(QList<CProcEvent>& events)
{
    GetTracer().Info("Begin method CResourcesMonitor::Init");
    // Init may be repeated: servant, stub and thread are each made only when absent. The servant
    // comes first and stays even when the configuration is missing and Init fails.
    if (!m_pServant)
        m_pServant = std::make_unique<CRemoteResourcesMonitorImpl>();

    ISystemConfigurationManager* pConfiguration = Configuration(&events);
    if (!pConfiguration)
        return false;
    const int systemType = pConfiguration->GetSystemType();
    // The stub keeps the host and port read here; a later Init does not replace it.
    if (systemType == 2 && !pConfiguration->GetRunAsStandalone() && !m_pStub) {
        QString host;
        pConfiguration->GetJovHostName(host);
        m_pStub = std::make_unique<CRemoteResourcesMonitorStub>(
            CInetAddress(host.toLatin1().toStdString(), pConfiguration->GetJovPort()));
    }
    if (systemType == 1 && !m_thread.isRunning()) {
        m_thread.SetResourceTexts(GetResourceTexts());
        if (!m_thread.start()) {
            events.append(CProcEvent(CODE_THREAD_NOT_STARTED, ERROR));
            GetTracer().Info("Failed to start the ResourcesMonitorThread");
            return false;
        }
    }
    return true;
}

void CResourcesMonitor::RequestLimitReset()
{
    QMutexLocker lock(&m_mutex);
    m_bLimitReset = true;
}

bool CResourcesMonitor::TakeLimitReset()
{
    QMutexLocker lock(&m_mutex);
    // Reading and clearing under one lock gives a request to a single caller; several requests
    // before that count as one.
    const bool requested = m_bLimitReset;
    m_bLimitReset = false;
    return requested;
}

ELimitExceeded CResourcesMonitor::GetDiskSpaceStatus(IProcEvent& event)
{
    ISystemConfigurationManager* pConfiguration = Configuration(nullptr);
    if (!pConfiguration) {
        event.Set(CODE_COMPONENT_MISSING, USER_INTERVENTION, QStringLiteral("SystemConfigurationManager"));
        return LIMIT_OK;
    }
    if (pConfiguration->GetSystemType() == 1) {
        const std::shared_ptr<IResourceTexts> texts = GetResourceTexts();
        CDiskSpaceInfo diskSpaceInfo(*texts);
        return static_cast<ELimitExceeded>(diskSpaceInfo.CheckDiskSpace(event));
    }
    if (!pConfiguration->GetRunAsStandalone() && m_pStub) {
        ELimitExceeded state = LIMIT_OK;
        // The result is not looked at: after a failed call the state is still LIMIT_OK, and the
        // event is what carries the failure.
        m_pStub->GetDiskSpaceStatus(state, event);
        return state;
    }
    return LIMIT_OK;
}

bool CResourcesMonitor::GetMemoryInfo(double& total, double& used, double& free, QList<CProcEvent>& events)
{
    ISystemConfigurationManager* pConfiguration = Configuration(nullptr);
    // The type only names the system in the trace text; a missing configuration gives 0 and does
    // not stop the reading.
    const int systemType = pConfiguration ? pConfiguration->GetSystemType() : 0;

    const QString text = GetResourceTexts()->MemoryText();
    if (!FindMemoryFigure(text, QStringLiteral("MemTotal"), total)) {
        GetTracer().Error("MemTotal not found\n");
        events.append(CProcEvent(CODE_MEASUREMENT_FAILED, ERROR, QStringLiteral("MemTotal")));
        return false;
    }
    free = 0.0;
    for (const char* name : {"MemFree", "Buffers", "Cached"}) {
        double figure = 0.0;
        if (!FindMemoryFigure(text, QLatin1String(name), figure)) {
            GetTracer().Error("%s not found\n", name);
            events.append(CProcEvent(CODE_MEASUREMENT_FAILED, ERROR, QLatin1String(name)));
            return false;
        }
        // Buffers and page cache count as free: with MemTotal 1000, MemFree 200, Buffers 50 and
        // Cached 150, free is 400 and used 600. When one of these entries is missing, total and a
        // partial free have already been written.
        free += figure;
    }
    used = total - free;
    const QString summary = QStringLiteral("Retrieved memory info on %1: Total=%2, Used=%3, Free=%4")
                                .arg(QLatin1String(GetSystemTypeName(systemType)), ShortestText(total),
                                     ShortestText(used), ShortestText(free));
    GetTracer().Debug("%s", CKTracer::Printable(summary).constData());
    return true;
}

#include "moc_CResourcesMonitor.cpp"
