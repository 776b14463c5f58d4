#pragma once

#include "SignedFile.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "editor/model/acs/CAssayControlSet.h"

#include <QDir>
#include <QString>

#include <functional>

// Writes count signed assay control sets "Set0000", ... as "ACS_<name>.xml" into the folder
// (made when missing), in seven packages, each asking version 2 of its protocol; shape gives
// each set (its index given) its protocol, volume, internal control and history. False when a
// file cannot be written.
inline bool WriteSignedControlSetFolder(const QString& folder, int count,
                                        const std::function<void(CAssayControlSet&, int)>& shape)
{
    CPersistenceLibraries libraries;
    if (!libraries.IsReady() || !QDir().mkpath(folder))
        return false;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("Set%1").arg(i, 4, 10, QLatin1Char('0'));
        CAssayControlSet set(name);
        set.SetAssayControlSetName(name);
        set.SetCategory(QStringLiteral("Package%1").arg(i % 7));
        set.SetRequiredScriptVersion(2);
        shape(set, i);
        const QString text = libraries.Write(&set, "AssayControlSet");
        if (!libraries.LastWriteOk()
            || !WriteSignedFile(folder + QStringLiteral("/ACS_") + name + QStringLiteral(".xml"), text))
            return false;
    }
    return true;
}

// A history entry of a benchmark's set: the version, its author and a comment of some length.
inline CHistoryItem BenchHistoryItem(int set, int version, const QString& author)
{
    CHistoryItem item;
    item.SetVersion(version);
    item.SetAuthor(author);
    item.SetComment(QStringLiteral("Benchmark set %1 with a comment of some length").arg(set));
    item.SetModificationDate(QStringLiteral("01.02.2024"));
    return item;
}
