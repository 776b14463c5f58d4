#pragma once

#include "editor/model/assay/CAssayRecord.h"
#include "editor/model/assay/CReagent.h"

#include "core/xmlbinding/ISerializerFactory.h"

#include <QList>

// The reagents of a master mix, one Reagent element each (element
// "ReagentList"). A reagent that cannot be read fails the list.
class CReagentList : public CAssayRecord, public ISerializerFactory
{
public:
    const char* GetClassName() const override { return "ReagentList"; }
    bool Serialize(ISerializer* serializer) override;

    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    // Some reagent is the internal control.
    bool HasInternalControl() const;

    QList<CReagent> m_reagents;
};
