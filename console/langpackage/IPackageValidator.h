#pragma once

class IProcEvent;
class QFileInfo;
class QString;

// Checks an unpacked package folder before it is installed.
class IPackageValidator
{
public:
    // true when the folder is a complete package for the version; a failed
    // check is recorded in the event.
    virtual bool ValidatePackage(QFileInfo folder, const QString& version, IProcEvent& event) = 0; // slot 0
    virtual ~IPackageValidator() = default;                                                        // slot 1
};
