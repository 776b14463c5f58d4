/*
 * Copies, loads, saves and edits the data of one assay parameter set. Serialize runs one sequence
 * of calls for both directions and asks the serializer which applies, because a few elements are
 * treated differently on reading and on writing. The set registers itself as the serializer's
 * error handler, so a refused node comes back to HandleNode. Copy construction and assignment
 * share one member-by-member helper that leaves the history out. The assay control edits work on
 * the same list that Serialize reads and writes.
 */
#include "CAssayParameterSet.h"

#include "core/serialize/CContainerSerialize.h"
#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"

// A hand-written copy constructor default-constructs each base it does not name, hence the three
// initialisers. The members start from their defaults and are then overwritten by the helper,
// except m_history, which stays empty.
CAssayParameterSet::CAssayParameterSet(const CAssayParameterSet& other)
    : ISerializedClass(other), CKTracerSupport(other), ILoaderErrorHandler(other)
{
    AssignWithoutHistory(other);
}

CAssayParameterSet& CAssayParameterSet::operator=(const CAssayParameterSet& other)
{
    if (this != &other)
        AssignWithoutHistory(other);
    return *this;
}

// The members are copied by hand, so a field added to the class must be added here too; otherwise
// copies and assignments lose it without any compiler complaint. Only m_history is missing from
// the list, as both callers need.
void CAssayParameterSet::AssignWithoutHistory(const CAssayParameterSet& other)
{
    m_nVersion = other.m_nVersion;
    m_strName = other.m_strName;
    m_strGUICategory = other.m_strGUICategory;
    m_strAssayDefinitionName = other.m_strAssayDefinitionName;
    m_bReadOnly = other.m_bReadOnly;
    m_strUID = other.m_strUID;
    m_bAuthentic = other.m_bAuthentic;
    m_strAuthor = other.m_strAuthor;
    m_strComment = other.m_strComment;
    m_changeDate = other.m_changeDate;
    m_strRevision = other.m_strRevision;
    m_strAssayControlSetName = other.m_strAssayControlSetName;
    m_strOutputFormat = other.m_strOutputFormat;
    m_strCyclerFileFormat = other.m_strCyclerFileFormat;
    m_strLegacyDyes = other.m_strLegacyDyes;
    m_nPosECReplicateCount = other.m_nPosECReplicateCount;
    m_nNegECReplicateCount = other.m_nNegECReplicateCount;
    m_nACReplicateCount = other.m_nACReplicateCount;
    m_nNTCReplicateCountWithIC = other.m_nNTCReplicateCountWithIC;
    m_nNTCReplicateCountWithoutIC = other.m_nNTCReplicateCountWithoutIC;
    m_nSampleReplicateCount = other.m_nSampleReplicateCount;
    m_nStandardReplicateCount = other.m_nStandardReplicateCount;
    m_bSamplesContainIC = other.m_bSamplesContainIC;
    m_bUseReadyToUseMasterMix = other.m_bUseReadyToUseMasterMix;
    m_standards = other.m_standards;
    m_controls = other.m_controls;
    m_additionalControls = other.m_additionalControls;
    m_panels = other.m_panels;
    m_standardsSeries = other.m_standardsSeries;
    m_bStandardsSeriesPresent = other.m_bStandardsSeriesPresent;
    m_bDistributeNTCWithoutIC = other.m_bDistributeNTCWithoutIC;
    m_normalization = other.m_normalization;
    m_dyeList = other.m_dyeList;
    m_patternParameters = other.m_patternParameters;
}

bool CAssayParameterSet::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    const bool loading = serializer->IsLoading();
    // While reading every conditional element is accepted.
    const bool customPattern = !loading && m_patternParameters.IsCustomPatternInForce();

    serializer->SerializeInt("AssayParameterSetVersion", &m_nVersion);
    // Reading a name clears a flag left from an earlier load, so that only a series element that
    // follows can set it again.
    if (serializer->SerializeString("AssayParameterSetName", &m_strName) && loading)
        m_bStandardsSeriesPresent = false;
    serializer->SerializeString("GUICategory", &m_strGUICategory);
    serializer->SerializeString("AssayDefinitionName", &m_strAssayDefinitionName);
    serializer->SerializeBool("ReadOnly", &m_bReadOnly);
    serializer->SerializeString("UID", &m_strUID);
    serializer->SerializeBool("Authentic", &m_bAuthentic);
    serializer->SerializeString("Author", &m_strAuthor);
    serializer->SerializeString("Comment", &m_strComment);
    serializer->SerializeDateTime("ChangeDate", &m_changeDate);
    serializer->SerializeString("Version", &m_strRevision);
    serializer->SerializeString("AssayControlSetName", &m_strAssayControlSetName);
    serializer->SerializeString("OutputFormat", &m_strOutputFormat);
    serializer->SerializeString("CyclerFileFormat", &m_strCyclerFileFormat);
    // Being tested first, loading keeps this element out of every save. The raw text stays in
    // m_strLegacyDyes, and its names also go to the dye list.
    if (loading && serializer->SerializeString("Dyes", &m_strLegacyDyes))
        AddLegacyDyes(m_strLegacyDyes);

    serializer->SerializeUInt("PosECReplicateCount", &m_nPosECReplicateCount);
    serializer->SerializeUInt("NegECReplicateCount", &m_nNegECReplicateCount);
    // A save under a custom pattern leaves out these four elements and StandardReplicateCount
    // below. The PosEC, NegEC and sample counts are written in either case.
    if (!customPattern) {
        serializer->SerializeUInt("ACReplicateCount", &m_nACReplicateCount);
        serializer->SerializeUInt("NTCReplicateCountWithIC", &m_nNTCReplicateCountWithIC);
        serializer->SerializeUInt("NTCReplicateCountWithoutIC", &m_nNTCReplicateCountWithoutIC);
        serializer->SerializeBool("DistributeNTCWithoutICToAllOutputPlates", &m_bDistributeNTCWithoutIC);
    }
    serializer->SerializeUInt("SampleReplicateCount", &m_nSampleReplicateCount);
    if (!customPattern)
        serializer->SerializeUInt("StandardReplicateCount", &m_nStandardReplicateCount);
    serializer->SerializeBool("SamplesContainIC", &m_bSamplesContainIC);
    serializer->SerializeBool("UseReadyToUseMasterMix", &m_bUseReadyToUseMasterMix);

    // A series without standards is not written, while a load always asks for the element. The
    // last test on loading keeps a save from setting the presence flag.
    if ((loading || m_standardsSeries.GetNumberOfStandards() > 0)
        && serializer->SerializeObject("StandardsSeriesInfo", &m_standardsSeries) && loading)
        m_bStandardsSeriesPresent = true;

    // Lists inside the set: every entry that reads is appended, duplicates included.
    CContainerSerialize<QList<CQuantificationStandard>> standards("SelectedQuantificationStandardsList",
                                                                  &m_standards.Entries(), "QuantificationStandard");
    serializer->SerializeObject("SelectedQuantificationStandardsList", &standards);
    CContainerSerialize<QList<CAssayControl>> controls("SelectedAssayControlsList", &m_controls.Entries(),
                                                       "AssayControl");
    serializer->SerializeObject("SelectedAssayControlsList", &controls);
    CContainerSerialize<QList<CAdditionalAssayControl>> additional(
        "AdditionalAssayControlsList", &m_additionalControls.Entries(), "AdditionalAssayControl");
    serializer->SerializeObject("AdditionalAssayControlsList", &additional);
    CContainerSerialize<QStringList> panels("Panels", &m_panels, "Panel");
    serializer->SerializeObject("Panels", &panels);

    serializer->SerializeObject("NormalizationParameters", &m_normalization);
    serializer->SerializeObject("DyeList", &m_dyeList);
    // Without a custom pattern nothing of the pattern parameters reaches the file; a load accepts
    // them regardless of the counts read above.
    if (loading || customPattern)
        serializer->SerializeObject("PatternParameters", &m_patternParameters);

    // An entry that cannot be read fails the set.
    CContainerSerialize<QList<CHistoryItem>> history("HistoryItem", &m_history, "HistoryItem");
    serializer->SerializeList("HistoryItem", &history);
    return true;
}

bool CAssayParameterSet::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}

// Blank parts are skipped and the rest trimmed: "A, B,,C" hands A, B and C to the dye list. The
// list is not cleared first.
void CAssayParameterSet::AddLegacyDyes(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    for (const QString& part : parts) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            m_dyeList.AddDye(CDye(name));
    }
}

// For the list A, B and a new control X, position -1 gives A, B, X, position 1 gives A, X, B, and
// 0 or 2 gives X, A, B. The minimum with the size keeps the index in range: for an empty list it
// is 0.
void CAssayParameterSet::InsertAssayControl(const CAssayControl& control, int position)
{
    if (position == -1)
        m_controls.append(control);
    else if (position == 1)
        m_controls.insert(std::min<qsizetype>(1, m_controls.size()), control);
    else
        m_controls.prepend(control);
}

// Only the name is compared, so concentration and distribution flag may differ from the stored
// control. The loop ends at the first hit, which leaves later duplicates in place and makes the
// index shift after the removal harmless.
bool CAssayParameterSet::RemoveAssayControl(const CAssayControl& control)
{
    for (qsizetype index = 0; index < m_controls.size(); ++index) {
        if (m_controls.at(index).GetName() == control.GetName()) {
            m_controls.removeAt(index);
            return true;
        }
    }
    return false;
}
