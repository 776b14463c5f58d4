#pragma once

#include "editor/managers/batch/CalcAssayPositions.h"
#include "editor/model/aps/CPatternParameters.h"
#include "platform/klog/CKTracerSupport.h"

#include <QtGlobal>

class CProcEvent;

namespace AcsEditor
{
class CAssayInfo;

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
// blocks are of one replicate. Counts that ask for more positions than the
// output rack holds are refused before any position is made (event 45000:
// positions needed, capacity, no definition name, assay info name).
class CReplicateCountBasedPatternGenerator : public IPatternGenerator, public CKTracerSupport
{
public:
    // No rack type holds more positions than its int count can tell.
    static constexpr unsigned int kLargestRack = 2147483647u;

    // The assay info must outlive the generator; capacity is the number of
    // positions of the output rack.
    explicit CReplicateCountBasedPatternGenerator(const CAssayInfo& assayInfo, unsigned int capacity = kLargestRack)
        : m_assayInfo(assayInfo), m_nCapacity(capacity)
    {}
    const char* GetTracerCategory() const override { return "BatchManager.BatchPlanner.PatternGenerator"; }
    bool Generate(CCalcAssayPositionPatternSet& firstRack, CCalcAssayPositionPatternSet& otherRacks, bool online,
                  CProcEvent& event) override;

private:
    // The positions the first rack and every further rack need.
    void CountPositions(quint64& first, quint64& other) const;

    const CAssayInfo& m_assayInfo;
    unsigned int m_nCapacity;
};
}
