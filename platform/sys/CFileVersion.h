#pragma once

#include <QString>

#include <array>

// The product version of a program, plug-in or library: four numbers (major,
// minor, third, fourth), each 0 to 65535, shown joined by points.
//
// Linux files carry no version resource: the number is a build-time value,
// DS_MODULE_VERSION when the module defines one (four numbers joined by
// points), else the project's version (DS_PROJECT_VERSION, which ds_platform
// gives to everything that links it). The default constructor and
// GetBuildVersionText are inline so that they take the value of the module
// that calls them.
#ifndef DS_MODULE_VERSION
#define DS_MODULE_VERSION DS_PROJECT_VERSION
#endif

class CFileVersion
{
public:
    // The calling module's own version.
    CFileVersion() : CFileVersion(GetBuildVersionText()) {}
    // The version written as four decimal numbers joined by points; any other
    // text gives 0.0.0.0, as a file without version information.
    explicit CFileVersion(const QString& versionText);

    // Part 0 to 3 (major, minor, third, fourth number); any other index 0.
    int GetPart(int index) const;
    // The four parts joined by points.
    QString GetText() const;

    // The program's own file path; empty when it cannot be told.
    static QString GetModulePath();
    // The version the build gave the calling module, as text.
    static QString GetBuildVersionText() { return QStringLiteral(DS_MODULE_VERSION); }

private:
    std::array<int, 4> m_parts{};
};

// The calling module's version record and its parts (0 to 3; 0 for any other index).
inline CFileVersion GetOwnVersion()
{
    return CFileVersion();
}
inline unsigned short GetVersionPart(const CFileVersion& version, int index)
{
    return static_cast<unsigned short>(version.GetPart(index));
}
