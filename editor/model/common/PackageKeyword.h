#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

// The two words that name the package choices of the instrument's touch screen ("New" and
// "Others"), and the item of the control set's package list that stands for no package
// ("Other"); no new package may be called like them, whatever the letter case and blanks around (a
// new package "Other" would stand twice in that list). A package "Other" written before is a
// package of its own: a set stored under it keeps it.
enum class EPackageKeyword
{
    None,
    New,
    Others,
    Other
};

// The package the choice "Others" stores in the edited definition, which is saved without a
// package (it is never typed, and never offered as a known package).
inline constexpr QLatin1String kOthersPackage("Others");

// The keyword a typed or listed package name is (blanks around it and the letter case do not
// count), or None.
EPackageKeyword PackageKeyword(const QString& name);

inline bool IsPackageKeyword(const QString& name)
{
    return PackageKeyword(name) != EPackageKeyword::None;
}

// Why the name cannot name a new package: the message of the keyword it is ("New is a keyword,
// it cannot be used as a name of package."), empty for a name that is no keyword. Every field
// where a new package is typed refuses it with this message.
QString PackageKeywordMessage(const QString& name);

// Why a known package of that name (one a set was written with) cannot be chosen: the message of
// the touch screen's keyword it is ("New", "Others"); empty for any other name, "Other" included.
QString KnownPackageRefusal(const QString& name);

// Known packages are offered without the touch screen's keywords (a file written before the
// check may name one); a package "Other" stays.
void RemovePackageKeywords(QStringList& packages);
