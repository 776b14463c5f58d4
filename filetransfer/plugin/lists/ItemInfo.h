#pragma once

#include "filetransfer/shared/filemanager/FileInfo.h"

#include <QMetaType>
#include <QVariant>

// Comparison states of a list entry.
enum EItemState
{
    ITEM_IDENTICAL = 0, // the counterpart has the same modification time
    ITEM_NEWER = 1,     // modified later than the counterpart
    ITEM_OLDER = 2,     // modified earlier than the counterpart
    ITEM_SINGLE = 3,    // no counterpart found, or no pairing done
    ITEM_EMPTY = 4      // an empty row opposite a single entry of the other site
};

// Sites of a list entry.
enum EItemSite
{
    SITE_LOCAL = 0, // the local data directory
    SITE_REMOTE = 1 // the carrier: the instrument or a drive
};

// One entry of the transfer lists: the file's record with its comparison state, the file type
// it was listed for and its site. Travels in QVariant under Qt::UserRole as the meta type
// "ItemInfo".
class ItemInfo : public FileInfo
{
public:
    ItemInfo() = default;
    ItemInfo(const FileInfo& info, int fileType, int site, int state = ITEM_SINGLE);

    bool IsEmpty() const { return m_nState == ITEM_EMPTY; }

    // The entry held by the variant; a default entry for anything else.
    static ItemInfo FromVariant(const QVariant& value);
    QVariant ToVariant() const;
    // Registers the meta type (once).
    static int MetaTypeId();

    // Entries order by name, compared case-insensitively; names that differ only in case are
    // equal keys.
    bool operator<(const ItemInfo& other) const;

    int m_nState = ITEM_SINGLE;
    int m_nFileType = -1;
    int m_nSite = SITE_LOCAL;
};

Q_DECLARE_METATYPE(ItemInfo)
