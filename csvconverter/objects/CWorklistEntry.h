#pragma once

#include "core/xmlbinding/ISerializedClass.h"

#include <QString>

// One sample of a work list (element "WorklistEntry"): which assay control
// set and assay parameter set to use, and what the sample-preparation module
// requires.
class CWorklistEntry : public ISerializedClass
{
public:
    CWorklistEntry() = default;
    CWorklistEntry(const CWorklistEntry& other);
    CWorklistEntry& operator=(const CWorklistEntry& other);
    ~CWorklistEntry() override = default;

    const char* GetClassName() const override { return "WorklistEntry"; }
    bool Serialize(ISerializer* serializer) override;

    bool operator==(const CWorklistEntry& other) const;

    QString m_strSampleId;
    QString m_strAssayControlSetName;
    QString m_strRequiredSpSampleTubeType;
    QString m_strRequiredSpElutionRackId;
    QString m_strAssayParameterSetName;
};
