#pragma once

#include "core/cdr/IRemoteClass.h"
#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "editor/sampleinfo/SampleInformation.h"

#include <QString>

// One position of a rack (element "RackPosition"): the sample it holds, where
// it stands, its volume, state and type.
class CPlatePosition : public ISerializedClass,
                       public ISerializerFactory,
                       public ILoaderErrorHandler,
                       public IRemoteClass
{
public:
    // The concentration of a position that has none.
    static constexpr double NO_CONCENTRATION = -1.0;
    // The total volume of a position whose volume is not known.
    static constexpr double UNKNOWN_VOLUME = -1.0;

    CPlatePosition() = default;
    CPlatePosition(const CPlatePosition& other);
    CPlatePosition& operator=(const CPlatePosition& other);
    ~CPlatePosition() override = default;

    // ISerializedClass
    const char* GetClassName() const override { return "RackPosition"; }
    bool Serialize(ISerializer* serializer) override;

    // ISerializerFactory: the element "SampleType" as the text of the sample type.
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    // ILoaderErrorHandler: a failed element fails the position.
    bool HandleNode(const char* name, const char* value) override;

    // IRemoteClass
    void Marshal(IEncoder* pEncoder) const override;
    void Unmarshal(IDecoder* pDecoder) override;

    void SetSampleId(const QString& sampleId);
    void SetPositionName(const QString& name);
    void SetPositionIndex(quint32 index);
    void SetLabware(const QString& labware);
    void SetTotalVolume(double microlitres);
    void SetSampleState(SampleInformation::ESampleState state);
    void SetSampleType(int type);
    void SetInternalControlName(const QString& name);
    void SetConcentration(double concentration);

    const QString& GetSampleId() const { return m_strSampleId; }
    const QString& GetPositionName() const { return m_strPositionName; }
    quint32 GetPositionIndex() const { return m_nPositionIndex; }
    const QString& GetLabware() const { return m_strLabware; }
    double GetTotalVolume() const { return m_dTotalVolume; }
    SampleInformation::ESampleState GetSampleState() const { return m_eSampleState; }
    int GetSampleType() const { return m_nSampleType; }
    const QString& GetInternalControlName() const { return m_strInternalControlName; }
    double GetConcentration() const { return m_dConcentration; }
    bool IsModified() const { return m_bModified; }

    // "Sample" 1, "QuantificationStandard" 4, "ExtractionControl_Pos" 6,
    // "ExtractionControl_Neg" 7, "AssayControl" 8, "NTC" 9; "" for any other type.
    static QString SampleTypeToText(int type);
    // The type of one of those texts (exact case); 0 for any other text.
    static int SampleTypeFromText(const QString& text);
    // true when the text names one of the types (exact case).
    static bool IsSampleTypeText(const QString& text);

    // The whole microlitres written for the total volume: rounded half away
    // from zero; an invalid sample whose volume rounds to 0 gives -1. false
    // when the volume is no finite number or lies beyond the range of int32.
    bool GetWrittenVolume(int& microlitres) const;

    // Equal in every persisted member.
    bool operator==(const CPlatePosition& other) const;

private:
    QString m_strSampleId;
    QString m_strPositionName;
    quint32 m_nPositionIndex = 0;
    QString m_strLabware;
    double m_dTotalVolume = 0.0;
    SampleInformation::ESampleState m_eSampleState = SampleInformation::SampleStateEmpty;
    int m_nSampleType = 0;
    QString m_strInternalControlName;
    double m_dConcentration = NO_CONCENTRATION;
    bool m_bModified = false;
};
