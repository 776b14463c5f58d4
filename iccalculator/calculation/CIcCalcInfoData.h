#pragma once

#include <QList>
#include <QString>

// An elution volume a protocol offers: the volume shown to the user and the
// initial elution volume (the elution buffer) behind it, both in whole µl.
struct SIcEluateVolume
{
    quint32 m_uShownVolume = 0;
    quint32 m_uInitialElutionVolume = 0;

    bool operator==(const SIcEluateVolume&) const = default;
};

// An IC tube a protocol accepts: its labware, capacity and dead volume (µl).
struct SIcTube
{
    QString m_strLabwareID;
    int m_nTotalVolumeCapacity = 0;
    int m_nAdditionalTubeDependingVolume = 0;

    bool operator==(const SIcTube&) const = default;
};

// What the calculation needs of the protocol of one assay control set.
struct CIcCalcInfoData
{
    QString m_strProtocolName;
    QList<SIcEluateVolume> m_eluateVolumes; // in protocol order, filtered by the set's own elution volume
    QList<SIcTube> m_labwares;              // in tube order
    double m_dCarrierRnaPerSample = 0.0;
    quint32 m_uAddIcVolume = 0;
    double m_dAdditionalDispenseVolumePerTube = 0.0;

    bool operator==(const CIcCalcInfoData&) const = default;
};
