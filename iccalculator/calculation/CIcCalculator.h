#pragma once

#include "iccalculator/calculation/IcCalculationExport.h"

#include "platform/klog/CKTracerSupport.h"

#include <QString>

class CIcCalcData;

// Works out from the inputs of a calculation record how many IC tubes a run
// needs, the composition of the IC mix (internal control, carrier RNA and
// buffer) when each tube is prepared on its own and when one large stock is
// prepared, and the pipetting scheme: the volume dispensed into tubes 1 to N
// and, when the samples do not share out evenly, into the last tube.
//
// The mix is what the protocol's AddIC step takes from the tube, AddIcVolume
// per sample; each tube also holds its dead volume, and a stock dispensed into
// several tubes an additional dispense volume per tube. A tube serves only
// whole samples.
//
// Stateless: create one for each operation.
class IC_CALCULATION_EXPORT CIcCalculator : public CKTracerSupport
{
public:
    CIcCalculator();
    ~CIcCalculator() override;

    // Writes every result into the record and answers true; or answers false
    // with the message of the failed check in errorText and leaves the record
    // exactly as it was.
    bool Calculate(CIcCalcData* data, QString& errorText);

    // MaxVolumeInternalControlPerSample = AddIcVolume - CarrierRnaPerSample:
    // the most IC a sample's share of the mix can hold.
    IC_CALCULATION_HIDDEN void CalculateMaxVolumeInternalControlPerSample(CIcCalcData* data);
    // MaxInternalControlPerEluate = (AddIcVolume - CarrierRnaPerSample) per µl
    // of the initial elution volume, rounded down to one decimal; 0 while the
    // initial elution volume is 0 or unset.
    IC_CALCULATION_HIDDEN void CalculateMaxInternalControlPerEluate(CIcCalcData* data);

    const char* GetTracerCategory() const override { return "PluginICCalculator"; }
};
