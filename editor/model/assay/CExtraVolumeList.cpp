#include "editor/model/assay/CExtraVolumeList.h"

#include "editor/model/assay/EntryLists.h"
#include "editor/model/common/Rounding.h"

#include "core/xmlbinding/ISerializer.h"

bool CExtraVolumeItem::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeUInt("MaxNumberReactions", &m_uMaxNumberReactions);
    if (serializer->IsLoading()) {
        unsigned int volume = 0;
        if (serializer->SerializeUInt("ExtraVolumeForMastermixInMicroLitre", &volume))
            m_dExtraVolumeForMastermixInMicroLitre = volume;
    } else {
        unsigned int volume = RoundHalfAwayToUInt(m_dExtraVolumeForMastermixInMicroLitre);
        serializer->SerializeUInt("ExtraVolumeForMastermixInMicroLitre", &volume);
    }
    return true;
}

bool CExtraVolumeList::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeList("ExtraVolumeItem", this);
    return true;
}

bool CExtraVolumeList::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    return EntryLists::LoadEntry(serializer, "ExtraVolumeItem", m_items);
}

bool CExtraVolumeList::StoreElements(ISerializer* serializer, const char* name)
{
    return EntryLists::StoreEntries(serializer, name, "ExtraVolumeItem", m_items);
}
