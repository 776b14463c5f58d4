#include "CKFolderFileAppender.h"

// log4cxx's before Qt's headers: LogLog has a member that Qt's "emit" would take.
#include <log4cxx/helpers/bytebuffer.h>
#include <log4cxx/helpers/loglog.h>
#include <log4cxx/helpers/optionconverter.h>
#include <log4cxx/helpers/outputstream.h>
#include <log4cxx/helpers/stringhelper.h>
#include <log4cxx/helpers/transcoder.h>

#include "platform/sys/CFolder.h"
#include "platform/sys/SystemError.h"

#include <QFile>

#include <cerrno>
#include <unistd.h>

using namespace log4cxx;
using namespace log4cxx::helpers;

namespace klog
{
namespace
{
// Readable by its owner and group: a log names the files that were moved.
constexpr quint32 kLogMode = 0640;

void Complain(const QString& text)
{
    LogString message;
    Transcoder::decode(text.toStdString(), message);
    LogLog::error(message);
}

// The file of a log in its folder, opened there for appending and rolled over there.
class CFolderLogStream : public OutputStream
{
public:
    CFolderLogStream(platform::CFolder folder, const QString& name, long maxSize, int maxBackups)
        : m_folder(std::move(folder)), m_name(name), m_maxSize(maxSize), m_maxBackups(maxBackups)
    {}

    // False, with why, when the file cannot be opened.
    bool Open(QString& why)
    {
        const int error = m_folder.OpenToAppend(m_fd, m_name, kLogMode);
        if (error != 0) {
            why = platform::SystemErrorText(error);
            return false;
        }
        platform::SFileStatus status;
        m_size = platform::ReadDescriptorStatus(m_fd.Get(), status) ? status.size : 0;
        return true;
    }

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
    // begins: renames between the names of the folder opened, never through a link.
    void RollOver()
    {
        m_fd.Reset();
        if (m_maxBackups > 0) {
            m_folder.Remove(Numbered(m_maxBackups));
            for (int number = m_maxBackups - 1; number >= 1; --number)
                m_folder.Rename(Numbered(number), m_folder, Numbered(number + 1), platform::EReplace::Replace);
            m_folder.Rename(m_name, m_folder, Numbered(1), platform::EReplace::Replace);
        } else {
            m_folder.Remove(m_name);
        }
        QString why;
        if (!Open(why))
            Complain(QStringLiteral("The log %1 cannot be begun again: %2").arg(m_folder.PathOf(m_name), why));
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
        Complain(QStringLiteral("The log appender %1 names no file").arg(QString::fromStdString(getName())));
        return;
    }
    QString folderPath;
    QString name;
    platform::SplitPath(path, folderPath, name);
    platform::SFolderOpening opening;
    platform::CFolder folder = platform::CFolder::OpenHolding(folderPath, 0755, &opening);
    if (!folder.IsOpen()) {
        Complain(opening.IsUntrusted()
                     ? QStringLiteral("The log %1 is not written: %2 (%3, user id %4, mode %5) can be changed by "
                                      "another account")
                           .arg(path, opening.step, QLatin1String(platform::FileKindText(opening.kind)))
                           .arg(opening.owner)
                           .arg(opening.permissions, 4, 8, QLatin1Char('0'))
                     : QStringLiteral("The log %1 is not written: %2: %3")
                           .arg(path, opening.step, platform::SystemErrorText(opening.error)));
        return;
    }
    // A log that begins anew: the old file of the name goes (whatever it is: a link goes as a name).
    if (!m_bAppend)
        folder.Remove(name);
    auto stream = std::make_shared<CFolderLogStream>(std::move(folder), name, m_maxFileSize, m_maxBackupIndex);
    QString why;
    if (!stream->Open(why)) {
        Complain(QStringLiteral("The log %1 is not written: %2").arg(path, why));
        return;
    }
    OutputStreamPtr output = stream;
    setWriter(createWriter(output));
    WriterAppender::activateOptions(pool);
}

// Last: the registration opens a namespace of log4cxx's own inside this one.
IMPLEMENT_LOG4CXX_OBJECT(CKFolderFileAppender)
} // namespace klog
