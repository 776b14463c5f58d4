/*
 * Holds the console's shared names and writes four-part versions as text, the supported version
 * through the same formatter as any other.
 */
#include "ConsoleConstants.h"

const QString kSingleLanguagePackageName = QStringLiteral("Ondrivo_SingleLanguagePackage");
const QString kMultiLanguagePackageName = QStringLiteral("Ondrivo_MultiLanguagePackage");
const QString kConsoleSingleLanguagePackageName = QStringLiteral("ZEL_SingleLanguagePackage");
const QString kLanguageConfigGroup = QStringLiteral("LangConfig");
const QString kLanguageMetaInformationFile = QStringLiteral("LanguageMetaInformation.xml");

const QString kOrganizationName = QStringLiteral("KELMORA");
const QString kOrganizationDomain = QStringLiteral("kelmora.example");
const QString kApplicationName = QStringLiteral("Ondrivo Desk Suite");
const QString kSingleInstanceId = QStringLiteral("{56CF5AC0-7012-4f44-8677-235BB0C0FA3E}");
const QString kAlreadyRunningMessage = QStringLiteral("Application is already running!");

QString SoftwareVersionText(const std::array<quint32, 4>& version)
{
    return QStringLiteral("%1.%2.%3.%4").arg(version[0]).arg(version[1]).arg(version[2]).arg(version[3]);
}

QString GetSupportedSoftwareVersionText()
{
    return SoftwareVersionText(kSupportedSoftwareVersion);
}
