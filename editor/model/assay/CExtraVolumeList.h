#pragma once

#include "editor/model/assay/CAssayRecord.h"

#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/ISerializerFactory.h"

#include <QList>

// The extra master mix volume up to a number of reactions (element
// "ExtraVolumeItem"). The volume is held as a real and written as a whole
// number, rounded half away from zero. A volume that is negative or, rounded,
// beyond 4294967295 is refused when set, read or written (nothing wrapped is
// written); the refusal keeps its event.
class CExtraVolumeItem : public CAssayRecord
{
public:
    const char* GetClassName() const override { return "ExtraVolumeItem"; }
    bool Serialize(ISerializer* serializer) override;
    // Keeps the refusal of an unreadable volume, then fails the node.
    bool HandleNode(const char* name, const char* value) override;

    // false, with the refusal kept and the volume unchanged, for a volume no
    // unsigned whole number holds.
    bool SetExtraVolumeForMastermixInMicroLitre(double volume);
    // The event of the last refused volume; unset when none was refused.
    const CProcEvent& GetRefusal() const { return m_refusal; }

    unsigned int m_uMaxNumberReactions = 0;
    double m_dExtraVolumeForMastermixInMicroLitre = 0.0;

private:
    CProcEvent m_refusal;
};

// The extra volumes of a master mix by number of reactions (element
// "ExtraVolumeList"). An item that cannot be read fails the list.
class CExtraVolumeList : public CAssayRecord, public ISerializerFactory
{
public:
    const char* GetClassName() const override { return "ExtraVolumeList"; }
    bool Serialize(ISerializer* serializer) override;

    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    // The events of the items refused for their volume while reading or
    // writing, in the order met.
    const QList<CProcEvent>& GetRefusals() const { return m_refusals; }

    QList<CExtraVolumeItem> m_items;

private:
    QList<CProcEvent> m_refusals;
};
