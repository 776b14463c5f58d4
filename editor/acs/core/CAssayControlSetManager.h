#pragma once

#include "CBioInternalControlObjectList.h"
#include "CBioScriptManager.h"
#include "IAssayControlSetManager.h"

#include "core/xmlbinding/CUnreadableFiles.h"
#include "editor/managers/session/CSessionRights.h"
#include "editor/model/aps/CProcessManager.h"
#include "platform/klog/CKTracerSupport.h"

#include <QDir>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CFileLoader;
class IOption;
class IProcEvent;

namespace AcsEditor
{
class CAssayControlSetEDT;
class CSetFolder;

// The owner of the assay control set files: the set directory and its "_backup" sibling, a
// summary of every readable set of the directory (names, versions, packages, internal controls),
// the set being edited with its loading and its versioned, signed saving, the protocol catalogue,
// and the console session's user and right to save maker-standard (authentic) sets.
//
// Sets opened for editing must carry a valid signature; the summary of the directory reads them
// without the check. A save writes and signs the set under a hidden temporary name in the set
// directory, moves the older versions of the same set into the backup directory and renames the
// new file into place; when any step fails every file and the edited set stay as they were.
//
// One per process (GetInstance), never destroyed. GUI thread only.
class CAssayControlSetManager : public CProcessManager,
                                public IAssayControlSetManager,
                                public QObject,
                                public CKTracerSupport
{
public:
    // The process kind of assay control sets.
    static constexpr int kProcessKind = 0;

    static CAssayControlSetManager* GetInstance();

    const char* GetTracerCategory() const override { return "ProcessDefinition.ACS"; }

    // CProcessManager: the edited set.
    CProcess* GetProcess() override;
    // IAssayControlSetManager: the manager itself.
    CProcessManager& GetProcessManager() override { return *this; }

    // ---- The edited set, directories, session ----
    // Never null: a default set is made when there is none.
    CAssayControlSetEDT* GetAssayControlSetEDT() override;
    // Reads the set folder's summary again (a set that arrived meanwhile counts for names,
    // packages and versions), then replaces the edited set by a new one: the session's user as
    // author, the right as Authentic.
    CAssayControlSetEDT* NewAssayControlSet() override;
    // Asks the console session (null: none) for the user and the right; the edited set takes
    // both. The options are kept: the right is asked again before a set is written authentic.
    void UpdateSessionInfo(const IOption* consoleOptions) override;
    const CSessionRights& GetSessionRights() const { return m_sessionRights; }
    // False, with nothing changed, for an empty path or the path already set (compared letter
    // for letter). The set directory is read at once.
    bool SetAssayControlSetDirectory(const QString& dir) override;
    bool SetScriptDirectory(const QString& dir) override;
    QString GetAssayControlSetDirectory() const override { return m_strAssayControlSetDir; }
    QString GetBackupDirectory() const { return m_backupDir.path(); }
    CBioScriptManager& GetBioScriptManager() override { return m_bioScriptManager; }
    // The file name part of the path (an empty path gives an empty name).
    void SetLoadedFileName(const QString& path) override;
    QString GetLoadedFileName() const override { return m_strLoadedFileName; }

    // ---- Files ----
    // Loads a signed set file into a new edited set; false (logged) when the file cannot be read,
    // is a link, or its signature is missing or broken.
    bool LoadAssayControlSet(const QString& path);
    // The same; a refusal says why in the event (the reader's or the signature's code, or 200300
    // without a reader).
    bool LoadAssayControlSet(const QString& path, IProcEvent& event) override;
    // Reads the folder's summary again, then saves the edited set with a new version (see the
    // class comment). A file at the name is replaced only when it can be kept in the backup
    // directory: an older version of the same set, or, when forced, another set (moved to the
    // backup directory like an older version). Another set without force, an unsigned or
    // unreadable file, and a file of the set's name that holds the new version or a higher one
    // refuse the save (false, nothing written or logged); so do, with a log line, a link or
    // anything but a plain file at the name, a file name with a folder part, "..", or an
    // absolute one, a name the set's own name check refuses, a version beyond
    // CHistoryItem::MAX_VERSION, and an older version that cannot be moved to the backup
    // directory. Every file then stays as it was, and every refusal gives its reason.
    bool SaveAssayControlSet(bool force) override;
    // Why the last save was refused, for the user.
    QString GetSaveFailureText() const override { return m_strSaveFailureText; }
    // Signs the file in place; false when it cannot be read, signed or written (it is then as it
    // was).
    bool signFile(const QString& path);
    // Reads the summary of every file of the set directory (temporary files of saves left out).
    void LoadExistingACSInfo();
    // Reads it anew and answers a copy.
    QList<ExistingACSInfo> GetExistingACSInfo() override;
    // Appends the records of the edited set's name.
    void GetExistingACSInfoForName(QList<ExistingACSInfo>& list) const override;
    // The edited set's file name in the set directory (an absolute name as it is).
    QString GetFilePath() override;

    // ---- Versions ----
    int GetHighestACSVersionNumber();
    bool IsHigherVersionAvailable() override;
    void SetHighestACSVersionNumber() override;

    // ---- Name, file name and rights ----
    // False only for a loaded maker-standard set under its name when the user lacks the right.
    bool HasSavePermission() override;
    bool IsNameInUse() override;
    // The set's name code, else 7 (in use), else 6 (no permission), else 0.
    int CheckName() override;
    // The trimmed name is not empty and CheckName gives 0.
    bool IsNameValid() override;
    bool IsAuthorValid() override;
    // The record of exactly that path holds the edited name with a version below the new one.
    bool IsOlderVersionOfSameACS(const QString& path);
    // The file name's pattern holds, and nothing has its name in the set directory or it is an
    // older version of the same set.
    bool IsFileNameUsable() override;
    int HasUsableFileName() override;

    // ---- Protocol, elution volume and internal control ----
    void SetProtocol(const QString& script) override;
    bool ProtocolHasInternalControl() override;
    QStringList& GetScriptNames() override;
    QList<bool>& GetScriptICFlags() override;
    int IndexOfScriptName() override;
    bool IsScriptNameUnknown() override;
    QStringList& GetElutionVolumes() override;
    int IndexOfElutionVolume() override;
    bool IsInternalControlCombinationValid(const CBioInternalControl& ic) const override;
    bool IsICIDInUse(const QString& id) const override;
    bool IsICNameInUse(const QString& name) const override;
    int IndexOfInternalControl() override;
    QString GetKnownICIDAt(int n) const override;
    QStringList GetKnownICNames() const override;
    const CBioInternalControlObjectList& GetKnownInternalControls() const override { return m_knownInternalControls; }

private:
    CAssayControlSetManager();
    ~CAssayControlSetManager() override;
    Q_DISABLE_COPY_MOVE(CAssayControlSetManager)

    // Reads the set folder, opened once for it: the summary of its sets, then what saves that no
    // longer run left there and in the backup folder is swept (a complete set file of a save cut
    // off before it took a free name is put in place, unless the set is there under another name),
    // and the summary is read again when a file was put in place.
    void ReadFolder(CSetFolder& folder);
    // Fills the summary from the set folder opened (nothing when it is not open).
    void LoadExistingACSInfo(const CSetFolder& folder);
    // Reads one file of the set folder into the summary (or reports it once as unreadable; what
    // is no plain file is named once, with what it is, while it stays the same).
    void ReadExistingACSFile(const CSetFolder& folder, const QString& name, CFileLoader& loader);
    // The editor log's line for a set file that cannot be read, with the reason when one is given.
    static void LogUnreadableFile(const QString& printablePath, const QString& why = QString());
    // Whether the session's right holds now (asked again of the instrument).
    bool IsRightConfirmed();
    // The record of exactly that path, or null.
    const ExistingACSInfo* FindExistingACSInfo(const QString& path) const;
    // The editor log's line for a save that failed, with the reason the user is given.
    void LogSaveFailure(const QString& path) const;
    // The last history version of the set file's bytes (of the file at path) when they read as a
    // set of that name; otherwise 0.
    int ReadVersionOf(const QByteArray& bytes, const QString& path, const QString& name);
    // Whether what the save wrote (bytes read back from the temporary file at path) reads as the
    // set written (name and version), its signature checked, as the set is read when it is opened
    // for editing; why names what fails.
    bool CheckAsLoaded(const QByteArray& bytes, const QString& path, const QString& name, int version, QString& why);

    CBioInternalControlObjectList m_knownInternalControls;
    CAssayControlSetEDT* m_pAssayControlSetEDT = nullptr;
    QStringList m_elutionVolumes;
    // The set files found unreadable, logged once until they change.
    CUnreadableFiles m_unreadableFiles;
    QList<ExistingACSInfo> m_existingACSInfo;
    QDir m_assayControlSetDir;
    QString m_strAssayControlSetDir;
    // The set directory's path followed by "_backup" (CSetFolder::BackupPath, as configured).
    QDir m_backupDir;
    CBioScriptManager m_bioScriptManager;
    CSessionRights m_sessionRights;
    // The reader and the writer (see AcsXmlPlugIns.h).
    struct SXmlPlugIns;
    std::unique_ptr<SXmlPlugIns> m_pXml;
    QString m_strLoadedFileName;
    QString m_strSaveFailureText;
    // The console's options of the last UpdateSessionInfo (owned by the console).
    const IOption* m_pConsoleOptions = nullptr;
};
} // namespace AcsEditor
