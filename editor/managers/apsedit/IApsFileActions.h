#pragma once

#include "core/procevent/CProcEvent.h"
#include "editor/managers/aps/CAssayParameterSetChecks.h"

#include <QString>

#include <list>

class CAssayParameterSetEDT;
class IOption;
class IProcEvent;

namespace AcsEditor
{
// What the work flow does with assay parameter set files and folders: a new set, the session,
// the folders and lists the editor reads, the checks before a save, load, save and the summary
// report (CAssayParameterSetManagerEDT says each one's rules).
class IApsFileActions
{
public:
    virtual ~IApsFileActions() = default;

    virtual CAssayParameterSetEDT* CreateNewAssayParameterSet() = 0;
    // Reads the session from the console's options.
    virtual void SetSession(const IOption& options) = 0;

    virtual bool InitLabwareCatalog(const QString& labwareDirectory, const QString& reagentDefinitionDirectory) = 0;
    virtual bool InitAssayDefinitionManager(const QString& supportDirectory, const QString& schemaDirectory,
                                            const QString& assayDefinitionDirectory, FindingsList& findings) = 0;
    virtual bool SetAssayParameterSetDir(const QString& directory, std::list<CProcEvent>& events) = 0;
    virtual void LoadAssayParameterSupportFiles() = 0;
    virtual bool IsOutputRackFormatListLoaded() const = 0;
    virtual void SetReportDirectory(const QString& path) = 0;

    // Every check; the message holds "\n\n" and the text of each that failed.
    virtual bool IsAssayParameterSetValid(QString& message) = 0;
    virtual bool LoadAssayParameterSet(const QString& path, IProcEvent& event) = 0;
    // The counts the last load put right, one warning each (its element, the value it had and
    // the one it has now, and why); empty when it put nothing right.
    virtual FindingsList GetLoadCorrections() const = 0;
    // The file-name part of the path becomes the current file name.
    virtual void SetFileNameFromPath(const QString& path) = 0;
    virtual bool SaveAssayParameterSet(bool overwrite) = 0;
    // Why the last save was refused, for the user.
    virtual QString GetSaveFailureText() const = 0;
    // The summary report of the edited set; pNotShownFile, when given, receives the report's
    // path when it was written but no application could show it.
    virtual bool WritePdfReport(QString* pNotShownFile = nullptr) = 0;
};
} // namespace AcsEditor
