/*
 * Builds the package folders on which the validator tests run, from a list of XML file names, a
 * language and a version. Wrong names, missing files or broken values are written as given, so a
 * test can produce a faulty package on purpose.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// Writes a language package folder: the named XML files (the first one with
// the meta information) and one catalogue.
inline bool MakePackageFolder(const QString& folder, const QStringList& xmlFiles, const QString& language,
                              const QString& softwareVersion)
{
    if (!QDir().mkpath(folder))
        return false;
    bool first = true;
    for (const QString& name : xmlFiles) {
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // The values are inserted without escaping, so a version containing "<" yields malformed
        // XML. An empty list writes no XML file at all.
        if (first)
            file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<LanguageMetaInformation Type=\"Object\" Class =\"LanguageMetaInformation\">\n"
                                      " <Language Type=\"String\">%1</Language>\n"
                                      " <DisplayName Type=\"String\">Name</DisplayName>\n"
                                      " <SoftwareVersion Type=\"String\">%2</SoftwareVersion>\n"
                                      " <LanguagePackageVersion Type=\"String\">1</LanguagePackageVersion>\n"
                                      "</LanguageMetaInformation>\n")
                           .arg(language, softwareVersion)
                           .toUtf8());
        else
            file.write("<other/>");
        first = false;
    }
    // Opening for writing creates the file, which stays empty; language "de" gives JOV_de.qm.
    QFile catalogue(folder + QStringLiteral("/JOV_") + language + QStringLiteral(".qm"));
    return catalogue.open(QIODevice::WriteOnly);
}
