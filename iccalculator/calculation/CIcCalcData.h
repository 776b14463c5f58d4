#pragma once

#include "iccalculator/calculation/IcCalculationExport.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <limits>

// The values of an internal control calculation, all volumes in µl. Each value
// starts unset: unsigned values hold 0xFFFFFFFF, doubles the largest finite
// double and texts are empty.
struct SIcCalcValues
{
    static constexpr quint32 kUnsetUnsigned = 0xFFFFFFFFu;
    static constexpr double kUnsetDouble = std::numeric_limits<double>::max();

    // inputs the page and the data model collect
    QString m_strAcsName;
    quint32 m_uNumberOfSamples = kUnsetUnsigned;
    double m_dIcPerEluate = kUnsetDouble;
    quint32 m_uEluateVolume = kUnsetUnsigned;
    QString m_strLabware;
    quint32 m_uInitialElutionVolume = kUnsetUnsigned;
    quint32 m_uTotalVolumeCapacity = kUnsetUnsigned;
    quint32 m_uAddIcVolume = kUnsetUnsigned;
    quint32 m_uAdditionalTubeDependingVolume = kUnsetUnsigned;
    double m_dIcPerSample = kUnsetDouble; // entered per sample, or computed per eluate
    double m_dCarrierRnaPerSample = kUnsetDouble;
    // results of the calculation
    quint32 m_uNumberOfTubes = kUnsetUnsigned;
    double m_dInternalControlForIndividualTube = kUnsetDouble;
    double m_dInternalControlForLargeTube = kUnsetDouble;
    double m_dCarrierRNAForIndividualTube = kUnsetDouble;
    double m_dCarrierRNAForLargeTube = kUnsetDouble;
    double m_dBufferAVEForIndividualTube = kUnsetDouble;
    double m_dBufferAVEForLargeTube = kUnsetDouble;
    double m_dTotalVolumePerTube = kUnsetDouble;
    double m_dAdditionalDispenseVolumePerTube = kUnsetDouble;   // input
    double m_dMaxVolumeInternalControlPerSample = kUnsetDouble; // limit
    quint32 m_uNumberOfGroupedTubes = kUnsetUnsigned;
    quint32 m_uNumberOfRemainingTubes = kUnsetUnsigned;
    double m_dDispensedVolumePerTube1toN = kUnsetDouble;
    double m_dRemainingDispensedVolumePerTube1toN = kUnsetDouble;
    double m_dTotalVolumeWithAdd = kUnsetDouble;
    bool m_bSpecifyIcPerSample = false;                   // input: the IC is given per sample, not per µl of eluate
    double m_dMaxInternalControlPerEluate = kUnsetDouble; // limit
    QString m_strDisclaimerMessege;                       // the remark the report prints
};

// The one record an internal control calculation travels in: the inputs the
// page and the data model collect, the two limits offered to the page, the
// results of CIcCalculator::Calculate and the report's remark. A copy copies
// the values only (the QObject part stays the copy's own).
class IC_CALCULATION_EXPORT CIcCalcData : public QObject, private SIcCalcValues
{
    Q_OBJECT

public:
    using SIcCalcValues::kUnsetDouble;
    using SIcCalcValues::kUnsetUnsigned;

    CIcCalcData();
    CIcCalcData(const CIcCalcData& other);
    CIcCalcData& operator=(const CIcCalcData& other);
    ~CIcCalcData() override;

    // A double is unset when it equals the largest double within 0.0001.
    static bool IsUnset(double value);
    static bool IsUnset(quint32 value) { return value == kUnsetUnsigned; }
    static bool IsUnset(const QString& value) { return value.isEmpty(); }

    QString GetAcsName() const { return m_strAcsName; }
    void SetAcsName(const QString& name) { m_strAcsName = name; }
    quint32 GetNumberOfSamples() const { return m_uNumberOfSamples; }
    void SetNumberOfSamples(const quint32& count) { m_uNumberOfSamples = count; }
    double GetIcPerEluate() const { return m_dIcPerEluate; }
    void SetIcPerEluate(const double& volume) { m_dIcPerEluate = volume; }
    quint32 GetEluateVolume() const { return m_uEluateVolume; }
    void SetEluateVolume(const quint32& volume) { m_uEluateVolume = volume; }
    QString GetLabware() const { return m_strLabware; }
    void SetLabware(const QString& labware) { m_strLabware = labware; }
    quint32 GetInitialElutionVolume() const { return m_uInitialElutionVolume; }
    void SetInitialElutionVolume(const quint32& volume) { m_uInitialElutionVolume = volume; }
    quint32 GetTotalVolumeCapacity() const { return m_uTotalVolumeCapacity; }
    void SetTotalVolumeCapacity(const quint32& volume) { m_uTotalVolumeCapacity = volume; }
    quint32 GetAddIcVolume() const { return m_uAddIcVolume; }
    void SetAddIcVolume(const quint32& volume) { m_uAddIcVolume = volume; }
    quint32 GetAdditionalTubeDependingVolume() const { return m_uAdditionalTubeDependingVolume; }
    void SetAdditionalTubeDependingVolume(const quint32& volume) { m_uAdditionalTubeDependingVolume = volume; }
    double GetIcPerSample() const { return m_dIcPerSample; }
    void SetIcPerSample(const double& volume) { m_dIcPerSample = volume; }
    double GetCarrierRnaPerSample() const { return m_dCarrierRnaPerSample; }
    void SetCarrierRnaPerSample(const double& volume) { m_dCarrierRnaPerSample = volume; }

    quint32 GetNumberOfTubes() const { return m_uNumberOfTubes; }
    void SetNumberOfTubes(const quint32& count) { m_uNumberOfTubes = count; }
    double GetInternalControlForIndividualTube() const { return m_dInternalControlForIndividualTube; }
    void SetInternalControlForIndividualTube(const double& volume) { m_dInternalControlForIndividualTube = volume; }
    double GetInternalControlForLargeTube() const { return m_dInternalControlForLargeTube; }
    void SetInternalControlForLargeTube(const double& volume) { m_dInternalControlForLargeTube = volume; }
    double GetCarrierRNAForIndividualTube() const { return m_dCarrierRNAForIndividualTube; }
    void SetCarrierRNAForIndividualTube(const double& volume) { m_dCarrierRNAForIndividualTube = volume; }
    double GetCarrierRNAForLargeTube() const { return m_dCarrierRNAForLargeTube; }
    void SetCarrierRNAForLargeTube(const double& volume) { m_dCarrierRNAForLargeTube = volume; }
    double GetBufferAVEForIndividualTube() const { return m_dBufferAVEForIndividualTube; }
    void SetBufferAVEForIndividualTube(const double& volume) { m_dBufferAVEForIndividualTube = volume; }
    double GetBufferAVEForLargeTube() const { return m_dBufferAVEForLargeTube; }
    void SetBufferAVEForLargeTube(const double& volume) { m_dBufferAVEForLargeTube = volume; }
    double GetTotalVolumePerTube() const { return m_dTotalVolumePerTube; }
    void SetTotalVolumePerTube(const double& volume) { m_dTotalVolumePerTube = volume; }
    double GetAdditionalDispenseVolumePerTube() const { return m_dAdditionalDispenseVolumePerTube; }
    void SetAdditionalDispenseVolumePerTube(const double& volume) { m_dAdditionalDispenseVolumePerTube = volume; }
    double GetMaxVolumeInternalControlPerSample() const { return m_dMaxVolumeInternalControlPerSample; }
    void SetMaxVolumeInternalControlPerSample(double volume) { m_dMaxVolumeInternalControlPerSample = volume; }
    quint32 GetNumberOfGroupedTubes() const { return m_uNumberOfGroupedTubes; }
    void SetNumberOfGroupedTubes(const quint32& count) { m_uNumberOfGroupedTubes = count; }
    quint32 GetNumberOfRemainingTubes() const { return m_uNumberOfRemainingTubes; }
    void SetNumberOfRemainingTubes(const quint32& count) { m_uNumberOfRemainingTubes = count; }
    double GetDispensedVolumePerTube1toN() const { return m_dDispensedVolumePerTube1toN; }
    void SetDispensedVolumePerTube1toN(const double& volume) { m_dDispensedVolumePerTube1toN = volume; }
    double GetRemainingDispensedVolumePerTube1toN() const { return m_dRemainingDispensedVolumePerTube1toN; }
    void SetRemainingDispensedVolumePerTube1toN(const double& volume)
    {
        m_dRemainingDispensedVolumePerTube1toN = volume;
    }
    // Whether a last tube receives a smaller volume than tubes 1 to N.
    bool HasRemainingDispensedVolumePerTube1toN() const;
    double GetTotalVolumeWithAdd() const { return m_dTotalVolumeWithAdd; }
    void SetTotalVolumeWithAdd(const double& volume) { m_dTotalVolumeWithAdd = volume; }
    bool GetSpecifyIcPerSample() const { return m_bSpecifyIcPerSample; }
    void SetSpecifyIcPerSample(const bool& perSample) { m_bSpecifyIcPerSample = perSample; }
    double GetMaxInternalControlPerEluate() const { return m_dMaxInternalControlPerEluate; }
    void SetMaxInternalControlPerEluate(const double& volume) { m_dMaxInternalControlPerEluate = volume; }

    // The remark the report prints, composed by the page after a calculation.
    QString GetDisclaimerMessegeForPDF() const { return m_strDisclaimerMessege; }
    IC_CALCULATION_HIDDEN void SetDisclaimerMessegeForPDF(QString text);

    void ResetAcsName();
    void ResetNumberOfSamples();
    void ResetIcPerEluate();
    void ResetEluateVolume();
    void ResetLabware();
    // Unsets every result of the calculation (not IcPerSample).
    void ResetCalculatedData();
    // Unsets every input, limit and result but the mix compositions,
    // TotalVolumePerTube, MaxInternalControlPerEluate and the remark; the
    // mode becomes IC per eluate.
    void ResetAll();

    // Whether every input the calculation needs is present: in IC-per-sample
    // mode (IcPerSample set) the ACS, the number of samples and the labware; in
    // IC-per-eluate mode also the IC per eluate, the elution volume and a
    // non-zero initial elution volume; in both the tube capacity, the AddIC
    // volume and the tube's dead volume.
    bool IsDataReadyForCalculation() const;
};
