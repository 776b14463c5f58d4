/*
 * Judges disk use from the text of the disk free command and reports it as a limit state plus a
 * process event. The constructor settles the usable size, and CheckDiskSpace then measures the
 * checked volume against it and against the configured warning levels. The last state is kept in
 * the object, so a check that cannot be made answers the earlier state and tells of the failure
 * through the event.
 */
#include "CDiskSpaceInfo.h"

#include "IResourceTexts.h"
#include "IResourcesMonitor.h"
#include "ResourceTextParsing.h"
#include "core/procevent/IProcEvent.h"
#include "platform/klog/CKTracer.h"
#include "services/registry/CComponentService.h"
#include "services/registry/CEmergencyException.h"
#include "services/sysconfig/ISystemConfigurationManager.h"

using namespace ResourcesMonitor;

CDiskSpaceInfo::CDiskSpaceInfo(IResourceTexts& texts) : m_texts(texts)
{
    // The default size is already in place here, so a sizing that finds nothing leaves 330000 MB.
    ComputeUsableDiskSize();
}

CDiskSpaceInfo::~CDiskSpaceInfo() = default;

void CDiskSpaceInfo::ComputeUsableDiskSize()
{
    // The instrument's table sizes from a share of its backup disk; a real volume is sized by
    // itself.
    const bool instrumentTable = m_texts.IsInstrumentDiskTable();
    const QString device = instrumentTable ? m_texts.SizingDevice() : m_texts.CheckedDevice();
    double total = 0.0;
    double used = 0.0;
    double available = 0.0;
    if (FindDiskFigures(m_texts.DiskFreeText(), device, total, used, available) == EDiskLine::Found) {
        GetTracer().Debug("total: %3.1f; used: %3.1f; available: %3.1f", total, used, available);
        if (total > 0.0) {
            GetTracer().Info("Total disk size is: %3.0f MB", total);
            // A sizing disk of 930000 MB on the instrument's table gives 930000 / 3.1 = 300000 MB;
            // a real volume of that size keeps all 930000.
            m_dUsableDiskSize = instrumentTable ? total / UsableShareDivisor : total;
        }
    }
    GetTracer().Info("Total usable disk size is: %3.0f MB", m_dUsableDiskSize);
}

int CDiskSpaceInfo::CheckDiskSpace(IProcEvent& event)
{
    CComponentService& registry = CComponentService::Instance();
    // Without a published monitor there is no reset request to honour.
    IResourcesMonitor* pMonitor = nullptr;
    try {
        pMonitor = registry.GetResourcesMonitor();
    } catch (const CEmergencyException&) {}
    // Unlike the monitor, the configuration is required, since the warning levels come from it.
    ISystemConfigurationManager* pConfiguration = nullptr;
    try {
        pConfiguration = registry.GetSystemConfigurationManager();
    } catch (const CEmergencyException&) {
        event.Set(CODE_COMPONENT_MISSING, USER_INTERVENTION, QStringLiteral("SystemConfigurationManager"));
        return m_nLastState;
    }

    const QString device = m_texts.CheckedDevice();
    const QString text = m_texts.DiskFreeText();
    double total = 0.0;
    double used = 0.0;
    double available = 0.0;
    // Empty text counts as a missing line, so the one test after the traces catches each kind of
    // failure.
    const EDiskLine line = text.isEmpty() ? EDiskLine::NoLine : FindDiskFigures(text, device, total, used, available);
    if (text.isEmpty())
        GetTracer().Error("Failed to process command 'df'");
    else if (line == EDiskLine::NoLine)
        GetTracer().Error("Hard disk %s does not exist", CKTracer::Printable(device).constData());
    else if (line == EDiskLine::TooShort)
        GetTracer().Error("To less information from the disk free (df) command");
    if (line != EDiskLine::Found) {
        event.Set(CODE_MEASUREMENT_FAILED, ERROR, device);
        return m_nLastState;
    }
    GetTracer().Debug("Disk usage: total: %3.1f; used: %3.1f; available: %3.1f", total, used, available);

    // Keeps the division below from a zero size: with real figures the usable size becomes this
    // total, and on the instrument's table it is the default or a positive share.
    if (total > 0.0) {
        // Real figures are judged by the volume's size as it is now.
        if (!m_texts.IsInstrumentDiskTable())
            m_dUsableDiskSize = total;
        // The low level in megabytes, for the event: 70 % of 300000 MB is 210000 MB.
        const double lowMegabytes = pConfiguration->GetDiskWarnLevelLow() * m_dUsableDiskSize / 100.0;
        const double quota = used * 100.0 / m_dUsableDiskSize;
        GetTracer().Info("Current disk quota: %3.1f%%", quota);
        const int high2 = pConfiguration->GetDiskWarnLevelHigh2();
        const int high = pConfiguration->GetDiskWarnLevelHigh();
        const int low = pConfiguration->GetDiskWarnLevelLow();
        const char* exceeded = "Disk quota level %d%% exceeded. Current level: %3.1f%%";
        // The highest level is tested first, as a quota above it exceeds the lower ones too. A
        // level must be passed, not just reached: with levels 70, 80 and 90, a quota of 85 is an
        // error, 80 a warning and 70 still normal.
        if (quota > high2) {
            GetTracer().Fatal(exceeded, high2, quota);
            event.Set(CODE_DISK_FATAL, USER_INTERVENTION, quota, lowMegabytes);
            m_nLastState = LIMIT_FATAL;
        } else if (quota > high) {
            GetTracer().Error(exceeded, high, quota);
            event.Set(CODE_DISK_ERROR, ERROR, quota, lowMegabytes);
            m_nLastState = LIMIT_ERROR;
        } else if (quota > low) {
            GetTracer().Warn(exceeded, low, quota);
            event.Set(CODE_DISK_WARNING, WARNING, quota, lowMegabytes);
            m_nLastState = LIMIT_WARNING;
        } else {
            GetTracer().Warn("Disk quota level normal. Current level: %3.1f%%", quota);
            event.Set(CODE_DISK_NORMAL, INFO, quota, lowMegabytes);
            m_nLastState = LIMIT_OK;
        }
    } else {
        GetTracer().Error("Failed to calculate disk quota because the value of total memory is detected as 0");
        event.Set(CODE_MEASUREMENT_FAILED, ERROR, device);
    }

    // Done last, so a reset overrides the state just found, while the event keeps the measured
    // result. Checks that returned early do not get here.
    if (pMonitor && pMonitor->TakeLimitReset()) {
        m_nLastState = LIMIT_OK;
        GetTracer().Debug("Reset the flag for preventing further events");
    }
    return m_nLastState;
}

#include "moc_CDiskSpaceInfo.cpp"
