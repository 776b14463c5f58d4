#pragma once

#include "editor/model/assay/CAssayRecord.h"

#include "core/xmlbinding/ISerializerFactory.h"

#include <QList>

// The extra master mix volume up to a number of reactions (element
// "ExtraVolumeItem"). The volume is held as a real and written as a whole
// number, rounded half away from zero.
class CExtraVolumeItem : public CAssayRecord
{
public:
    const char* GetClassName() const override { return "ExtraVolumeItem"; }
    bool Serialize(ISerializer* serializer) override;

    unsigned int m_uMaxNumberReactions = 0;
    double m_dExtraVolumeForMastermixInMicroLitre = 0.0;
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

    QList<CExtraVolumeItem> m_items;
};
