// What a process leaves when it ends: its private temporary folders are told apart by their
// process id, and those of processes that ended are removed by a later one; why a settings file
// cannot be written is named. (The stop signals: tests/platform/process.)

#include "platform/sys/ProcessTempDir.h"
#include "platform/sys/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

namespace ProcessEndTests
{
// The system's temporary folder moved into a folder of the test while the object lives.
class CTemporaryFolder
{
public:
    CTemporaryFolder() : m_previous(qgetenv("TMPDIR")) { qputenv("TMPDIR", QFile::encodeName(m_dir.path())); }
    ~CTemporaryFolder() { qputenv("TMPDIR", m_previous); }
    QString Path() const { return m_dir.path(); }
    QStringList Folders() const { return QDir(m_dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// The id of a process that has ended.
qint64 EndedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(ProcessEnd, TheFoldersOfEndedProcessesAreRemovedAndNoOthers)
{
    CTemporaryFolder temp;
    const qint64 ended = EndedProcess();
    const QString prefix = QStringLiteral("DeskSuite-test");
    QDir folder(temp.Path());
    const QStringList made = {QStringLiteral("%1-%2-abcdef").arg(prefix).arg(ended),
                              QStringLiteral("%1-1-abcdef").arg(prefix), // init runs
                              QStringLiteral("%1-%2-abc").arg(prefix).arg(ended),
                              QStringLiteral("Other-%1-abcdef").arg(ended)};
    for (const QString& name : made) {
        ASSERT_TRUE(folder.mkpath(name + QStringLiteral("/inside")));
        QFile file(folder.filePath(name + QStringLiteral("/inside/a.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A link of the name to a folder of an ended process is not followed.
    const QString target = folder.filePath(QStringLiteral("target"));
    ASSERT_TRUE(folder.mkpath(QStringLiteral("target")));
    ASSERT_TRUE(QFile::link(target, folder.filePath(QStringLiteral("%1-%2-linked").arg(prefix).arg(ended))));

    const std::unique_ptr<QTemporaryDir> own = platform::MakeProcessTempDir(prefix);
    ASSERT_TRUE(own->isValid());
    EXPECT_TRUE(QFileInfo(own->path())
                    .fileName()
                    .startsWith(QStringLiteral("%1-%2-").arg(prefix).arg(QCoreApplication::applicationPid())));

    EXPECT_EQ(platform::RemoveAbandonedTempDirs(prefix), 1);
    QStringList expected = made.mid(1)
                           + QStringList{QFileInfo(own->path()).fileName(), QStringLiteral("target"),
                                         QStringLiteral("%1-%2-linked").arg(prefix).arg(ended)};
    expected.sort();
    EXPECT_EQ(temp.Folders().join(QLatin1Char('|')).toStdString(), expected.join(QLatin1Char('|')).toStdString());
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("%1-%2-linked").arg(prefix).arg(ended))).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(target));
}

TEST(ProcessEnd, WhyAFileCannotBeWrittenIsTheRefusingCallsError)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("folder.conf"));
    QFile file(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct
    {
        const char* path;
        int error;
    } cases[] = {
        {"new.conf", 0},         {"a/b/new.conf", 0},      {"file", 0},
        {"folder.conf", EISDIR}, {"file/x.conf", ENOTDIR}, {"file/x/y.conf", ENOTDIR},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::WriteRefusal(dir.filePath(QLatin1String(c.path))), c.error) << c.path;
    // Nothing was made.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("new.conf"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("a"))));
    EXPECT_EQ(platform::SystemErrorText(EISDIR), QStringLiteral("a folder has the name"));
}
}
