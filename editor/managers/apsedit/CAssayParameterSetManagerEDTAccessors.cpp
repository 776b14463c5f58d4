// The plain accessors of the edited set. A getter that "creates" makes a new set when none is
// edited; a setter that is "ignored" does nothing then. The few getters with a fixed answer
// without a set say so in the header.

#include "CAssayParameterSetManagerEDT.h"

#include <functional>

namespace AcsEditor
{
namespace
{
// The value of the set, which the caller made when none was edited.
template<typename Getter>
auto Read(CAssayParameterSetEDT* pSet, Getter getter)
{
    // The pointer is dereferenced without a check, so it must not be null. Callers pass the result
    // of GetEditedAssayParameterSet(), not that of EditedSetOrNull(), which can be null. The plain
    // auto return type drops references, so the caller gets its own value even from a getter that
    // returns a reference.
    return std::invoke(getter, *pSet);
}

// Stores the value when a set is edited; nothing otherwise.
template<typename Setter, typename Value>
void WriteIfEdited(CAssayParameterSetEDT* pSet, Setter setter, const Value& value)
{
    // The null test guards only the store. The value argument has been worked out by then, so
    // calls made to obtain it run even when no set is edited. The setter's type is deduced from
    // the member pointer, so adding an overload to a setter passed here would stop the deduction
    // unless the call is given a cast.
    if (pSet)
        std::invoke(setter, *pSet, value);
}

// A copy of the set's series with one value changed, stored back (which marks it present).
template<typename Setter, typename Value>
void WriteSeriesIfEdited(CAssayParameterSetEDT* pSet, Setter setter, const Value& value)
{
    // Without a set there is no series to start from, so neither the value nor the present mark is
    // kept.
    if (!pSet)
        return;
    // The whole series is read first so that the values not being changed survive. With factor 10,
    // concentration 1000 and 5 standards, setting the count to 6 stores 10, 1000 and 6.
    CStandardsSeriesInfo series = pSet->GetStandardsSeriesInfo();
    std::invoke(setter, series, value);
    // The setter above worked on a local copy, so the change would be lost without this call.
    pSet->SetStandardsSeriesInfo(series);
    // The mark is set on every write, even if the new value equals the old one. Calling any of the
    // four series setters on an edited set therefore turns the series on.
    pSet->SetStandardsSeriesPresent(true);
}
} // namespace

// ---- Identity, document and history values ----

QString CAssayParameterSetManagerEDT::GetAssayParameterSetName()
{
    // Reading has a side effect here and in the other getters built on Read: with no edited set,
    // the call makes one. A setter that would have been ignored before the read can then find a
    // set to write to.
    return Read(GetEditedAssayParameterSet(), &CAssayParameterSet::GetAssayParameterSetName);
}

void CAssayParameterSetManagerEDT::SetNameAndFileName(const QString& name, const QString& fileName)
{
    // Name and file name go to the set in one call, so the two change together. WriteIfEdited
    // passes on a single value, hence the separate null test.
    if (CAssayParameterSetEDT* pSet = EditedSetOrNull())
        pSet->SetName(name, fileName);
}

QString CAssayParameterSetManagerEDT::GetFileName()
{
    return Read(GetEditedAssayParameterSet(), &CAssayParameterSetEDT::GetFileName);
}

QString CAssayParameterSetManagerEDT::GetUID()
{
    return Read(GetEditedAssayParameterSet(), &CAssayParameterSet::GetUID);
}

void CAssayParameterSetManagerEDT::SetUID(const QString& uid)
{
    WriteIfEdited(EditedSetOrNull(), &CAssayParameterSet::SetUID, uid);
}

QString CAssayParameterSetManagerEDT::GetAuthor()
{
    return Read(GetEditedAssayParameterSet(), &CAssayParameterSet::GetAuthor);
}

void CAssayParameterSetManagerEDT::SetAuthor(const QString& author)
{
    WriteIfEdited(EditedSetOrNull(), &CAssayParameterSet::SetAuthor, author);
}

QString CAssayParameterSetManagerEDT::GetComment()
{
    return Read(GetEditedAssayParameterSet(), &CAssayParameterSet::GetComment);
}

void CAssayParameterSetManagerEDT::SetComment(const QString& comment)
{
    WriteIfEdited(EditedSetOrNull(), &CAssayParameterSet::SetComment, comment);
}

QDateTime CAssayParameterSetManagerEDT::GetChangeDate()
{
    return Read(GetEditedAssayParameterSet(), &CAssayParameterSet::GetChangeDate);
}

void CAssayParameterSetManagerEDT::SetChangeDate(const QDateTime& date)
{
    WriteIfEdited(EditedSetOrNull(), &CAssayParameterSet::SetChangeDate, date);
}

QString CAssayParameterSetManagerEDT::GetVersion()
{
    return Read(GetEditedAssayParameterSet(), &CAssayParameterSet::GetVersion);
}

void CAssayParameterSetManagerEDT::SetVersion(const QString& version)
{
    WriteIfEdited(EditedSetOrNull(), &CAssayParameterSet::SetVersion, version);
}

bool CAssayParameterSetManagerEDT::IsReadOnly()
{
    return Read(GetEditedAssayParameterSet(), &CAssayParameterSet::IsReadOnly);
}

void CAssayParameterSetManagerEDT::SetReadOnly(bool readOnly)
{
    // Unlike most setters here, this one asks for the set with GetEditedAssayParameterSet(), so it
    // makes a set when none is edited and the flag is not dropped.
    WriteIfEdited(GetEditedAssayParameterSet(), &CAssayParameterSet::SetReadOnly, readOnly);
}

QString CAssayParameterSetManagerEDT::GetPackageName() const
{
    // This getter is const and takes the set through EditedSetOrNull(), so asking for the package
    // name never makes a set. Without one the answer is a null string, for which isEmpty() is
    // true.
    const CAssayParameterSetEDT* pSet = EditedSetOrNull();
    return pSet ? pSet->GetProcessCategory() : QString();
}

int CAssayParameterSetManagerEDT::SetPackageName(const QString& name)
{
    CProcess* pProcess = GetProcess();
    // The name is stored before it is checked, so the returned code is about the new name. Nothing
    // here restores the former name, whatever the code says. The process pointer is used without a
    // null test.
    pProcess->SetProcessCategory(name);
    return pProcess->CheckProcessCategory();
}

QStringList CAssayParameterSetManagerEDT::GetPanels()
{
    return Read(GetEditedAssayParameterSet(), &CAssayParameterSet::GetPanels);
}

void CAssayParameterSetManagerEDT::SetPanels(const QStringList& panels)
{
    WriteIfEdited(EditedSetOrNull(), &CAssayParameterSet::SetPanels, panels);
}

QString CAssayParameterSetManagerEDT::GetAssayDefinitionName()
{
    return Read(GetEditedAssayParameterSet(), &CAssayParameterSet::GetAssayDefinitionName);
}

void CAssayParameterSetManagerEDT::SetAssayDefinitionName(const QString& name)
{
    WriteIfEdited(EditedSetOrNull(), &CAssayParameterSet::SetAssayDefinitionName, name);
}

bool CAssayParameterSetManagerEDT::HasAssayDefinitionName()
{
    // The getter makes a set when none is edited, so this question can do so too. Only an empty
    // name counts as missing; a name made of blanks gives true.
    return !GetAssayDefinitionName().isEmpty();
}

QString CAssayParameterSetManagerEDT::GetAssayControlSetName()
{
    return Read(GetEditedAssayParameterSet(), &CAssayParameterSet::GetAssayControlSetName);
}

// While m_useNormalization is true, the given name is replaced by an empty one, which also clears
// a name stored earlier. The flag is read at the moment of the call, so a later change of it does
// not alter the stored name until this setter runs again.
void CAssayParameterSetManagerEDT::SetAssayControlSetName(const QString& name)
{
    // A set with a normalization step takes no part in an integrated run (the question is not
    // asked then).
    WriteIfEdited(EditedSetOrNull(), &CAssayParameterSet::SetAssayControlSetName,
                  m_useNormalization ? QString() : name);
}

void CAssayParameterSetManagerEDT::SetDyes(const QString& dyes)
{
    WriteIfEdited(EditedSetOrNull(), &CAssayParameterSet::SetLegacyDyes, dyes);
}

QString CAssayParameterSetManagerEDT::GetOutputFormat()
{
    return Read(GetEditedAssayParameterSet(), &CAssayParameterSet::GetOutputFormat);
}

void CAssayParameterSetManagerEDT::SetOutputFormat(const QString& format)
{
    WriteIfEdited(EditedSetOrNull(), &CAssayParameterSet::SetOutputFormat, format);
}

QString CAssayParameterSetManagerEDT::GetCyclerFileFormat()
{
    return Read(GetEditedAssayParameterSet(), &CAssayParameterSet::GetCyclerFileFormat);
}

// The flag is updated before the set is looked up, so it changes even if no set is edited.
// "Select" clears it, while "None" and an empty value leave it as it was; no value turns it back
// on here. The comparison is case-sensitive, so "none" would count as a real format.
void CAssayParameterSetManagerEDT::SetCyclerFileFormat(const QString& format)
{
    // "Select" or a real format shows that the choice has been offered; an empty value or "None"
    // is what the page shows before that.
    if (!format.isEmpty() && format != QLatin1String("None"))
        m_cyclerFileFormatToChoose = false;
    // The format is stored in every case, including "Select", "None" and the empty value that left
    // the flag alone.
    WriteIfEdited(EditedSetOrNull(), &CAssayParameterSet::SetCyclerFileFormat, format);
}

// ---- Sample, control and standard counts ----

unsigned int CAssayParameterSetManagerEDT::GetSampleReplicateCount()
{
    return Read(GetEditedAssayParameterSet(), &CAssayParameterSet::GetSampleReplicateCount);
}

void CAssayParameterSetManagerEDT::SetSampleReplicateCount(unsigned int count)
{
    WriteIfEdited(EditedSetOrNull(), &CAssayParameterSet::SetSampleReplicateCount, count);
}

unsigned int CAssayParameterSetManagerEDT::GetPosECReplicateCount() const
{
    const CAssayParameterSetEDT* pSet = EditedSetOrNull();
    // Without a set the answer is 1 and no set is made. A count written in that state is ignored,
    // so the next read still gives 1.
    return pSet ? pSet->GetPosECReplicateCount() : 1u;
}

void CAssayParameterSetManagerEDT::SetPosECReplicateCount(unsigned int count)
{
    WriteIfEdited(EditedSetOrNull(), &CAssayParameterSet::SetPosECReplicateCount, count);
}

unsigned int CAssayParameterSetManagerEDT::GetNegECReplicateCount() const
{
    const CAssayParameterSetEDT* pSet = EditedSetOrNull();
    // Same rule as for the positive count: a set holding 3 gives 3, no set gives 1.
    return pSet ? pSet->GetNegECReplicateCount() : 1u;
}

void CAssayParameterSetManagerEDT::SetNegECReplicateCount(unsigned int count)
{
    WriteIfEdited(EditedSetOrNull(), &CAssayParameterSet::SetNegECReplicateCount, count);
}

unsigned int CAssayParameterSetManagerEDT::GetStandardReplicateCount()
{
    return Read(GetEditedAssayParameterSet(), &CAssayParameterSet::GetStandardReplicateCount);
}

void CAssayParameterSetManagerEDT::SetStandardReplicateCount(unsigned int count)
{
    WriteIfEdited(EditedSetOrNull(), &CAssayParameterSet::SetStandardReplicateCount, count);
}

unsigned int CAssayParameterSetManagerEDT::GetACReplicateCount()
{
    return Read(GetEditedAssayParameterSet(), &CAssayParameterSet::GetACReplicateCount);
}

void CAssayParameterSetManagerEDT::SetACReplicateCount(unsigned int count)
{
    WriteIfEdited(EditedSetOrNull(), &CAssayParameterSet::SetACReplicateCount, count);
}

unsigned int CAssayParameterSetManagerEDT::GetNTCReplicateCountWithIC()
{
    return Read(GetEditedAssayParameterSet(), &CAssayParameterSet::GetNTCReplicateCountWithIC);
}

// The counts with and without IC are stored separately; changing one here leaves the other as it
// is.
void CAssayParameterSetManagerEDT::SetNTCReplicateCountWithIC(unsigned int count)
{
    WriteIfEdited(EditedSetOrNull(), &CAssayParameterSet::SetNTCReplicateCountWithIC, count);
}

unsigned int CAssayParameterSetManagerEDT::GetNTCReplicateCountWithoutIC()
{
    return Read(GetEditedAssayParameterSet(), &CAssayParameterSet::GetNTCReplicateCountWithoutIC);
}

void CAssayParameterSetManagerEDT::SetNTCReplicateCountWithoutIC(unsigned int count)
{
    WriteIfEdited(EditedSetOrNull(), &CAssayParameterSet::SetNTCReplicateCountWithoutIC, count);
}

bool CAssayParameterSetManagerEDT::GetDistributeNTCWithoutIC()
{
    return Read(GetEditedAssayParameterSet(), &CAssayParameterSet::GetDistributeNTCWithoutICToAllOutputPlates);
}

void CAssayParameterSetManagerEDT::SetDistributeNTCWithoutIC(bool distribute)
{
    // The set is made if needed, so this choice is kept even when it is the first thing entered.
    WriteIfEdited(GetEditedAssayParameterSet(), &CAssayParameterSet::SetDistributeNTCWithoutICToAllOutputPlates,
                  distribute);
}

bool CAssayParameterSetManagerEDT::GetSamplesContainIC() const
{
    const CAssayParameterSetEDT* pSet = EditedSetOrNull();
    // The null test comes first, so without a set the answer is false and nothing is made.
    return pSet && pSet->GetSamplesContainIC();
}

void CAssayParameterSetManagerEDT::SetSamplesContainIC(bool contain)
{
    // An answer from the definition wins over the caller's. If the definition says false and the
    // caller passes true, false is stored; the caller's value counts only when the definition
    // gives no answer. A caller that shows the choice should read it back. The set is made when
    // none is edited.
    WriteIfEdited(GetEditedAssayParameterSet(), &CAssayParameterSet::SetSamplesContainIC,
                  GetDefinitionAnswers().samplesContainIC.value_or(contain));
}

bool CAssayParameterSetManagerEDT::GetUseReadyToUseMasterMix()
{
    return Read(GetEditedAssayParameterSet(), &CAssayParameterSet::GetUseReadyToUseMasterMix);
}

void CAssayParameterSetManagerEDT::SetUseReadyToUseMasterMix(bool use)
{
    // The definition's answer takes precedence here as well, but without an edited set nothing is
    // stored. GetDefinitionAnswers() is still called in that case, because arguments are evaluated
    // before the null test.
    WriteIfEdited(EditedSetOrNull(), &CAssayParameterSet::SetUseReadyToUseMasterMix,
                  GetDefinitionAnswers().readyToUseMasterMix.value_or(use));
}

int CAssayParameterSetManagerEDT::GetNumberOfEluatesForPreview()
{
    return Read(GetEditedAssayParameterSet(), &CAssayParameterSetEDT::GetEluatesForPreview);
}

void CAssayParameterSetManagerEDT::SetNumberOfEluatesForPreview(int count)
{
    WriteIfEdited(EditedSetOrNull(), &CAssayParameterSetEDT::SetEluatesForPreview, count);
}

QString CAssayParameterSetManagerEDT::GetReplicateRangeText()
{
    // Called only for its effect of making a set when none is edited; the result is not used. The
    // text comes from a static function, so it is not read from this particular set.
    GetEditedAssayParameterSet();
    return CAssayParameterSetEDT::GetReplicateRangeMessage();
}

// ---- Automatic standard dilution series ----

double CAssayParameterSetManagerEDT::GetStandardsSeriesDilutionFactor()
{
    // The series getters do not look at the present mark, so a value returned here does not show
    // that the series is in use.
    return GetEditedAssayParameterSet()->GetStandardsSeriesInfo().GetDilutionFactor();
}

void CAssayParameterSetManagerEDT::SetStandardsSeriesDilutionFactor(double factor)
{
    // The series setters do not make a set, whereas their getters do, so a write before any set
    // exists is lost.
    WriteSeriesIfEdited(EditedSetOrNull(), &CStandardsSeriesInfo::SetDilutionFactor, factor);
}

double CAssayParameterSetManagerEDT::GetStandardsSeriesInitialConcentration()
{
    return GetEditedAssayParameterSet()->GetStandardsSeriesInfo().GetInitialConcentration();
}

void CAssayParameterSetManagerEDT::SetStandardsSeriesInitialConcentration(double concentration)
{
    WriteSeriesIfEdited(EditedSetOrNull(), &CStandardsSeriesInfo::SetInitialConcentration, concentration);
}

unsigned int CAssayParameterSetManagerEDT::GetStandardsSeriesNumberOfStandards()
{
    return GetEditedAssayParameterSet()->GetStandardsSeriesInfo().GetNumberOfStandards();
}

void CAssayParameterSetManagerEDT::SetStandardsSeriesNumberOfStandards(unsigned int count)
{
    WriteSeriesIfEdited(EditedSetOrNull(), &CStandardsSeriesInfo::SetNumberOfStandards, count);
}

bool CAssayParameterSetManagerEDT::GetStandardsSeriesDistribution()
{
    return GetEditedAssayParameterSet()->GetStandardsSeriesInfo().GetDistributeToAllOutputPlates();
}

void CAssayParameterSetManagerEDT::SetStandardsSeriesDistribution(bool distribute)
{
    WriteSeriesIfEdited(EditedSetOrNull(), &CStandardsSeriesInfo::SetDistributeToAllOutputPlates, distribute);
}
} // namespace AcsEditor
