/*
 * Runs a transfer with an extra record and only a few fixed values: pipetting mode, source and
 * reagent stay as set or loaded. The constructor registers the record as an item and then imposes
 * the fixed values; a load goes through Serialize and needs ApplyFixedParameters afterwards, since
 * one fixed value depends on the aspiration mode just read.
 */
#include "CDataACAddLiquid.h"

#include "CTrackedObjectMetaData.h"
#include "FixedParameters.h"
#include "scriptmodel/parameters/CommandContexts.h"

#include "core/xmlbinding/ISerializer.h"

namespace SCRIPTMODEL_NS
{
using namespace abstractcommands;

CDataACAddLiquid::CDataACAddLiquid()
{
    RegisterItems();
    ImposeFixedValues(nullptr);
}

CDataACAddLiquid::CDataACAddLiquid(const CDataACAddLiquid& other)
    : TCommand(other), m_addLiquidParameters(other.m_addLiquidParameters)
{
    // The base copy does not know the record of this class, so its item is registered here with
    // the address of the copy's own record. No fixed values are imposed: the copy keeps the
    // other's values as they stand.
    RegisterItems();
    AssignItemStates(other.GetItemMetaDataList());
}

void CDataACAddLiquid::RegisterItems()
{
    GetItemMetaDataList().Add(new CTrackedObjectMetaData<CAddLiquidParameters>(QStringLiteral("AddLiquidParameters"),
                                                                               &m_addLiquidParameters));
}

bool CDataACAddLiquid::Serialize(ISerializer* serializer)
{
    // The record comes after the transfer's items and is not touched when those fail.
    if (!SerializeTransfer(serializer, contexts::kAddLiquid))
        return false;
    serializer->SerializeObject("AddLiquidParameters", &m_addLiquidParameters, this);
    return true;
}

// The last rule reads the aspiration mode as it is at the time of the call. A mode changed to
// AboveBottom later leaves the detection setting alone until the next ApplyFixedParameters; with
// other modes that setting is not imposed at all.
void CDataACAddLiquid::ImposeFixedValues(const CKTracer* tracer)
{
    ImposeFixedValue(m_pipetParameters.m_volExpectedVolume, 0.0,
                     "Script parameter ExpectedVolume overwritten with default value '0'", tracer);
    CBioAspirateParameters& aspirate = m_aspirateParameters;
    ImposeFixedValue(aspirate.m_bEnableLessSample, false,
                     "Script parameter EnableLessSample overwritten with default value 'false'", tracer);
    ImposeFixedValue(aspirate.m_eLessSampleHandling, ELessSampleHandling::No,
                     "Script parameter LessSampleHandling overwritten with default value 'No'", tracer);
    // Above the bottom no level is found: a new detection before each aspiration.
    if (aspirate.m_eAspirationMode == EAspirationMode::AboveBottom)
        ImposeFixedValue(aspirate.m_eNewLLD, ENewLLDMode::BeforeEachAspiration,
                         "Script parameter NewLLDMode overwritten with default value 'BeforeEachAspiration' in "
                         "conjunction with aspiration mode 'AboveBottom'",
                         tracer);
}

bool CDataACAddLiquid::ApplyFixedParameters()
{
    ImposeFixedValues(&GetTracer());
    return true;
}

bool CDataACAddLiquid::IsEqual(const IScriptItem* other) const
{
    const CDataACAddLiquid* command = SameCommandOf(other);
    return command && IsEqualAddLiquid(command);
}

bool CDataACAddLiquid::IsEqualAddLiquid(const CDataACAddLiquid* other) const
{
    if (other == this)
        return true;
    // The records are compared in full, their versions included, so commands with the same flags
    // but record versions 1 and 2 are unequal.
    return other && IsEqualTransfer(other) && m_addLiquidParameters == other->m_addLiquidParameters;
}
} // namespace SCRIPTMODEL_NS
