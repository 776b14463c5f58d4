#pragma once

#include "FileTypes.h"

#include <QString>

#include <vector>

class CProcEvent;

// The file types the program knows: where each one's files lie (an application path id) and
// which actions it allows.
class IFileManagerInfoRegistry
{
public:
    // False when the type is registered already; the first registration stands.
    virtual bool RegisterFileType(EFileType type, int pathId, EActionType allowedActions) = 0;
    // False when the type is not registered.
    virtual bool UnregisterFileType(EFileType type) = 0;
    // Replaces the list's content with the registered types (ascending) of which the session
    // may take at least one action. The event is not touched.
    virtual bool GetAllowedFileTypes(std::vector<EFileType>& types, const QString& sessionId, CProcEvent& event) = 0;
    virtual ~IFileManagerInfoRegistry() = default;
};
