#pragma once

// Process-event codes of the console: its login, the installation of language
// packages and its archive helper. Every code has its text in the English
// catalogue (translations/en/JOV_en.ts, context "ErrorCodes"). ERROR unless noted.

// The login to an instrument.
namespace LoginCode
{
enum : int
{
    VersionMismatch = 360000, // p1 the supported version, p2 the instrument's version
    VersionUnknown = 360001   // p1 the supported version
};
}

// Installing a language package from the options page.
namespace PackageInstallCode
{
enum : int
{
    Installed = 360002, // INFO
    NotCopied = 360003, // p1 the file system's error text
    NoZipFile = 360004,
    InstallationFailed = 360005,
    FileMissing = 360006
};
}

// Checking and installing language packages (the validator and the updater).
namespace LanguagePackageCode
{
enum : int
{
    Published = 500001,            // INFO: the list of installed packages was updated
    WrongMetaFileName = 500002,    // p1 the name found instead of "LanguageMetaInformation.xml"
    MetaFileUnreadable = 500003,   // p1 the package
    FolderNameMismatch = 500004,   // p1 the folder
    WrongSoftwareVersion = 500005, // p1 the package
    InvalidArchiveName = 500006,   // p1 the file
    ArchiveNotMoved = 500007,      // p1 the package
    ArchivesNotUnpacked = 500008,  // p1 the archives
    NoValidPackage = 500009,       // p1 the archive
    NoPackageFolder = 500011,      // p1 the archive
    PackageFolderNotBuilt = 500012
};
}

// The console's archive helper.
namespace ArchiveCode
{
enum : int
{
    UnpackFailed = 200017,
    CompressionNotAvailable = 200018
};
}
