/*
 * Serves normalization definitions by name from memory, leaving the file handling to the generic
 * file manager it derives from. Instance builds and registers the one object; its constructor sets
 * just the two folders, so Init or a reload has to follow before there is anything to look up. The
 * overridden operations tell the generic manager which folder, schema, file type and object name
 * to use. The folder getters take only the short folder lock, so they can be called while the
 * component or generic lock is held.
 */
#include "CNormalizationDefinitionManager.h"

#include "core/paths/CApplicationPath.h"
#include "core/procevent/ProcEventLog.h"
#include "services/registry/CComponentService.h"

#include <QMutex>
#include <QMutexLocker>

namespace AcsEditor
{
namespace
{
constexpr const char* kNormalizationManagerCategory = "NormalizationDefinitionManager";

// The process's manager and the lock of its creation and end. Both are trivially destroyed:
// nothing of them runs at exit.
QBasicMutex s_instanceMutex;
CNormalizationDefinitionManager* s_pInstance = nullptr;
} // namespace

// The lock spans the test, the creation and the registration, so two threads making the first call
// get the same object. It is not recursive: code reached from here must not call Instance or
// Shutdown. The returned pointer is valid only until Shutdown.
CNormalizationDefinitionManager* CNormalizationDefinitionManager::Instance()
{
    const QMutexLocker lock(&s_instanceMutex);
    if (!s_pInstance) {
        s_pInstance = new CNormalizationDefinitionManager();
        CComponentService::Instance().SetNormalizationDefinitionManager(s_pInstance);
    }
    return s_pInstance;
}

void CNormalizationDefinitionManager::Shutdown()
{
    const QMutexLocker lock(&s_instanceMutex);
    if (!s_pInstance)
        return;
    // Withdrawn before the deletion, so that the registry does not hand out a pointer to a
    // destroyed object.
    CComponentService::Instance().SetNormalizationDefinitionManager(nullptr);
    delete s_pInstance;
    s_pInstance = nullptr;
}

CNormalizationDefinitionManager::CNormalizationDefinitionManager()
    : m_directory(GetApplicationPath(PATH_NORMALIZATION_DEFINITIONS))
    , m_schemaDirectory(GetApplicationPath(PATH_SCHEMA_SYSTEM))
{}

CNormalizationDefinitionManager::~CNormalizationDefinitionManager() = default;

const char* CNormalizationDefinitionManager::GetTracerCategory() const
{
    return kNormalizationManagerCategory;
}

bool CNormalizationDefinitionManager::Init()
{
    const QMutexLocker lock(&m_componentMutex);
    // The list ends with this call; the caller learns only the result.
    std::list<CProcEvent> events;
    return CGenericFileManager<CNormalizationDefinition>::Init(events);
}

bool CNormalizationDefinitionManager::GetNormalizationDefinition(const QString& name, CNormalizationDefinition& out)
{
    // The reason for a failed lookup is dropped with this event.
    CProcEvent event;
    return GetObject(name, out, event);
}

bool CNormalizationDefinitionManager::Reload(std::list<CProcEvent>& events)
{
    return ReloadDirectory(events);
}

std::list<CNormalizationDefinition> CNormalizationDefinitionManager::GetNormalizationDefinitions()
{
    const QMutexLocker lock(&m_mutex);
    return GetValidObjects();
}

QString CNormalizationDefinitionManager::GetDirectory() const
{
    const QMutexLocker lock(&m_directoryMutex);
    return m_directory;
}

QString CNormalizationDefinitionManager::GetSchemaDirectory() const
{
    const QMutexLocker lock(&m_directoryMutex);
    return m_schemaDirectory;
}

// Compares and stores under one lock. The comparison is by exact text, so the same folder written
// with and without a closing separator counts as a change.
bool CNormalizationDefinitionManager::StoreDirectory(QString& member, const QString& directory,
                                                     std::list<CProcEvent>& events)
{
    const QMutexLocker lock(&m_directoryMutex);
    if (directory.isEmpty()) {
        events.push_back(CProcEvent(DefinitionFileCodes::DirectoryEmpty, ERROR));
        TraceEvent(GetTracer(), EKLogLevel::Error, events.back());
        return false;
    }
    if (directory == member) {
        events.push_back(CProcEvent(DefinitionFileCodes::DirectoryUnchanged, WARNING, directory));
        TraceEvent(GetTracer(), EKLogLevel::Error, events.back());
        return false;
    }
    member = directory;
    return true;
}

bool CNormalizationDefinitionManager::SetDirectory(const QString& directory, std::list<CProcEvent>& events)
{
    if (!StoreDirectory(m_directory, directory, events))
        return false;
    // StoreDirectory has released the folder lock by now; GetDirectory takes the same
    // non-recursive lock, so it must not be held across a reload. The new folder stays stored even
    // if the reload fails; a second call with it is then refused as unchanged, and Reload is the
    // way to read it again.
    INormalizationDefinitionManager& manager = *this;
    return manager.Reload(events);
}

bool CNormalizationDefinitionManager::SetSchemaDirectory(const QString& directory, std::list<CProcEvent>& events)
{
    return StoreDirectory(m_schemaDirectory, directory, events);
}

QString CNormalizationDefinitionManager::GetTypeName() const
{
    return QStringLiteral("normalization definition");
}

QString CNormalizationDefinitionManager::GetSchemaFile() const
{
    return GetAbsoluteFilePath(GetSchemaDirectory(), QLatin1String(kSchemaFileName));
}

QString CNormalizationDefinitionManager::GetObjectName(const CNormalizationDefinition& definition) const
{
    return definition.GetHeader().GetScriptName();
}

bool CNormalizationDefinitionManager::ValidateObject(CNormalizationDefinition& definition, IProcEvent& event)
{
    Q_UNUSED(definition);
    Q_UNUSED(event);
    // Every readable definition with a correct signature is taken in. The check runs under the
    // generic manager's lock and takes no other: Init holds the component's lock around that one.
    return true;
}

int CNormalizationDefinitionManager::GetFileType() const
{
    return FT_NORMALIZATIONDEFINITION_AS;
}
} // namespace AcsEditor

#include "moc_CNormalizationDefinitionManager.cpp"
