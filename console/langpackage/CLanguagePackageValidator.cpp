/*
 * Decides whether an unpacked language package folder may be installed, by comparing its
 * meta-information file with the folder's name and the expected software version. ValidatePackage
 * runs the checks in order and the first failure ends them. The name and version checks each read
 * the file afresh through ReadMetaInformation into an object of their own, so no result is carried
 * from one check to the next.
 */
#include "CLanguagePackageValidator.h"

#include "console/common/ConsoleCodes.h"
#include "core/procevent/IProcEvent.h"
#include "core/procevent/ProcEventEnums.h"
#include "core/translation/CLanguageMetaInformation.h"
#include "core/xmlbinding/CFileLoader.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "platform/klog/CKTracer.h"

#include <QDir>

namespace
{
const char* const kMetaFileName = "LanguageMetaInformation.xml";
}

bool CLanguagePackageValidator::ValidatePackage(QFileInfo folder, const QString& version, IProcEvent& event)
{
    QString metaFilePath;
    // The file check must come first: the two later ones build the path from the fixed name and
    // rely on the file being there.
    return ValidateFileName(folder.absoluteFilePath(), metaFilePath, event) && ValidateFolderName(folder, event)
           && ValidateSoftwareVersion(folder, version, event);
}

bool CLanguagePackageValidator::ValidateFileName(const QString& folderPath, QString& metaFilePath, IProcEvent& event)
{
    // NoFilter falls back to the directory's default filter, which admits subfolders too, so a
    // folder called extra.xml counts beside the file and makes the size 2. The pattern ignores
    // case.
    const QFileInfoList entries =
        QDir(folderPath).entryInfoList({QStringLiteral("*.xml")}, QDir::NoFilter, QDir::NoSort);
    if (entries.size() != 1) {
        GetTracer().Error("LanguageMetaInformation.xml file not found in language package");
        return false;
    }
    const QFileInfo& entry = entries.first();
    // This comparison is case-sensitive, unlike the pattern above: languagemetainformation.xml is
    // found there but refused here.
    if (entry.fileName() != QLatin1String(kMetaFileName)) {
        event.Set(LanguagePackageCode::WrongMetaFileName, ERROR, entry.fileName());
        GetTracer().Debug("Language package validation failed. LanguageMetaInformation.xml not found in language "
                          "package %s.",
                          CKTracer::Printable(entry.fileName()).constData());
        return false;
    }
    metaFilePath = entry.absoluteFilePath();
    return true;
}

int CLanguagePackageValidator::ReadMetaInformation(const QFileInfo& folder, CLanguageMetaInformation* info,
                                                   IProcEvent& event)
{
    CLoaderPlugIn binder;
    if (!binder.CreateLoader(false))
        return -1;

    // The loader takes a char path, so the name is converted to the file system's encoding; the
    // byte array must live until LoadFile has returned.
    const QByteArray path = QFile::encodeName(folder.absoluteFilePath() + QLatin1Char('/')
                                              + QLatin1String(kMetaFileName));
    GetTracer().Debug("LanguageMetaInformation xml file path %s",
                      CKTracer::Printable(QFile::decodeName(path)).constData());
    CFileLoader fileLoader(binder.GetLoader());
    if (!fileLoader.LoadFile(path.constData(), CLanguageMetaInformation::ELEMENT_NAME, info, nullptr)) {
        event.Set(LanguagePackageCode::MetaFileUnreadable, ERROR, folder.fileName());
        GetTracer().Debug("Language package validation failed. LanguageMetaInformation.xml cannot be read in language "
                          "package %s.",
                          CKTracer::Printable(folder.fileName()).constData());
        return 0;
    }
    return 1;
}

bool CLanguagePackageValidator::ValidateFolderName(QFileInfo folder, IProcEvent& event)
{
    CLanguageMetaInformation info;
    // Testing for 1 matters, since -1 would count as true in a plain condition.
    if (ReadMetaInformation(folder, &info, event) != 1)
        return false;

    GetTracer().Debug("Found language package in Xml is %s", CKTracer::Printable(info.GetLanguage()).constData());
    GetTracer().Debug("Found language package folder name is %s", CKTracer::Printable(folder.fileName()).constData());
    // An exact comparison: folder de with language DE fails. A path ending in a slash would give
    // an empty fileName, so the folder must be passed without one.
    if (info.GetLanguage() != folder.fileName()) {
        event.Set(LanguagePackageCode::FolderNameMismatch, ERROR, folder.fileName());
        GetTracer().Debug("Language package validation failed. Language Package %s does not match with "
                          "LanguageMetaInformation.xml.",
                          CKTracer::Printable(folder.fileName()).constData());
        return false;
    }
    return true;
}

bool CLanguagePackageValidator::ValidateSoftwareVersion(QFileInfo folder, const QString& version, IProcEvent& event)
{
    CLanguageMetaInformation info;
    if (ReadMetaInformation(folder, &info, event) != 1)
        return false;

    GetTracer().Debug("Found software version in the language package is %s ",
                      CKTracer::Printable(info.GetSoftwareVersion()).constData());
    // The versions are compared as text, so 2.1 and 2.1.0 differ.
    if (info.GetSoftwareVersion() != version) {
        event.Set(LanguagePackageCode::WrongSoftwareVersion, ERROR, info.GetLanguage());
        GetTracer().Debug("Language package validation failed. Language Package %s software version invalid.",
                          CKTracer::Printable(info.GetLanguage()).constData());
        return false;
    }
    return true;
}
