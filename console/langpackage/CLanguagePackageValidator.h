#pragma once

#include "IPackageValidator.h"
#include "platform/klog/CKTracerSupport.h"

#include <QFileInfo>

class CLanguageMetaInformation;

// Checks a language package folder in three steps, stopping at the first
// failure: one meta-information file of the right name, a folder named after
// the package's language, and the software version the package was made for.
class CLanguagePackageValidator : public IPackageValidator, public CKTracerSupport
{
public:
    bool ValidatePackage(QFileInfo folder, const QString& version, IProcEvent& event) override;

    const char* GetTracerCategory() const override { return "SystemConfigurationUpdater"; }

private:
    bool ValidateFileName(const QString& folderPath, QString& metaFilePath, IProcEvent& event);
    bool ValidateFolderName(QFileInfo folder, IProcEvent& event);
    bool ValidateSoftwareVersion(QFileInfo folder, const QString& version, IProcEvent& event);

    // Binds the reader library and reads the folder's meta information.
    // -1: the library cannot be bound; 0: unreadable (500003 set); 1: read.
    int ReadMetaInformation(const QFileInfo& folder, CLanguageMetaInformation* info, IProcEvent& event);
};
