#pragma once

#include "platform/sys/MoveFile.h"
#include "tests/support/FolderState.h"
#include "tests/support/OtherFileSystemFolder.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A save's set folder or backup folder swapped for a link to another folder after the save
// opened it, at a step of the save: what the tests of both editors' saves share. The save then
// reads back, moves back and puts in place only in the folders it opened; the folder the link
// leads to (another account's, say) gets nothing and loses nothing.
namespace SwappedFolders
{
enum class ESwapped
{
    SetFolder,
    BackupFolder
};

struct SCase
{
    const char* what;
    // Where the backup folder is: "link to a mount" (another disk) or "" (the set folder's disk).
    const char* disk;
    // ReadingBack: the swap comes just before the written file is read back, and the save goes
    // on. Placing: the swap comes just before the new file takes the set's name, and another
    // file takes that name first, so that the save fails and moves the older file back.
    platform::EMoveStep step;
    ESwapped swapped;
    // At the placing, another file takes the older file's name in the set folder too: the older
    // file then stays in the backup folder.
    bool olderNameTaken;
};

inline std::vector<SCase> Cases()
{
    using platform::EMoveStep;
    return {{"set folder swapped before the read-back", "", EMoveStep::ReadingBack, ESwapped::SetFolder, false},
            {"set folder swapped before the placing", "", EMoveStep::Placing, ESwapped::SetFolder, false},
            {"backup folder swapped before the placing", "", EMoveStep::Placing, ESwapped::BackupFolder, false},
            {"set folder swapped and the older name taken", "", EMoveStep::Placing, ESwapped::SetFolder, true},
            {"backup on another disk and set folder swapped", "link to a mount", EMoveStep::Placing,
             ESwapped::SetFolder, false}};
}

inline std::string CaseName(const ::testing::TestParamInfo<SCase>& info)
{
    return COtherFileSystemFolder::TestName(info.param.what);
}

// Every name of the folder, hidden ones included, in the order of their texts.
inline QStringList SortedEntries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// The backup folder at backupDir as the case has it: a link to a mount of another disk (null, with
// the reason in skip, where this process cannot mount one) or a folder of the set folder's disk.
inline std::unique_ptr<COtherFileSystemFolder> PlaceBackupFolder(const SCase& c, const QString& root,
                                                                 const QString& backupDir, QString& skip)
{
    if (!*c.disk) {
        EXPECT_TRUE(QDir().mkdir(backupDir));
        return nullptr;
    }
    auto other = std::make_unique<COtherFileSystemFolder>(QString::fromLatin1(c.disk), root,
                                                          QFileInfo(backupDir).fileName(), 1024 * 1024);
    skip = other->Unavailable();
    return skip.isEmpty() ? std::move(other) : nullptr;
}

// The files of a set folder the save works on: the set's own file (version n), an older version
// at another name (version n - 1), the backup name that older version gets and the one the set's
// own file is kept under.
struct SSetFiles
{
    QString setFile;
    QString olderFile;
    QString olderBackup;
    QString keptBackup;
};

// Swaps the case's folder during a save run in this process, at the case's step: the folder at
// its path moves to "<path>.real", and a link at the path leads to "<root>/elsewhere", which
// holds a file of its own (at the older file's backup name, where the backup folder is swapped;
// at the written file's name, where the read-back comes next). At the placing another file takes
// the set's name in the real set folder (and the older file's name, when the case says so).
class CSwapDuringSave
{
public:
    CSwapDuringSave(const SCase& c, const QString& root, const QString& setDir, const QString& backupDir,
                    const SSetFiles& files)
        : m_setDir(setDir), m_backupDir(backupDir), m_elsewhere(root + QStringLiteral("/elsewhere"))
    {
        s_step = c.step;
        s_action = [this, c, files] { Swap(c, files); };
        platform::SetMoveStepObserver(&Reach);
    }
    ~CSwapDuringSave()
    {
        platform::SetMoveStepObserver(nullptr);
        s_action = nullptr;
    }
    CSwapDuringSave(const CSwapDuringSave&) = delete;
    CSwapDuringSave& operator=(const CSwapDuringSave&) = delete;

    // Empty when the swap was made at the step; otherwise what failed (or that it was not reached).
    QString Failure() const { return m_failure; }
    // Where the set folder and the backup folder are after the swap.
    QString RealSetDir() const { return m_realSet; }
    QString RealBackupDir() const { return m_realBackup; }
    // The folder the link leads to, and what it held when the link was put in place.
    QString Elsewhere() const { return m_elsewhere; }
    QMap<QString, QByteArray> ElsewhereBefore() const { return m_elsewhereBefore; }
    // What took the names at the placing.
    static QByteArray Theirs() { return "another program's file"; }
    static QByteArray Taken() { return "taken meanwhile"; }

private:
    void Swap(const SCase& c, const SSetFiles& files)
    {
        m_failure.clear();
        const bool set = c.swapped == ESwapped::SetFolder;
        const QString path = set ? m_setDir : m_backupDir;
        m_realSet = set ? m_setDir + QStringLiteral(".real") : m_setDir;
        m_realBackup = set ? m_backupDir : m_backupDir + QStringLiteral(".real");
        // What lies elsewhere: a file of the name the save would reach through the link.
        QString decoy = QStringLiteral("notes.txt");
        if (!set)
            decoy = files.olderBackup;
        else if (c.step == platform::EMoveStep::ReadingBack) {
            QStringList hidden = QDir(m_setDir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
            hidden.removeIf([](const QString& name) { return !name.startsWith(QLatin1Char('.')); });
            if (hidden.size() != 1) {
                m_failure = QStringLiteral("not one written file: ") + hidden.join(QLatin1Char(' '));
                return;
            }
            decoy = hidden.first();
        }
        if (!QDir().mkpath(m_elsewhere) || !WriteAll(m_elsewhere + QLatin1Char('/') + decoy, "not the save's")
            || !QDir().rename(path, path + QStringLiteral(".real")) || !QFile::link(m_elsewhere, path)) {
            m_failure = QStringLiteral("the swap of %1 failed").arg(path);
            return;
        }
        m_elsewhereBefore = FolderState(m_elsewhere);
        if (c.step != platform::EMoveStep::Placing)
            return;
        const QString theirs = m_realSet + QStringLiteral("/theirs.tmp");
        if (!WriteAll(theirs, Theirs())
            || std::rename(QFile::encodeName(theirs).constData(),
                           QFile::encodeName(m_realSet + QLatin1Char('/') + files.setFile).constData())
                   != 0
            || (c.olderNameTaken && !WriteAll(m_realSet + QLatin1Char('/') + files.olderFile, Taken())))
            m_failure = QStringLiteral("the names could not be taken");
    }

    static void Reach(platform::EMoveStep step)
    {
        if (step != s_step || !s_action)
            return;
        const std::function<void()> action = std::exchange(s_action, nullptr);
        action();
    }

    static inline platform::EMoveStep s_step = platform::EMoveStep::Placing;
    static inline std::function<void()> s_action;

    QString m_setDir;
    QString m_backupDir;
    QString m_elsewhere;
    QString m_realSet;
    QString m_realBackup;
    QMap<QString, QByteArray> m_elsewhereBefore;
    QString m_failure = QStringLiteral("the step was not reached");
};
// What the save of the case left: the folder the link leads to as it was; after a read-back, the
// new version (holdsNewVersion) at the set's name and both older ones in the backup folder; after
// a failed placing, the reason, the file that took the set's name, the older version back at its
// name (or, where that name was taken, in the backup folder) and nothing hidden. older and atName
// are the bytes of the older version and of the set's own file before the save.
inline void ExpectWhatTheSaveLeft(const SCase& c, const CSwapDuringSave& swap, const SSetFiles& files,
                                  const QByteArray& older, const QByteArray& atName, bool saved, const QString& failure,
                                  const std::function<bool(const QString&)>& holdsNewVersion)
{
    const QString sets = swap.RealSetDir() + QLatin1Char('/');
    const QString backup = swap.RealBackupDir() + QLatin1Char('/');
    EXPECT_EQ(FolderState(swap.Elsewhere()), swap.ElsewhereBefore());
    if (c.step == platform::EMoveStep::ReadingBack) {
        ASSERT_TRUE(saved) << qPrintable(failure);
        EXPECT_TRUE(holdsNewVersion(sets + files.setFile));
        EXPECT_EQ(SortedEntries(sets), QStringList{files.setFile});
        EXPECT_EQ(ReadAll(backup + files.olderBackup), older);
        EXPECT_EQ(ReadAll(backup + files.keptBackup), atName);
        return;
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(failure.contains(QStringLiteral("another file took the name %1 meanwhile").arg(files.setFile)))
        << qPrintable(failure);
    EXPECT_EQ(ReadAll(sets + files.setFile), CSwapDuringSave::Theirs());
    EXPECT_EQ(ReadAll(sets + files.olderFile), c.olderNameTaken ? CSwapDuringSave::Taken() : older);
    EXPECT_EQ(SortedEntries(sets), (QStringList{files.setFile, files.olderFile}));
    QStringList backups{files.keptBackup};
    if (c.olderNameTaken)
        backups << files.olderBackup;
    backups.sort();
    EXPECT_EQ(SortedEntries(backup), backups);
    if (c.olderNameTaken) {
        EXPECT_EQ(ReadAll(backup + files.olderBackup), older);
    }
}
} // namespace SwappedFolders
