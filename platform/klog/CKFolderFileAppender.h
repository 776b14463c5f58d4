#pragma once

#include <log4cxx/writerappender.h>

// Qt's headers after log4cxx's in the sources: LogLog has a member that Qt's "emit" would take.
class QString;

#include <string>

namespace klog
{
// log4cxx's declarations of a class it makes by name expect its helpers at hand.
namespace helpers = ::log4cxx::helpers;

// The appender of every log file the configuration names (in place of log4cxx's file appenders,
// which open their files by name, following any link there). The log's folder is reached under
// the owner rule from "/" as a folder of the program's own files, which no other account may
// write, sticky or not (platform::CFolder::OpenHolding; made when missing); the file is made
// fresh there, or opened there by descriptor for appending only while it is the program's own
// (a trusted account's, writable by no other, of one name), never through a link
// (platform::CFolder::OpenOwnToAppend), and rolled over there by renames between names of that
// folder ("<log>.1", "<log>.2" ...), while the folder is still one of the program's own. A log
// refused so gets no line; why (the folder or file, what it is, its owner and mode) is said once
// while it lasts, on standard error, in the system log and to the program's notice (SetNotice).
//
// Options as log4cxx's RollingFileAppender names them: File, MaxFileSize, MaxBackupIndex, Append
// (false: the log begins anew, its old file removed first); the others as WriterAppender takes
// them.
class CKFolderFileAppender : public log4cxx::WriterAppender
{
public:
    DECLARE_LOG4CXX_OBJECT(CKFolderFileAppender)
    BEGIN_LOG4CXX_CAST_MAP()
    LOG4CXX_CAST_ENTRY(CKFolderFileAppender)
    LOG4CXX_CAST_ENTRY_CHAIN(log4cxx::WriterAppender)
    END_LOG4CXX_CAST_MAP()

    CKFolderFileAppender();
    ~CKFolderFileAppender() override;

    void setOption(const log4cxx::LogString& option, const log4cxx::LogString& value) override;
    void activateOptions(log4cxx::helpers::Pool& pool) override;

    // The file's path as configured (in the local 8-bit encoding of file names).
    std::string GetFile() const;

    // Whether a configured appender class is one of log4cxx's file appenders that this one stands
    // in for (rolling: RollingFileAppender; a FileAppender's log never rolls over).
    static bool StandsInFor(const log4cxx::LogString& className, bool* pRolling = nullptr);

    // Where the program hears of a log that is not written (the text, in the local 8-bit
    // encoding): called once per cause, from whichever thread configures or writes the log,
    // while the logging holds its own locks, so it must not log itself. Null: nowhere but on
    // standard error and in the system log.
    using FNotice = void (*)(const char* text);
    static void SetNotice(FNotice notice);
    // Says why what the subject names (a log, the logging configuration) is not used, once while
    // the cause lasts: on standard error, in the system log and to the program's notice.
    static void Refuse(const QString& subject, const QString& text);
    // The subject is used: its cause, should it come back, is said anew.
    static void Accept(const QString& subject);

private:
    log4cxx::LogString m_file;
    long m_maxFileSize = 10 * 1024 * 1024;
    int m_maxBackupIndex = 1;
    bool m_bAppend = true;
};
} // namespace klog
