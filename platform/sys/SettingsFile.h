#pragma once

#include "CFolder.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace platform
{
// Sets one key of a settings file in Qt's INI form (a system-scope settings file, say) and keeps
// every other key and group the file holds. The file is read afresh for it: Qt's settings keep
// one memory of each settings file per process and trust it while the file's size and time look
// unchanged, so a file moved away and back with its old time would otherwise be written over with
// what the memory holds, which may be nothing but the key. The keys are merged by Qt's own INI
// reader and writer in a private folder of the process, and the result replaces the file through
// a temporary file in its folder (CSafeSaveFile): a link, a folder or anything but a plain file at
// the name is refused and left as it is. The folder of a new file is made, as Qt makes it. False
// when the file is not written, with the error number of the refusing step in pError (0 where
// none is known).
//
// The file's folder is reached under the owner rule from "/" (CFolder::OpenHolding), made where
// missing: a settings file is written only where no other account can change its way.
// pCause: where the owner rule refused the folder, the step, its owner and its mode
// (OpeningFaultText).
bool WriteSettingsValue(const QString& path, const QString& key, const QVariant& value, int* pError = nullptr,
                        QString* pCause = nullptr);

// What ReadOwnFile found.
struct SOwnFile
{
    EPlainOpen result = EPlainOpen::Missing;
    // Failed, NotPlain: the step refused under the owner rule (IsUntrusted), or the error.
    SFolderOpening opening;
    // Opened: the file's bytes, at most as many as were asked for, and whether that is all of it.
    QByteArray contents;
    bool whole = false;
    // The answer is the one of the last reading at the path, as nothing on the way to the file, nor
    // the file itself, changed since (CCheckedWay::StillSo): what a caller said of it then (a
    // refusal, say) it need not say again.
    bool remembered = false;

    // Whether the file is there but not read: refused, not plain or unreadable.
    bool IsRefused() const { return result != EPlainOpen::Opened && result != EPlainOpen::Missing; }
};

// Reads, at path, a plain file that a program reads to run (a settings file, a key file), opened
// under the owner rule as CFolder::OpenOwnFile opens it, at most maxBytes of it. The reading of
// each path is remembered with the steps its opening examined, and a later reading at the path
// answers the same without opening anything while each of those steps is still what it was: one
// status call per step instead of a walk from "/", for a program that reads its key for every
// signature it checks. A step or a file that changed since (its owner or mode included) is opened
// and judged anew, so a file another account may change is refused as soon as it may. A reading
// that ended on a failed call (its rights, too many open files) is not remembered.
SOwnFile ReadOwnFile(const QString& path, qint64 maxBytes, const CTrustedOwners& owners = CTrustedOwners::Own());

// What ReadOwnSettings found.
struct SOwnSettings
{
    EPlainOpen result = EPlainOpen::Missing;
    // Failed, NotPlain: the step refused under the owner rule (IsUntrusted), or the error.
    SFolderOpening opening;
    // Opened: every key of the file ("Group/Key"), as Qt's INI reader reads it.
    QVariantMap values;
    // As ReadOwnFile tells: the answer of the last reading, nothing having changed since.
    bool remembered = false;

    // Whether the file is there but not read: refused, not plain, unreadable or too large.
    bool IsRefused() const { return result != EPlainOpen::Opened && result != EPlainOpen::Missing; }
    QVariant Value(const QString& key, const QVariant& fallback = QVariant()) const
    {
        return values.value(key, fallback);
    }
};

// Reads a settings file in Qt's INI form that a program reads to run (a system-scope settings
// file): opened under the owner rule (CFolder::OpenOwnFile: a folder, a link or the file itself
// that another account can change is refused and named), read from what was opened, at most a
// few megabytes, and parsed by Qt's own INI reader in a private folder of the process, so that no
// name is looked up twice and no memory of Qt's of the file's path takes part. Read as ReadOwnFile
// reads (the last reading answers while nothing on its way changed), and parsed again only when
// the contents changed.
SOwnSettings ReadOwnSettings(const QString& path);
} // namespace platform
