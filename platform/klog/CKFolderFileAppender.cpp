#include "CKFolderFileAppender.h"

// log4cxx's before Qt's headers: LogLog has a member that Qt's "emit" would take.
#include <log4cxx/helpers/bytebuffer.h>
#include <log4cxx/helpers/loglog.h>
#include <log4cxx/helpers/optionconverter.h>
#include <log4cxx/helpers/outputstream.h>
#include <log4cxx/helpers/stringhelper.h>
#include <log4cxx/helpers/transcoder.h>

#include "CKTracer.h"

#include "platform/sys/CFolder.h"
#include "platform/sys/SystemError.h"

#include <QFile>
#include <QHash>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <syslog.h>
#include <unistd.h>

using namespace log4cxx;
using namespace log4cxx::helpers;

namespace klog
{
namespace
{
// Readable by its owner and group: a log names the files that were moved.
constexpr quint32 kLogMode = 0640;

// The account a refusal names as the one the program runs under.
QString Account()
{
    return QStringLiteral("this program's account");
}

// Where a program wants to hear of a log it does not get (the console: its own trace); null: none.
std::atomic<CKFolderFileAppender::FNotice> s_notice{nullptr};

// Why each log of the process is not written, as said last: a cause is said once while it lasts,
// however often the logging is configured anew.
std::mutex s_refusalsMutex;
QHash<QString, QString> s_refusals;

QString NotWritten(const QString& log, const platform::SFolderOpening& opening)
{
    return QStringLiteral("The log %1 is not written: %2").arg(log, platform::OpeningFaultText(opening, Account()));
}
} // namespace

// Said on standard error, in the system log (where an administrator looks, whatever folder the
// logs were to go to) and to the program's own notice.
void CKFolderFileAppender::Refuse(const QString& log, const QString& text)
{
    {
        const std::lock_guard<std::mutex> lock(s_refusalsMutex);
        const auto said = s_refusals.constFind(log);
        if (said != s_refusals.cend() && *said == text)
            return;
        s_refusals.insert(log, text);
    }
    const QByteArray bytes = CKTracer::Printable(text);
    LogString message;
    Transcoder::decode(bytes.toStdString(), message);
    LogLog::error(message);
    ::syslog(LOG_ERR, "%s", bytes.constData());
    if (const CKFolderFileAppender::FNotice notice = s_notice.load())
        notice(bytes.constData());
}

void CKFolderFileAppender::Accept(const QString& log)
{
    const std::lock_guard<std::mutex> lock(s_refusalsMutex);
    s_refusals.remove(log);
}

namespace
{
// The file of a log in its folder, opened there for appending and rolled over there.
class CFolderLogStream : public OutputStream
{
public:
    CFolderLogStream(platform::CFolder folder, const QString& name, long maxSize, int maxBackups)
        : m_folder(std::move(folder)), m_name(name), m_maxSize(maxSize), m_maxBackups(maxBackups)
    {}

    // Opens the log in its folder for appending: made fresh there, or the program's own file of
    // the name (CFolder::OpenOwnToAppend); false, with why said, when it is not written.
    bool Open()
    {
        platform::SFolderOpening opening;
        if (m_folder.OpenOwnToAppend(m_fd, m_name, kLogMode, &opening) != 0) {
            CKFolderFileAppender::Refuse(Path(), NotWritten(Path(), opening));
            return false;
        }
        CKFolderFileAppender::Accept(Path());
        platform::SFileStatus status;
        m_size = platform::ReadDescriptorStatus(m_fd.Get(), status) ? status.size : 0;
        return true;
    }
    QString Path() const { return m_folder.PathOf(m_name); }

    void close(Pool&) override { m_fd.Reset(); }
    void flush(Pool&) override {}
    void write(ByteBuffer& buffer, Pool&) override
    {
        const size_t length = buffer.remaining();
        if (m_maxSize > 0 && m_size > 0 && m_size + qint64(length) > m_maxSize)
            RollOver();
        const char* data = buffer.current();
        size_t done = 0;
        while (m_fd.IsOpen() && done < length) {
            const ssize_t written = ::write(m_fd.Get(), data + done, length - done);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                break; // the entry is lost there (the disk full), and nothing else
            done += size_t(written);
        }
        m_size += qint64(done);
        buffer.position(buffer.limit());
    }

private:
    QString Numbered(int number) const { return m_name + QLatin1Char('.') + QString::number(number); }

    // "<log>.<n>" becomes "<log>.<n+1>" (the last one goes), the log "<log>.1", and a new log
    // begins, made fresh: renames between the names of the folder opened, never through a link.
    // A folder that another account may write by now is left as it is, and the log ends there:
    // that account could take the names freed.
    void RollOver()
    {
        m_fd.Reset();
        platform::SFolderOpening opening;
        if (!m_folder.HoldsOwnFiles(&opening)) {
            CKFolderFileAppender::Refuse(Path(), NotWritten(Path(), opening));
            return;
        }
        if (m_maxBackups > 0) {
            m_folder.Remove(Numbered(m_maxBackups));
            for (int number = m_maxBackups - 1; number >= 1; --number)
                m_folder.Rename(Numbered(number), m_folder, Numbered(number + 1), platform::EReplace::Replace);
            m_folder.Rename(m_name, m_folder, Numbered(1), platform::EReplace::Replace);
        } else {
            m_folder.Remove(m_name);
        }
        Open();
    }

    platform::CFolder m_folder;
    QString m_name;
    platform::CDescriptor m_fd;
    qint64 m_size = 0;
    long m_maxSize;
    int m_maxBackups;
};
} // namespace

CKFolderFileAppender::CKFolderFileAppender() = default;
CKFolderFileAppender::~CKFolderFileAppender()
{
    finalize();
}

bool CKFolderFileAppender::StandsInFor(const LogString& className, bool* pRolling)
{
    LogString name = StringHelper::toLowerCase(StringHelper::trim(className));
    const LogString::size_type dot = name.find_last_of(LOG4CXX_STR("."));
    if (dot != LogString::npos)
        name = name.substr(dot + 1);
    if (pRolling)
        *pRolling = name == LOG4CXX_STR("rollingfileappender");
    return name == LOG4CXX_STR("fileappender") || name == LOG4CXX_STR("rollingfileappender");
}

void CKFolderFileAppender::setOption(const LogString& option, const LogString& value)
{
    if (StringHelper::equalsIgnoreCase(option, LOG4CXX_STR("FILE"), LOG4CXX_STR("file")))
        m_file = StringHelper::trim(value);
    else if (StringHelper::equalsIgnoreCase(option, LOG4CXX_STR("MAXFILESIZE"), LOG4CXX_STR("maxfilesize")))
        m_maxFileSize = OptionConverter::toFileSize(value, m_maxFileSize);
    else if (StringHelper::equalsIgnoreCase(option, LOG4CXX_STR("MAXBACKUPINDEX"), LOG4CXX_STR("maxbackupindex")))
        m_maxBackupIndex = OptionConverter::toInt(value, m_maxBackupIndex);
    else if (StringHelper::equalsIgnoreCase(option, LOG4CXX_STR("APPEND"), LOG4CXX_STR("append")))
        m_bAppend = OptionConverter::toBoolean(value, true);
    else if (StringHelper::equalsIgnoreCase(option, LOG4CXX_STR("BUFFEREDIO"), LOG4CXX_STR("bufferedio"))
             || StringHelper::equalsIgnoreCase(option, LOG4CXX_STR("BUFFERSIZE"), LOG4CXX_STR("buffersize")))
        return; // written as it comes
    else
        WriterAppender::setOption(option, value);
}

std::string CKFolderFileAppender::GetFile() const
{
    std::string file;
    Transcoder::encode(m_file, file);
    return file;
}

void CKFolderFileAppender::activateOptions(Pool& pool)
{
    const QString path = QFile::decodeName(QByteArray::fromStdString(GetFile()));
    if (path.isEmpty()) {
        Refuse(QString::fromStdString(getName()),
               QStringLiteral("The log appender %1 names no file").arg(QString::fromStdString(getName())));
        return;
    }
    QString folderPath;
    QString name;
    platform::SplitPath(path, folderPath, name);
    // A folder of the program's own files: no other account may write it, sticky or not.
    platform::SFolderOpening opening;
    platform::CFolder folder = platform::CFolder::OpenHolding(folderPath, 0755, &opening);
    if (!folder.IsOpen()) {
        Refuse(path, NotWritten(path, opening));
        return;
    }
    // A log that begins anew: the old file of the name goes (whatever it is: a link goes as a name).
    if (!m_bAppend)
        folder.Remove(name);
    auto stream = std::make_shared<CFolderLogStream>(std::move(folder), name, m_maxFileSize, m_maxBackupIndex);
    if (!stream->Open())
        return;
    OutputStreamPtr output = stream;
    setWriter(createWriter(output));
    WriterAppender::activateOptions(pool);
}

void CKFolderFileAppender::SetNotice(FNotice notice)
{
    s_notice.store(notice);
}

// Last: the registration opens a namespace of log4cxx's own inside this one.
IMPLEMENT_LOG4CXX_OBJECT(CKFolderFileAppender)
} // namespace klog
