#pragma once

#include "KLogExport.h"
#include "KLogLevel.h"

#include <QByteArray>
#include <QByteArrayView>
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
    // C0 and the C1 controls, DEL and backslashes escaped as in C (\n, \x01, \u009b, \\), and so
    // are the invisible format characters (the marks that reorder a line right to left or isolate
    // a part of it, the byte-order mark, zero-width joiners; \u202e, \ufeff, \U000e0001), the line
    // and paragraph separators and surrogates without their partner. So it stays on its trace line
    // and in its order, cannot pass for another entry and drives no terminal, even in Latin-1.
    static QByteArray Printable(QStringView text);
    // Bytes from outside that are meant as UTF-8 but need not be (a file name as the file system
    // holds it): the UTF-8 in them as Printable shows it, every byte that is no part of UTF-8
    // escaped as \xff.
    static QByteArray PrintableUtf8(QByteArrayView bytes);

private:
    CKCategory* m_pCategory;
};
