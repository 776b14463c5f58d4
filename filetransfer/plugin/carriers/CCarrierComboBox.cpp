/*
 * Keeps the selection in step with a carrier model whose rows come and go. A change is first
 * emitted to the model, which rebuilds its rows within that call, and only then is the new
 * carrier's row looked up.
 */
#include "CCarrierComboBox.h"

#include "CCarrierModel.h"
#include "ICarrier.h"

namespace FileTransfer
{
CCarrierComboBox::CCarrierComboBox(QWidget* pParent) : CZELComboBox(pParent) {}

CCarrierComboBox::~CCarrierComboBox() = default;

void CCarrierComboBox::SetCarrierModel(CCarrierModel* pModel)
{
    setModel(pModel);
    connect(this, &CCarrierComboBox::SessionChanged, pModel, &CCarrierModel::OnSessionChanged);
    connect(this, &CCarrierComboBox::DeviceChanged, pModel, &CCarrierModel::OnDeviceChanged);
    connect(pModel, &QAbstractItemModel::layoutAboutToBeChanged, this,
            [this]() { m_nameBeforeRefresh = currentText(); });
    connect(pModel, qOverload<int>(&CCarrierModel::currentIndexChanged), this,
            &CCarrierComboBox::OnModelCurrentIndexChanged);
}

void CCarrierComboBox::OnModelCurrentIndexChanged(int row)
{
    // The model reports a fallback of any persistent index, so the texts are compared: if E:/ was
    // current and is gone, the text is now [No Carrier] and the signal goes out.
    if (currentText() != m_nameBeforeRefresh)
        emit currentIndexChanged(row);
}

void CCarrierComboBox::OnSessionChanged(bool connected)
{
    emit SessionChanged(connected);
    if (connected) {
        const int remote = findData(int(CARRIER_REMOTE), CCarrierModel::CarrierTypeRole);
        setCurrentIndex(remote >= 0 ? remote : 0);
    }
    repaint();
}

void CCarrierComboBox::OnDeviceChanged(bool arrived, const QString& root)
{
    emit DeviceChanged(arrived, root);
    if (arrived) {
        // A volume the model does not list, or an empty root, selects row 0.
        const int drive = root.isEmpty() ? -1 : findData(root, CCarrierModel::DriveRole);
        setCurrentIndex(drive >= 0 ? drive : 0);
    }
    repaint();
}

} // namespace FileTransfer

#include "moc_CCarrierComboBox.cpp"
