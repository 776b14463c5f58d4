#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CBioInternalControl;
class CProcessManager;
class IOption;
class IProcEvent;

namespace AcsEditor
{
class CAssayControlSetEDT;
class CBioInternalControlObjectList;
class CBioScriptManager;

// One readable assay control set file of the set directory, as the last scan read it.
struct ExistingACSInfo
{
    QString filePath; // absolute
    QString acsName;  // AssayControlSetName
    int version = 0;  // Version of the last history entry
    bool authentic = false;
    QString date;     // "dd.MM.yyyy" of the last history entry; empty when it reads as no date
    QString category; // the application package
};

// The assay control set manager as the pages, the shared page library and the controller see
// it: exactly the operations they call, so that a test can hand them a double. The process's
// manager (CAssayControlSetManager) implements it and says what each operation does.
class IAssayControlSetManager
{
public:
    // The manager as the common face of the editing managers (the edited process and the known
    // packages), for the package page.
    virtual CProcessManager& GetProcessManager() = 0;

    // ---- The edited set, directories, session ----
    virtual CAssayControlSetEDT* GetAssayControlSetEDT() = 0;
    virtual CAssayControlSetEDT* NewAssayControlSet() = 0;
    virtual void UpdateSessionInfo(const IOption* consoleOptions) = 0;
    virtual bool SetAssayControlSetDirectory(const QString& dir) = 0;
    virtual bool SetScriptDirectory(const QString& dir) = 0;
    virtual QString GetAssayControlSetDirectory() const = 0;
    virtual CBioScriptManager& GetBioScriptManager() = 0;
    virtual void SetLoadedFileName(const QString& path) = 0;
    virtual QString GetLoadedFileName() const = 0;

    // ---- Files ----
    virtual bool LoadAssayControlSet(const QString& path, IProcEvent& event) = 0;
    virtual bool SaveAssayControlSet(bool force) = 0;
    virtual QString GetSaveFailureText() const = 0;
    virtual QList<ExistingACSInfo> GetExistingACSInfo() = 0;
    virtual void GetExistingACSInfoForName(QList<ExistingACSInfo>& list) const = 0;
    virtual QString GetFilePath() = 0;

    // ---- Versions ----
    virtual bool IsHigherVersionAvailable() = 0;
    virtual void SetHighestACSVersionNumber() = 0;

    // ---- Name, file name and rights ----
    virtual bool HasSavePermission() = 0;
    virtual bool IsNameInUse() = 0;
    virtual int CheckName() = 0;
    virtual bool IsNameValid() = 0;
    virtual bool IsAuthorValid() = 0;
    virtual bool IsFileNameUsable() = 0;
    virtual int HasUsableFileName() = 0;

    // ---- Protocol, elution volume and internal control ----
    virtual void SetProtocol(const QString& script) = 0;
    virtual bool ProtocolHasInternalControl() = 0;
    virtual QStringList& GetScriptNames() = 0;
    virtual QList<bool>& GetScriptICFlags() = 0;
    virtual int IndexOfScriptName() = 0;
    virtual bool IsScriptNameUnknown() = 0;
    virtual QStringList& GetElutionVolumes() = 0;
    virtual int IndexOfElutionVolume() = 0;
    virtual bool IsInternalControlCombinationValid(const CBioInternalControl& ic) const = 0;
    virtual bool IsICIDInUse(const QString& id) const = 0;
    virtual bool IsICNameInUse(const QString& name) const = 0;
    virtual int IndexOfInternalControl() = 0;
    virtual QString GetKnownICIDAt(int n) const = 0;
    virtual QStringList GetKnownICNames() const = 0;
    virtual const CBioInternalControlObjectList& GetKnownInternalControls() const = 0;

    virtual ~IAssayControlSetManager() = default;
};
} // namespace AcsEditor
