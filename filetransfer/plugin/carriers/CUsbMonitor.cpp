/*
 * Keeps the last known local volumes by mount root and compares them with a fresh listing on every
 * change signal. The constructor installs the system source, so the instance has one from its
 * first use. Differences go to the target, removals before arrivals.
 */
#include "CUsbMonitor.h"

#include "console/contract/ConsoleEvents.h"

#include <QCoreApplication>
#include <QDebug>

namespace FileTransfer
{
using platform::EDriveKind;
using platform::SVolume;

CUsbMonitor& CUsbMonitor::GetInstance()
{
    static CUsbMonitor s_monitor;
    return s_monitor;
}

CUsbMonitor::CUsbMonitor()
{
    SetVolumeSource(nullptr);
}

CUsbMonitor::~CUsbMonitor() = default;

void CUsbMonitor::SetVolumeSource(IVolumeSource* pSource)
{
    // Without this the former source would go on triggering comparisons, and setting the same
    // source twice would connect it twice.
    if (m_pSource)
        disconnect(m_pSource, nullptr, this, nullptr);
    if (!pSource) {
        // The pointer turns null when the application deletes its child, so a later call makes a
        // new source.
        if (!m_pSystemSource)
            m_pSystemSource = new CSystemVolumeSource(QCoreApplication::instance());
        pSource = m_pSystemSource;
    }
    m_pSource = pSource;
    connect(m_pSource, &IVolumeSource::VolumesChanged, this, &CUsbMonitor::OnVolumesChanged);
    // What is there already has not arrived.
    TakeVolumes();
}

IVolumeSource& CUsbMonitor::GetVolumeSource() const
{
    return *m_pSource;
}

void CUsbMonitor::SetTarget(QObject* pTarget)
{
    m_pTarget = pTarget;
}

bool CUsbMonitor::IsAnnounced(EDriveKind kind)
{
    return kind == EDriveKind::Removable || kind == EDriveKind::Fixed || kind == EDriveKind::FixedUsb;
}

void CUsbMonitor::TakeVolumes()
{
    m_volumes.clear();
    for (const SVolume& volume : m_pSource->GetVolumes()) {
        if (IsAnnounced(volume.kind))
            m_volumes.insert(volume.root, volume);
    }
}

void CUsbMonitor::OnVolumesChanged()
{
    // The copy comes first because TakeVolumes overwrites the map. Only roots count: with A and B
    // before and B and C now, A is reported removed, then C arrived, and B stays silent.
    const QMap<QString, SVolume> before = m_volumes;
    TakeVolumes();
    for (auto volume = before.cbegin(); volume != before.cend(); ++volume) {
        if (!m_volumes.contains(volume.key()))
            OnDeviceChange(false, volume.value());
    }
    for (auto volume = m_volumes.cbegin(); volume != m_volumes.cend(); ++volume) {
        if (!before.contains(volume.key()))
            OnDeviceChange(true, volume.value());
    }
}

bool CUsbMonitor::OnDeviceChange(bool arrived, const SVolume& volume)
{
    qDebug("USB monitor: volume %s: %s (%s, %s)", arrived ? "arrived" : "removed", qUtf8Printable(volume.root),
           qUtf8Printable(volume.device), qUtf8Printable(volume.fileSystem));
    // A destroyed target reads as null here.
    if (!m_pTarget)
        return false;
    CDeviceChangedEvent event(
        arrived ? CDeviceChangedEvent::kDeviceArrival : CDeviceChangedEvent::kDeviceRemoveComplete, 0, volume.root);
    QCoreApplication::sendEvent(m_pTarget, &event);
    return true;
}

} // namespace FileTransfer

#include "moc_CUsbMonitor.cpp"
