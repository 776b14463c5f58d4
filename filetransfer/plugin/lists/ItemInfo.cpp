/*
 * Carries a transfer list entry into and out of QVariant and orders entries by name.
 */
#include "ItemInfo.h"

ItemInfo::ItemInfo(const FileInfo& info, int fileType, int site, int state)
    : FileInfo(info), m_nState(state), m_nFileType(fileType), m_nSite(site)
{}

int ItemInfo::MetaTypeId()
{
    static const int id = qRegisterMetaType<ItemInfo>("ItemInfo");
    return id;
}

ItemInfo ItemInfo::FromVariant(const QVariant& value)
{
    // The type must match exactly, because value() would otherwise try to convert a variant of
    // another type.
    if (value.metaType().id() != MetaTypeId())
        return ItemInfo();
    return value.value<ItemInfo>();
}

QVariant ItemInfo::ToVariant() const
{
    MetaTypeId();
    return QVariant::fromValue(*this);
}

bool ItemInfo::operator<(const ItemInfo& other) const
{
    return m_sName.compare(other.m_sName, Qt::CaseInsensitive) < 0;
}
