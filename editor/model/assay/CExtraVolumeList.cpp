/*
 * Reads and writes extra volumes, held as reals but stored as unsigned whole numbers. An item
 * checks its volume when it is set or written and keeps an event for a refused one; an unreadable
 * volume arrives through HandleNode and is kept likewise. The list passes its own event collection
 * along with its items, so refusals can be asked for there after the items were processed.
 */
#include "editor/model/assay/CExtraVolumeList.h"

#include "editor/model/assay/EntryLists.h"

#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/UnsignedVolume.h"

#include <cstring>

namespace
{
constexpr const char* kVolumeName = "ExtraVolumeForMastermixInMicroLitre";
}

bool CExtraVolumeItem::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeUInt("MaxNumberReactions", &m_uMaxNumberReactions);
    if (serializer->IsLoading()) {
        unsigned int volume = 0;
        if (serializer->SerializeUInt(kVolumeName, &volume))
            m_dExtraVolumeForMastermixInMicroLitre = volume;
        return true;
    }
    // Clears the event of an earlier attempt, so that a successful write does not leave an old
    // refusal behind.
    m_refusal.Reset();
    // The check must come before the conversion, because a negative or too large real has no
    // defined value as an unsigned integer.
    if (!UnsignedVolume::IsWritable(m_dExtraVolumeForMastermixInMicroLitre)) {
        GetTracer().Error("Writing node %s=%g refused: a volume is a whole number from 0 to 4294967295", kVolumeName,
                          m_dExtraVolumeForMastermixInMicroLitre);
        UnsignedVolume::SetRefusal(m_refusal, kVolumeName, m_dExtraVolumeForMastermixInMicroLitre);
        return false;
    }
    // Only the local is rounded: 2.5 is written as 3 while the member stays 2.5.
    unsigned int volume = UnsignedVolume::Rounded(m_dExtraVolumeForMastermixInMicroLitre);
    return serializer->SerializeUInt(kVolumeName, &volume);
}

bool CExtraVolumeItem::HandleNode(const char* name, const char* value)
{
    // Only the volume node leaves an event; other nodes are just passed to the base handler.
    if (name && std::strcmp(name, kVolumeName) == 0)
        UnsignedVolume::SetRefusal(m_refusal, kVolumeName, QString::fromUtf8(value ? value : ""));
    return CAssayRecord::HandleNode(name, value);
}

bool CExtraVolumeItem::SetExtraVolumeForMastermixInMicroLitre(double volume)
{
    if (!UnsignedVolume::IsWritable(volume)) {
        UnsignedVolume::SetRefusal(m_refusal, kVolumeName, volume);
        return false;
    }
    m_dExtraVolumeForMastermixInMicroLitre = volume;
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
    return EntryLists::LoadEntry(serializer, "ExtraVolumeItem", m_items, m_refusals);
}

bool CExtraVolumeList::StoreElements(ISerializer* serializer, const char* name)
{
    return EntryLists::StoreEntries(serializer, name, "ExtraVolumeItem", m_items, m_refusals);
}
