#pragma once

#include <QString>

#include <array>

// A program's product version: four numbers (major, minor, patch, build), each 0 to 65535,
// shown as the four numbers joined by points. Linux executables carry no version resource,
// so the console's own version is the one its build was made with.
class CFileVersion
{
public:
    // The version of this program, as given by its build.
    CFileVersion();
    // The version written as four decimal numbers joined by points ("4.1.0.33"); any other
    // text gives 0.0.0.0.
    explicit CFileVersion(const QString& versionText);

    // Part 0 to 3 (major, minor, patch, build); any other index answers 0.
    int GetPart(int index) const;
    // The four parts joined by points.
    QString GetText() const;

    // The program's own file path; empty when it cannot be told.
    static QString GetModulePath();
    // The version the build gave this program, as text.
    static QString GetBuildVersionText();

private:
    std::array<int, 4> m_parts{};
};

// The instrument software version the console is made for (the login requires the instrument
// to report it): "4.1.0.33".
QString GetSupportedSoftwareVersionText();
