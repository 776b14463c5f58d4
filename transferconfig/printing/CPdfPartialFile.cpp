/*
 * Carries a file from a unique partial name to its final one: Create opens it, the caller writes
 * through the descriptor, and Place closes and renames it. While the partial name is set and the
 * placed path is empty, the destructor still has a file to clean up.
 */
#include "CPdfPartialFile.h"

#include "platform/sys/CFolder.h"
#include "platform/sys/FreeName.h"

#include <cerrno>

CPdfPartialFile::CPdfPartialFile(const platform::CFolder& folder, const QString& name)
    : m_folder(folder), m_strName(name)
{}

CPdfPartialFile::~CPdfPartialFile()
{
    m_fd.Reset();
    if (m_strPartialName.isEmpty() || !m_strPlacedPath.isEmpty())
        return;
    // Removed only while the name is still the file made: another account that may write the
    // folder may have put something else there.
    platform::SFileStatus status;
    if (m_folder.ReadStatus(m_strPartialName, status) && platform::SameFile(status, m_status))
        m_folder.Remove(m_strPartialName);
}

int CPdfPartialFile::Create()
{
    const int error = m_folder.CreateUnique(m_fd, m_strName + QStringLiteral(".part-"), 0666, m_strPartialName);
    if (error != 0) {
        m_strPartialName.clear();
        return error;
    }
    if (!platform::ReadDescriptorStatus(m_fd.Get(), m_status)) {
        const int failed = errno;
        m_fd.Reset();
        m_folder.Remove(m_strPartialName);
        m_strPartialName.clear();
        return failed;
    }
    return 0;
}

QString CPdfPartialFile::PartialPath() const
{
    return m_folder.PathOf(m_strPartialName.isEmpty() ? m_strName + QStringLiteral(".part") : m_strPartialName);
}

bool CPdfPartialFile::Close()
{
    return !m_fd.IsOpen() || m_fd.Close();
}

int CPdfPartialFile::Place()
{
    if (m_strPartialName.isEmpty())
        return ENOENT;
    // Closed before the rename, so that a write error reported only on closing keeps an incomplete
    // file from getting a final name.
    if (!Close())
        return errno;
    QString placed;
    const platform::SFreeName taken = platform::TakeFirstFreeName(MaxNumbers, [&](int number) {
        placed = NumberedName(m_strName, number);
        return m_folder.Rename(m_strPartialName, m_folder, placed, platform::EReplace::WithoutReplacing);
    });
    // Number 0 means that no name was taken; the partial file is left to the destructor.
    if (taken.number == 0)
        return taken.error;
    m_strPlacedPath = m_folder.PathOf(placed);
    return 0;
}

QString CPdfPartialFile::NumberedName(const QString& name, int number)
{
    if (number <= 1)
        return name;
    // Report.pdf with number 2 splits into Report and .pdf and gives Report_2.pdf. A leading dot
    // starts no suffix, so .pdf gives .pdf_2.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot > 0 ? name.mid(dot) : QString();
    return name.left(name.size() - suffix.size()) + QLatin1Char('_') + QString::number(number) + suffix;
}
