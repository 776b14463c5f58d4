#include "iccalculator/calculation/CIcCalculator.h"

#include "iccalculator/calculation/CIcCalcData.h"

#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/klog/KSoftCheck.h"

#include <cmath>
#include <optional>

namespace IcCalculation
{
// Everything Calculate writes, gathered before the record is touched.
struct SResults
{
    double m_dIcPerSample = 0.0;
    quint32 m_uNumberOfTubes = 0;
    double m_dInternalControlForIndividualTube = 0.0;
    double m_dInternalControlForLargeTube = 0.0;
    double m_dCarrierRNAForIndividualTube = 0.0;
    double m_dCarrierRNAForLargeTube = 0.0;
    double m_dBufferAVEForIndividualTube = 0.0;
    double m_dBufferAVEForLargeTube = 0.0;
    double m_dTotalVolumePerTube = 0.0;
    quint32 m_uNumberOfGroupedTubes = 0;
    quint32 m_uNumberOfRemainingTubes = 0;
    double m_dDispensedVolumePerTube1toN = 0.0;
    std::optional<double> m_remainingDispensedVolumePerTube1toN; // only with a remaining tube
    double m_dTotalVolumeWithAdd = 0.0;
};

// Volumes are whole µl or tenths of them; a difference far below that is
// binary rounding.
constexpr double kSchemeTolerance = 1e-6;

// A buffer volume that misses zero by binary rounding only is none: the IC
// and carrier RNA then fill the whole AddIC volume, which is allowed.
double BufferVolume(double volume)
{
    return volume < 0 && volume > -kSchemeTolerance ? 0.0 : volume;
}

QString DivisionByZero(const char* name)
{
    return QLatin1String(name) + QLatin1String("contains value 0 and this would lead to DevisionByZero exception");
}

// Computes the results from the record's inputs; answers the message of the
// first check that fails, or nothing. The one-letter names are those of the
// formulas: E initial elution volume, r IC per µl of it, s IC per sample, c
// carrier RNA per sample, T tube capacity, A AddIC volume per sample, D dead
// volume, a dead volume in samples, u whole samples a tube serves, n samples,
// N tubes, m samples' worth of mix, V mix volume, d additional dispense volume
// per tube, W mix volume with it, k = V / W.
std::optional<QString> Compute(const CIcCalcData& data, const CKTracer& tracer, SResults& results)
{
    const quint32 initialElutionVolume = data.GetInitialElutionVolume();
    const double E = initialElutionVolume;
    const double r = data.GetIcPerEluate();
    const double c = data.GetCarrierRnaPerSample();
    const quint32 capacity = data.GetTotalVolumeCapacity();
    const quint32 addIcVolume = data.GetAddIcVolume();
    const quint32 deadVolume = data.GetAdditionalTubeDependingVolume();
    const quint32 numberOfSamples = data.GetNumberOfSamples();
    const double T = capacity;
    const double A = addIcVolume;
    const double D = deadVolume;
    const double n = numberOfSamples;
    const double d = data.GetAdditionalDispenseVolumePerTube();

    tracer.ApiDebug("InitialElutionVolume : %u", initialElutionVolume);
    tracer.ApiDebug("IcPerEluate : %lf", r);
    if (r < 0)
        return QStringLiteral("IcPerEluate is negative");

    double s = data.GetIcPerSample();
    if (!data.GetSpecifyIcPerSample()) {
        // Without an initial elution volume the IC per eluate would vanish from the mix unnoticed.
        if (initialElutionVolume == 0)
            return QStringLiteral("InitialElutionVolume is zero, so no internal control per eluate can be added");
        s = E * r;
        tracer.ApiDebug("IcPerSample : %lf", s);
    }
    tracer.ApiDebug("IcPerSample : %lf", data.GetIcPerSample());
    tracer.ApiDebug("CarrierRnaPerSample : %lf", c);
    tracer.ApiDebug("TotalVolumeCapacity : %u", capacity);
    tracer.ApiDebug("AddIcVolume : %u", addIcVolume);
    if (addIcVolume == 0)
        return DivisionByZero("AddIcVolume ");

    const double totalSamplesPerTube = T / A;
    tracer.ApiDebug("TotalSamplesPerTube : %lf", totalSamplesPerTube);
    tracer.ApiDebug("AdditionalTubeDependingVolume : %u", deadVolume);
    const double a = D / A;
    tracer.ApiDebug("AdditionalSamplesPerTube : %lf", a);
    if (capacity == deadVolume)
        return DivisionByZero("UsableSamplesPerTube ");
    if (capacity < deadVolume)
        return QStringLiteral(
            "AdditionalSamplesPerTube is more than TotalSamplesPerTube and this would lead to negative NumberOfTubes");
    // A tube serves whole samples only: a fraction of a sample's share left
    // beside the dead volume cannot be taken by the AddIC step.
    const quint32 wholeUsable = (capacity - deadVolume) / addIcVolume;
    if (wholeUsable < 1)
        return QStringLiteral("UsableSamplesPerTube is less than one, so the tube cannot hold the AddIC volume of one "
                              "sample besides its dead volume");
    const double u = wholeUsable;
    tracer.ApiDebug("UsableSamplesPerTube : %lf", u);

    tracer.ApiDebug("NumberOfSamples : %u", numberOfSamples);
    if (numberOfSamples == 0)
        return QStringLiteral("NumberOfSamples should not be zero");
    const auto N = static_cast<quint32>(static_cast<qint64>(std::ceil(n / u)));
    tracer.ApiDebug("NumberOfTubes : %u", N);
    if (N == 0)
        return DivisionByZero("NumberOfTubes ");

    const double m = N * a + n;
    tracer.ApiDebug("NumberOfNeededSamples : %lf", m);
    const double V = A * m;
    tracer.ApiDebug("TotalVolume : %lf", V);
    const double W = N >= 2 ? V + d * N : V;
    tracer.ApiDebug("TotalVolumeWithAdd : %lf", W);
    if (W == 0)
        return DivisionByZero("TotalVolumeWithAdd ");
    const double k = V / W;
    tracer.ApiDebug("AddIndex : %lf", k);
    if (k == 0)
        return DivisionByZero("AddIndex ");

    results.m_dInternalControlForIndividualTube = m * s;
    tracer.ApiDebug("InternalControlForIndividualTube : %lf", results.m_dInternalControlForIndividualTube);
    results.m_dInternalControlForLargeTube = m * s / k;
    tracer.ApiDebug("InternalControlForLargeTube : %lf", results.m_dInternalControlForLargeTube);
    results.m_dCarrierRNAForIndividualTube = m * c;
    tracer.ApiDebug("CarrierRNAForIndividualTubes : %lf", results.m_dCarrierRNAForIndividualTube);
    results.m_dCarrierRNAForLargeTube = (m * c) / k;
    tracer.ApiDebug("CarrierRNAForLargeTube : %lf", results.m_dCarrierRNAForLargeTube);
    results.m_dTotalVolumePerTube = V / N;
    tracer.ApiDebug("TotalVolumePerTube : %lf", results.m_dTotalVolumePerTube);
    results.m_dBufferAVEForIndividualTube = BufferVolume(V - results.m_dInternalControlForIndividualTube
                                                         - results.m_dCarrierRNAForIndividualTube);
    tracer.ApiDebug("BufferAVEForIndividualTubes : %lf", results.m_dBufferAVEForIndividualTube);
    if (results.m_dBufferAVEForIndividualTube < 0)
        return QStringLiteral("BufferForIndividualTubes is negative because of TotalVolumePerTube is too small");
    results.m_dBufferAVEForLargeTube = BufferVolume(W - results.m_dInternalControlForLargeTube
                                                    - results.m_dCarrierRNAForLargeTube);
    tracer.ApiDebug("BufferAVEForLargeTube : %lf", results.m_dBufferAVEForLargeTube);
    if (results.m_dBufferAVEForLargeTube < 0)
        return QStringLiteral(
            "BufferAVEForLargeTube is negative because of TotalVolumeWithAdd calculated is too small");

    const quint32 G = numberOfSamples % N == 0 ? N : N - 1;
    const quint32 R = N - G;
    const double q = std::ceil(n / N);
    results.m_dDispensedVolumePerTube1toN = (q + a) * A;
    if (R == 1)
        results.m_remainingDispensedVolumePerTube1toN = A * (a + (n - q * G));
    // With whole samples per tube the scheme always fits; it is checked all the
    // same, so that no scheme a tube cannot take is ever offered as a result.
    if (results.m_dDispensedVolumePerTube1toN > T + kSchemeTolerance
        || (results.m_remainingDispensedVolumePerTube1toN && *results.m_remainingDispensedVolumePerTube1toN <= 0))
        return QStringLiteral("The pipetting scheme does not fit into the IC tube");

    results.m_dIcPerSample = s;
    results.m_uNumberOfTubes = N;
    results.m_uNumberOfGroupedTubes = G;
    results.m_uNumberOfRemainingTubes = R;
    results.m_dTotalVolumeWithAdd = W;
    return std::nullopt;
}

void WriteResults(const SResults& results, CIcCalcData& data)
{
    if (results.m_remainingDispensedVolumePerTube1toN)
        data.SetRemainingDispensedVolumePerTube1toN(*results.m_remainingDispensedVolumePerTube1toN);
    data.SetIcPerSample(results.m_dIcPerSample);
    data.SetNumberOfTubes(results.m_uNumberOfTubes);
    data.SetInternalControlForIndividualTube(results.m_dInternalControlForIndividualTube);
    data.SetInternalControlForLargeTube(results.m_dInternalControlForLargeTube);
    data.SetCarrierRNAForIndividualTube(results.m_dCarrierRNAForIndividualTube);
    data.SetCarrierRNAForLargeTube(results.m_dCarrierRNAForLargeTube);
    data.SetBufferAVEForIndividualTube(results.m_dBufferAVEForIndividualTube);
    data.SetBufferAVEForLargeTube(results.m_dBufferAVEForLargeTube);
    data.SetTotalVolumePerTube(results.m_dTotalVolumePerTube);
    data.SetNumberOfGroupedTubes(results.m_uNumberOfGroupedTubes);
    data.SetNumberOfRemainingTubes(results.m_uNumberOfRemainingTubes);
    data.SetDispensedVolumePerTube1toN(results.m_dDispensedVolumePerTube1toN);
    data.SetTotalVolumeWithAdd(results.m_dTotalVolumeWithAdd);
}
} // namespace IcCalculation

CIcCalculator::CIcCalculator() = default;

CIcCalculator::~CIcCalculator() = default;

bool CIcCalculator::Calculate(CIcCalcData* data, QString& errorText)
{
    CMethodTrace trace(*this, "CIcCalculator::Calculate");
    if (!data) {
        errorText = QStringLiteral("There is no calculation data");
        GetTracer().Info("%s", CKTracer::Printable(errorText).constData());
        return false;
    }
    IcCalculation::SResults results;
    if (const std::optional<QString> failure = IcCalculation::Compute(*data, GetTracer(), results)) {
        errorText = *failure;
        GetTracer().Info("%s", CKTracer::Printable(errorText).constData());
        return false;
    }
    IcCalculation::WriteResults(results, *data);
    return true;
}

void CIcCalculator::CalculateMaxVolumeInternalControlPerSample(CIcCalcData* data)
{
    CMethodTrace trace(*this, "CIcCalculator::CalculateMaxVolumeInternalControlPerSample");
    if (KSOFT_CHECK(data))
        data->SetMaxVolumeInternalControlPerSample(double(data->GetAddIcVolume()) - data->GetCarrierRnaPerSample());
}

void CIcCalculator::CalculateMaxInternalControlPerEluate(CIcCalcData* data)
{
    CMethodTrace trace(*this, "CIcCalculator::CalculateMaxInternalControlPerEluate");
    if (!KSOFT_CHECK(data))
        return;
    const quint32 initialElutionVolume = data->GetInitialElutionVolume();
    if (initialElutionVolume == 0 || CIcCalcData::IsUnset(initialElutionVolume)) {
        // No IC can be taken per µl of an elution volume the protocol does not give.
        data->SetMaxInternalControlPerEluate(0.0);
        return;
    }
    const double perEluate = (double(data->GetAddIcVolume()) - data->GetCarrierRnaPerSample())
                             / double(initialElutionVolume);
    data->SetMaxInternalControlPerEluate(std::floor(10 * perEluate) / 10);
}
