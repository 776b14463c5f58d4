// The names no package may have: the touch screen's "New" and "Others", and "Other", the item of
// the control set's package list that stands for no package.
#include "editor/model/common/PackageKeyword.h"

#include <gtest/gtest.h>

TEST(PackageKeyword, TheChoicesOfTheListsAreNoPackageNames)
{
    EXPECT_EQ(PackageKeyword(QStringLiteral(" new")), EPackageKeyword::New);
    EXPECT_EQ(PackageKeyword(QStringLiteral("OTHERS ")), EPackageKeyword::Others);
    EXPECT_EQ(PackageKeyword(QStringLiteral(" Other")), EPackageKeyword::Other);
    for (const char* name : {"Others Kit", "Another", "Othe", ""})
        EXPECT_EQ(PackageKeyword(QLatin1String(name)), EPackageKeyword::None) << name;
    EXPECT_FALSE(PackageKeywordMessage(QStringLiteral("other")).isEmpty());
    EXPECT_TRUE(PackageKeywordMessage(QStringLiteral("Viral")).isEmpty());
}

TEST(PackageKeyword, AListedPackageOtherIsNotOfferedBesideTheChoiceOfNoPackage)
{
    // A set written before the check may name the package "Other": the list that ends with the
    // item "Other" offers it once.
    QStringList packages{QStringLiteral("Viral"), QStringLiteral("Other"), QStringLiteral("others"),
                         QStringLiteral("New")};
    RemovePackageKeywords(packages);
    EXPECT_EQ(packages, QStringList{QStringLiteral("Viral")});
}
