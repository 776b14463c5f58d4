#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <zip.h>

#include <memory>

// Language package archives written by the tests: a meta-information file and
// the console's four catalogues (made by lrelease at build time).
namespace LanguagePackageTest
{
struct SEntry
{
    QString name;
    QByteArray content;
};

inline QString CatalogueDir()
{
    return QStringLiteral(DS_TEST_PACKAGE_CATALOGUE_DIR);
}

// The console's catalogues of a language the build made ("de" or "fr").
inline QStringList ConsoleCatalogues(const QString& language)
{
    QStringList names;
    for (const char* catalogue : {"JOV_BasicTexts", "JOV", "qt", "JOV_ZEL"})
        names << QStringLiteral("%1_%2.qm").arg(QLatin1String(catalogue), language);
    return names;
}

inline QByteArray MetaInformation(const QString& language, const QString& version,
                                  const QString& displayName = QStringLiteral("Deutsch"))
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<LanguageMetaInformation Type=\"Object\" Class =\"LanguageMetaInformation\">\n"
                          " <Language Type=\"String\">%1</Language>\n"
                          " <DisplayName Type=\"String\">%2</DisplayName>\n"
                          " <SoftwareVersion Type=\"String\">%3</SoftwareVersion>\n"
                          " <LanguagePackageVersion Type=\"String\">1.0</LanguagePackageVersion>\n"
                          "</LanguageMetaInformation>\n")
        .arg(language.toHtmlEscaped(), displayName.toHtmlEscaped(), version.toHtmlEscaped())
        .toUtf8();
}

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The entries of a console package: the meta information naming metaLanguage
// and the catalogues of catalogueLanguage.
inline QList<SEntry> PackageEntries(const QString& metaLanguage, const QString& version,
                                    const QString& catalogueLanguage = QStringLiteral("de"),
                                    const QString& displayName = QStringLiteral("Deutsch"))
{
    QList<SEntry> entries{
        {QStringLiteral("LanguageMetaInformation.xml"), MetaInformation(metaLanguage, version, displayName)}};
    for (const QString& name : ConsoleCatalogues(catalogueLanguage))
        entries.append({name, ReadFile(CatalogueDir() + QLatin1Char('/') + name)});
    return entries;
}

// Writes the entries into a new zip archive; entry names are taken as they are.
inline bool WriteZip(const QString& path, const QList<SEntry>& entries)
{
    QFile::remove(path);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const SEntry& entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        zip_source_t* source = zip_source_buffer(archive, entry.content.constData(),
                                                 static_cast<zip_uint64_t>(entry.content.size()), 0);
        if (!source || zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            if (source)
                zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    // The buffers are read here, while the entries still hold them.
    return zip_close(archive) == 0;
}

// Every path below root (relative, folders with a trailing "/") with the size
// of each file, leaving out the folder "skip" (relative, empty: none).
inline QMap<QString, qint64> Snapshot(const QString& root, const QString& skip = QString())
{
    QMap<QString, qint64> entries;
    const QDir base(root);
    QList<QString> pending{root};
    while (!pending.isEmpty()) {
        const QDir dir(pending.takeFirst());
        const QFileInfoList children = dir.entryInfoList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo& child : children) {
            const QString relative = base.relativeFilePath(child.absoluteFilePath());
            if (!skip.isEmpty() && (relative == skip || relative.startsWith(skip + QLatin1Char('/'))))
                continue;
            if (child.isDir() && !child.isSymLink()) {
                entries.insert(relative + QLatin1Char('/'), 0);
                pending.append(child.absoluteFilePath());
            } else {
                entries.insert(relative, child.size());
            }
        }
    }
    return entries;
}
}
