#pragma once

#include "IVolumeSource.h"
#include "platform/klog/CKTracerSupport.h"

#include <QMap>
#include <QObject>
#include <QPointer>

namespace FileTransfer
{
// Turns volumes coming and going into the console's device-changed event (1003): one event per
// volume of a local disk (removable, fixed or fixed on the USB bus) that is mounted or
// unmounted, sent synchronously to the target, the console's main window, which passes a copy
// to every plug-in page. Network shares, optical media, memory disks and virtual devices send
// nothing. One monitor per process, made by the plug-in object.
class CUsbMonitor : public QObject, public CKTracerSupport
{
    Q_OBJECT

public:
    static CUsbMonitor& GetInstance();

    // The volumes watched; null restores the machine's own. Not owned.
    void SetVolumeSource(IVolumeSource* pSource);
    IVolumeSource& GetVolumeSource() const;

    // Where the events go; nothing is sent without a target.
    void SetTarget(QObject* pTarget);
    QObject* GetTarget() const { return m_pTarget; }

    const char* GetTracerCategory() const override { return "PluginFileTransfer"; }

private slots:
    // Compares the volumes with the ones known before and announces each difference.
    void OnVolumesChanged();

private:
    CUsbMonitor();
    ~CUsbMonitor() override;

    // Whether volumes of the kind are announced.
    static bool IsAnnounced(platform::EDriveKind kind);
    void TakeVolumes();
    bool OnDeviceChange(bool arrived, const platform::SVolume& volume);

    // The machine's volumes, made on first use as a child of the application, so that its
    // watcher goes with the event loop.
    QPointer<CSystemVolumeSource> m_pSystemSource;
    QPointer<IVolumeSource> m_pSource;
    QPointer<QObject> m_pTarget;
    // The announced volumes by mount root.
    QMap<QString, platform::SVolume> m_volumes;
};

} // namespace FileTransfer
