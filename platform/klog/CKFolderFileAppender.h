#pragma once

#include <log4cxx/writerappender.h>

#include <string>

namespace klog
{
// log4cxx's declarations of a class it makes by name expect its helpers at hand.
namespace helpers = ::log4cxx::helpers;

// The appender of every log file the configuration names (in place of log4cxx's file appenders,
// which open their files by name, following any link there). The log's folder is reached under
// the owner rule from "/" and must hold its names safely (platform::CFolder::OpenHolding; made
// when missing); the file is opened in it by descriptor for appending, never through a link, and
// rolled over there by renames between names of that folder ("<log>.1", "<log>.2" ...). A
// folder that fails the rule gets no log; why, with the step, its owner and mode, goes to
// standard error once.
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

private:
    log4cxx::LogString m_file;
    long m_maxFileSize = 10 * 1024 * 1024;
    int m_maxBackupIndex = 1;
    bool m_bAppend = true;
};
} // namespace klog
