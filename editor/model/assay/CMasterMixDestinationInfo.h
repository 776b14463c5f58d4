#pragma once

#include "editor/model/assay/CAssayRecord.h"
#include "editor/model/assay/CMMXFormula.h"
#include "editor/model/common/CStringList.h"

#include <QString>

// The container of a schema-2 master mix that holds one reagent and its
// formula (element "PrimaryMMXContainer").
class CPrimaryMMXContainer : public CAssayRecord
{
public:
    const char* GetClassName() const override { return "PrimaryMMXContainer"; }
    bool Serialize(ISerializer* serializer) override;

    QString m_strReagentName;
    CMMXFormula m_formula;
};

// The container of a schema-2 master mix that is filled by formulas (element
// "SecondaryMMXContainer").
class CSecondaryMMXContainer : public CAssayRecord
{
public:
    const char* GetClassName() const override { return "SecondaryMMXContainer"; }
    bool Serialize(ISerializer* serializer) override;

    QString m_strContainerName;
    CMMXFormulaList m_formulaList;
};

// Where a master mix goes, by schema: schema 1 names labware, schema 2 a
// primary and a secondary container, schema 3 nothing more (the definition
// holds its assay setup commands). Element "MasterMixDestinationInfo".
class CMasterMixDestinationInfo : public CAssayRecord
{
public:
    enum ESchema
    {
        SchemaUnknown = 0,
        Schema1 = 1,
        Schema2 = 2,
        Schema3 = 3
    };

    const char* GetClassName() const override { return "MasterMixDestinationInfo"; }
    // Reading offers every part whatever the type; writing writes the parts
    // of the type only.
    bool Serialize(ISerializer* serializer) override;

    // "Schema 1", "Schema 2", "Schema 3"; "Unknown" for any other type.
    static QString SchemaTypeToText(int type);
    // The type of an exact table text (traced as identified); 0 for any other
    // text (traced as unknown).
    int SchemaTypeFromText(const QString& text) const;

    int m_nType = SchemaUnknown;
    CStringList m_labwareList{QStringLiteral("Labware")};
    CPrimaryMMXContainer m_primaryContainer;
    CSecondaryMMXContainer m_secondaryContainer;
};
