/*
 * Checks that a folder which is complete and has the matching version is still refused when the
 * reader library is absent.
 */
#include "PackageFolder.h"
#include "console/langpackage/CLanguagePackageValidator.h"
#include "core/procevent/CProcEvent.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// This program's directory holds no reader library.

TEST(NoReaderLibraryValidator, EveryFolderFailsWithoutAnEvent)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("de"));
    ASSERT_TRUE(MakePackageFolder(folder, {QStringLiteral("LanguageMetaInformation.xml")}, QStringLiteral("de"),
                                  QStringLiteral("4.1.0.33")));
    CLanguagePackageValidator validator;
    CProcEvent event;
    EXPECT_FALSE(validator.ValidatePackage(QFileInfo(folder), QStringLiteral("4.1.0.33"), event));
    // The code stays 0, so a caller can learn of this failure only from the return value.
    EXPECT_EQ(event.GetCode(), 0);
}
