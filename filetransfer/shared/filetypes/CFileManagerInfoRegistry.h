#pragma once

#include "IFileManagerInfoRegistry.h"
#include "platform/klog/CKTracerSupport.h"

#include <map>
#include <mutex>

class ISessionManager;

// The program's registry of file types: for each registered type the application path id of
// its directory and the actions it allows, and the rights check of those actions against the
// session manager component. Every operation takes the registry's mutex.
class CFileManagerInfoRegistry : public virtual IFileManagerInfoRegistry, public virtual CKTracerSupport
{
public:
    // The program's registry, filled with the built-in types on first use; never null.
    static CFileManagerInfoRegistry* GetInstance();

    // An empty registry (the program's own comes from GetInstance).
    CFileManagerInfoRegistry();
    ~CFileManagerInfoRegistry() override;

    bool RegisterFileType(EFileType type, int pathId, EActionType allowedActions) override;
    bool UnregisterFileType(EFileType type) override;
    // Throws CEmergencyException when no session manager component is registered (the list
    // is then empty).
    bool GetAllowedFileTypes(std::vector<EFileType>& types, const QString& sessionId, CProcEvent& event) override;

    // The type's application path id; false with event 200000 (traced) for a type without
    // registration.
    bool GetPathId(EFileType type, int& pathId, CProcEvent& event);
    // The type's registered actions that the session holds the right for; false with event
    // 200000 for a type without registration. Throws like GetAllowedFileTypes.
    bool GetAllowedActions(EFileType type, EActionType& actions, const QString& sessionId, CProcEvent& event);

    const char* GetTracerCategory() const override;

private:
    struct SEntry
    {
        qint32 pathId;
        qint32 allowedActions;
    };

    // The same, with the mutex held by the caller.
    bool FindEntry(EFileType type, SEntry& entry, CProcEvent& event) const;
    bool AllowedActionsLocked(EFileType type, EActionType& actions, const QString& sessionId, CProcEvent& event);

    std::mutex m_mutex;
    std::map<EFileType, SEntry> m_entries;
    ISessionManager* m_pSessionManager = nullptr; // fetched on the first rights query
};
