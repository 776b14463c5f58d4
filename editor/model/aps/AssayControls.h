#pragma once

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>

// A control or standard of an assay definition as an assay parameter set uses
// it: concentration, whether it goes on every output plate, name. Assay
// controls and quantification standards share this record and its elements.
class CControlEntry : public ISerializedClass, public CKTracerSupport, public ILoaderErrorHandler
{
public:
    CControlEntry() = default;
    CControlEntry(const QString& name, double concentration, bool distributeToAllOutputPlates)
        : m_dConcentration(concentration), m_bDistributeToAllOutputPlates(distributeToAllOutputPlates), m_strName(name)
    {}

    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override { return "AssayParameterSetManager"; }
    bool HandleNode(const char* name, const char* value) override;

    double GetConcentration() const { return m_dConcentration; }
    void SetConcentration(double concentration) { m_dConcentration = concentration; }
    bool GetDistributeToAllOutputPlates() const { return m_bDistributeToAllOutputPlates; }
    void SetDistributeToAllOutputPlates(bool distribute) { m_bDistributeToAllOutputPlates = distribute; }
    QString GetName() const { return m_strName; }
    void SetName(const QString& name) { m_strName = name; }

    bool operator==(const CControlEntry& other) const
    {
        return m_dConcentration == other.m_dConcentration
               && m_bDistributeToAllOutputPlates == other.m_bDistributeToAllOutputPlates
               && m_strName == other.m_strName;
    }

protected:
    double m_dConcentration = 0.0;
    bool m_bDistributeToAllOutputPlates = true;
    QString m_strName;
};

class CAssayControl : public CControlEntry
{
public:
    using CControlEntry::CControlEntry;
    const char* GetClassName() const override { return "AssayControl"; }
};

class CQuantificationStandard : public CControlEntry
{
public:
    using CControlEntry::CControlEntry;
    const char* GetClassName() const override { return "QuantificationStandard"; }
};

// An assay control that a set adds beyond those of its assay definition, with
// the unit of its concentration.
class CAdditionalAssayControl : public CControlEntry
{
public:
    using CControlEntry::CControlEntry;
    const char* GetClassName() const override { return "AdditionalAssayControl"; }
    bool Serialize(ISerializer* serializer) override;

    QString GetUnit() const { return m_strUnit; }
    void SetUnit(const QString& unit) { m_strUnit = unit; }

    bool operator==(const CAdditionalAssayControl& other) const
    {
        return CControlEntry::operator==(other) && m_strUnit == other.m_strUnit;
    }

private:
    QString m_strUnit;
};
