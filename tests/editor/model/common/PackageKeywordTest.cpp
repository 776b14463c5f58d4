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

TEST(PackageKeyword, AKnownPackageOtherIsAPackageOfItsOwn)
{
    // A set written before the check may name the package "Other": it stays a known package (the
    // control set's list shows it once, as its item "Other"); the touch screen's keywords go.
    QStringList packages{QStringLiteral("Viral"), QStringLiteral("Other"), QStringLiteral("others"),
                         QStringLiteral("New")};
    RemovePackageKeywords(packages);
    EXPECT_EQ(packages, (QStringList{QStringLiteral("Viral"), QStringLiteral("Other")}));
    EXPECT_TRUE(KnownPackageRefusal(QStringLiteral("Other")).isEmpty());
    EXPECT_TRUE(KnownPackageRefusal(QStringLiteral("Viral")).isEmpty());
    EXPECT_EQ(KnownPackageRefusal(QStringLiteral(" others")), PackageKeywordMessage(QStringLiteral("Others")));
    EXPECT_EQ(KnownPackageRefusal(QStringLiteral("NEW")), PackageKeywordMessage(QStringLiteral("New")));
    // A new package is refused the name all the same.
    EXPECT_FALSE(PackageKeywordMessage(QStringLiteral("Other")).isEmpty());
}
