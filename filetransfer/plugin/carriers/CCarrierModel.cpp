/*
 * Lists the carriers as a flat, read-only table of one column: no carrier, the remote one while
 * connected, then the volumes whose kind counts as a carrier. Rows are built on demand by
 * rowCount, index or GetIndex and dropped by OnRefresh, so they are a cache that the const methods
 * share. A refresh remembers the persistent indexes by name, rebuilds the rows and moves the
 * indexes to where the names now are. An index whose name is gone goes to row 0, which
 * currentIndexChanged announces after the layout is complete.
 */
#include "CCarrierModel.h"

#include "CUsbMonitor.h"
#include "ICarrier.h"

#include <QDebug>
#include <QFileIconProvider>

namespace FileTransfer
{
namespace
{
const QString kNoCarrier = QStringLiteral("[No Carrier]");
const QString kRemote = QStringLiteral("[Remote]");
}

CCarrierModel::CCarrierModel(QObject* pParent) : QAbstractItemModel(pParent) {}

CCarrierModel::~CCarrierModel() = default;

// Row 0 is always the empty carrier, which gives RestorePersistentIndexes and OnRefresh a row to
// fall back to. While connected, a single drive E:/ gets row 2, otherwise row 1.
void CCarrierModel::Populate() const
{
    m_entries.clear();
    m_entries.append(SEntry{CARRIER_NONE, QString(), QIcon()});
    if (m_bConnected)
        m_entries.append(SEntry{CARRIER_REMOTE, QString(), QIcon()});
    for (const platform::SVolume& volume : CUsbMonitor::GetInstance().GetVolumeSource().GetVolumes()) {
        if (platform::IsCarrierKind(volume.kind))
            m_entries.append(SEntry{CARRIER_DRIVE, volume.root, QIcon()});
    }
    m_bPopulated = true;
}

void CCarrierModel::Clear() const
{
    m_entries.clear();
    m_bPopulated = false;
}

// Does not fill the cache: after Clear, an index finds no entry until rowCount, index or GetIndex
// has run again. Indexes of other models are turned away as well.
const CCarrierModel::SEntry* CCarrierModel::Entry(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.row() >= m_entries.size())
        return nullptr;
    return &m_entries.at(index.row());
}

int CCarrierModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    if (!m_bPopulated)
        Populate();
    return int(m_entries.size());
}

int CCarrierModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

bool CCarrierModel::hasChildren(const QModelIndex& parent) const
{
    // Answers for the root without building the rows, which holds because row 0 always exists once
    // they are built.
    return !parent.isValid();
}

QModelIndex CCarrierModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!m_bPopulated)
        Populate();
    if (parent.isValid() || column != 0 || row < 0 || row >= m_entries.size())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex CCarrierModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

QVariant CCarrierModel::data(const QModelIndex& index, int role) const
{
    if (!Entry(index))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return GetName(index);
    case Qt::DecorationRole: return GetIcon(index);
    case CarrierTypeRole: return GetCarrierType(index);
    case DriveRole: return GetDrive(index);
    default: return QVariant();
    }
}

QVariant CCarrierModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (section == 0 && role == Qt::DisplayRole)
            return tr("Name");
        return QVariant();
    }
    return QAbstractItemModel::headerData(section, orientation, role);
}

Qt::ItemFlags CCarrierModel::flags(const QModelIndex& index) const
{
    return QAbstractItemModel::flags(index);
}

bool CCarrierModel::setData(const QModelIndex&, const QVariant&, int)
{
    return false;
}

Qt::DropActions CCarrierModel::supportedDropActions() const
{
    return Qt::IgnoreAction;
}

QString CCarrierModel::GetName(const QModelIndex& index) const
{
    const SEntry* pEntry = Entry(index);
    if (!pEntry)
        return QString();
    switch (pEntry->type) {
    case CARRIER_NONE: return kNoCarrier;
    case CARRIER_REMOTE: return kRemote;
    default: return pEntry->root;
    }
}

QIcon CCarrierModel::GetIcon(const QModelIndex& index) const
{
    const SEntry* pEntry = Entry(index);
    if (!pEntry)
        return QIcon();
    // The icon is loaded at the first request and kept in the entry until the next Clear, so a
    // refresh loads it again.
    if (pEntry->icon.isNull()) {
        switch (pEntry->type) {
        case CARRIER_NONE: pEntry->icon = QIcon(QStringLiteral(":/Images/Carrier_None.png")); break;
        case CARRIER_REMOTE: pEntry->icon = QIcon(QStringLiteral(":/Images/Carrier_Remote.png")); break;
        default: pEntry->icon = QFileIconProvider().icon(QFileIconProvider::Drive); break;
        }
    }
    return pEntry->icon;
}

int CCarrierModel::GetCarrierType(const QModelIndex& index) const
{
    const SEntry* pEntry = Entry(index);
    return pEntry ? pEntry->type : -1;
}

QString CCarrierModel::GetDrive(const QModelIndex& index) const
{
    const SEntry* pEntry = Entry(index);
    return pEntry && pEntry->type == CARRIER_DRIVE ? pEntry->root : QString();
}

QModelIndex CCarrierModel::GetIndex(const QString& name) const
{
    if (name.isEmpty())
        return QModelIndex();
    if (!m_bPopulated)
        Populate();
    // The two bracketed names are matched by type, since their entries have an empty root; another
    // name is taken as a drive root and must equal it exactly.
    const int wanted = name == kNoCarrier ? CARRIER_NONE : name == kRemote ? CARRIER_REMOTE : CARRIER_DRIVE;
    if (wanted != CARRIER_DRIVE) {
        for (int row = 0; row < m_entries.size(); ++row) {
            if (m_entries.at(row).type == wanted)
                return createIndex(row, 0);
        }
        return QModelIndex();
    }
    // With duplicate roots the last row wins.
    for (int row = int(m_entries.size()) - 1; row >= 0; --row) {
        const SEntry& entry = m_entries.at(row);
        if (entry.type == CARRIER_DRIVE && entry.root == name)
            return createIndex(row, 0);
    }
    return QModelIndex();
}

// Must run before Clear, as GetName reads the entries that Clear removes.
void CCarrierModel::SavePersistentIndexes()
{
    m_savedNames.clear();
    for (const QModelIndex& index : persistentIndexList())
        m_savedNames.append(GetName(index));
}

// Pairs names and indexes by position, which holds because no persistent index is changed between
// saving and restoring. The first GetIndex with a name rebuilds the rows. If the remote row
// disappears, E:/ moves from row 2 to row 1 and its indexes follow.
bool CCarrierModel::RestorePersistentIndexes()
{
    const QModelIndexList indexes = persistentIndexList();
    bool fellBack = false;
    for (int i = 0; i < indexes.size(); ++i) {
        const QModelIndex found = GetIndex(i < m_savedNames.size() ? m_savedNames.at(i) : QString());
        if (found.isValid()) {
            changePersistentIndex(indexes.at(i), found);
        } else {
            changePersistentIndex(indexes.at(i), createIndex(0, 0));
            fellBack = true;
        }
    }
    m_savedNames.clear();
    return fellBack;
}

void CCarrierModel::EmitCurrentIndexChanged(const QModelIndex& index)
{
    emit currentIndexChanged(index.row());
    emit currentIndexChanged(GetName(index));
}

void CCarrierModel::OnRefresh()
{
    bool fellBack = false;
    // This signal must go out while the old rows still stand, because CCarrierComboBox notes its
    // current text on it.
    emit layoutAboutToBeChanged();
    if (!m_entries.isEmpty()) {
        SavePersistentIndexes();
        Clear();
        fellBack = RestorePersistentIndexes();
    } else {
        m_bPopulated = false;
    }
    emit layoutChanged();
    // Announced once the layout is complete, and once however many views pointed at carriers
    // that are gone.
    if (fellBack)
        EmitCurrentIndexChanged(index(0, 0));
}

void CCarrierModel::OnSessionChanged(bool connected)
{
    // Set before the refresh, as Populate reads it while the rows are rebuilt.
    m_bConnected = connected;
    OnRefresh();
}

void CCarrierModel::OnDeviceChanged(bool arrived, const QString& root)
{
    // The arguments serve the log alone; the refresh reads the whole volume list again.
    qDebug("Carriers: drive %s %s", qUtf8Printable(root), arrived ? "arrived" : "removed");
    OnRefresh();
}

} // namespace FileTransfer

#include "moc_CCarrierModel.cpp"
