/*
 * Reads a liquid container type and answers questions about its geometry and aspiration modes for
 * a given data version. Serialize takes either a map of versions or one unversioned set, and Check
 * turns the latter into the map's default version. The version getters look only in the map, so
 * for an unversioned file Check has to run before they can find its data. Without any data they
 * return zero or false instead of failing.
 */
#include "CLiquidContainerType.h"

#include "LabwareEnums.h"
#include "core/xmlbinding/ISerializer.h"
#include "editor/labware/catalog/CatalogErrorHandler.h"
#include "platform/klog/CKTracer.h"

bool CLiquidContainerType::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(CatalogErrorHandler());
    CContainerType::Serialize(serializer);
    serializer->SerializeBool("Barcoded", &m_bBarcoded);
    if (serializer->SerializeObject("VersionedLCTDataMap", &m_versionedData) && serializer->IsLoading()) {
        GetTracer().Debug("Found versioned data for LiquidContainerType %s",
                          CKTracer::Printable(GetIdentification()).constData());
        // Set only while loading; it decides below, and later in Check, whether the unversioned
        // set is used.
        m_bHasVersionedData = true;
    }
    // The unversioned values sit directly in this element, so they are read with the same
    // serializer rather than as a nested object.
    if (!m_bHasVersionedData)
        m_unversionedData.Serialize(serializer);
    // The result tells the direction, not success: true for loading, false for writing.
    return serializer->IsLoading();
}

int CLiquidContainerType::GetHeight(int version) const
{
    const CVersionedLCTData* data = GetData(version);
    return data ? data->GetHeight() : 0;
}

CVolume CLiquidContainerType::GetLiquidCapacity(int version) const
{
    const CVersionedLCTData* data = GetData(version);
    return data ? data->GetLiquidCapacity() : CVolume(0.0);
}

CVolume CLiquidContainerType::GetStackableLiquidCapacity(int version) const
{
    const CVersionedLCTData* data = GetData(version);
    return data ? data->GetStackableLiquidCapacity() : CVolume(0.0);
}

int CLiquidContainerType::GetTravelHeight(int version) const
{
    const CVersionedLCTData* data = GetData(version);
    return data ? data->GetTravelHeight() : 0;
}

bool CLiquidContainerType::IsCLLDAllowed(int version) const
{
    const CVersionedLCTData* data = GetData(version);
    return data && data->GetAspirationModes().contains(eAspirationModeCLLD);
}

bool CLiquidContainerType::IsAbsoluteLLOnly(int version) const
{
    const CVersionedLCTData* data = GetData(version);
    // Compares the whole list, so a version that lists a further mode, or none at all, does not
    // qualify.
    return data && data->GetAspirationModes() == QList<std::int32_t>{eAspirationModeAbsoluteLL};
}

bool CLiquidContainerType::Check(QString& errors)
{
    const bool identified = CheckIdentification(errors);
    // Has to come before the map is checked, so that the unversioned values are checked along with
    // it.
    if (!m_bHasVersionedData)
        m_versionedData.AddDefaultVersion(m_unversionedData);
    // Evaluated even if the identification is missing, so that errors can report both problems.
    const bool versionsValid = m_versionedData.Check(errors);
    return identified && versionsValid;
}

bool CLiquidContainerType::ComputeToleranceVolume(int heightOffset, CVolume& tolerance) const
{
    const CVersionedLCTData* data = GetData(1);
    if (!data) {
        GetTracer().Error("%s: Compute loading tolerance failed for %s (probably out of defined bounds).",
                          "CLiquidContainerType::ComputeToleranceVolume",
                          CKTracer::Printable(GetIdentification()).constData());
        return false;
    }
    const int shift = data->GetCLLDzShift();
    // No shift, or an offset that cancels it, means no tolerance: a shift of 10 with an offset of
    // -10 gives 0 and still succeeds.
    if (shift <= 0 || shift + heightOffset <= 0) {
        tolerance = CVolume(0.0);
        return true;
    }
    const CVolume capacity = GetLiquidCapacity(1);
    // Goes from volume to level and back: the level of the full capacity is moved by shift plus
    // offset, for example by 5 for a shift of 3 and an offset of 2, and the volume at the new
    // level is looked up.
    const double level = data->GetLevelForVolume(capacity.GetValue());
    const CVolume volume = data->GetVolumeAtZ().GetVolumeAtHeight(level + double(shift + heightOffset));
    const double c = capacity.GetValue();
    const double v = volume.GetValue();
    if (c <= v)
        tolerance = CVolume(v - c);
    else if (volume.IsGreater(capacity))
        tolerance = CVolume(c - v);
    else
        tolerance = CVolume(v - c);
    return true;
}

bool CLiquidContainerType::ResolveAspirationMode(int requested, int& result, int version) const
{
    if (requested < eAspirationModeUndefined || requested > eAspirationModeLast) {
        GetTracer().Error("Unknown facet of 'EAspirationMode' found!");
        return false;
    }
    if (requested == eAspirationModeUndefined) {
        result = eAspirationModeAbsoluteLL;
        return false;
    }
    // Modes 1 to 5 are passed through without asking whether the container type lists them, so
    // they resolve even when it has no data.
    if (requested <= 5) {
        result = requested;
        return true;
    }
    const CVersionedLCTData* data = GetData(version);
    if (!data)
        return false;
    const QList<std::int32_t>& modes = data->GetAspirationModes();
    if (requested == 6) {
        // An empty mode list means no restriction. Mode 6 prefers CLLD, then PLLD, then the
        // absolute level: a version listing only PLLD resolves to PLLD.
        if (modes.isEmpty() || modes.contains(eAspirationModeCLLD))
            result = eAspirationModeCLLD;
        else if (modes.contains(eAspirationModePLLD))
            result = eAspirationModePLLD;
        else
            result = eAspirationModeAbsoluteLL;
        return true;
    }
    // Mode 7 never resolves to CLLD: a version listing only CLLD gets the absolute level.
    result = (modes.isEmpty() || modes.contains(eAspirationModePLLD)) ? eAspirationModePLLD : eAspirationModeAbsoluteLL;
    return true;
}
