#pragma once

// Process-event codes of the console: its login, its own settings, the installation of language
// packages and its archive helper. Every code has its text in the English catalogue
// (translations/en/JOV_en.ts, context "ErrorCodes"). ERROR unless noted.

// The login to an instrument.
namespace LoginCode
{
// The instrument runs another software version; p1 the supported version, p2 the instrument's version.
inline constexpr int VersionMismatch = 360000;
// The instrument does not report its version; p1 the supported version.
inline constexpr int VersionUnknown = 360001;
} // namespace LoginCode

// The console's own settings.
namespace ConsoleSettingsCode
{
// WARNING: a system-scope settings file that the settings of the console and its plug-ins fall back
// to is not read, as another account can change it or a step of its way (or it cannot be read
// whole), and none of its values is used; p1 the file, p2 why (the step, its owner and its mode).
inline constexpr int SettingsFileRefused = 360007;
} // namespace ConsoleSettingsCode

// Installing a language package from the options page.
namespace PackageInstallCode
{
// INFO: the language package was installed.
inline constexpr int Installed = 360002;
// The package cannot be copied into the translation folder; p1 the file system's error text.
inline constexpr int NotCopied = 360003;
// The chosen file does not end in ".zip".
inline constexpr int NoZipFile = 360004;
// The language package cannot be installed.
inline constexpr int InstallationFailed = 360005;
// The chosen package file does not exist.
inline constexpr int FileMissing = 360006;
} // namespace PackageInstallCode

// Checking and installing language packages (the validator and the updater).
namespace LanguagePackageCode
{
// INFO: the list of installed packages was updated.
inline constexpr int Published = 500001;
// The meta file has another name; p1 the name found instead of "LanguageMetaInformation.xml".
inline constexpr int WrongMetaFileName = 500002;
// The package's meta information cannot be read; p1 the package.
inline constexpr int MetaFileUnreadable = 500003;
// The folder does not match the language of the meta information; p1 the folder.
inline constexpr int FolderNameMismatch = 500004;
// The package was made for another software version; p1 the package.
inline constexpr int WrongSoftwareVersion = 500005;
// The file is no language package archive of this program; p1 the file.
inline constexpr int InvalidArchiveName = 500006;
// The package cannot be copied or moved; p1 the package.
inline constexpr int ArchiveNotMoved = 500007;
// Archives cannot be unpacked; p1 the archives.
inline constexpr int ArchivesNotUnpacked = 500008;
// The archive holds no valid language package; p1 the archive.
inline constexpr int NoValidPackage = 500009;
// The archive holds no language package folder; p1 the archive.
inline constexpr int NoPackageFolder = 500011;
// The language package folder cannot be built.
inline constexpr int PackageFolderNotBuilt = 500012;
} // namespace LanguagePackageCode

// The console's archive helper.
namespace ArchiveCode
{
// An archive cannot be unpacked.
inline constexpr int UnpackFailed = 200017;
// Compressing files is not available.
inline constexpr int CompressionNotAvailable = 200018;
} // namespace ArchiveCode
