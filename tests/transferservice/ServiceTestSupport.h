#pragma once

#include "core/xmlbinding/CFileStorage.h"
#include "core/xmlbinding/CStoragePlugIn.h"
#include "platform/klog/CKLog.h"
#include "transferconfig/model/CFileTransferAgentConfiguration.h"
#include "transferconfig/model/TransferConfigurationFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <unistd.h>
#include <utime.h>

// What the tests of the transfer service share: configurations, files and the logs they read.
namespace ServiceTestSupport
{
inline bool WriteFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets the file's modification time the seconds back (files written just now wait a cycle).
inline void Age(const QString& path, int seconds = 60)
{
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
}

inline bool SaveConfiguration(CFileTransferAgentConfiguration& configuration, const QString& path)
{
    CStoragePlugIn storage;
    if (!storage.CreateWriter(false))
        return false;
    CFileStorage file(storage.GetStorage(), false);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return file.Save(QFile::encodeName(path).constData(), TransferConfigurationFile::ROOT_ELEMENT, &configuration);
}

// A directory row of the test type.
inline CDirectoryConfiguration Directory(const QString& name, EFileType type, bool fromPc, const QString& pattern,
                                         bool keep = false, bool unzip = false, bool print = false)
{
    return CDirectoryConfiguration(name, type, fromPc, unzip, pattern, keep, print, ORIENTATION_PORTRAIT,
                                   QStringLiteral("printed"));
}

// Makes every folder the configuration names below its base directory.
inline void MakeFolders(const CFileTransferAgentConfiguration& configuration)
{
    for (const CInstrumentConfiguration& instrument : configuration.GetInstruments()) {
        const QString folder = configuration.GetBaseDirectory() + QLatin1Char('/') + instrument.GetInstrumentName();
        QDir().mkpath(folder + QLatin1Char('/') + configuration.GetSentDirectory());
        QDir().mkpath(folder + QLatin1Char('/') + configuration.GetFailedDirectory());
        if (const CInstrumentTypeConfiguration* type = configuration.GetInstrumentTypeConfiguration(instrument)) {
            for (const CDirectoryConfiguration& directory : type->GetDirectoryConfigurations())
                QDir().mkpath(folder + QLatin1Char('/') + directory.GetDirectoryName() + QLatin1Char('/')
                              + directory.GetPrintedSubDirectoryName());
        }
    }
}

// kLog properties writing the service's event log and traces into files of the folder.
inline QByteArray LogProperties()
{
    return "log4j.rootLogger=OFF\n"
           "log4j.logger.Log.FileTransferAgent=INFO, events\n"
           "log4j.additivity.Log.FileTransferAgent=false\n"
           "log4j.appender.events=org.apache.log4j.FileAppender\n"
           "log4j.appender.events.File=${LogDir}/FileTransferAgent.log\n"
           "log4j.appender.events.layout=org.apache.log4j.PatternLayout\n"
           "log4j.appender.events.layout.ConversionPattern=%m%n\n"
           "log4j.logger.FileTransferAgent=INFO, agent\n"
           "log4j.logger.Service=INFO, agent\n"
           "log4j.logger.Application=INFO, agent\n"
           "log4j.appender.agent=org.apache.log4j.FileAppender\n"
           "log4j.appender.agent.File=${LogDir}/XferService.log\n"
           "log4j.appender.agent.layout=org.apache.log4j.PatternLayout\n"
           "log4j.appender.agent.layout.ConversionPattern=%p %m%n\n";
}

// The lines of a log that hold the text.
inline QStringList LinesWith(const QString& logPath, const QString& text)
{
    QStringList lines;
    for (const QString& line : QString::fromUtf8(ReadFile(logPath)).split(QLatin1Char('\n'))) {
        if (line.contains(text))
            lines << line;
    }
    return lines;
}

// The names of a folder's files.
inline QStringList Files(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The kind of the name itself (a link is not followed): S_IFREG, S_IFLNK, ...; 0 when nothing
// has the name.
inline mode_t KindAt(const QString& path)
{
    struct stat status
    {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
}

// Makes in the folder, each named by its kind and ending in the suffix, what an upload or a
// printing folder may hold besides plain files: a link to the file outside, a link to the FIFO
// outside, a FIFO, a device (the null device's numbers; left out where the process may not make
// devices), a folder and a dangling link. The paths made, each with its kind.
inline QList<QPair<QString, mode_t>> MakeOtherKinds(const QString& folder, const QString& suffix,
                                                    const QString& outsideFile, const QString& outsideFifo)
{
    QList<QPair<QString, mode_t>> made;
    const auto path = [&](const char* name) { return folder + QLatin1Char('/') + QLatin1String(name) + suffix; };
    const auto native = [](const QString& name) { return QFile::encodeName(name); };
    if (QFile::link(outsideFile, path("outside")))
        made.append({path("outside"), S_IFLNK});
    if (QFile::link(outsideFifo, path("fifo-link")))
        made.append({path("fifo-link"), S_IFLNK});
    if (::mkfifo(native(path("fifo")).constData(), 0600) == 0)
        made.append({path("fifo"), S_IFIFO});
    if (::mknod(native(path("device")).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        made.append({path("device"), S_IFCHR});
    if (QDir().mkdir(path("folder")))
        made.append({path("folder"), S_IFDIR});
    if (QFile::link(folder + QStringLiteral("/nowhere"), path("dangling")))
        made.append({path("dangling"), S_IFLNK});
    return made;
}
}

#include <zip.h>

namespace ServiceTestSupport
{
// A zip archive of (name, content) entries.
inline bool WriteZip(const QString& path, const QList<QPair<QByteArray, QByteArray>>& entries)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto& entry : entries) {
        zip_source_t* source = zip_source_buffer(archive, entry.second.constData(), zip_uint64_t(entry.second.size()),
                                                 0);
        if (!source || zip_file_add(archive, entry.first.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

// HTML text that fills about the number of pages.
inline QByteArray LongHtml(int paragraphs)
{
    QByteArray html = "<html><body><h1>Run report</h1>";
    for (int index = 1; index <= paragraphs; ++index)
        html += "<p>Sample " + QByteArray::number(index) + ": extraction finished, eluate volume 60 ul.</p>";
    return html + "</body></html>";
}
}

namespace ServiceTestSupport
{
// HTML text of the number of pages, each page ending with a page break.
inline QByteArray PagedHtml(int pages)
{
    QByteArray html = "<html><head><title>Run</title></head><body>";
    for (int page = 1; page <= pages; ++page) {
        const QByteArray style = page < pages ? " style=\"page-break-after: always\"" : "";
        html += "<p" + style + ">Result section " + QByteArray::number(page) + ": extraction finished.</p>";
    }
    return html + "</body></html>";
}

// HTML text of the depth of nested elements of the tag around one word: 50,000 nested <div>
// make about 550 KB that Qt's layout takes hours for.
inline QByteArray NestedHtml(int depth, const QByteArray& tag)
{
    QByteArray html = "<html><body>";
    html.reserve(depth * (2 * tag.size() + 5) + 64);
    for (int level = 0; level < depth; ++level)
        html += '<' + tag + '>';
    html += "deep";
    for (int level = 0; level < depth; ++level)
        html += "</" + tag + '>';
    return html + "</body></html>";
}

// Whether a printing child whose command line names the text (in its title, the printed file's
// path) still runs.
inline bool PrintingChildRuns(const QString& marker)
{
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        const QByteArray commandLine = ReadFile(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (commandLine.contains("--print-html-child") && commandLine.contains(QFile::encodeName(marker)))
            return true;
    }
    return false;
}

// The text of a PDF file as pdftotext reads it, with typographic ligatures undone (a path such
// as ".../filetransfer/..." is printed with the ligature "fi"); empty when it cannot be read.
inline QString PdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}
}
