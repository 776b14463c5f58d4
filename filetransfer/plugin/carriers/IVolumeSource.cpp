/*
 * Hands the mount table watcher's change signal straight on as VolumesChanged and asks the
 * platform for the volumes on each call, keeping no list.
 */
#include "IVolumeSource.h"

namespace FileTransfer
{
CSystemVolumeSource::CSystemVolumeSource(QObject* pParent)
    : IVolumeSource(pParent), m_pWatcher(new platform::CMountTableWatcher(this))
{
    connect(m_pWatcher, &platform::CMountTableWatcher::Changed, this, &IVolumeSource::VolumesChanged);
}

CSystemVolumeSource::~CSystemVolumeSource() = default;

QList<platform::SVolume> CSystemVolumeSource::GetVolumes() const
{
    return platform::MountedVolumes();
}

} // namespace FileTransfer

#include "moc_IVolumeSource.cpp"
