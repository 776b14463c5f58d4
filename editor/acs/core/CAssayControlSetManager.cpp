// The assay control set manager: the instance, the edited set, the directories, the session, the
// name, file-name and rights checks, and the questions about protocols, elution volumes and
// internal controls. Reading and writing set files is in CAssayControlSetManagerFiles.cpp.

#include "CAssayControlSetManager.h"

#include "AcsXmlPlugIns.h"
#include "CAssayControlSetEDT.h"
#include "DirectoryPath.h"

#include "console/contract/IOption.h"
#include "editor/managers/files/CSetFolder.h"
#include "editor/managers/log/CEditorLog.h"
#include "editor/model/common/FolderFiles.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/sys/CSafeSaveFile.h"

#include <QFileInfo>

namespace AcsEditor
{
namespace
{
// The files a set directory is read with: plain files, hidden ones included, no links.
constexpr QDir::Filters kSetFileFilter = kFolderFilesAndHidden;
} // namespace

// The static holds a pointer and not the object, so no destructor runs at process exit and code
// that runs late in shutdown can still call the manager.
CAssayControlSetManager* CAssayControlSetManager::GetInstance()
{
    // Made on the first call and kept to the end of the process.
    static CAssayControlSetManager* const s_pInstance = new CAssayControlSetManager;
    return s_pInstance;
}

// A reader or writer that cannot be made is logged and the manager still comes up. The methods
// that read set files therefore test GetLoader() themselves before they use it.
CAssayControlSetManager::CAssayControlSetManager()
    : CProcessManager(kProcessKind), m_pXml(std::make_unique<SXmlPlugIns>())
{
    if (!m_pXml->loader.CreateLoader(false))
        CEditorLog::Instance().WriteAcsError(QStringLiteral("LoaderPlugIn can not create XMLReader"));
    if (!m_pXml->storage.CreateWriter(false))
        CEditorLog::Instance().WriteAcsError(QStringLiteral("StoragePlugIn can not create XMLWriter"));
}

CAssayControlSetManager::~CAssayControlSetManager()
{
    delete m_pAssayControlSetEDT;
}

CProcess* CAssayControlSetManager::GetProcess()
{
    return GetAssayControlSetEDT();
}

// The set made here is bare: it has no user as author and no right applied. NewAssayControlSet and
// UpdateSessionInfo are what fill these in.
CAssayControlSetEDT* CAssayControlSetManager::GetAssayControlSetEDT()
{
    if (!m_pAssayControlSetEDT)
        m_pAssayControlSetEDT = new CAssayControlSetEDT;
    return m_pAssayControlSetEDT;
}

CAssayControlSetEDT* CAssayControlSetManager::NewAssayControlSet()
{
    CMethodTrace trace(*this, "CAssayControlSetManager::NewAssayControlSet");
    LoadExistingACSInfo();
    // Every pointer handed out earlier by GetAssayControlSetEDT dangles from here on.
    // LoadAssayControlSet comes through here before it reads its file, so callers must fetch the
    // pointer again even after a load that failed.
    delete m_pAssayControlSetEDT;
    m_pAssayControlSetEDT = new CAssayControlSetEDT;
    m_pAssayControlSetEDT->SetAuthor(m_sessionRights.GetUserName());
    m_pAssayControlSetEDT->GetAssayControlSet().SetAuthentic(m_sessionRights.IsAllowed());
    return m_pAssayControlSetEDT;
}

void CAssayControlSetManager::UpdateSessionInfo(const IOption* consoleOptions)
{
    CMethodTrace trace(*this, "CAssayControlSetManager::UpdateSessionInfo");
    // Only the pointer is kept and IsRightConfirmed reads through it later, so the options must
    // stay alive until another call replaces them, with null if need be.
    m_pConsoleOptions = consoleOptions;
    if (consoleOptions)
        m_sessionRights.Update(*consoleOptions);
    else
        m_sessionRights = CSessionRights();
    CAssayControlSetEDT* edited = GetAssayControlSetEDT();
    // This overwrites the author of a set already being edited, a typed one included, and the next
    // line does the same to its Authentic flag.
    edited->SetAuthor(m_sessionRights.GetUserName());
    edited->GetAssayControlSet().SetAuthentic(m_sessionRights.IsAllowed());
}

bool CAssayControlSetManager::IsRightConfirmed()
{
    if (!m_pConsoleOptions)
        return false;
    // The fresh answer also stays in m_sessionRights, so HasSavePermission and later sets go by it
    // as well. SaveAssayControlSet relies on this call just before it writes a set as authentic.
    m_sessionRights.Update(*m_pConsoleOptions);
    return m_sessionRights.IsAllowed();
}

bool CAssayControlSetManager::SetAssayControlSetDirectory(const QString& dir)
{
    if (dir.isEmpty() || IsSameDirectoryPath(dir, m_strAssayControlSetDir))
        return false;
    // The text is kept beside the QDir because a default QDir means the current directory and is
    // never empty. Whether a directory is set at all is therefore tested on this string.
    m_strAssayControlSetDir = dir;
    m_assayControlSetDir = QDir(dir);
    m_assayControlSetDir.setFilter(kSetFileFilter);
    // The backup directory is a sibling and not a subfolder: "/data/acs" gives "/data/acs_backup".
    m_backupDir = QDir(m_assayControlSetDir.path() + QStringLiteral("_backup"));
    CSetFolder folder = CSetFolder::Open(m_assayControlSetDir.absolutePath());
    // A folder that cannot be opened leaves the summary empty, and the method still returns true
    // because the directory setting has changed.
    ReadFolder(folder);
    return true;
}

bool CAssayControlSetManager::SetScriptDirectory(const QString& dir)
{
    return m_bioScriptManager.SetDirectory(dir);
}

void CAssayControlSetManager::SetLoadedFileName(const QString& path)
{
    m_strLoadedFileName = path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

QList<ExistingACSInfo> CAssayControlSetManager::GetExistingACSInfo()
{
    LoadExistingACSInfo();
    return m_existingACSInfo;
}

// Works on the summary as last read. Being const it makes no edited set, and without one the list
// stays as it was; entries already in the list are kept.
void CAssayControlSetManager::GetExistingACSInfoForName(QList<ExistingACSInfo>& list) const
{
    if (!m_pAssayControlSetEDT)
        return;
    const QString name = m_pAssayControlSetEDT->GetAssayControlSet().GetAssayControlSetName();
    for (const ExistingACSInfo& info : m_existingACSInfo) {
        if (info.acsName == name)
            list.append(info);
    }
}

QString CAssayControlSetManager::GetFilePath()
{
    const QString fileName = GetAssayControlSetEDT()->GetFileName();
    if (QFileInfo(fileName).isAbsolute())
        return fileName;
    return m_assayControlSetDir.absolutePath() + QLatin1Char('/') + fileName;
}

int CAssayControlSetManager::GetHighestACSVersionNumber()
{
    const QString name = GetAssayControlSetEDT()->GetAssayControlSet().GetAssayControlSetName();
    // 0 stands for a name that no file in the summary holds.
    int highest = 0;
    for (const ExistingACSInfo& info : std::as_const(m_existingACSInfo)) {
        if (info.acsName == name)
            highest = std::max(highest, info.version);
    }
    return highest;
}

bool CAssayControlSetManager::IsHigherVersionAvailable()
{
    // With the edited set at version 3 and files of its name at 2 and 5, the highest is 5 and the
    // answer is true; at version 5 it is false.
    return GetAssayControlSetEDT()->GetVersion() < GetHighestACSVersionNumber();
}

void CAssayControlSetManager::SetHighestACSVersionNumber()
{
    GetAssayControlSetEDT()->SetNextVersion(CHistoryItem::NextVersion(GetHighestACSVersionNumber()));
}

bool CAssayControlSetManager::HasSavePermission()
{
    const CAssayControlSetEDT* edited = GetAssayControlSetEDT();
    // The flag is taken from the loaded copy, since the edited set's own flag is overwritten with
    // the session's right after a load. Another name lifts the refusal, because the save then
    // writes a copy and leaves the authentic set's name alone.
    return !(edited->IsLoaded() && edited->GetLoadedAssayControlSet().IsAuthentic() && !m_sessionRights.IsAllowed()
             && edited->IsNameUnchanged());
}

bool CAssayControlSetManager::IsNameInUse()
{
    const CAssayControlSetEDT* edited = GetAssayControlSetEDT();
    // A loaded set normally finds its own file in the summary, so its unchanged name must not
    // count as taken.
    if (edited->IsLoaded() && edited->IsNameUnchanged())
        return false;
    const QString name = edited->GetAssayControlSet().GetAssayControlSetName();
    return std::any_of(m_existingACSInfo.cbegin(), m_existingACSInfo.cend(),
                       [&name](const ExistingACSInfo& info) { return info.acsName == name; });
}

int CAssayControlSetManager::CheckName()
{
    const int code = GetAssayControlSetEDT()->CheckName();
    if (code != 0)
        return code;
    // Codes 7 and 6 cannot both apply: 6 needs a loaded set under its unchanged name, and for that
    // IsNameInUse answers false.
    if (IsNameInUse())
        return 7;
    if (!HasSavePermission())
        return 6;
    return 0;
}

bool CAssayControlSetManager::IsNameValid()
{
    // A name of blanks only is no name.
    return !GetAssayControlSetEDT()->GetAssayControlSet().GetAssayControlSetName().trimmed().isEmpty()
           && CheckName() == 0;
}

bool CAssayControlSetManager::IsAuthorValid()
{
    return !GetAssayControlSetEDT()->GetAuthor().isEmpty();
}

bool CAssayControlSetManager::IsOlderVersionOfSameACS(const QString& path)
{
    CAssayControlSetEDT* edited = GetAssayControlSetEDT();
    for (const ExistingACSInfo& info : std::as_const(m_existingACSInfo)) {
        // The path must match letter for letter, and its record alone decides. With a new version
        // of 3, a record at version 2 gives true and one at 3 gives false. A file missing from the
        // summary, such as an unreadable one, gives false, so IsFileNameUsable treats its name as
        // taken.
        if (info.filePath == path)
            return info.acsName == edited->GetAssayControlSet().GetAssayControlSetName()
                   && info.version < edited->GetNewVersion();
    }
    return false;
}

bool CAssayControlSetManager::IsFileNameUsable()
{
    if (!GetAssayControlSetEDT()->IsFileNameValid())
        return false;
    const QString path = GetFilePath();
    // Anything at the name counts, a link (dangling or not) included.
    return !platform::CSafeSaveFile::NameTaken(path) || IsOlderVersionOfSameACS(path);
}

int CAssayControlSetManager::HasUsableFileName()
{
    // The conditional applies to the whole && expression. The empty name is ruled out first, as
    // GetFilePath would turn it into the directory itself.
    return !GetAssayControlSetEDT()->GetFileName().isEmpty() && IsFileNameUsable() ? 1 : 0;
}

void CAssayControlSetManager::SetProtocol(const QString& script)
{
    // An empty choice does not wipe a protocol that the catalogue lacks, so a set opened with such
    // a protocol keeps it. When the current protocol is known, an empty choice goes through and
    // clears it.
    if (script.isEmpty() && IsScriptNameUnknown())
        return;
    CAssayControlSetEDT* edited = GetAssayControlSetEDT();
    edited->SetScriptName(script);
    // The name is read back after SetScriptName, so that the required version and the internal
    // control flag belong to the protocol the set really holds.
    const QString current = edited->GetAssayControlSet().GetScriptName();
    edited->GetAssayControlSet().SetRequiredScriptVersion(m_bioScriptManager.GetScriptVersion(current));
    edited->SetProtocolHasInternalControl(m_bioScriptManager.HasInternalControl(current));
}

bool CAssayControlSetManager::ProtocolHasInternalControl()
{
    // Asks the catalogue and not the flag SetProtocol stored, so the answer also fits a set whose
    // protocol came from a file.
    return m_bioScriptManager.HasInternalControl(GetAssayControlSetEDT()->GetAssayControlSet().GetScriptName());
}

QStringList& CAssayControlSetManager::GetScriptNames()
{
    return m_bioScriptManager.GetScriptNames();
}

QList<bool>& CAssayControlSetManager::GetScriptICFlags()
{
    return m_bioScriptManager.GetScriptICFlags();
}

int CAssayControlSetManager::IndexOfScriptName()
{
    // The result is -1 both for no protocol and for one the catalogue lacks; IsScriptNameUnknown
    // tells the two apart.
    return int(GetScriptNames().indexOf(GetAssayControlSetEDT()->GetAssayControlSet().GetScriptName()));
}

bool CAssayControlSetManager::IsScriptNameUnknown()
{
    const QString script = GetAssayControlSetEDT()->GetAssayControlSet().GetScriptName();
    return !script.isEmpty() && !GetScriptNames().contains(script);
}

QStringList& CAssayControlSetManager::GetElutionVolumes()
{
    // The member is refilled on each call, also through IndexOfElutionVolume, so a reference held
    // from an earlier call shows the volumes of the current protocol.
    m_elutionVolumes = m_bioScriptManager.GetElutionVolumes(
        GetAssayControlSetEDT()->GetAssayControlSet().GetScriptName());
    return m_elutionVolumes;
}

int CAssayControlSetManager::IndexOfElutionVolume()
{
    // Numbers are compared, not texts: a volume of 60 matches "60" as well as "60.0", and the
    // first match wins.
    const QStringList& volumes = GetElutionVolumes();
    const double volume = GetAssayControlSetEDT()->GetAssayControlSet().GetEluateVolume();
    for (int i = 0; i < volumes.size(); ++i) {
        // Texts of the protocol, read in the C locale as they are written.
        if (volumes.at(i).toDouble() == volume)
            return i;
    }
    return -1;
}

bool CAssayControlSetManager::IsInternalControlCombinationValid(const CBioInternalControl& ic) const
{
    const QString name = ic.GetName();
    const QString id = ic.GetInternalControlID();
    if (id.isEmpty())
        return true;
    // Name and ID must pair one to one. With "A"/"1234" known, "A"/"5678" and "B"/"1234" are
    // refused, while "A"/"1234" and "B"/"5678" pass. The edited set's own file counts among the
    // known ones, so a new ID under its old name is refused too.
    for (const CBioInternalControl& known : m_knownInternalControls.GetItems()) {
        // The name is known with another ID, or the ID is known under another name.
        if (known.GetName() == name && known.GetInternalControlID() != id)
            return false;
        if (known.GetInternalControlID() == id && known.GetName() != name)
            return false;
    }
    return true;
}

bool CAssayControlSetManager::IsICIDInUse(const QString& id) const
{
    return m_knownInternalControls.IsIDKnown(id);
}

bool CAssayControlSetManager::IsICNameInUse(const QString& name) const
{
    return m_knownInternalControls.IsNameKnown(name);
}

int CAssayControlSetManager::IndexOfInternalControl()
{
    const CBioInternalControl& ic = GetAssayControlSetEDT()->GetAssayControlSet().GetInternalControl();
    // Name and ID are looked up together, as one name may be listed with several IDs.
    return m_knownInternalControls.IndexOf(ic.GetName(), ic.GetInternalControlID());
}

// An index holds only until the summary is read again, because LoadExistingACSInfo empties and
// refills the list.
QString CAssayControlSetManager::GetKnownICIDAt(int n) const
{
    return m_knownInternalControls.GetIDAt(n);
}

// Sets whose internal control has no name add nothing to this list.
QStringList CAssayControlSetManager::GetKnownICNames() const
{
    return m_knownInternalControls.GetNames();
}
} // namespace AcsEditor
