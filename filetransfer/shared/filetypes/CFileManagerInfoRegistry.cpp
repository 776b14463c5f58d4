/*
 * Answers which file types exist and what a session may do with them. A map keeps the path id and
 * the action mask of each registered type; the rights check narrows that mask to what the session
 * manager grants. The public operations lock the mutex and pass the work to FindEntry and
 * AllowedActionsLocked, which must not lock it again because it is not recursive.
 */
#include "CFileManagerInfoRegistry.h"

#include "FileTypeRights.h"
#include "ISessionManager.h"
#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventLog.h"
#include "filetransfer/shared/FileTransferCodes.h"
#include "platform/klog/CKTracer.h"
#include "services/registry/CComponentService.h"

CFileManagerInfoRegistry* CFileManagerInfoRegistry::GetInstance()
{
    // Made and filled once, whichever thread comes first; destroyed at exit.
    static CFileManagerInfoRegistry* const instance = [] {
        // The pointer is set only after the built-in types are in, so a second thread waits for
        // the filled registry and never sees a half-filled one.
        static CFileManagerInfoRegistry registry;
        RegisterBuiltInFileTypes(registry, true);
        return &registry;
    }();
    return instance;
}

CFileManagerInfoRegistry::CFileManagerInfoRegistry() = default;

CFileManagerInfoRegistry::~CFileManagerInfoRegistry() = default;

const char* CFileManagerInfoRegistry::GetTracerCategory() const
{
    return "FileManager";
}

bool CFileManagerInfoRegistry::RegisterFileType(EFileType type, int pathId, EActionType allowedActions)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // An existing entry is not replaced: registering a type twice returns false and keeps the
    // first path id and actions.
    return m_entries.emplace(type, SEntry{pathId, allowedActions}).second;
}

bool CFileManagerInfoRegistry::UnregisterFileType(EFileType type)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries.erase(type) > 0;
}

bool CFileManagerInfoRegistry::GetAllowedFileTypes(std::vector<EFileType>& types, const QString& sessionId,
                                                   CProcEvent& /*event*/)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    types.clear();
    for (const auto& entry : m_entries) {
        // Each type gets an event of its own, so the caller's event stays untouched; a type whose
        // actions come out empty is simply not listed.
        CProcEvent typeEvent;
        EActionType actions = ACTION_NONE;
        if (AllowedActionsLocked(entry.first, actions, sessionId, typeEvent) && actions != ACTION_NONE)
            types.push_back(entry.first);
    }
    return true;
}

bool CFileManagerInfoRegistry::GetPathId(EFileType type, int& pathId, CProcEvent& event)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Looked up into a local, so pathId keeps its value when the type is unknown.
    SEntry entry{};
    if (!FindEntry(type, entry, event))
        return false;
    pathId = entry.pathId;
    return true;
}

bool CFileManagerInfoRegistry::GetAllowedActions(EFileType type, EActionType& actions, const QString& sessionId,
                                                 CProcEvent& event)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return AllowedActionsLocked(type, actions, sessionId, event);
}

bool CFileManagerInfoRegistry::FindEntry(EFileType type, SEntry& entry, CProcEvent& event) const
{
    const auto found = m_entries.find(type);
    if (found == m_entries.end()) {
        event.Set(FileManagerCode::FileTypeNotSupported, ERROR, FileTypeToText(type));
        TraceEvent(GetTracer(), EKLogLevel::Error, event);
        return false;
    }
    entry = found->second;
    return true;
}

bool CFileManagerInfoRegistry::AllowedActionsLocked(EFileType type, EActionType& actions, const QString& sessionId,
                                                    CProcEvent& event)
{
    const CFileTypeRightTable rights = MakeFileTypeRightTable();
    SEntry entry{};
    if (!FindEntry(type, entry, event))
        return false;

    const auto typeRights = rights.find(type);
    qint32 granted = ACTION_NONE;
    for (EActionType action : {ACTION_DOWNLOAD, ACTION_UPLOAD, ACTION_UPDATE, ACTION_REMOVE}) {
        // Stays 0 when the table has no right for this type and action; the session manager is
        // then asked about id 0.
        int rightId = 0;
        if (typeRights != rights.end()) {
            const auto right = typeRights->second.find(action);
            if (right != typeRights->second.end())
                rightId = right->second;
        }
        // Fetched once and kept for later calls; the held mutex guards the pointer. The session
        // manager is queried under that mutex, so it must not call back into this registry.
        if (!m_pSessionManager)
            m_pSessionManager = CComponentService::GetInstance().GetSessionManager();
        if (m_pSessionManager->HasRight(sessionId, rightId))
            granted |= action;
    }
    // An action needs both the right and the registration: with rights for download and upload and
    // a registration for download and remove, only download is left.
    actions = EActionType(granted & entry.allowedActions);
    return true;
}
