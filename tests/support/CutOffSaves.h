#pragma once

#include "platform/sys/MoveFile.h"
#include "tests/support/FolderState.h"
#include "tests/support/OtherFileSystemFolder.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <string>
#include <unistd.h>
#include <vector>

// What the tests of both editors' saves cut off at every step share: the table of steps, and the
// files that only look like the leftovers of saves.
namespace CutOffSaves
{
struct SCutOffSave
{
    const char* what;
    // Where the backup folder is: "link to a mount" (another disk) or "" (the set folder's disk).
    const char* disk;
    platform::EMoveStep step;
    // The step's occurrence: 1 of the older file of the set (moved), 2 of the file at the set's
    // own name (kept); the new file's placing has one.
    int occurrence;
};

// Every step of a save of a set that has an older version at another name and one at its own:
// the copy's steps on another disk, the link's on the same one, and the new file's placing.
inline std::vector<SCutOffSave> Steps()
{
    using platform::EMoveStep;
    return {{"older file before the copy", "link to a mount", EMoveStep::BeforeCopy, 1},
            {"older file during its flush", "link to a mount", EMoveStep::Flushing, 1},
            {"older file after its name", "link to a mount", EMoveStep::Named, 1},
            {"older file before the removal", "link to a mount", EMoveStep::BeforeRemoval, 1},
            {"older file left", "link to a mount", EMoveStep::InBackup, 1},
            {"set's file before the copy", "link to a mount", EMoveStep::BeforeCopy, 2},
            {"set's file during its flush", "link to a mount", EMoveStep::Flushing, 2},
            {"set's file after its name", "link to a mount", EMoveStep::Named, 2},
            {"set's file kept", "link to a mount", EMoveStep::InBackup, 2},
            {"new file before its rename", "link to a mount", EMoveStep::Placing, 1},
            {"same disk older file left", "", EMoveStep::InBackup, 1},
            {"same disk set's file linked", "", EMoveStep::InBackup, 2},
            {"same disk new file before its rename", "", EMoveStep::Placing, 1}};
}

inline std::string StepName(const ::testing::TestParamInfo<SCutOffSave>& info)
{
    return COtherFileSystemFolder::TestName(info.param.what);
}

// Puts into the folder what only looks like the leftover of a save of the set file (a user's
// hidden files of other forms; another account's file of the very form, where this account may
// give a file away) and the leftover of a killed save of this account. The names that are to
// stay, or empty with a failure.
inline QStringList PlaceLookAlikes(const QString& folder, const QString& setFile)
{
    QStringList stay{QStringLiteral(".notes.saving-draft"), QStringLiteral(".plan.txt.saving-2024"),
                     QStringLiteral(".%1.saving-v2").arg(setFile)};
    for (const QString& name : stay)
        if (!WriteAll(folder + QLatin1Char('/') + name, "mine"))
            return {};
    const QString foreign = folder + QStringLiteral("/.%1.saving-1-abc").arg(setFile);
    if (!WriteAll(foreign, "theirs"))
        return {};
    if (::chown(QFile::encodeName(foreign).constData(), 65534, 65534) == 0)
        stay << QStringLiteral(".%1.saving-1-abc").arg(setFile);
    else if (!QFile::remove(foreign))
        return {};
    // A process id no process has (above the system's largest).
    if (!WriteAll(folder + QStringLiteral("/.%1.saving-4194305-k3j2h1").arg(setFile), "half"))
        return {};
    stay.sort();
    return stay;
}
} // namespace CutOffSaves
