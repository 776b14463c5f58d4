#pragma once

#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/ISerializedClass.h"

namespace SCRIPTMODEL_NS
{
// One row of the pressure-monitoring table: the smallest pressure difference
// required up to an aspiration volume.
class CMinPDifferenceEntry : public ISerializedClass
{
public:
    CMinPDifferenceEntry() = default;
    CMinPDifferenceEntry(double maxAspVolume, int minPDifference)
        : m_dMaxAspVolume(maxAspVolume), m_nMinPDifference(minPDifference)
    {}
    CMinPDifferenceEntry(const CMinPDifferenceEntry& other) = default;
    CMinPDifferenceEntry& operator=(const CMinPDifferenceEntry& other) = default;
    ~CMinPDifferenceEntry() override = default;

    const char* GetClassName() const override { return "MinPDifferenceEntry"; }
    // MaxAspVolume (a whole number), MinPDifference.
    bool Serialize(ISerializer* serializer) override;

    // MaxAspVolume within 0.1, equal MinPDifference.
    bool operator==(const CMinPDifferenceEntry& other) const;
    bool operator!=(const CMinPDifferenceEntry& other) const { return !(*this == other); }

    double m_dMaxAspVolume = 0.0;
    int m_nMinPDifference = 0;
};
} // namespace SCRIPTMODEL_NS
