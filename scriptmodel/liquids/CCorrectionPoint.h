#pragma once

#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"

namespace SCRIPTMODEL_NS
{
// A volume correction point of a liquid class, identified within its class by
// Idd: the volume that is really moved for a target volume.
class CCorrectionPoint : public ISerializedClass, public ILoaderErrorHandler
{
public:
    static constexpr int kVersion = 2;
    static constexpr int kLowestVersion = 1;

    CCorrectionPoint();
    // Copies the members and the state of the version item.
    CCorrectionPoint(const CCorrectionPoint& other);
    CCorrectionPoint& operator=(const CCorrectionPoint& other);
    ~CCorrectionPoint() override;

    const char* GetClassName() const override { return "CorrectionPoint"; }
    // CorrectionPointVersion (1 to 2), Idd, TargetVolume, CorrectedVolume.
    bool Serialize(ISerializer* serializer) override;
    // Refuses every node an item could not read.
    bool HandleNode(const char* name, const char* value) override;

    // The same version and Idd, the volumes within 0.1.
    bool operator==(const CCorrectionPoint& other) const;
    bool operator!=(const CCorrectionPoint& other) const { return !(*this == other); }

    int m_nCorrectionPointVersion = kVersion;
    int m_nIdd = 0; // identifies the point within its class
    double m_dTargetVolume = 0.0;
    double m_dCorrectedVolume = 0.0;

private:
    void RegisterItems();
};
} // namespace SCRIPTMODEL_NS
