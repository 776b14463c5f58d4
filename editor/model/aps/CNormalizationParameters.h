/*
 * Carries a definition name, a rack type and three concentrations between the editor and the
 * serializer. The setters store what they are given, without comparing the target with the minimum
 * or maximum. Serialize passes the addresses of the same fields to the serializer, and equality
 * looks at all five of them.
 */
#pragma once

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>

// How the eluates are normalized before the assay.
class CNormalizationParameters : public ISerializedClass, public CKTracerSupport, public ILoaderErrorHandler
{
public:
    const char* GetClassName() const override { return "NormalizationParameters"; }
    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override { return "AssayParameterSetManager"; }
    bool HandleNode(const char* name, const char* value) override;

    QString GetNormalizationDefinitionName() const { return m_strDefinitionName; }
    void SetNormalizationDefinitionName(const QString& name) { m_strDefinitionName = name; }
    QString GetNormalizationRackType() const { return m_strRackType; }
    void SetNormalizationRackType(const QString& type) { m_strRackType = type; }
    double GetTargetConcentration() const { return m_dTargetConcentration; }
    void SetTargetConcentration(double value) { m_dTargetConcentration = value; }
    double GetMinimumConcentration() const { return m_dMinimumConcentration; }
    void SetMinimumConcentration(double value) { m_dMinimumConcentration = value; }
    double GetMaximumConcentration() const { return m_dMaximumConcentration; }
    void SetMaximumConcentration(double value) { m_dMaximumConcentration = value; }

    // Names equal, concentrations equal within 1e-15.
    bool operator==(const CNormalizationParameters& other) const;
    // Derived from operator== so that the tolerance holds for both: concentrations that differ by
    // mere rounding do not make two objects unequal.
    bool operator!=(const CNormalizationParameters& other) const { return !(*this == other); }

private:
    QString m_strDefinitionName;
    QString m_strRackType;
    // The zeros give a new object defined concentrations; without them Serialize could write out
    // indeterminate values.
    double m_dTargetConcentration = 0.0;
    double m_dMinimumConcentration = 0.0;
    double m_dMaximumConcentration = 0.0;
};
