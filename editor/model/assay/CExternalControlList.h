#pragma once

#include "editor/model/assay/CAdditionalAssayControls.h"
#include "editor/model/assay/CAssayRecord.h"
#include "editor/model/assay/CExternalControl.h"

#include "core/xmlbinding/ISerializerFactory.h"

#include <QList>

// The external controls of an assay definition with the replicate defaults of
// positive and negative controls (element "ExternalControlList").
class CExternalControlList : public CVersionedAssayRecord, public ISerializerFactory
{
public:
    const char* GetClassName() const override { return "ExternalControlList"; }
    bool Serialize(ISerializer* serializer) override;

    // ISerializerFactory: one ExternalControl element per control; a control
    // that cannot be read fails the list.
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    // Copies the first control of that name (case-sensitive) into out.
    bool FindControl(const QString& name, CExternalControl& out) const;
    // The first control of that name (case-sensitive), or null.
    const CExternalControl* FindControl(const QString& name) const;

    int m_nDefaultNumberOfReplicatesPositive = 1;
    int m_nDefaultNumberOfReplicatesNegativeWithIC = 0;
    int m_nDefaultNumberOfReplicatesNegativeWithoutIC = 0;
    QList<CExternalControl> m_controls;
    bool m_bConcentrationChangeable = true;
    bool m_bDistributionSchemeChangeable = true;
    CAdditionalAssayControls m_additionalAssayControls;
    int m_nExtraVolume = 0;
};
