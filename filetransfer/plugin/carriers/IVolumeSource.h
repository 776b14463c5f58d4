#pragma once

#include "platform/sys/Volumes.h"

#include <QList>
#include <QObject>

namespace FileTransfer
{
// Where the carriers come from: the mounted volumes and the news that they changed. The
// plug-in reads the machine's volumes (CSystemVolumeSource); tests feed their own.
class IVolumeSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~IVolumeSource() override = default;

    // Every mounted volume, classified.
    virtual QList<platform::SVolume> GetVolumes() const = 0;

signals:
    // A volume was mounted or unmounted.
    void VolumesChanged();
};

// The machine's mounted volumes, watched through the mount table.
class CSystemVolumeSource : public IVolumeSource
{
    Q_OBJECT

public:
    explicit CSystemVolumeSource(QObject* pParent = nullptr);
    ~CSystemVolumeSource() override;

    QList<platform::SVolume> GetVolumes() const override;

private:
    platform::CMountTableWatcher* m_pWatcher;
};

} // namespace FileTransfer
