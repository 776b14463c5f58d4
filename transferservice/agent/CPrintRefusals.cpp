#include "CPrintRefusals.h"

#include "platform/sys/CSafeSaveFile.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/PlainFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace
{
// The first line of the state file; then one line per file, oldest first: size, modification
// time (milliseconds since the epoch) and the path's octets percent-encoded, blank-separated.
const QByteArray kHeader = "# refused HTML files 1";

QByteArray Line(const QString& path, qint64 size, qint64 modifiedMs)
{
    return QByteArray::number(size) + ' ' + QByteArray::number(modifiedMs) + ' '
           + QFile::encodeName(path).toPercentEncoding() + '\n';
}
}

CPrintRefusals::CPrintRefusals(const QString& stateFile) : m_strStateFile(stateFile) {}

CPrintRefusals::SIdentity CPrintRefusals::IdentityOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return SIdentity{};
    return SIdentity{info.size(), info.lastModified().toMSecsSinceEpoch()};
}

bool CPrintRefusals::IsRefusedUnchanged(const QString& path) const
{
    const auto refused = m_refused.constFind(path);
    return refused != m_refused.constEnd() && refused->size >= 0 && *refused == IdentityOf(path);
}

void CPrintRefusals::Insert(const QString& path, const SIdentity& identity)
{
    if (!m_refused.contains(path))
        m_order.push_back(path);
    m_refused.insert(path, identity);
}

void CPrintRefusals::Remember(const QString& path)
{
    Insert(path, IdentityOf(path));
    m_bChanged = true;
}

void CPrintRefusals::Prune()
{
    const auto forgotten = std::remove_if(m_order.begin(), m_order.end(), [this](const QString& path) {
        if (IsRefusedUnchanged(path))
            return false;
        m_refused.remove(path);
        return true;
    });
    if (forgotten == m_order.end())
        return;
    m_order.erase(forgotten, m_order.end());
    m_bChanged = true;
}

bool CPrintRefusals::Load(QString* pError)
{
    m_refused.clear();
    m_order.clear();
    m_bChanged = false;
    m_nUnkept = 0;
    if (m_strStateFile.isEmpty())
        return true;
    // Only a plain file is read, opened without blocking: a link, a FIFO or a device at the name
    // is not believed (nor written through, CSafeSaveFile) and holds nothing up.
    QFile file;
    QString error;
    const platform::EPlainOpen opened = platform::OpenPlainFile(file, m_strStateFile, &error);
    if (opened == platform::EPlainOpen::Missing)
        return true;
    if (opened != platform::EPlainOpen::Opened) {
        if (pError)
            *pError = error;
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
        const SIdentity identity{fields.at(0).toLongLong(&sizeRead), fields.at(1).toLongLong(&timeRead)};
        // The path as the listing gave it: its octets, a byte-order mark that begins it too.
        QString path;
        if (sizeRead && timeRead && identity.size >= 0
            && platform::DecodeFileName(QByteArray::fromPercentEncoding(fields.at(2)), path))
            Insert(path, identity);
    }
    return true;
}

bool CPrintRefusals::Save(QString* pError)
{
    if (m_strStateFile.isEmpty() || !m_bChanged)
        return true;
    QByteArray text = kHeader + '\n';
    m_nUnkept = 0;
    for (const QString& path : m_order) {
        const SIdentity& identity = m_refused[path];
        const QByteArray line = Line(path, identity.size, identity.modifiedMs);
        if (text.size() + line.size() > MaxFileSize)
            ++m_nUnkept;
        else
            text += line;
    }
    platform::CSafeSaveFile file(m_strStateFile);
    if (file.Open() && platform::CSafeSaveFile::WriteAll(file.Device(), text) && file.Commit()) {
        m_bChanged = false;
        return true;
    }
    if (pError)
        *pError = file.ErrorString();
    return false;
}
