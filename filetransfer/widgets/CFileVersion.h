#pragma once

#include <QString>

#include <array>

// The version number a program or plug-in was built with.
//
// Linux files carry no version resource: the number is a build-time value,
// DS_MODULE_VERSION when the module defines one (four numbers joined by
// points), else the project's version (DS_PROJECT_VERSION, given by the
// library to everything that links it). The default constructor is inline so
// that it takes the value of the module that calls it.
#ifndef DS_MODULE_VERSION
#define DS_MODULE_VERSION DS_PROJECT_VERSION
#endif

class CFileVersion
{
public:
    // The calling module's own version.
    CFileVersion() : CFileVersion(QStringLiteral(DS_MODULE_VERSION)) {}
    // The version of a text of four numbers (0 to 65535) joined by points;
    // any other text gives 0.0.0.0, as a file without version information.
    explicit CFileVersion(const QString& versionText);

    // Part 0 to 3: major, minor, third and fourth number; 0 for any other index.
    unsigned short GetPart(int index) const;
    // The four parts joined by points.
    QString GetText() const;

private:
    std::array<unsigned short, 4> m_parts{};
};

// The calling module's version record and its parts.
inline CFileVersion GetOwnVersion()
{
    return CFileVersion();
}
inline unsigned short GetVersionPart(const CFileVersion& version, int index)
{
    return version.GetPart(index);
}
