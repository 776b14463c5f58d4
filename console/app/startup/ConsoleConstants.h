#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// Named constants of the console.

// Language packages: the platform's single-language package, the multi-language package and
// the console's own single-language package.
extern const QString kSingleLanguagePackageName;
extern const QString kMultiLanguagePackageName;
extern const QString kConsoleSingleLanguagePackageName;
// The settings group of the language configuration.
extern const QString kLanguageConfigGroup;
// The meta information file of a language package.
extern const QString kLanguageMetaInformationFile;

// Application identity.
extern const QString kOrganizationName;
extern const QString kOrganizationDomain;
extern const QString kApplicationName;
// One running console per user: its identifier, the message a later start hands over, and how
// long that start waits for the running console to take it.
extern const QString kSingleInstanceId;
extern const QString kAlreadyRunningMessage;
inline constexpr int kAlreadyRunningTimeoutMs = 5000;

// The instrument software version the console is made for (the login requires the instrument
// to report it; the about box and the login's messages show it).
inline constexpr std::array<quint32, 4> kSupportedSoftwareVersion{4, 1, 0, 33};
// A software version as its four numbers joined by points.
QString SoftwareVersionText(const std::array<quint32, 4>& version);
// kSupportedSoftwareVersion as text.
QString GetSupportedSoftwareVersionText();
