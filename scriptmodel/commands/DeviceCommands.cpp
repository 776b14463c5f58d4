/*
 * Stores and compares the device commands, which differ mainly in their own few items. Each
 * Serialize here lets CDataItem go first and stops if that fails, so a refused version leaves the
 * command's own items untouched by that call. Each IsEqual first narrows the entry to its own
 * class, then compares version and number through IsEqualItem and finally the own items. The lysis
 * incubation does more: it notes which items were read, fills the missing ones of older versions
 * and then adjusts its waiting values to the temperature.
 */
#include "DeviceCommands.h"

#include "scriptmodel/parameters/VolumeItems.h"

#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ISerializer.h"
#include "platform/klog/CKTracer.h"

namespace SCRIPTMODEL_NS
{
bool CDataACAirDry::Serialize(ISerializer* serializer)
{
    if (!CDataItem::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
    serializer->SerializeInt("Duration", &m_nDuration);
    if (serializer->IsLoading()) {
        // The local ends with this block, so the old value reaches no member and is not written
        // again.
        int movementHeight = 0; // of older files, dropped
        serializer->SerializeInt("MovementHeight", &movementHeight);
    }
    return true;
}

bool CDataACAirDry::IsEqual(const IScriptItem* other) const
{
    const CDataACAirDry* command = SameCommandOf(other);
    // The version counts as well: two commands with Duration 60 are unequal if one still holds
    // version 3 from its file and the other the current one.
    return command && (command == this || (IsEqualItem(command) && m_nDuration == command->m_nDuration));
}

bool CDataACLoadRodcover::IsEqual(const IScriptItem* other) const
{
    const CDataACLoadRodcover* command = SameCommandOf(other);
    // There are no own items to compare, so version and number alone decide.
    return command && IsEqualItem(command);
}

bool CDataACMixExtractor::Serialize(ISerializer* serializer)
{
    if (!CDataItem::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
    serializer->SerializeInt("MixingDuration", &m_nMixingDuration);
    serializer->SerializeInt("MixingFrequency1", &m_nMixingFrequency1);
    serializer->SerializeInt("MixingFrequency2", &m_nMixingFrequency2);
    serializer->SerializeInt("MixingFactor1", &m_nMixingFactor1);
    serializer->SerializeInt("MixingFactor2", &m_nMixingFactor2);
    serializer->SerializeBool("MagMixing", &m_bMagMixing);
    serializer->SerializeBool("UseDropCatcher", &m_bUseDropCatcher);
    // Only writing the volume can turn this false. The result is kept rather than returned at
    // once, so that ZHeightAboveBottom is still written after a failed volume.
    bool result = true;
    if (serializer->IsLoading())
        ReadDoubleItem(serializer, "LiquidVolume", m_dLiquidVolume);
    else
        result = WriteRoundedInt(serializer, "LiquidVolume", m_dLiquidVolume, GetTracer());
    serializer->SerializeInt("ZHeightAboveBottom", &m_nZHeightAboveBottom);
    return result;
}

bool CDataACMixExtractor::IsEqual(const IScriptItem* other) const
{
    const CDataACMixExtractor* command = SameCommandOf(other);
    if (!command)
        return false;
    // Volumes are compared as CVolume, so that its notion of equality applies instead of the bare
    // comparison of two doubles. A new item must be added here as well as in Serialize, or
    // commands differing only in it would count as equal.
    return command == this
           || (IsEqualItem(command) && m_nMixingDuration == command->m_nMixingDuration
               && m_nMixingFrequency1 == command->m_nMixingFrequency1
               && m_nMixingFrequency2 == command->m_nMixingFrequency2 && m_nMixingFactor1 == command->m_nMixingFactor1
               && m_nMixingFactor2 == command->m_nMixingFactor2 && m_bMagMixing == command->m_bMagMixing
               && m_bUseDropCatcher == command->m_bUseDropCatcher
               && CVolume(m_dLiquidVolume) == CVolume(command->m_dLiquidVolume)
               && m_nZHeightAboveBottom == command->m_nZHeightAboveBottom);
}

bool CDataACMoveCartridge::Serialize(ISerializer* serializer)
{
    if (!CDataItem::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
    serializer->SerializeString("CartridgeType", &m_strCartridgeType);
    serializer->SerializeString("Source", &m_strSource);
    serializer->SerializeString("Destination", &m_strDestination);
    return true;
}

bool CDataACMoveCartridge::IsEqual(const IScriptItem* other) const
{
    const CDataACMoveCartridge* command = SameCommandOf(other);
    if (!command)
        return false;
    // The names are compared as plain text, case included, so two spellings of the same place make
    // the commands unequal.
    return command == this
           || (IsEqualItem(command) && m_strCartridgeType == command->m_strCartridgeType
               && m_strSource == command->m_strSource && m_strDestination == command->m_strDestination);
}

bool CDataACMoveConveyor::Serialize(ISerializer* serializer)
{
    if (!CDataItem::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
    serializer->SerializeInt("NumberOfShifts", &m_nNumberOfShifts);
    serializer->SerializeString("Direction", &m_strDirection);
    return true;
}

bool CDataACMoveConveyor::IsEqual(const IScriptItem* other) const
{
    const CDataACMoveConveyor* command = SameCommandOf(other);
    if (!command)
        return false;
    // Shifts and direction are compared separately; no net movement is worked out, and "Right" and
    // "right" differ.
    return command == this
           || (IsEqualItem(command) && m_nNumberOfShifts == command->m_nNumberOfShifts
               && m_strDirection == command->m_strDirection);
}

bool CDataACIncubateExtractor::Serialize(ISerializer* serializer)
{
    if (!CDataItem::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
    // The duration is stored as it stands; no range is checked here.
    serializer->SerializeInt("Duration", &m_nDuration);
    return true;
}

bool CDataACIncubateExtractor::IsEqual(const IScriptItem* other) const
{
    const CDataACIncubateExtractor* command = SameCommandOf(other);
    return command && (command == this || (IsEqualItem(command) && m_nDuration == command->m_nDuration));
}

// CDataItem::Serialize calls this with the general name "ScriptItem". The override swaps in the
// command's own name, so that a refusal is traced under it; the check itself and its marks stay
// those of the base.
bool CDataACIncubateLysis::CheckVersion(const QString& /*name*/, int lowestVersion)
{
    return CDataItem::CheckVersion(QStringLiteral("IncubateLysis"), lowestVersion);
}

bool CDataACIncubateLysis::OnBeginReading()
{
    // The marks must start cleared for every reading. If an object were read twice, a mark left
    // from the first file would hide that the second one lacks the item, and the first file's
    // value would survive.
    m_bTimeOutRead = m_bDownBeforeRead = m_bUpAfterRead = false;
    return CDataItem::OnBeginReading();
}

bool CDataACIncubateLysis::Serialize(ISerializer* serializer)
{
    if (!CDataItem::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
    serializer->SerializeUInt("Duration", &m_uDuration);
    serializer->SerializeUInt("ShakingSpeed", &m_uShakingSpeed);
    serializer->SerializeInt("Temperature", &m_nTemperature);
    serializer->SerializeInt("MaxDeviation", &m_nMaxDeviation);
    serializer->SerializeBool("WaitForTemperature", &m_bWaitForTemperature);
    // Marks are set only while loading, since a successful write says nothing about what a file
    // held. They are set but never cleared here, so a further call within the same reading that
    // does not find the element cannot undo an earlier find.
    const bool loading = serializer->IsLoading();
    if (serializer->SerializeUInt("TimeOut", &m_uTimeOut) && loading)
        m_bTimeOutRead = true;
    if (serializer->SerializeBool("DownBefore", &m_bDownBefore) && loading)
        m_bDownBeforeRead = true;
    if (serializer->SerializeBool("UpAfter", &m_bUpAfter) && loading)
        m_bUpAfterRead = true;
    return true;
}

// Fills only what was not read. A version 2 file that holds TimeOut 30 but neither of the other
// two keeps the 30, gets DownBefore true and UpAfter false, and causes two warnings. The values
// are assigned explicitly because the object may hold others from earlier use.
void CDataACIncubateLysis::RepairOlderVersion()
{
    CDataItem::RepairOlderVersion();
    // From version 3 on, a missing item is left as it is, without a warning.
    if (m_nScriptItemVersion >= 3)
        return;
    if (!m_bTimeOutRead) {
        m_uTimeOut = 0;
        GetTracer().Warn("Setting missing parameter TimeOut to default value 0");
    }
    if (!m_bDownBeforeRead) {
        m_bDownBefore = true;
        GetTracer().Warn("Setting missing parameter DownBefore to default value true");
    }
    if (!m_bUpAfterRead) {
        m_bUpAfter = false;
        GetTracer().Warn("Setting missing parameter UpAfter to default value false");
    }
}

// Runs through CheckParameters after the repairs, so a TimeOut just set to 0 there causes no
// warning. With Temperature -1, WaitForTemperature true and TimeOut 30, both are warned about and
// cleared. Temperature 0 is a real temperature and changes nothing. The answer is true in either
// case, so it does not tell whether something was overwritten.
bool CDataACIncubateLysis::CheckTemperature()
{
    if (m_nTemperature >= 0)
        return true;
    // The warnings name the temperature that switches the wait off ('-1'),
    // whatever negative value the file holds.
    if (m_bWaitForTemperature)
        GetTracer().Warn("Script parameter WaitForTemperature overwritten with '0' due to Temperature '-1'");
    if (m_uTimeOut != 0)
        GetTracer().Warn("Script parameter TimeOut overwritten with '0' due to Temperature '-1'");
    m_bWaitForTemperature = false;
    m_uTimeOut = 0;
    return true;
}

bool CDataACIncubateLysis::IsEqual(const IScriptItem* other) const
{
    const CDataACIncubateLysis* command = SameCommandOf(other);
    if (!command)
        return false;
    // The marks of what was read take no part, so a repaired value equals the same value read from
    // a file.
    return command == this
           || (IsEqualItem(command) && m_uDuration == command->m_uDuration
               && m_uShakingSpeed == command->m_uShakingSpeed && m_nTemperature == command->m_nTemperature
               && m_nMaxDeviation == command->m_nMaxDeviation && m_bWaitForTemperature == command->m_bWaitForTemperature
               && m_uTimeOut == command->m_uTimeOut && m_bDownBefore == command->m_bDownBefore
               && m_bUpAfter == command->m_bUpAfter);
}

bool CDataACSeparate::Serialize(ISerializer* serializer)
{
    if (!CDataItem::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
    bool result = true;
    if (serializer->IsLoading()) {
        int volume = 0;
        // The number goes through a local because the member is a double. It is copied only after
        // a successful read, so without the element the member keeps its value.
        if (serializer->SerializeInt("LiquidVolume", &volume))
            m_dLiquidVolume = volume;
    } else {
        // A failed write of the volume is reported at the end, after the remaining items have been
        // written.
        result = WriteRoundedInt(serializer, "LiquidVolume", m_dLiquidVolume, GetTracer());
    }
    serializer->SerializeInt("SeparationCounts", &m_nSeparationCounts);
    serializer->SerializeBool("SeparationWait", &m_bSeparationWait);
    serializer->SerializeBool("SampleBoundsToBead", &m_bSampleBoundsToBead);
    return result;
}

bool CDataACSeparate::IsEqual(const IScriptItem* other) const
{
    const CDataACSeparate* command = SameCommandOf(other);
    if (!command)
        return false;
    // As in the extractor mix, the volume is compared through CVolume and the other items
    // directly.
    return command == this
           || (IsEqualItem(command) && CVolume(m_dLiquidVolume) == CVolume(command->m_dLiquidVolume)
               && m_nSeparationCounts == command->m_nSeparationCounts && m_bSeparationWait == command->m_bSeparationWait
               && m_bSampleBoundsToBead == command->m_bSampleBoundsToBead);
}

bool CDataACSetEluateTemperature::Serialize(ISerializer* serializer)
{
    if (!CDataItem::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
    if (serializer->IsLoading()) {
        serializer->SerializeInt("Temperature", &m_nTemperature);
    } else {
        // A plain cast would turn -1 into a huge unsigned number, so negative values become 0
        // first. Only the local is changed: a command with -5 writes 0 and keeps -5, and so
        // differs from the command read back from that file.
        unsigned int temperature = m_nTemperature < 0 ? 0u : static_cast<unsigned int>(m_nTemperature);
        serializer->SerializeUInt("Temperature", &temperature);
    }
    serializer->SerializeInt("MaxDeviation", &m_nMaxDeviation);
    serializer->SerializeInt("MonitorDelay", &m_nMonitorDelay);
    return true;
}

bool CDataACSetEluateTemperature::IsEqual(const IScriptItem* other) const
{
    const CDataACSetEluateTemperature* command = SameCommandOf(other);
    if (!command)
        return false;
    // Temperatures are compared as held, not as written: -5 and 0 are unequal although both are
    // saved as 0.
    return command == this
           || (IsEqualItem(command) && m_nTemperature == command->m_nTemperature
               && m_nMaxDeviation == command->m_nMaxDeviation && m_nMonitorDelay == command->m_nMonitorDelay);
}

bool CDataACSetLysisPosition::Serialize(ISerializer* serializer)
{
    if (!CDataItem::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
    // The flag is the only own item, and it is handled alike in both directions.
    serializer->SerializeBool("ToHeatingPosition", &m_bToHeatingPosition);
    return true;
}

bool CDataACSetLysisPosition::IsEqual(const IScriptItem* other) const
{
    const CDataACSetLysisPosition* command = SameCommandOf(other);
    return command
           && (command == this || (IsEqualItem(command) && m_bToHeatingPosition == command->m_bToHeatingPosition));
}

bool CDataACSetLysisTemperature::Serialize(ISerializer* serializer)
{
    if (!CDataItem::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
    // Signed in both directions, without the limit at 0 that the eluate temperature has when
    // written.
    serializer->SerializeInt("Temperature", &m_nTemperature);
    return true;
}

bool CDataACSetLysisTemperature::IsEqual(const IScriptItem* other) const
{
    const CDataACSetLysisTemperature* command = SameCommandOf(other);
    return command && (command == this || (IsEqualItem(command) && m_nTemperature == command->m_nTemperature));
}

bool CDataACUnloadRodcover::IsEqual(const IScriptItem* other) const
{
    const CDataACUnloadRodcover* command = SameCommandOf(other);
    // Like loading the rod cover, this has no items of its own; IsEqualItem also covers the case
    // of the same object.
    return command && IsEqualItem(command);
}
} // namespace SCRIPTMODEL_NS
