#pragma once

#include <QString>

namespace AcsEditor
{
// The sample, control and standard counts of the edited assay parameter set and its automatic
// standard dilution series (CAssayParameterSetManagerEDT says what each answers without a set).
class IApsCounts
{
public:
    virtual ~IApsCounts() = default;

    virtual unsigned int GetSampleReplicateCount() = 0;
    virtual void SetSampleReplicateCount(unsigned int count) = 0;
    virtual unsigned int GetPosECReplicateCount() const = 0;
    virtual void SetPosECReplicateCount(unsigned int count) = 0;
    virtual unsigned int GetNegECReplicateCount() const = 0;
    virtual void SetNegECReplicateCount(unsigned int count) = 0;
    virtual unsigned int GetStandardReplicateCount() = 0;
    virtual void SetStandardReplicateCount(unsigned int count) = 0;
    virtual unsigned int GetACReplicateCount() = 0;
    virtual void SetACReplicateCount(unsigned int count) = 0;
    virtual unsigned int GetNTCReplicateCountWithIC() = 0;
    virtual void SetNTCReplicateCountWithIC(unsigned int count) = 0;
    virtual unsigned int GetNTCReplicateCountWithoutIC() = 0;
    virtual void SetNTCReplicateCountWithoutIC(unsigned int count) = 0;
    virtual bool GetDistributeNTCWithoutIC() = 0;
    virtual void SetDistributeNTCWithoutIC(bool distribute) = 0;
    virtual bool GetSamplesContainIC() const = 0;
    virtual void SetSamplesContainIC(bool contain) = 0;
    virtual bool GetUseReadyToUseMasterMix() = 0;
    virtual void SetUseReadyToUseMasterMix(bool use) = 0;
    virtual int GetNumberOfEluatesForPreview() = 0;
    virtual void SetNumberOfEluatesForPreview(int count) = 0;
    virtual QString GetReplicateRangeText() = 0;
    // The counts of a set without a custom pattern, as far as the definition allows them.
    virtual void ApplySingleReplicateCounts() = 0;

    // Each setter changes one value of the series and marks the series as present.
    virtual double GetStandardsSeriesDilutionFactor() = 0;
    virtual void SetStandardsSeriesDilutionFactor(double factor) = 0;
    virtual double GetStandardsSeriesInitialConcentration() = 0;
    virtual void SetStandardsSeriesInitialConcentration(double concentration) = 0;
    virtual unsigned int GetStandardsSeriesNumberOfStandards() = 0;
    virtual void SetStandardsSeriesNumberOfStandards(unsigned int count) = 0;
    virtual bool GetStandardsSeriesDistribution() = 0;
    virtual void SetStandardsSeriesDistribution(bool distribute) = 0;
};
} // namespace AcsEditor
