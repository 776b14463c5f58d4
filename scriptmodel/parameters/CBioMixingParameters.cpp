/*
 * Keeps the settings of a mix command together with its ordered steps and moves them to and from a
 * serializer. A read begins with OnBeginReading, which resets the object, and Serialize then fills
 * it and appends the steps; a write goes through the same Serialize in the same item order. The
 * three enumerations pass through LoadElement and StoreElements as text. The context decides one
 * thing here: whether the two recording flags are written.
 */
#include "CBioMixingParameters.h"

#include "CommandContexts.h"
#include "EnumItems.h"

#include "core/serialize/CSerializeOptionalVersionItemMetaData.h"
#include "core/xmlbinding/ISerializer.h"

#include <cstring>

namespace SCRIPTMODEL_NS
{
using namespace abstractcommands;

CBioMixingParameters::CBioMixingParameters()
{
    RegisterItems();
}

CBioMixingParameters::CBioMixingParameters(const CBioMixingParameters& other)
    : ISerializedClass(other)
    , ISerializedEventClass(other)
    , ISerializerFactory(other)
    , CKTracerSupport(other)
    , SMixingValues(other)
{
    m_pszContext = other.m_pszContext;
    // The entry holds the address of m_nVersion, so the copy makes its own; its state starts
    // fresh, whereas assignment copies the state.
    RegisterItems();
}

CBioMixingParameters& CBioMixingParameters::operator=(const CBioMixingParameters& other)
{
    if (this == &other)
        return *this;
    SMixingValues::operator=(other);
    m_pszContext = other.m_pszContext;
    AssignItemStates(other.GetItemMetaDataList());
    return *this;
}

CBioMixingParameters::~CBioMixingParameters() = default;

void CBioMixingParameters::RegisterItems()
{
    GetItemMetaDataList().Add(
        new CSerializeOptionalVersionItemMetaData(QStringLiteral("Version"), &m_nVersion, &GetItemMetaDataList()));
}

bool CBioMixingParameters::OnBeginReading()
{
    // The assignment below also replaces the context with the temporary's null, so it is saved
    // first and the editor's build puts it back. In the calculator's build the context is null
    // once reading has begun and has to be set again before a write that depends on it.
    const char* const context = m_pszContext;
    *this = CBioMixingParameters();
    if constexpr (kEditorBuild)
        m_pszContext = context;
    return true;
}

bool CBioMixingParameters::Serialize(ISerializer* serializer)
{
    const bool loading = serializer->IsLoading();
    serializer->SerializeInt("Version", &m_nVersion, this);
#if SCRIPTMODEL_EDITOR_BUILD
    serializer->SerializeDouble("MaxContainerVolume", &m_dMaxContainerVolume);
#endif
    serializer->SerializeList("MixMode", this);
    serializer->SerializeList("CLLDSensitivity", this);
    serializer->SerializeList("PLLDSensitivity", this);
    serializer->SerializeBool("UpdateLL", &m_bUpdateLL);
    serializer->SerializeInt("MaxDeltaLLD", &m_nMaxDeltaLLD);
    serializer->SerializeInt("MaxZHeightTolerance", &m_nMaxZHeightTolerance);
    // The two builds choose the opposite contexts for the recording flags.
    const bool pipetMix = contexts::Is(m_pszContext, contexts::kPipetMix);
    // Under kPipetMix the editor's build writes the flags and the calculator's leaves them out;
    // under another named context it is the other way round. Without a context the editor's build
    // writes them.
    const bool writeRecording = kEditorBuild ? (!m_pszContext || pipetMix) : !pipetMix;
    if (loading || writeRecording) {
        serializer->SerializeBool("CLLDRecording", &m_bCLLDRecording);
        serializer->SerializeBool("PLLDRecording", &m_bPLLDRecording);
    }
    if (loading) {
        // One loading call takes at most one MixStep, so three steps need three calls. Old steps
        // are therefore cleared in OnBeginReading: clearing them here would drop those read by
        // earlier calls.
        CBioMixStepData step;
        if (serializer->SerializeObject("MixStep", &step))
            m_steps.push_back(step);
    } else {
        for (CBioMixStepData& step : m_steps)
            serializer->SerializeObject("MixStep", &step);
    }
    serializer->SerializeUInt("NrMixRepetitions", &m_uNrMixRepetitions);
    return true;
}

bool CBioMixingParameters::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    QString text;
    // The mix mode is an EAspirationMode value but goes by the table of MixModeTexts, here and in
    // StoreElements.
    if (serializer->SerializeString("MixMode", &text))
        return TakeEnumText(MixModeTexts(), text, m_eMixMode);
    if (serializer->SerializeString("CLLDSensitivity", &text))
        return TakeEnumText(CLLDSensitivityTexts(), text, m_eCLLDSensitivity);
    if (serializer->SerializeString("PLLDSensitivity", &text))
        return TakeEnumText(PLLDSensitivityTexts(), text, m_ePLLDSensitivity);
    return false;
}

bool CBioMixingParameters::StoreElements(ISerializer* serializer, const char* name)
{
    if (std::strcmp(name, "MixMode") == 0)
        return WriteEnumText(serializer, name, m_eMixMode, MixModeTexts(), GetTracer());
    if (std::strcmp(name, "CLLDSensitivity") == 0)
        return WriteEnumText(serializer, name, m_eCLLDSensitivity, CLLDSensitivityTexts(), GetTracer());
    if (std::strcmp(name, "PLLDSensitivity") == 0)
        return WriteEnumText(serializer, name, m_ePLLDSensitivity, PLLDSensitivityTexts(), GetTracer());
    return false;
}

// The step lists must have the same length and match pairwise in order. In the editor's build,
// sets that differ just in their container volume compare equal.
bool CBioMixingParameters::operator==(const CBioMixingParameters& other) const
{
    return m_eMixMode == other.m_eMixMode && m_eCLLDSensitivity == other.m_eCLLDSensitivity
           && m_ePLLDSensitivity == other.m_ePLLDSensitivity && m_nMaxDeltaLLD == other.m_nMaxDeltaLLD
           && m_nMaxZHeightTolerance == other.m_nMaxZHeightTolerance && m_bCLLDRecording == other.m_bCLLDRecording
           && m_bPLLDRecording == other.m_bPLLDRecording && m_bUpdateLL == other.m_bUpdateLL
           && m_uNrMixRepetitions == other.m_uNrMixRepetitions && m_steps == other.m_steps;
}
} // namespace SCRIPTMODEL_NS
