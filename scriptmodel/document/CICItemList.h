#pragma once

#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>

#include <vector>

namespace SCRIPTMODEL_NS
{
// An internal-control tube type: its labware, capacity and dead volume.
class CICTube : public ISerializedClass, public ILoaderErrorHandler, public CKTracerSupport
{
public:
    CICTube() = default;
    CICTube(const QString& labwareId, int totalVolumeCapacity, int additionalTubeDependingVolume)
        : m_strLabwareID(labwareId)
        , m_nTotalVolumeCapacity(totalVolumeCapacity)
        , m_nAdditionalTubeDependingVolume(additionalTubeDependingVolume)
    {}
    CICTube(const CICTube& other) = default;
    CICTube& operator=(const CICTube& other) = default;
    ~CICTube() override = default;

    const char* GetClassName() const override { return "ICTube"; }
    // LabwareID, TotalVolumeCapacity, AdditionalTubeDependingVolume.
    bool Serialize(ISerializer* serializer) override;
    // Refuses (traced) the tube itself; accepts an unreadable child silently.
    bool HandleNode(const char* name, const char* value) override;
    const char* GetTracerCategory() const override { return "BioScript"; }

    const QString& GetLabwareID() const { return m_strLabwareID; }
    int GetTotalVolumeCapacity() const { return m_nTotalVolumeCapacity; }
    int GetAdditionalTubeDependingVolume() const { return m_nAdditionalTubeDependingVolume; }

private:
    QString m_strLabwareID;
    int m_nTotalVolumeCapacity = 0;
    int m_nAdditionalTubeDependingVolume = 0;
};

// The internal-control tube types of a protocol.
class CICTubeList : public ISerializedClass,
                    public ISerializerFactory,
                    public ILoaderErrorHandler,
                    public CKTracerSupport
{
public:
    CICTubeList() = default;
    CICTubeList(const CICTubeList& other) = default;
    CICTubeList& operator=(const CICTubeList& other) = default;
    ~CICTubeList() override = default;

    const char* GetClassName() const override { return "ICTubeList"; }
    // One ICTube element per tube.
    bool Serialize(ISerializer* serializer) override;
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;
    bool HandleNode(const char* name, const char* value) override;
    const char* GetTracerCategory() const override { return "BioScript"; }

    const std::vector<CICTube>& GetTubes() const { return m_tubes; }
    void AddTube(const CICTube& tube) { m_tubes.push_back(tube); }
    bool IsEmpty() const { return m_tubes.empty(); }

private:
    std::vector<CICTube> m_tubes; // in file order
};

// What the internal control calculator works out its mixture from: the tubes,
// the carrier-RNA volume per sample and the additional dispense volume per
// tube. 99999999.0 marks a volume that is not set.
class CICItemList : public ISerializedClass, public ILoaderErrorHandler, public CKTracerSupport
{
public:
    static constexpr double kUnset = 99999999.0;

    CICItemList() = default;
    CICItemList(const CICItemList& other) = default;
    CICItemList& operator=(const CICItemList& other) = default;
    ~CICItemList() override = default;

    const char* GetClassName() const override { return "ICItemList"; }
    // ICTubeList, CarrierRNAVolumePerSample, AdditionalDispenseVolumePerTube.
    bool Serialize(ISerializer* serializer) override;
    bool HandleNode(const char* name, const char* value) override;
    const char* GetTracerCategory() const override { return "BioScript"; }

    // Both volumes set and at least one tube.
    bool IsSet() const;

    double GetCarrierRNAVolumePerSample() const { return m_dCarrierRNAVolumePerSample; }
    double GetAdditionalDispenseVolumePerTube() const { return m_dAdditionalDispenseVolumePerTube; }
    const CICTubeList& GetTubeList() const { return m_tubeList; }
    CICTubeList& GetTubeList() { return m_tubeList; }
    void SetCarrierRNAVolumePerSample(double volume) { m_dCarrierRNAVolumePerSample = volume; }
    void SetAdditionalDispenseVolumePerTube(double volume) { m_dAdditionalDispenseVolumePerTube = volume; }

private:
    CICTubeList m_tubeList;
    double m_dCarrierRNAVolumePerSample = kUnset;
    double m_dAdditionalDispenseVolumePerTube = kUnset;
};
} // namespace SCRIPTMODEL_NS
