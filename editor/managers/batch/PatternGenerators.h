#pragma once

#include "editor/managers/batch/CalcAssayPositions.h"
#include "editor/model/aps/CPatternParameters.h"
#include "platform/klog/CKTracerSupport.h"

class CAssayInfo;
class CProcEvent;

// Tells which fixed positions an assay needs on its output racks and how many
// sample replicates form one eluate block.
class IPatternGenerator
{
public:
    // Fills the (empty) sets of the first rack and of every further rack; the
    // online flag leaves out informational traces. The event is set on failure.
    virtual bool Generate(CCalcAssayPositionPatternSet& firstRack, CCalcAssayPositionPatternSet& otherRacks,
                          bool online, CProcEvent& event) = 0; // slot 0
    virtual ~IPatternGenerator() = default;                    // slot 1
};

// Copies the output pattern that the user drew in the assay parameter set:
// both racks get the same patterns.
class CPatternBasedPatternGenerator : public IPatternGenerator, public CKTracerSupport
{
public:
    explicit CPatternBasedPatternGenerator(const CPatternParameters& parameters) : m_parameters(parameters) {}
    const char* GetTracerCategory() const override { return "BatchManager.BatchPlanner.PatternGenerator"; }
    bool Generate(CCalcAssayPositionPatternSet& firstRack, CCalcAssayPositionPatternSet& otherRacks, bool online,
                  CProcEvent& event) override;

private:
    void Convert(const CAssayPositionPattern& source, CCalcAssayPositionPattern& first,
                 CCalcAssayPositionPattern& other) const;

    CPatternParameters m_parameters;
};

// Derives the positions from the replicate counts and the used standards and
// controls of the assay info; every position goes into the final patterns,
// blocks are of one replicate.
class CReplicateCountBasedPatternGenerator : public IPatternGenerator, public CKTracerSupport
{
public:
    // The assay info must outlive the generator.
    explicit CReplicateCountBasedPatternGenerator(const CAssayInfo& assayInfo) : m_assayInfo(assayInfo) {}
    const char* GetTracerCategory() const override { return "BatchManager.BatchPlanner.PatternGenerator"; }
    bool Generate(CCalcAssayPositionPatternSet& firstRack, CCalcAssayPositionPatternSet& otherRacks, bool online,
                  CProcEvent& event) override;

private:
    const CAssayInfo& m_assayInfo;
};
