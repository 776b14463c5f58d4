#pragma once

#include "KLogExport.h"
#include "KLogLevel.h"

#include <QByteArray>
#include <QStringView>

struct CKCategory;

// Writes traces to one dotted category ("Core.EventDispatcher"). Levels from
// lowest: ApiDebug (method entry and exit), Debug, Info, Warn, Error, Fatal.
// Cheap to copy; all operations may be called from any thread.
class KLOG_EXPORT CKTracer
{
public:
    explicit CKTracer(const char* category);

    const char* GetCategoryName() const;
    bool IsApiDebugEnabled() const;
    bool IsDebugEnabled() const;

    void ApiDebug(const char* format, ...) const KLOG_PRINTF_MEMBER;
    void Debug(const char* format, ...) const KLOG_PRINTF_MEMBER;
    void Info(const char* format, ...) const KLOG_PRINTF_MEMBER;
    void Warn(const char* format, ...) const KLOG_PRINTF_MEMBER;
    void Error(const char* format, ...) const KLOG_PRINTF_MEMBER;
    void Fatal(const char* format, ...) const KLOG_PRINTF_MEMBER;

    // Whether an entry at the level is written anywhere: to the category, or
    // (errors and above) to the error category.
    bool IsEnabled(EKLogLevel level) const;
    // One entry with the text as it stands (no format is applied).
    void Write(EKLogLevel level, const char* text) const;

    // A text from outside (a file or user name) as a trace shows it: UTF-8 with line breaks, other
    // C0 and the C1 controls, DEL and backslashes escaped as in C (\n, \x01, \u009b, \\), so that it
    // stays on its trace line, cannot pass for another entry and drives no terminal, even in Latin-1.
    static QByteArray Printable(QStringView text);

private:
    CKCategory* m_pCategory;
};
