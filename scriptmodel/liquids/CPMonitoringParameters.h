#pragma once

#include "CMinPDifferenceEntry.h"
#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/ISerializedClass.h"

#include <vector>

namespace SCRIPTMODEL_NS
{
// Pressure monitoring of a liquid class: the table of smallest pressure
// differences by aspiration volume, the largest pressure derivative and the
// pressure of clot detection.
class CPMonitoringParameters : public ISerializedClass
{
public:
    CPMonitoringParameters() = default;
    CPMonitoringParameters(const CPMonitoringParameters& other) = default;
    CPMonitoringParameters& operator=(const CPMonitoringParameters& other) = default;
    ~CPMonitoringParameters() override = default;

    const char* GetClassName() const override { return "PMonitoringParameters"; }
    // MinPDifferenceTable (one MinPDifferenceEntry per row), MaxPDerivative,
    // ClotDetectionP. Rows read are appended.
    bool Serialize(ISerializer* serializer) override;

    // Different unless the tables are equal row by row and both numbers equal.
    bool operator!=(const CPMonitoringParameters& other) const;
    bool operator==(const CPMonitoringParameters& other) const { return !(*this != other); }

    std::vector<CMinPDifferenceEntry> m_minPDifferenceTable;
    int m_nMaxPDerivative = 0;
    int m_nClotDetectionP = 0;
};
} // namespace SCRIPTMODEL_NS
