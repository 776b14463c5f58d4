/*
 * Finds the directory of a file type below a transfer root. FindSubDir searches the one shared
 * table, and the entry's GetPath then gives either its fixed text or the path that the registry
 * and the application paths yield for the type. The path is worked out at each call and not kept,
 * so a type must be registered before its path is asked for.
 */
#include "SubDir.h"

#include "CFileManagerInfoRegistry.h"
#include "core/paths/CApplicationPath.h"
#include "core/procevent/CProcEvent.h"
#include "platform/klog/CKTracer.h"

#include <algorithm>

// Only the pointer is stored, not the text; the table below passes string literals, which live as
// long as the program.
SubDir::SubDir(EFileType type, const char* fixedDirectory) : m_type(type), m_pszFixedDirectory(fixedDirectory) {}

SubDir::~SubDir() = default;

const char* SubDir::GetTracerCategory() const
{
    return "PluginFileTransfer";
}

QString SubDir::GetPath() const
{
    QString path;
    if (m_pszFixedDirectory) {
        path = QString::fromLatin1(m_pszFixedDirectory);
    } else {
        // The registry call needs an event to report into; it is local and ends with this block,
        // so the caller learns of a failure only through the empty path.
        CProcEvent event;
        int pathId = 0;
        // A type without registration has been traced by the registry; it has no directory.
        if (CFileManagerInfoRegistry::GetInstance()->GetPathId(m_type, pathId, event))
            path = GetRelativeApplicationPath(pathId);
    }
    GetTracer().Debug(" returning sub directory :%s", CKTracer::Printable(path).constData());
    return path;
}

// The table is built at the first call and lives until the program ends, so pointers into it from
// FindSubDir stay valid.
const std::array<SubDir, SUB_DIR_COUNT>& SubDirTable()
{
    // A new type needs a row here and a higher SUB_DIR_COUNT. SubDir has no default constructor,
    // so a count that does not match the rows fails to compile.
    static const std::array<SubDir, SUB_DIR_COUNT> table = {{
        {FT_LABWARE, nullptr},
        {FT_WORKTABLE, nullptr},
        {FT_SCRIPT, nullptr},
        {FT_ASSAYSET, nullptr},
        {FT_LOG, nullptr},
        {FT_CONFIG, nullptr},
        {FT_SERVICESCRIPT_SERVICE, nullptr},
        {FT_SERVICESCRIPT_OPERATOR, nullptr},
        {FT_SERVICESCRIPT_MAINTENANCE, nullptr},
        {FT_SERVICESCRIPT_DEVELOP, nullptr},
        {FT_SAMPLETRACK, nullptr},
        {FT_STARTBATCHCONFIRMATION, nullptr},
        {FT_REAGENTDEFINITION, nullptr},
        {FT_ASSAYDEFINITION_AS, nullptr},
        {FT_ASSAYPARAMETERSET_AS, nullptr},
        {FT_LABWARE_AS, nullptr},
        {FT_RESULT_AS, nullptr},
        {FT_SERVICESCRIPT_SERVICE_AS, nullptr},
        {FT_SERVICESCRIPT_OPERATOR_AS, nullptr},
        {FT_SERVICESCRIPT_MAINTENANCE_AS, nullptr},
        {FT_SERVICESCRIPT_DEVELOP_AS, nullptr},
        {FT_WORKLIST, nullptr},
        {FT_PLATEFILE, nullptr},
        {FT_CYCLER_AS, nullptr},
        {FT_LOADING_INFORMATION_AS, nullptr},
        {FT_USERMANAGEMENT, nullptr},
        {FT_PROTOCOL_NOT_FINISHED, "data/ProtocolNotFinished"},
        {FT_DIAGNOSISFILE, nullptr},
        {FT_PROCESSCONFIGURATIONPROFILE, nullptr},
        {FT_DATARECORDINGFILE, nullptr},
        {FT_DATARECORDINGFILE_AS, nullptr},
        {FT_DURATIONFILE, nullptr},
        {FT_DURATIONFILE_AS, nullptr},
        {FT_CONCENTRATIONIMPORTFILE_AS, nullptr},
        {FT_NORMALIZATIONDEFINITION_AS, nullptr},
        {FT_LANGUAGEPACKAGE, nullptr},
    }};
    return table;
}

const SubDir* FindSubDir(EFileType type)
{
    const auto& table = SubDirTable();
    // The search compares entries directly with the type through SubDir::operator==(EFileType).
    const auto found = std::find(table.begin(), table.end(), type);
    return found == table.end() ? nullptr : &*found;
}
