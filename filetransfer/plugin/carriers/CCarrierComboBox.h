#pragma once

#include "platform/klog/CKTracerSupport.h"

#include "ZELGUIControls/CZELComboBox.h"

namespace FileTransfer
{
class CCarrierModel;

// The carrier selector of the transfer window over a CCarrierModel. Login, logout and volume
// changes reach the model through the selector, which then selects the new carrier: "[Remote]"
// after a login, the arrived volume after a mount. When a refresh takes the current carrier
// away, the selector falls back to "[No Carrier]" and announces it with currentIndexChanged.
class CCarrierComboBox : public CZELComboBox, public CKTracerSupport
{
    Q_OBJECT

public:
    explicit CCarrierComboBox(QWidget* pParent);
    ~CCarrierComboBox() override;

    // Installs the model and links it: the selector's change signals go to the model first.
    void SetCarrierModel(CCarrierModel* pModel);

    const char* GetTracerCategory() const override { return "PluginFileTransfer"; }

public slots:
    void OnSessionChanged(bool connected);
    void OnDeviceChanged(bool arrived, const QString& root);

signals:
    void SessionChanged(bool connected);
    void DeviceChanged(bool arrived, const QString& root);

private:
    // The model's fallback, passed on only when the current carrier really changed.
    void OnModelCurrentIndexChanged(int row);

    QString m_nameBeforeRefresh;
};

} // namespace FileTransfer
