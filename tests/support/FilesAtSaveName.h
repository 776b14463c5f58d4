#pragma once

#include "tests/support/FolderState.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/procevent/CProcEvent.h"

#include <QByteArray>
#include <QDir>
#include <QMap>
#include <QString>

#include <string>

// Files that another program left at the name a definition set is saved under, and what each
// editor's save does with them: the table both set managers' tests run through. The edited set is
// a new set; the file at its name is version 1 of another set (dated 01.02.2024), signed or not,
// or a document of no set, signed or not.
namespace FilesAtSaveName
{
enum class EFile
{
    OtherSet,         // another set, signed
    UnsignedOtherSet, // another set without signature
    UnsignedJunk,     // a text of no set, without signature
    SignedJunk        // a signed document of no set
};

struct SCase
{
    const char* what;
    EFile file;
    bool overwrite;
    // Per manager: whether the save goes through (the file at the name then lies in the backup
    // folder under its backup name), else a part of the refusal's reason.
    bool apsSaves;
    const char* apsReason;
    bool acsSaves;
    const char* acsReason;
};

// The parameter set folder reads only signed sets; the control set folder reads every set, so an
// unsigned set there is another set that a forced save keeps as a backup.
inline const SCase kCases[] = {
    {"another set", EFile::OtherSet, false, false, "holds another", false, "holds another"},
    {"another set, overwritten", EFile::OtherSet, true, true, "", true, ""},
    {"unsigned set", EFile::UnsignedOtherSet, false, false, "is not a signed", false, "holds another"},
    {"unsigned set, overwritten", EFile::UnsignedOtherSet, true, false, "is not a signed", true, ""},
    {"unsigned text", EFile::UnsignedJunk, false, false, "is not a signed", false, "is not a signed"},
    {"unsigned text, overwritten", EFile::UnsignedJunk, true, false, "is not a signed", false, "is not a signed"},
    {"signed document of no set", EFile::SignedJunk, false, false, "cannot be read", false, "cannot be read"},
    {"signed document of no set, overwritten", EFile::SignedJunk, true, false, "cannot be read", false,
     "cannot be read"},
};

// The document of no set, signed or not.
inline QByteArray Junk(bool sign)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Notes>kept</Notes>\n");
    CXMLChecksumSignature tool;
    CProcEvent event;
    if (sign && !tool.Sign(event, text))
        return QByteArray();
    return text.toUtf8();
}

// The name of the n-th backup of the same version and date: "<stem>.xml", then "<stem>_2.xml" ...
inline QString BackupName(const QString& stem, int number)
{
    return number == 1 ? stem + QStringLiteral(".xml") : stem + QStringLiteral("_%1.xml").arg(number);
}

// Writes the first taken backups of the stem into the backup folder, each with a content of its
// own; the names and contents written (empty when one could not be written).
inline QMap<QString, QByteArray> WriteEarlierBackups(const QString& backupDir, const QString& stem, int taken)
{
    QMap<QString, QByteArray> earlier;
    if (!QDir().mkpath(backupDir))
        return {};
    for (int number = 1; number <= taken; ++number) {
        const QString name = BackupName(stem, number);
        earlier.insert(name, "earlier " + QByteArray::number(number));
        if (!WriteAll(backupDir + QLatin1Char('/') + name, earlier.value(name)))
            return {};
    }
    return earlier;
}

// A test name of the case.
inline std::string CaseName(const SCase& c)
{
    std::string name;
    for (const char* p = c.what; *p; ++p) {
        if ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z'))
            name += *p;
        else if (*p == ' ')
            name += '_';
    }
    return name;
}
} // namespace FilesAtSaveName
