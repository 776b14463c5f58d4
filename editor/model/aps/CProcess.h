#pragma once

#include <QString>

// A process definition being edited in the editor.
class CProcess
{
public:
    virtual ~CProcess() = default;
    virtual const QString& GetProcessCategory() const = 0;
    virtual void SetProcessCategory(const QString& category) = 0;
    // 0 when the category passes; otherwise a message code.
    virtual int CheckProcessCategory() const = 0;
};
