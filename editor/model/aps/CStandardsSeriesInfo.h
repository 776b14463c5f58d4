#pragma once

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

class CProcEvent;

// A dilution series of quantification standards derived from one initial
// standard; NumberOfStandards 0 means no series.
class CStandardsSeriesInfo : public ISerializedClass, public CKTracerSupport, public ILoaderErrorHandler
{
public:
    CStandardsSeriesInfo() = default;
    CStandardsSeriesInfo(const CStandardsSeriesInfo& other) = default;
    CStandardsSeriesInfo& operator=(const CStandardsSeriesInfo& other) = default;
    ~CStandardsSeriesInfo() override = default;

    const char* GetClassName() const override { return "StandardsSeriesInfo"; }
    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override { return "ProcessData.BatchInstance.StandardsSerieInfo"; }
    bool HandleNode(const char* name, const char* value) override;

    // The concentration of the standard at the index: InitialConcentration
    // divided by DilutionFactor to the power of the index (a negative index
    // multiplies). A factor of 0 gives false with event 320060 (the factor as
    // parameter 1) and leaves the result alone.
    bool GetStandardConcentration(int index, double& concentration, CProcEvent& event) const;

    double GetDilutionFactor() const { return m_dDilutionFactor; }
    void SetDilutionFactor(double factor) { m_dDilutionFactor = factor; }
    double GetInitialConcentration() const { return m_dInitialConcentration; }
    void SetInitialConcentration(double concentration) { m_dInitialConcentration = concentration; }
    unsigned int GetNumberOfStandards() const { return m_nNumberOfStandards; }
    void SetNumberOfStandards(unsigned int count) { m_nNumberOfStandards = count; }
    bool GetDistributeToAllOutputPlates() const { return m_bDistributeToAllOutputPlates; }
    void SetDistributeToAllOutputPlates(bool distribute) { m_bDistributeToAllOutputPlates = distribute; }

    // Factor and initial concentration equal within 0.0001.
    bool operator==(const CStandardsSeriesInfo& other) const;
    bool operator!=(const CStandardsSeriesInfo& other) const { return !(*this == other); }

private:
    double m_dDilutionFactor = 0.0;
    double m_dInitialConcentration = 0.0;
    unsigned int m_nNumberOfStandards = 0;
    bool m_bDistributeToAllOutputPlates = false;
};
