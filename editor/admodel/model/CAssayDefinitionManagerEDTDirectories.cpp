// The folders of the editor model, the existing definition files and the display checks.
#include "CAssayDefinitionManagerEDT.h"
#include "ComparableName.h"

#include "editor/model/common/CFontTextWidth.h"
#include "editor/model/common/FolderFiles.h"

#include <QFileInfo>

#include <algorithm>

namespace AcsEditor
{
namespace
{
// Folders whose entries are definition or schema files.
constexpr QDir::Filters kFileFilter = kFolderFilesAndHidden;
} // namespace

QString CAssayDefinitionManagerEDT::GetDirectory() const
{
    return m_strAssayDefinitionDirectory;
}

QString CAssayDefinitionManagerEDT::GetSchemaDirectory() const
{
    return m_strSchemaDirectory;
}

QString CAssayDefinitionManagerEDT::GetAssayDefinitionDirectory() const
{
    return m_strAssayDefinitionDirectory;
}

// Compares cleaned texts without asking the disk: "/defs/./a/" equals "/defs/a", but a link to
// that folder, or a relative path to it, counts as another folder.
bool CAssayDefinitionManagerEDT::IsSameDirectory(const QString& first, const QString& second)
{
    return QDir::cleanPath(first) == QDir::cleanPath(second);
}

bool CAssayDefinitionManagerEDT::SetSchemaDirectory(const QString& path)
{
    // An empty path keeps the current schema folder and still answers true, so the result does not
    // tell whether anything changed.
    if (path.isEmpty() || IsSameDirectory(path, m_strSchemaDirectory))
        return true;
    m_strSchemaDirectory = path;
    m_schemaDirectory.setPath(path);
    m_schemaDirectory.setFilter(kFileFilter);
    return true;
}

// The text and the QDir must change together: comparisons and the test for an unset folder use the
// text, listings use the QDir. Nothing is read here; SetAssayDefinitionDirectory reloads
// afterwards.
void CAssayDefinitionManagerEDT::SetDefinitionDirectoryPath(const QString& path)
{
    m_strAssayDefinitionDirectory = path;
    m_assayDefinitionDirectory.setPath(path);
    m_assayDefinitionDirectory.setFilter(kFileFilter);
}

// The backup folder lies beside the definition folder: "/data/defs" gives "/data/defs_backup". It
// is derived from the QDir, so SetDefinitionDirectoryPath has to run first.
void CAssayDefinitionManagerEDT::SetBackupDirectory()
{
    m_backupDirectory.setPath(m_assayDefinitionDirectory.path() + QStringLiteral("_backup"));
}

// Asking also moves the remembered state, so a repeated call may answer differently. For another
// folder the count and time are stored but not its path, so the answer stays true until
// SetDefinitionDirectoryPath takes that path over.
bool CAssayDefinitionManagerEDT::HasDirectoryChanged(const QString& path)
{
    // Oldest entries come first, so the loop below stops at the earliest change after the last
    // check. With a check at 10:00 and files of 10:05 and 10:10, one call moves the time to 10:05
    // and the next to 10:10.
    const QFileInfoList entries = QDir(path).entryInfoList(kFileFilter, QDir::Time | QDir::Reversed);
    if (!IsSameDirectory(path, m_strAssayDefinitionDirectory)) {
        m_lastDirectoryCheck = QDateTime::currentDateTime();
        m_bDirectoryKnown = true;
        m_nKnownFileCount = entries.size();
        return true;
    }
    // The first look at the folder already set only records a baseline to compare later calls
    // with.
    if (!m_bDirectoryKnown) {
        m_lastDirectoryCheck = QDateTime::currentDateTime();
        m_bDirectoryKnown = true;
        m_nKnownFileCount = entries.size();
    }
    // The count is compared before the times because a removed file, or one copied in with an old
    // time, leaves no newer time behind.
    if (m_nKnownFileCount != entries.size()) {
        m_nKnownFileCount = entries.size();
        return true;
    }
    for (const QFileInfo& entry : entries) {
        if (entry.lastModified() > m_lastDirectoryCheck) {
            m_lastDirectoryCheck = entry.lastModified();
            return true;
        }
    }
    return false;
}

// MakeDefinitionFileInfo both parses and writes history dates with this format; a date that does
// not parse leaves the record's date unset.
QString CAssayDefinitionManagerEDT::GetHistoryDateFormat()
{
    return QStringLiteral("dd.MM.yyyy");
}

QStringList CAssayDefinitionManagerEDT::GetADPackageNames() const
{
    return m_packageNames;
}

// ValidateADPackage searches this list, so the appended option text is refused as a new package
// name just like the loaded names.
QStringList CAssayDefinitionManagerEDT::GetADPackageList() const
{
    return m_packageNames + QStringList{StoredText(QStringLiteral("DefaultOptionForADPackage"))};
}

// Takes the first record whose name matches with letter case, or AssayDefinitionInfoEnd.
// RebuildDefinitionFileList clears the list, so an iterator must not be kept across it.
QList<CAssayDefinitionFileInfo>::const_iterator
CAssayDefinitionManagerEDT::FindAssayDefinitionInfo(const QString& name) const
{
    return std::find_if(m_existingInfos.cbegin(), m_existingInfos.cend(),
                        [&name](const CAssayDefinitionFileInfo& info) { return info.m_strName == name; });
}

QList<CAssayDefinitionFileInfo>::const_iterator CAssayDefinitionManagerEDT::AssayDefinitionInfoEnd() const
{
    return m_existingInfos.cend();
}

bool CAssayDefinitionManagerEDT::IsEditedFileName(const QString& name) const
{
    return ComparableName(m_strEditedFileName) == ComparableName(name);
}

bool CAssayDefinitionManagerEDT::IsOtherFileNamed(const QString& name) const
{
    // No definition folder yet: there is no file to collide with (an unset folder is not the
    // process's working folder).
    if (m_strAssayDefinitionDirectory.trimmed().isEmpty())
        return false;
    const QString wanted = ComparableName(name);
    const QStringList entries = m_assayDefinitionDirectory.entryList(kFileFilter);
    const bool named = std::any_of(entries.cbegin(), entries.cend(),
                                   [&wanted](const QString& entry) { return ComparableName(entry) == wanted; });
    if (!named)
        return false;
    if (m_bADEdit)
        return QFileInfo(m_strEditedFilePath).fileName().toUpper() != wanted;
    return true;
}

// The fit checks all measure through here, so a set m_pTextWidth replaces the display font for all
// of them.
int CAssayDefinitionManagerEDT::Width(const QString& text) const
{
    return m_pTextWidth ? m_pTextWidth->Width(text) : CFontTextWidth::DisplayFont().Width(text);
}

bool CAssayDefinitionManagerEDT::FitsDisplayLine(const QString& text) const
{
    return Width(text) <= kDisplayLineWidth;
}

// Tries each break between words: "A B C" is tested as "A" with "B C", then as "A B" with "C". A
// single word has no break and fails.
bool CAssayDefinitionManagerEDT::FitsOnTwoDisplayLines(const QString& text) const
{
    const QChar blank(u' ');
    const qsizetype words = text.split(blank, Qt::SkipEmptyParts).size();
    for (qsizetype i = 0; i + 1 < words; ++i) {
        const QString head = text.section(blank, 0, int(i), QString::SectionSkipEmpty);
        const QString tail = text.section(blank, int(i) + 1);
        if (FitsDisplayLine(head) && FitsDisplayLine(tail))
            return true;
    }
    return false;
}

bool CAssayDefinitionManagerEDT::FitsDisplay(const QString& text) const
{
    if (FitsDisplayLine(text))
        return true;
    return text.contains(u' ') && FitsOnTwoDisplayLines(text);
}

// The text is split at its first blank and each side may itself take two lines: "AB CD EF" is
// checked as "AB" and "CD EF". The message names the side that is too long.
bool CAssayDefinitionManagerEDT::CheckDisplayWidth(const QString& text, QString& message) const
{
    // The result is read from the message at the end, so a text left from an earlier check would
    // otherwise count as a failure.
    message.clear();
    const qsizetype blank = text.indexOf(u' ');
    if (blank >= 0) {
        const bool beforeFits = FitsDisplay(text.left(blank));
        const bool afterFits = FitsDisplay(text.mid(blank + 1));
        if (!beforeFits && !afterFits)
            message = StoredText(QStringLiteral("TextTooLongBeforAfterFirstBlank"));
        else if (!beforeFits)
            message = StoredText(QStringLiteral("TextTooLongBeforeFirstBlank"));
        else if (!afterFits)
            message = StoredText(QStringLiteral("TextTooLongAfterFirstBlank"));
    } else if (!FitsDisplay(text)) {
        message = StoredText(QStringLiteral("TextTooLong"));
    }
    return message.trimmed().isEmpty();
}
} // namespace AcsEditor
