/*
 * Builds a runnable console in temporary folders and describes how to start it. Create makes two
 * folders, one for the program files and one for the user's private directories, then places
 * programs, libraries, plug-ins and catalogues and writes two small configuration files, stopping
 * at the first failure with a message in error. The path and environment getters read those two
 * folders, so Create has to come first. ClearUserFolders resets the private part between runs and
 * leaves the installed files alone.
 */
#include "ConsoleInstallation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace
{
const QStringList kLibraries = {QStringLiteral("libkZELGUIControls.so"), QStringLiteral("libkLog.so"),
                                QStringLiteral("libkProcess.so"), QStringLiteral("libkXMLloader.so"),
                                QStringLiteral("libklibxml.so")};
const QStringList kCatalogues = {QStringLiteral("JOV_BasicTexts_en.qm"), QStringLiteral("JOV_en.qm"),
                                 QStringLiteral("qt_en.qm"), QStringLiteral("JOV_ZEL_en.qm")};

bool WriteText(const QString& path, const QByteArray& text, QString& error)
{
    QFile file(path);
    // A short write counts as a failure too: write returns the number of bytes taken, or -1 on
    // error.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}
}

CConsoleInstallation::CConsoleInstallation(const QString& buildBinDir, const QString& pluginDir,
                                           const QString& catalogueDir)
    : m_buildBinDir(buildBinDir), m_pluginDir(pluginDir), m_catalogueDir(catalogueDir)
{}

// The temporary directories remove themselves and their contents here, so a console started from
// this installation should have ended before.
CConsoleInstallation::~CConsoleInstallation() = default;

bool CConsoleInstallation::Place(const QString& source, const QString& target, QString& error) const
{
    // A hard link costs no space but works only within one file system, so a copy is the fallback.
    // Neither replaces an existing target: placing the same file name twice ends in the error
    // below.
    if (::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0
        || QFile::copy(source, target))
        return true;
    error = QStringLiteral("cannot place %1 at %2").arg(source, target);
    return false;
}

// With a build folder of "/b/bin" the root becomes "/b/console-run-" and six generated characters.
// A second call makes new folders and drops the earlier ones with their contents. After a failure
// the folders may be partly filled.
bool CConsoleInstallation::Create(const QStringList& plugins, QString& error, bool allLibraries)
{
    // Beside the build's programs, so that they can be hard-linked; the runtime directory in the
    // temporary folder, whose short path suits a local socket.
    m_pRoot = std::make_unique<QTemporaryDir>(QFileInfo(m_buildBinDir).absolutePath()
                                              + QStringLiteral("/console-run-XXXXXX"));
    m_pPrivate = std::make_unique<QTemporaryDir>();
    if (!m_pRoot->isValid() || !m_pPrivate->isValid()) {
        error = QStringLiteral("cannot create the installation folders");
        return false;
    }
    const QDir root(m_pRoot->path());
    for (const char* folder : {"bin", "data/translation/en", "data/config", "log"})
        root.mkpath(QString::fromLatin1(folder));
    const QDir home(m_pPrivate->path());
    for (const char* folder : {"home", "config", "run"})
        home.mkpath(QString::fromLatin1(folder));
    // The runtime directory is for its owner alone (mode 0700), as the XDG base directory
    // specification demands of XDG_RUNTIME_DIR.
    QFile::setPermissions(RuntimeDirectory(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QString bin = root.filePath(QStringLiteral("bin"));
    if (!Place(m_buildBinDir + QStringLiteral("/kClient"), bin + QStringLiteral("/kClient"), error))
        return false;
    for (const QString& library : kLibraries) {
        if (!Place(m_buildBinDir + QLatin1Char('/') + library, bin + QLatin1Char('/') + library, error))
            return false;
    }
    // Libraries of the suite that the console links in some builds only, or all of them.
    QStringList extra = {QStringLiteral("libkZip.so")};
    if (allLibraries) {
        const QStringList found = QDir(m_buildBinDir).entryList({QStringLiteral("lib*.so")}, QDir::Files);
        for (const QString& library : found) {
            // Names already in either list are left out because a second Place on the same target
            // would fail. Plug-in libraries are skipped whatever their case, since the chosen ones
            // are placed further down from m_pluginDir.
            if (!library.startsWith(QLatin1String("libkPlugin"), Qt::CaseInsensitive) && !kLibraries.contains(library)
                && !extra.contains(library))
                extra << library;
        }
    }
    for (const QString& library : extra) {
        const QString source = m_buildBinDir + QLatin1Char('/') + library;
        // An extra library that the build did not produce is passed over, but one that exists and
        // cannot be placed fails the whole installation. The libraries in kLibraries are required
        // in any case.
        if (QFile::exists(source) && !Place(source, bin + QLatin1Char('/') + library, error))
            return false;
    }
    for (const QString& plugin : plugins) {
        // The target name "kPluginTestStart" gives the file "libkPluginTestStart.so".
        const QString file = QStringLiteral("lib%1.so").arg(plugin);
        if (!Place(m_pluginDir + QLatin1Char('/') + file, bin + QLatin1Char('/') + file, error))
            return false;
    }

    const QString package = root.filePath(QStringLiteral("data/translation/en"));
    for (const QString& catalogue : kCatalogues) {
        if (!Place(m_catalogueDir + QLatin1Char('/') + catalogue, package + QLatin1Char('/') + catalogue, error))
            return false;
    }
    // The text starts with the UTF-8 byte order mark. Its last hex escape ends at "<", which is
    // not a hex digit; a letter from a to f there would be read as part of the escape.
    const QByteArray meta = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<LanguageMetaInformation Type=\"Object\" Class =\"LanguageMetaInformation\">\n"
                            " <Language Type=\"String\">en</Language>\n"
                            " <DisplayName Type=\"String\">English</DisplayName>\n"
                            " <SoftwareVersion Type=\"String\">4.1.0.33</SoftwareVersion>\n"
                            " <LanguagePackageVersion Type=\"String\">1.0</LanguagePackageVersion>\n"
                            "</LanguageMetaInformation>\n";
    if (!WriteText(package + QStringLiteral("/LanguageMetaInformation.xml"), meta, error))
        return false;

    // The root logger is off and kClient has an appender of its own; additivity=false keeps its
    // events from going to the root's appenders as well. The pattern %m%n prints the bare message
    // and a line end, so a reader of the output can compare whole lines with the trace texts.
    const QByteArray properties = "log4j.rootLogger=OFF\n"
                                  "log4j.logger.kClient=DEBUG, out\n"
                                  "log4j.additivity.kClient=false\n"
                                  "log4j.appender.out=org.apache.log4j.ConsoleAppender\n"
                                  "log4j.appender.out.layout=org.apache.log4j.PatternLayout\n"
                                  "log4j.appender.out.layout.ConversionPattern=%m%n\n";
    return WriteText(root.filePath(QStringLiteral("data/config/klog.properties")), properties, error);
}

void CConsoleInstallation::ClearUserFolders() const
{
    // Before Create there is nothing to empty. The three folders themselves stay, and with them
    // the permissions set on the runtime directory.
    if (!m_pPrivate)
        return;
    for (const char* folder : {"home", "config", "run"}) {
        QDir directory(m_pPrivate->filePath(QString::fromLatin1(folder)));
        // Hidden covers dot files, and System covers sockets and broken symbolic links, which a
        // plain listing would leave behind.
        for (const QFileInfo& entry :
             directory.entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
            // A link to a directory is removed as a link; treating it as a directory would mean
            // descending into its target outside these folders.
            if (entry.isDir() && !entry.isSymLink())
                QDir(entry.filePath()).removeRecursively();
            else
                directory.remove(entry.fileName());
        }
    }
}

QString CConsoleInstallation::Root() const
{
    return m_pRoot ? m_pRoot->path() : QString();
}

QString CConsoleInstallation::Program() const
{
    return Root() + QStringLiteral("/bin/kClient");
}

QString CConsoleInstallation::RuntimeDirectory() const
{
    return m_pPrivate ? m_pPrivate->filePath(QStringLiteral("run")) : QString();
}

QProcessEnvironment CConsoleInstallation::Environment() const
{
    // Starts from the test's own environment, where insert replaces an inherited value of the same
    // name. It needs a successful Create, as the paths come from the private folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), m_pPrivate->filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_pPrivate->filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeDirectory());
    return environment;
}
