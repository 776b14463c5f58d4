#pragma once

#include "editor/model/assay/CAssayRecord.h"

#include "core/xmlbinding/ISerializerFactory.h"

#include <QList>
#include <QString>

// A reagent of a schema-2 master mix formula with its volume (element
// "Reagent", class "ReagentSchema2").
class CReagentSchema2 : public CAssayRecord
{
public:
    const char* GetClassName() const override { return "ReagentSchema2"; }
    bool Serialize(ISerializer* serializer) override;

    QString m_strName;
    double m_dVolume = 0.0;
};

// The formula of a schema-2 master mix container for a number of assay points
// (element "MMXFormula"). A reagent that cannot be read fails the formula.
class CMMXFormula : public CAssayRecord, public ISerializerFactory
{
public:
    const char* GetClassName() const override { return "MMXFormula"; }
    bool Serialize(ISerializer* serializer) override;

    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    int m_nNumberOfAssayPoints = 0;
    QList<CReagentSchema2> m_reagents;
};

// The formulas of a secondary master mix container (element "MMXFormulaList").
// A formula that cannot be read fails the list; any other node that an item
// could not read is traced and dropped.
class CMMXFormulaList : public CAssayRecord, public ISerializerFactory
{
public:
    const char* GetClassName() const override { return "MMXFormulaList"; }
    bool Serialize(ISerializer* serializer) override;
    bool HandleNode(const char* name, const char* value) override;

    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    QList<CMMXFormula> m_formulas;
};
