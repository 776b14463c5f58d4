#pragma once

#include <QString>

// The two words that name the package choices of the instrument's touch screen ("New" and
// "Others"); no package may be called like them, whatever the letter case and blanks around.
enum class EPackageKeyword
{
    None,
    New,
    Others
};

// The keyword a typed or listed package name is (blanks around it and the letter case do not
// count), or None.
EPackageKeyword PackageKeyword(const QString& name);

inline bool IsPackageKeyword(const QString& name)
{
    return PackageKeyword(name) != EPackageKeyword::None;
}
