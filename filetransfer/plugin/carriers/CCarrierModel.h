#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QString>
#include <QVector>

namespace FileTransfer
{
// The carriers of the transfer window, a flat list of one column: "[No Carrier]", "[Remote]"
// while the console is logged in, and every mounted volume that can carry files between
// machines (removable, or a fixed disk on the USB bus), named by its mount root. The volumes
// come from the USB monitor's volume source. The model fills itself on first use and refills on
// every login, logout and volume change, keeping the current carrier when it is still there.
class CCarrierModel : public QAbstractItemModel, public CKTracerSupport
{
    Q_OBJECT

public:
    // The carrier type (ECarrierType) of an entry, an int.
    static constexpr int CarrierTypeRole = Qt::UserRole + 1;
    // The mount root of a drive entry, a text (empty for the other entries).
    static constexpr int DriveRole = Qt::UserRole + 2;

    explicit CCarrierModel(QObject* pParent);
    ~CCarrierModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::DropActions supportedDropActions() const override;

    // The entry of a name: "[No Carrier]", "[Remote]", or the mount root of a drive entry;
    // invalid for anything else.
    QModelIndex GetIndex(const QString& name) const;

public slots:
    QString GetName(const QModelIndex& index) const;
    QIcon GetIcon(const QModelIndex& index) const;
    int GetCarrierType(const QModelIndex& index) const;
    QString GetDrive(const QModelIndex& index) const;

    void OnSessionChanged(bool connected);
    void OnDeviceChanged(bool arrived, const QString& root);
    void OnRefresh();

signals:
    void currentIndexChanged(int row);
    void currentIndexChanged(const QString& name);

public:
    const char* GetTracerCategory() const override { return "PluginFileTransfer"; }

private:
    struct SEntry
    {
        int type = 0;
        QString root;
        mutable QIcon icon;
    };

    void Populate() const;
    void Clear() const;
    void SavePersistentIndexes();
    // Moves every persistent index to its carrier's new row, or to "[No Carrier]" when the
    // carrier is gone (answers whether that happened).
    bool RestorePersistentIndexes();
    void EmitCurrentIndexChanged(const QModelIndex& index);
    const SEntry* Entry(const QModelIndex& index) const;

    // Filled on demand, also from the const accessors.
    mutable QVector<SEntry> m_entries;
    mutable bool m_bPopulated = false;
    QStringList m_savedNames;
    bool m_bConnected = false;
};

} // namespace FileTransfer
