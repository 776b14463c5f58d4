/*
 * Checks how library names written the Windows way become Linux file names and paths, and how
 * CSharedLibrary loads, resolves, moves and gives back a library found through them. A name is
 * first mapped to a file name, then put into a folder, then loaded, either from the program
 * directory or from beside the object that holds a given address. The loading tests need a built
 * libPlatformProbe.so in the program directory, whose export PlatformProbeAnswer returns 1001.
 * Each test makes its own CSharedLibrary objects, but the libraries stay in the process, so later
 * tests may find one already there.
 */
#include "platform/sys/SharedLibrary.h"
#include "platform/sys/ProgramDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>

using platform::CSharedLibrary;

TEST(ProgramDirectory, IsTheDirectoryOfTheRunningExecutable)
{
    // Qt knows this directory only once a QCoreApplication exists and gives an empty string
    // before, so the test program has to create one before the tests run.
    EXPECT_EQ(platform::ProgramDirectory(), QCoreApplication::applicationDirPath());
    EXPECT_TRUE(QFileInfo(platform::ProgramDirectory()).isAbsolute());
}

TEST(SharedLibraryFileName, MapsWindowsNamesToLinuxFileNames)
{
    // A .dll ending is dropped in either case, then "lib" and ".so" are put around the rest. A
    // name that is already lib*.so, alone or followed by a dotted number, stays as it is.
    // "libfoo.so." has no number after its last dot, so it counts as a bare name and becomes "lib"
    // + "libfoo.so." + ".so". Folders before the name are dropped here.
    const struct
    {
        const char* name;
        const char* file;
    } cases[] = {
        {"kXMLloader.dll", "libkXMLloader.so"},
        {"kXMLloader.DLL", "libkXMLloader.so"},
        {"klibxml", "libklibxml.so"},
        {"version", "libversion.so"},
        {"libfoo.so", "libfoo.so"},
        {"libfoo.so.2", "libfoo.so.2"},
        {"libfoo.so.1.23", "libfoo.so.1.23"},
        {"libfoo.so.", "liblibfoo.so..so"},
        {"libfoo.so.x", "liblibfoo.so.x.so"},
        {"foo.so1", "libfoo.so1.so"},
        {"libfoo.so.2\n", "libfoo.so.2\n"},
        {"sub/dir/X.dll", "libX.so"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::SharedLibraryFileName(QString::fromLatin1(c.name)), QString::fromLatin1(c.file)) << c.name;
}

TEST(SharedLibraryPath, LooksInTheProgramDirectoryOnly)
{
    EXPECT_EQ(platform::SharedLibraryPath(QStringLiteral("X.dll")),
              platform::ProgramDirectory() + QStringLiteral("/libX.so"));
    // A folder given with the name is kept and just the last part is mapped, unlike in
    // SharedLibraryFileName, which gives the file name alone.
    EXPECT_EQ(platform::SharedLibraryPath(QStringLiteral("/opt/lib/X.dll")), QStringLiteral("/opt/lib/libX.so"));
}

TEST(SharedLibrary, LoadsByWindowsStyleNameAndResolvesExports)
{
    for (const char* name : {"PlatformProbe.dll", "PlatformProbe", "libPlatformProbe.so"}) {
        // A new object for each spelling, so that no handle or error text of the round before can
        // make this one pass.
        CSharedLibrary library;
        ASSERT_TRUE(library.Load(QString::fromLatin1(name))) << name << ": " << qPrintable(library.ErrorString());
        EXPECT_EQ(library.FilePath(),
                  QDir(platform::ProgramDirectory()).filePath(QStringLiteral("libPlatformProbe.so")));
        auto answer = library.ResolveFunction<int (*)()>("PlatformProbeAnswer");
        // Has to stop the test: the next check calls through this pointer.
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer(), 1001);
        EXPECT_EQ(library.Resolve("NoSuchExport"), nullptr);
        EXPECT_FALSE(library.ErrorString().isEmpty());
    }
}

TEST(SharedLibrary, MissingLibraryFailsWithAReason)
{
    // The constructor loads at once and reports a failure through IsLoaded and ErrorString, not by
    // an exception.
    CSharedLibrary library(QStringLiteral("NoSuchLibraryAnywhere.dll"));
    EXPECT_FALSE(library.IsLoaded());
    // The reason has to name the mapped file, not the name asked for, so that a reader of the
    // message sees which file was wanted.
    EXPECT_TRUE(library.ErrorString().contains(QStringLiteral("libNoSuchLibraryAnywhere.so")))
        << qPrintable(library.ErrorString());
    EXPECT_EQ(library.Resolve("PlatformProbeAnswer"), nullptr);
}

TEST(SharedLibrary, OwnershipMovesAndEndsWithTheObject)
{
    CSharedLibrary first(QStringLiteral("PlatformProbe"));
    ASSERT_TRUE(first.IsLoaded());
    CSharedLibrary second(std::move(first));
    // Reading the moved-from object is intended: it has to be left without a library, or both
    // destructors would give back the same handle.
    EXPECT_FALSE(first.IsLoaded());
    EXPECT_TRUE(second.IsLoaded());
    EXPECT_NE(second.Resolve("PlatformProbeAnswer"), nullptr);
    // Gives the library back before the object ends, so the destructor then meets an object that
    // holds nothing.
    second.Unload();
    EXPECT_FALSE(second.IsLoaded());
}

TEST(SharedLibrary, StaysInTheProcessAfterItsHandleIsGivenBack)
{
    // dlopen takes bytes in the encoding of file names, and the full path makes it ask for the
    // very file the class loads.
    const QByteArray path = QFile::encodeName(platform::SharedLibraryPath(QStringLiteral("PlatformProbe")));
    {
        // The inner block ends this object, and with it its handle, before the process is asked
        // for the library.
        CSharedLibrary library(QStringLiteral("PlatformProbe"));
        ASSERT_TRUE(library.IsLoaded()) << qPrintable(library.ErrorString());
    }
    // RTLD_NOLOAD finds a library only while it is in the process.
    void* resident = dlopen(path.constData(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(resident, nullptr);
    // A successful dlopen with RTLD_NOLOAD takes a reference too; kept, it would itself hold the
    // library in the process.
    dlclose(resident);

    CSharedLibrary again(QStringLiteral("PlatformProbe"));
    auto answer = again.ResolveFunction<int (*)()>("PlatformProbeAnswer");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 1001);
}

TEST(SharedLibrary, LoadsBesideTheObjectThatHoldsAnAddressElseFromTheProgramDirectory)
{
    // A plug-in (here a copy of the probe) in a folder of its own, with a module beside it.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString probe = platform::SharedLibraryPath(QStringLiteral("PlatformProbe"));
    for (const char* copy : {"libHolder.so", "libBeside.so"})
        ASSERT_TRUE(QFile::copy(probe, folder.filePath(QLatin1String(copy))));
    CSharedLibrary holder(folder.filePath(QStringLiteral("libHolder.so")));
    ASSERT_TRUE(holder.IsLoaded()) << qPrintable(holder.ErrorString());
    const void* address = holder.Resolve("PlatformProbeAnswer");
    ASSERT_NE(address, nullptr);
    // Compared in canonical form because the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QFileInfo(platform::SharedObjectDirectory(address)).canonicalFilePath(),
              QFileInfo(folder.path()).canonicalFilePath());
    EXPECT_EQ(platform::SharedObjectDirectory(nullptr), QString());

    const QString here = QFileInfo(folder.path()).canonicalFilePath();
    const QString program = platform::ProgramDirectory();
    // The folder of the address comes first, then the program directory. The folder holds just
    // libHolder.so and libBeside.so, so "PlatformProbe" can be found in the second place alone,
    // and "NoSuchModule" in neither, which puts its file name into the error twice.
    const struct
    {
        const char* name;
        bool loads;
        QString from;
    } cases[] = {
        {"Beside", true, here + QStringLiteral("/libBeside.so")},
        {"PlatformProbe", true, program + QStringLiteral("/libPlatformProbe.so")},
        {"NoSuchModule", false, QString()},
    };
    for (const auto& row : cases) {
        CSharedLibrary library;
        EXPECT_EQ(library.LoadBeside(address, QLatin1String(row.name)), row.loads) << row.name;
        if (row.loads) {
            EXPECT_EQ(QFileInfo(library.FilePath()).canonicalFilePath(), QFileInfo(row.from).canonicalFilePath())
                << row.name;
            EXPECT_NE(library.Resolve("PlatformProbeAnswer"), nullptr) << row.name;
        } else {
            // Both places are named.
            EXPECT_TRUE(library.ErrorString().contains(QStringLiteral("/libNoSuchModule.so")))
                << qPrintable(library.ErrorString());
            EXPECT_EQ(library.ErrorString().count(QStringLiteral("libNoSuchModule.so")), 2)
                << qPrintable(library.ErrorString());
        }
    }
}
