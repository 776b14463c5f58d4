#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A console installed in a folder of its own, started as a separate process: <root>/bin with
// kClient, the libraries it links and loads, and the chosen plug-ins; the English language
// package under <root>/data/translation/en; <root>/data/config/klog.properties tracing the
// console's "kClient" category at debug level to standard output; and a home, settings and
// runtime directory of its own. Files are hard-linked where the file system allows it.
class CConsoleInstallation
{
public:
    // The build's program folder, the folder of the built test plug-ins and that of the English
    // catalogues (JOV_BasicTexts_en.qm, JOV_en.qm, qt_en.qm, JOV_ZEL_en.qm).
    CConsoleInstallation(const QString& buildBinDir, const QString& pluginDir, const QString& catalogueDir);
    ~CConsoleInstallation();

    // Lays the installation out with the plug-ins (target names such as "kPluginTestStart").
    // With every library of the build's program folder besides, as the product's plug-ins link
    // them, when allLibraries is set (console plug-ins other than the chosen ones excepted).
    bool Create(const QStringList& plugins, QString& error, bool allLibraries = false);
    // Empties the home, settings and runtime directories: the next console starts as on a new
    // account.
    void ClearUserFolders() const;

    QString Root() const;
    QString Program() const;
    QString RuntimeDirectory() const;
    // The environment a console of this installation runs in (offscreen, private directories).
    QProcessEnvironment Environment() const;

    // The trace line the console writes once its main window is built.
    static const char* StartupTraceText() { return "Overall startup time."; }
    // The trace line it writes once the shown window has had its first turn of the event loop.
    static const char* ShownTraceText() { return "Startup time until the window is shown."; }

private:
    bool Place(const QString& source, const QString& target, QString& error) const;

    QString m_buildBinDir;
    QString m_pluginDir;
    QString m_catalogueDir;
    std::unique_ptr<QTemporaryDir> m_pRoot;
    std::unique_ptr<QTemporaryDir> m_pPrivate;
};
