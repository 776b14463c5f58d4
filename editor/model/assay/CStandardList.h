#pragma once

#include "editor/model/assay/CAssayRecord.h"
#include "editor/model/assay/CDilutionParameters.h"
#include "editor/model/assay/CStandard.h"
#include "editor/model/pipetting/CPipettingInfo.h"

#include "core/xmlbinding/ISerializerFactory.h"

#include <QList>

// The quantification standards of an assay definition with their replicate
// default, how they are transferred and, when the series is diluted
// automatically, the dilution parameters (element "StandardList").
class CStandardList : public CVersionedAssayRecord, public ISerializerFactory
{
public:
    CStandardList();
    CStandardList(const CStandardList& other);
    CStandardList& operator=(const CStandardList& other);
    ~CStandardList() override;

    const char* GetClassName() const override { return "StandardList"; }
    bool Serialize(ISerializer* serializer) override;

    // ISerializerFactory: one Standard element per standard; a standard that
    // cannot be read fails the list.
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    // Copies the first standard of that name (case-sensitive) into out.
    bool FindStandard(const QString& name, CStandard& out) const;

    // Dilution parameters are written when the list read them or they were set.
    bool HasDilutionParameters() const { return m_bHasDilutionParameters; }
    const CDilutionParameters& GetDilutionParameters() const { return m_dilutionParameters; }
    void SetDilutionParameters(const CDilutionParameters& parameters);
    // The series is no longer diluted automatically: nothing is written.
    void RemoveDilutionParameters();

    QList<CStandard> m_standards;
    int m_nDefaultNumberOfReplicates = 0;
    CPipettingInfo m_pipettingInfo;
    bool m_bConcentrationChangeable = false;
    bool m_bDistributionSchemeChangeable = false;
    int m_nExtraVolume = 0;

private:
    void RegisterItems();

    CDilutionParameters m_dilutionParameters;
    bool m_bHasDilutionParameters = false;
};
