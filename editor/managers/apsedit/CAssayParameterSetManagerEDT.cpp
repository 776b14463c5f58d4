/*
 * Keeps one assay parameter set under edit for the whole process and answers the editor pages'
 * requests to read, replace or change it. Calls pass through to the part holding the edited set
 * and its snapshot, while the session rights and page flags stay on the manager itself. Access
 * takes two routes: GetEditedAssayParameterSet makes a set on demand, and EditedSetOrNull lets a
 * caller do nothing when there is none. Making a set reads the folder, fills in session values,
 * clears the flags and ends with the snapshot, so a fresh set starts out equal to its reference.
 */
#include "CAssayParameterSetManagerEDT.h"

#include "CApsEditFiles.h"
#include "CApsEditFormats.h"
#include "CApsEditedSet.h"
#include "IAssayDefinitionModel.h"

#include "editor/managers/aps/ApsManagerCodes.h"
#include "editor/model/aps/COutputRackFormat.h"
#include "editor/model/assay/CExternalControl.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"
#include "editor/model/assaydefinition/CAssayDefinitionCategoryList.h"
#include "editor/model/dyes/CDyeList.h"

#include <QMutex>
#include <QMutexLocker>

namespace AcsEditor
{
namespace
{
// The process's manager and the lock of its creation and end. Both are trivially destroyed:
// nothing of them runs at exit.
QBasicMutex s_instanceMutex;
CAssayParameterSetManagerEDT* s_pInstance = nullptr;
} // namespace

CAssayParameterSetManagerEDT* CAssayParameterSetManagerEDT::Instance()
{
    // Without the lock, two first callers could each see null and make a manager. It covers only
    // the pointer: a manager obtained here must not be used after Shutdown.
    const QMutexLocker lock(&s_instanceMutex);
    if (!s_pInstance)
        s_pInstance = new CAssayParameterSetManagerEDT();
    return s_pInstance;
}

void CAssayParameterSetManagerEDT::Shutdown()
{
    const QMutexLocker lock(&s_instanceMutex);
    delete s_pInstance;
    // The null lets a later Instance build a new manager and makes a second Shutdown a harmless
    // delete of null.
    s_pInstance = nullptr;
}

CAssayParameterSetManagerEDT::CAssayParameterSetManagerEDT()
    : CProcessManager(kProcessKind)
    , m_pEditedSet(std::make_unique<CApsEditedSet>())
    , m_pFormats(std::make_unique<CApsEditFormats>())
    , m_pFiles(std::make_unique<CApsEditFiles>())
{}

// Defined here because the unique_ptr members need the complete types of the parts, which the
// header only declares.
CAssayParameterSetManagerEDT::~CAssayParameterSetManagerEDT() = default;

bool CAssayParameterSetManagerEDT::CheckOutputFormatDefined(const CAssayParameterSet& set, FindingsList& findings)
{
    if (!set.GetOutputFormat().isEmpty())
        return true;
    findings.emplace_back(ApsManagerCodes::NoOutputFormat, ERROR);
    return false;
}

CProcess* CAssayParameterSetManagerEDT::GetProcess()
{
    return GetEditedAssayParameterSet();
}

IAssayDefinitionManager* CAssayParameterSetManagerEDT::GetAssayDefinitionManager()
{
    return GetModelAssayDefinitionManager();
}

QString CAssayParameterSetManagerEDT::GetDirectory() const
{
    // The generic file manager reads the directory under its lock; the file side stores it
    // under the same lock.
    const QMutexLocker lock(&m_mutex);
    return m_pFiles->DirectoryText();
}

CAssayParameterSetEDT* CAssayParameterSetManagerEDT::CreateNewAssayParameterSet()
{
    // The folder as it is now, every set of it: the names, versions and UIDs a new set is
    // checked against.
    ReloadFolder();
    // The reload leaves out the file of the set edited until now. Emptying the own file name
    // brings that file back into the list, so the new set is checked against it too.
    SetOwnFile(QString());
    CAssayParameterSetEDT& set = m_pEditedSet->Replace(std::make_unique<CAssayParameterSetEDT>());
    set.SetAuthor(m_sessionRights.GetUserName());
    set.SetAuthentic(m_sessionRights.IsAllowed());
    set.SetVersion(GetNewVersionText());
    m_useNormalization = false;
    m_useCustomPattern = false;
    m_useStandardDilutionSeries = false;
    m_cyclerFileFormatToChoose = false;
    // Must come after the author, right and version are set, or these starting values would show
    // as changes. It also relies on Replace having run: TakeSnapshot asks for the edited set, and
    // with none it would call back into this method.
    TakeSnapshot();
    return &set;
}

CAssayParameterSetEDT* CAssayParameterSetManagerEDT::GetEditedAssayParameterSet()
{
    if (!m_pEditedSet->Has())
        return CreateNewAssayParameterSet();
    return m_pEditedSet->Get();
}

bool CAssayParameterSetManagerEDT::HasEditedAssayParameterSet() const
{
    return m_pEditedSet->Has();
}

CAssayParameterSetEDT* CAssayParameterSetManagerEDT::EditedSetOrNull() const
{
    return m_pEditedSet->Get();
}

const CAssayParameterSetEDT& CAssayParameterSetManagerEDT::GetSnapshot() const
{
    return m_pEditedSet->GetSnapshot();
}

QString CAssayParameterSetManagerEDT::GetCurrentFileName() const
{
    return m_pEditedSet->GetCurrentFileName();
}

void CAssayParameterSetManagerEDT::SetCurrentFileName(const QString& fileName)
{
    m_pEditedSet->SetCurrentFileName(fileName);
}

void CAssayParameterSetManagerEDT::TakeSnapshot()
{
    GetEditedAssayParameterSet();
    m_pEditedSet->TakeSnapshot();
}

void CAssayParameterSetManagerEDT::ResetSelections()
{
    m_pFormats->DefinitionControls().clear();
    CAssayParameterSetEDT* pSet = GetEditedAssayParameterSet();
    pSet->ClearQuantificationStandards();
    pSet->ClearAssayControls();
    pSet->ClearAdditionalAssayControls();
    // The name is derived when the control cache is filled, so both are emptied together.
    m_nonTemplateControlName.clear();
}

void CAssayParameterSetManagerEDT::SetSession(const IOption& options)
{
    // The rights come first: with no set yet, the call at the end makes one, and its author is
    // read from these rights.
    m_sessionRights.Update(options);
    if (CAssayParameterSetEDT* pSet = EditedSetOrNull())
        pSet->SetAuthor(m_sessionRights.GetUserName());
    SetAuthenticFromRights();
}

void CAssayParameterSetManagerEDT::SetAuthenticFromRights()
{
    GetEditedAssayParameterSet()->SetAuthentic(m_sessionRights.IsAllowed());
}

bool CAssayParameterSetManagerEDT::IsChangeAllowed() const
{
    const CAssayParameterSetEDT* pSet = EditedSetOrNull();
    if (!pSet)
        return false;
    // A change is refused only when all four conditions hold, so renaming such a set opens it for
    // editing. Authenticity is read from the snapshot because SetAuthenticFromRights overwrites
    // the flag on the set itself with the current user's right.
    const bool lockedMakerStandard = pSet->IsStored() && GetSnapshot().IsAuthentic() && !m_sessionRights.IsAllowed()
                                     && pSet->HasStoredName();
    return !lockedMakerStandard;
}

void CAssayParameterSetManagerEDT::SetUseNormalization(bool on)
{
    CAssayParameterSetEDT* pSet = EditedSetOrNull();
    if (!pSet)
        return;
    // The definition's answer wins over the request: asked for true with an answer of false, the
    // flag becomes false and the parameters are reset below. With no answer the request stands.
    on = GetDefinitionAnswers().normalization.value_or(on);
    m_useNormalization = on;
    if (on) {
        // An integrated run is not combined with normalization.
        pSet->SetAssayControlSetName(QString());
        return;
    }
    CNormalizationParameters parameters;
    parameters.SetNormalizationRackType(QString());
    pSet->SetNormalizationParameters(parameters);
}

void CAssayParameterSetManagerEDT::SetUseCustomPattern(const bool& on)
{
    CAssayParameterSetEDT* pSet = EditedSetOrNull();
    // The unchanged case must stop here: a repeated "on" would set an eluate pattern size of, say,
    // 4 back to 1, and a repeated "off" would replace the pattern parameters again.
    if (!pSet || on == m_useCustomPattern)
        return;
    m_useCustomPattern = on;
    if (!on) {
        pSet->SetPatternParameters(CPatternParameters());
        return;
    }
    CPatternParameters parameters = pSet->GetPatternParameters();
    parameters.SetEluatePatternSize(1);
    pSet->SetPatternParameters(parameters);
}

void CAssayParameterSetManagerEDT::SetUseStandardDilutionSeries(bool on)
{
    if (EditedSetOrNull())
        m_useStandardDilutionSeries = GetDefinitionAnswers().standardDilutionSeries.value_or(on);
}

QString CAssayParameterSetManagerEDT::GetNameWarning()
{
    // Warnings live on the set, so replacing the set drops them. Even reading one can make a set,
    // with the folder read and flag reset that this brings.
    return GetEditedAssayParameterSet()->GetNameMessage();
}

void CAssayParameterSetManagerEDT::SetNameWarning(const QString& text)
{
    GetEditedAssayParameterSet()->SetNameMessage(text);
}

QString CAssayParameterSetManagerEDT::GetFileNameWarning()
{
    return GetEditedAssayParameterSet()->GetFileNameMessage();
}

void CAssayParameterSetManagerEDT::SetFileNameWarning(const QString& text)
{
    GetEditedAssayParameterSet()->SetFileNameMessage(text);
}

QString CAssayParameterSetManagerEDT::GetUIDWarning()
{
    return GetEditedAssayParameterSet()->GetUIDMessage();
}

void CAssayParameterSetManagerEDT::SetUIDWarning(const QString& text)
{
    GetEditedAssayParameterSet()->SetUIDMessage(text);
}

QString CAssayParameterSetManagerEDT::GetPanelWarning()
{
    return GetEditedAssayParameterSet()->GetPanelListMessage();
}

void CAssayParameterSetManagerEDT::SetPanelWarning(const QString& text)
{
    GetEditedAssayParameterSet()->SetPanelListMessage(text);
}

QString CAssayParameterSetManagerEDT::GetCommentWarning()
{
    return GetEditedAssayParameterSet()->GetCommentMessage();
}

void CAssayParameterSetManagerEDT::SetCommentWarning(const QString& text)
{
    GetEditedAssayParameterSet()->SetCommentMessage(text);
}
} // namespace AcsEditor
