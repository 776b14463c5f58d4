/*
 * Reads, writes and compares the pipetting settings of one liquid class. Serialize walks through
 * the elements in a fixed order: plain numbers go straight to the members, volumes through
 * checking helpers, and the tip size, enumerations and correction points through the list calls,
 * which come back to LoadElement or StoreElements of the same object. Enumerations are kept as
 * text in the document and converted at that point. When reading ends, OnEndReading checks the
 * pressure table if monitoring parameters were read, since that check also depends on the maximum
 * volume.
 */
#include "CLiquidClass.h"

#include "scriptmodel/VersionCheck.h"
#include "scriptmodel/parameters/VolumeItems.h"

#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ISerializer.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/KFileTrace.h"

#include <cstring>

KLOG_FILE_CATEGORY("LiquidGroup.LiquidClass")

namespace SCRIPTMODEL_NS
{
CLiquidClass::CLiquidClass() = default;

// Memberwise copying is enough here, because the correction points are held by value and their own
// copy constructor ties each copy's metadata to the copy.
CLiquidClass::CLiquidClass(const CLiquidClass& other) = default;

CLiquidClass& CLiquidClass::operator=(const CLiquidClass& other) = default;

CLiquidClass::~CLiquidClass() = default;

bool CLiquidClass::Serialize(ISerializer* serializer)
{
    const CKTracer& tracer = KLOG_FILE_TRACER();
    const bool loading = serializer->IsLoading();
    serializer->SetErrorHandler(this);
    // Writing changes the object too: a class read as version 1 holds version 3 afterwards, and
    // operator== compares that number.
    if (!loading)
        m_nLiquidClassVersion = kVersion;
    // The range check applies only when a version was actually read; a refused version ends
    // reading before any other member is touched.
    if (serializer->SerializeInt("LiquidClassVersion", &m_nLiquidClassVersion) && serializer->IsLoading()
        && !IsLoadableVersion(tracer, "LiquidClass", m_nLiquidClassVersion, kVersion, kLowestVersion,
                              ENewerVersionText::WithColon))
        return false;

    // Volumes are read as Doubles and written as whole numbers.
    bool volumesTaken = true;
    // One failed volume makes the final result false, but the remaining elements are still
    // processed. With MaxVolume refused and Airgap accepted, volumesTaken stays false.
    const auto volume = [&](const char* name, double& member) {
        const bool taken = loading ? ReadUnsignedVolume(serializer, name, member, tracer)
                                   : WriteUnsignedVolume(serializer, name, member, tracer);
        volumesTaken = taken && volumesTaken;
    };

    // Single values such as this one also use the list call, because it leads to LoadElement,
    // where the value can be checked or converted before it reaches the member.
    serializer->SerializeList("TipSize", this);
    volume("MaxVolume", m_dMaxVolume);
    serializer->SerializeList("PipettingMode", this);
    serializer->SerializeList("DispenseMode", this);
    serializer->SerializeInt("MixSpeed", &m_nMixSpeed);
    volume("BlowOutVolume", m_dBlowOutVolume);
    volume("Airgap", m_dAirgap);
    serializer->SerializeUInt("RetractSpeed", &m_uRetractSpeed);
    volume("OverAspirationVolume", m_dOverAspirationVolume);
    serializer->SerializeUInt("ClotRetract", &m_uClotRetract);
    serializer->SerializeInt("AspirationSpeed", &m_nAspirationSpeed);
    serializer->SerializeInt("PipettingDelayAspiration", &m_nPipettingDelayAspiration);
    volume("StopBackVolume", m_dStopBackVolume);
    serializer->SerializeInt("StopSpeed", &m_nStopSpeed);
    serializer->SerializeInt("DispenseSpeed", &m_nDispenseSpeed);
    serializer->SerializeInt("PipettingDelayDispense", &m_nPipettingDelayDispense);
    serializer->SerializeList("XYSpeed", this);
    serializer->SerializeList("XYAcceleration", this);
    serializer->SerializeList("ZSpeed", this);
    serializer->SerializeList("ZAcceleration", this);
    serializer->SerializeList("CorrectionPoint", this);
    // The flag records whether the element was present, so a class read without monitoring is
    // written without it, although the parameter object always exists as a member.
    if (loading) {
        if (serializer->SerializeObject("PMonitoringParameters", &m_pMonitoringParameters))
            m_bHasPMonitoring = true;
    } else if (m_bHasPMonitoring) {
        serializer->SerializeObject("PMonitoringParameters", &m_pMonitoringParameters);
    }
    // Apart from a refused version, only the volumes decide this result; the return values of the
    // other calls aren't collected here.
    return volumesTaken;
}

bool CLiquidClass::LoadElement(ISerializer* serializer, const char* className)
{
    // The value is read into a local first, so a refused size such as 1000 leaves the member at
    // its previous value, 200 in a new object.
    unsigned int tipSize = 0;
    if (serializer->SerializeUInt("TipSize", &tipSize)) {
        if (!IsValidTipSize(tipSize))
            return false;
        m_uTipSize = tipSize;
        return true;
    }
    // Each call below tries one element name and falls through to the next if the node doesn't
    // answer to it. Once a name fits, the text conversion alone decides the result, so an unknown
    // word refuses the element.
    QString text;
    if (serializer->SerializeString("PipettingMode", &text))
        return LiquidPipettingModeFromText(text, m_ePipettingMode);
    if (serializer->SerializeString("DispenseMode", &text))
        return LiquidDispenseModeFromText(text, m_eDispenseMode);
    if (serializer->SerializeString("XYSpeed", &text))
        return MoveSpeedFromText(text, m_eXYSpeed);
    if (serializer->SerializeString("XYAcceleration", &text))
        return MoveAccelerationFromText(text, m_eXYAcceleration);
    if (serializer->SerializeString("ZSpeed", &text))
        return MoveSpeedFromText(text, m_eZSpeed);
    if (serializer->SerializeString("ZAcceleration", &text))
        return MoveAccelerationFromText(text, m_eZAcceleration);
    // The class name may be null, which strcmp doesn't allow, so it is tested first.
    if (className && std::strcmp(className, "CorrectionPoint") == 0) {
        // The point is filled locally and appended only after a successful read, so a broken one
        // never enters the list. Points already in the object stay, which means that reading adds
        // to them.
        CCorrectionPoint point;
        if (!serializer->SerializeObject(className, &point))
            return false;
        m_correctionPoints.push_back(point);
        return true;
    }
    return false;
}

bool CLiquidClass::StoreElements(ISerializer* serializer, const char* name)
{
    if (std::strcmp(name, "TipSize") == 0) {
        unsigned int tipSize = IsValidTipSize(m_uTipSize) ? m_uTipSize : 0;
        return serializer->SerializeUInt(name, &tipSize);
    }
    if (std::strcmp(name, "CorrectionPoint") == 0) {
        // Every point is written even after one has failed; the failure still shows in the result.
        bool result = true;
        for (CCorrectionPoint& point : m_correctionPoints)
            result = serializer->SerializeObject("CorrectionPoint", &point) && result;
        return result;
    }
    // The six enumerations differ only in the text chosen, so they share the write call at the
    // end. A name that isn't known here returns false before anything is written.
    QString text;
    if (std::strcmp(name, "PipettingMode") == 0)
        text = LiquidPipettingModeText(m_ePipettingMode);
    else if (std::strcmp(name, "DispenseMode") == 0)
        text = LiquidDispenseModeText(m_eDispenseMode);
    else if (std::strcmp(name, "XYSpeed") == 0)
        text = MoveSpeedText(m_eXYSpeed);
    else if (std::strcmp(name, "XYAcceleration") == 0)
        text = MoveAccelerationText(m_eXYAcceleration);
    else if (std::strcmp(name, "ZSpeed") == 0)
        text = MoveSpeedText(m_eZSpeed);
    else if (std::strcmp(name, "ZAcceleration") == 0)
        text = MoveAccelerationText(m_eZAcceleration);
    else
        return false;
    return serializer->SerializeString(name, &text);
}

bool CLiquidClass::HandleNode(const char* /*name*/, const char* /*value*/)
{
    return false;
}

bool CLiquidClass::OnEndReading()
{
    // A class without monitoring would have no table worth checking, so it passes. Otherwise the
    // check has to wait for the end of reading, because it compares the table with MaxVolume and
    // both must be complete by then.
    if (!m_bHasPMonitoring)
        return true;
    return CheckMinPDifferenceTable(m_pMonitoringParameters.m_minPDifferenceTable);
}

bool CLiquidClass::operator==(const CLiquidClass& other) const
{
    if (this == &other)
        return true;
    // Volumes are compared through CVolume and so with its tolerance, all other numbers exactly.
    // The monitoring parameters count even if neither class has the flag set. Equal numbers of
    // correction points are required here because the loop below looks only for this object's
    // points in the other: Idds 1 and 2 against 1, 2 and 3 would otherwise pass.
    const bool plain = m_nLiquidClassVersion == other.m_nLiquidClassVersion && m_uTipSize == other.m_uTipSize
                       && m_ePipettingMode == other.m_ePipettingMode && m_eDispenseMode == other.m_eDispenseMode
                       && m_nMixSpeed == other.m_nMixSpeed && m_uRetractSpeed == other.m_uRetractSpeed
                       && m_uClotRetract == other.m_uClotRetract && m_nAspirationSpeed == other.m_nAspirationSpeed
                       && m_nPipettingDelayAspiration == other.m_nPipettingDelayAspiration
                       && m_nStopSpeed == other.m_nStopSpeed && m_nDispenseSpeed == other.m_nDispenseSpeed
                       && m_nPipettingDelayDispense == other.m_nPipettingDelayDispense && m_eXYSpeed == other.m_eXYSpeed
                       && m_eXYAcceleration == other.m_eXYAcceleration && m_eZSpeed == other.m_eZSpeed
                       && m_eZAcceleration == other.m_eZAcceleration && m_bHasPMonitoring == other.m_bHasPMonitoring
                       && CVolume(m_dMaxVolume) == CVolume(other.m_dMaxVolume)
                       && CVolume(m_dBlowOutVolume) == CVolume(other.m_dBlowOutVolume)
                       && CVolume(m_dAirgap) == CVolume(other.m_dAirgap)
                       && CVolume(m_dOverAspirationVolume) == CVolume(other.m_dOverAspirationVolume)
                       && CVolume(m_dStopBackVolume) == CVolume(other.m_dStopBackVolume)
                       && !(m_pMonitoringParameters != other.m_pMonitoringParameters)
                       && m_correctionPoints.size() == other.m_correctionPoints.size();
    if (!plain)
        return false;
    // Correction points are matched by Idd, whatever their order.
    for (const CCorrectionPoint& point : m_correctionPoints) {
        // The first point with the same Idd is taken, which relies on an Idd being unique within
        // its class. Points 1, 2 thus equal points 2, 1 if their volumes agree.
        const CCorrectionPoint* match = nullptr;
        for (const CCorrectionPoint& candidate : other.m_correctionPoints) {
            if (candidate.m_nIdd == point.m_nIdd) {
                match = &candidate;
                break;
            }
        }
        // An Idd missing from the other class makes the two unequal, and the null test has to come
        // before the comparison.
        if (!match || !(*match == point))
            return false;
    }
    return true;
}
} // namespace SCRIPTMODEL_NS
