#include "CPrintRefusals.h"

#include "platform/sys/CSafeSaveFile.h"
#include "platform/sys/PlainFile.h"
#include "platform/sys/SystemError.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace
{
// The first line of the state file; then one line per file, oldest first: size, modification
// time (milliseconds since the epoch) and the path's octets percent-encoded, blank-separated.
const QByteArray kHeader = "# refused HTML files 1";

// What a refusal remembers of its file: its size and modification time, as the state file keeps
// them.
QByteArray Stamp(qint64 size, qint64 modifiedMs)
{
    return QByteArray::number(size) + ' ' + QByteArray::number(modifiedMs);
}

QByteArray StampOf(const platform::SFileStatus& status)
{
    return Stamp(status.size, status.modifiedMs);
}

// The stamp of the file at the path now; empty when nothing has the name.
QByteArray StampAt(const QString& path)
{
    platform::SFileStatus status;
    return platform::ReadFileStatus(path, status) ? StampOf(status) : QByteArray();
}
}

CPrintRefusals::CPrintRefusals(const QString& stateFile) : m_strStateFile(stateFile) {}

bool CPrintRefusals::IsRefusedUnchanged(const QString& path, const platform::SFileStatus& status) const
{
    return m_refused.Knows(QFile::encodeName(path), StampOf(status));
}

bool CPrintRefusals::IsRefusedUnchanged(const QString& path) const
{
    const QByteArray stamp = StampAt(path);
    return !stamp.isEmpty() && m_refused.Knows(QFile::encodeName(path), stamp);
}

void CPrintRefusals::Remember(const QString& path, const platform::SFileStatus& status)
{
    m_refused.Note(QFile::encodeName(path), StampOf(status));
    m_bChanged = true;
}

void CPrintRefusals::Remember(const QString& path)
{
    m_refused.Note(QFile::encodeName(path), StampAt(path));
    m_bChanged = true;
}

void CPrintRefusals::Prune(const FLook& look)
{
    const qsizetype before = m_refused.Count();
    m_refused.ForgetUnless([&look](const QByteArray& path, const QByteArray& stamp) {
        platform::SFileStatus status;
        switch (look(QFile::decodeName(path), status)) {
        case ELook::Found: return StampOf(status) == stamp;
        case ELook::Gone: return false;
        case ELook::Unknown: break;
        }
        return true;
    });
    if (m_refused.Count() != before)
        m_bChanged = true;
}

void CPrintRefusals::Prune()
{
    Prune([](const QString& path, platform::SFileStatus& status) {
        return platform::ReadFileStatus(path, status) ? ELook::Found : ELook::Gone;
    });
}

bool CPrintRefusals::Load(QString* pError, platform::SFolderOpening* pRefused)
{
    m_refused.Clear();
    m_bChanged = false;
    m_nUnkept = 0;
    if (m_strStateFile.isEmpty())
        return true;
    // Only a plain file is read, opened without blocking in its folder reached under the owner
    // rule: a link, a FIFO or a device at the name is not believed (nor written through,
    // CSafeSaveFile) and holds nothing up.
    // The file itself only where the service's account or root owns it and no other account may
    // write it: what another account put there is not believed either.
    QFile file;
    QString error;
    QString name;
    platform::SFolderOpening opening;
    const platform::CFolder folder = OpenStateFolder(name, error, &opening);
    if (!folder.IsOpen() && error.isEmpty())
        return true;
    const platform::EPlainOpen opened = folder.IsOpen() ? folder.OpenOwnPlainFile(file, name, &opening)
                                                        : platform::EPlainOpen::Failed;
    if (opened == platform::EPlainOpen::Missing)
        return true;
    if (opened != platform::EPlainOpen::Opened) {
        if (folder.IsOpen())
            error = platform::OpeningFaultText(opening, QStringLiteral("the service's account"));
        if (pError)
            *pError = error;
        if (pRefused && opening.IsUntrusted())
            *pRefused = opening;
        return false;
    }
    if (file.size() > MaxFileSize) {
        if (pError)
            *pError = QStringLiteral("The file is larger than %1 octets.").arg(MaxFileSize);
        return false;
    }
    const QList<QByteArray> lines = file.read(MaxFileSize).split('\n');
    if (lines.isEmpty() || lines.front() != kHeader) {
        if (pError)
            *pError = QStringLiteral("The file does not begin with its header.");
        return false;
    }
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const QList<QByteArray> fields = lines.at(index).split(' ');
        if (fields.size() != 3 || fields.at(2).isEmpty())
            continue;
        bool sizeRead = false;
        bool timeRead = false;
        const qint64 size = fields.at(0).toLongLong(&sizeRead);
        const qint64 modifiedMs = fields.at(1).toLongLong(&timeRead);
        // The path as the listing gave it: its octets, a byte-order mark that begins it too.
        QString path;
        if (sizeRead && timeRead && size >= 0
            && platform::DecodeFileName(QByteArray::fromPercentEncoding(fields.at(2)), path))
            m_refused.Note(QFile::encodeName(path), Stamp(size, modifiedMs));
    }
    return true;
}

bool CPrintRefusals::Save(QString* pError)
{
    if (m_strStateFile.isEmpty() || !m_bChanged)
        return true;
    QByteArray text = kHeader + '\n';
    m_nUnkept = 0;
    for (const auto& [path, stamp] : m_refused.Known()) {
        const QByteArray line = stamp + ' ' + path.toPercentEncoding() + '\n';
        if (text.size() + line.size() > MaxFileSize)
            ++m_nUnkept;
        else
            text += line;
    }
    QString name;
    QString error;
    const platform::CFolder folder = OpenStateFolder(name, error);
    if (!folder.IsOpen()) {
        if (pError)
            *pError = error.isEmpty() ? platform::SystemErrorText(ENOENT) : error;
        return false;
    }
    // Made fresh, writable by the service's account alone, whatever mode the file it replaces had.
    platform::CSafeSaveFile file(folder, name);
    file.SetPermissions(0644);
    if (file.Open() && platform::CSafeSaveFile::WriteAll(file.Device(), text) && file.Commit()) {
        m_bChanged = false;
        return true;
    }
    if (pError)
        *pError = file.ErrorString();
    return false;
}

platform::CFolder CPrintRefusals::OpenStateFolder(QString& name, QString& error,
                                                  platform::SFolderOpening* pOpening) const
{
    QString path;
    platform::SplitPath(QFileInfo(m_strStateFile).absoluteFilePath(), path, name);
    platform::SFolderOpening ignored;
    platform::SFolderOpening& opening = pOpening ? *pOpening : ignored;
    platform::CFolder folder = platform::CFolder::OpenHolding(path, 0, &opening);
    if (!folder.IsOpen() && opening.result != platform::EFolderOpen::Missing)
        error = opening.IsUntrusted() ? platform::OpeningFaultText(opening, QStringLiteral("the service's account"))
                                      : platform::SystemErrorText(opening.error);
    return folder;
}
