// The checks of the definition's identity: its comment, its name, its package and its file name.
#include "CAssayDefinitionManagerEDT.h"
#include "RefuseWith.h"

#include <QRegularExpression>

#include <algorithm>

namespace AcsEditor
{
namespace
{
// The longest comment a definition keeps.
constexpr qsizetype kMaxCommentLength = 200;
// The longest file name of a definition, its suffix included.
constexpr qsizetype kMaxFileNameLength = 64;

// The umlauts a name must not hold, as the instrument cannot show them.
bool HoldsUmlaut(const QString& text)
{
    static const QString umlauts = QStringLiteral("\u00c4\u00d6\u00dc\u00e4\u00f6\u00fc");
    return std::any_of(umlauts.cbegin(), umlauts.cend(), [&text](QChar umlaut) { return text.contains(umlaut); });
}

// Letters, digits and the signs ] ! " # $ % & ' ( ) * + . < = > [ ^ _ ` { | } ~ @ -, then ".xml"
// written in small letters.
const QRegularExpression& FileNamePattern()
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral(R"([A-Za-z0-9\]!"#$%&'()*+.<=>\[^_`{|}~@-]+\.xml)")));
    return pattern;
}
} // namespace

bool CAssayDefinitionManagerEDT::IsCommentValid(const QString& comment, QString& message)
{
    return comment.size() <= kMaxCommentLength || RefuseWith(message, GetCommentError());
}

bool CAssayDefinitionManagerEDT::ValidateEmptyName(const QString& name, QString& message)
{
    return !name.trimmed().isEmpty() || RefuseWith(message, QStringLiteral("Enter Assay Definition name."));
}

bool CAssayDefinitionManagerEDT::ValidateEmptyFileName(const QString& fileName, QString& message)
{
    return !fileName.trimmed().isEmpty() || RefuseWith(message, QStringLiteral("Enter file name."));
}

bool CAssayDefinitionManagerEDT::ValidateEmptyPackageName(const QString& package, QString& message)
{
    return !package.trimmed().isEmpty() || RefuseWith(message, GetEmptyText());
}

bool CAssayDefinitionManagerEDT::ValidateADPackage(const QString& package, QString& message)
{
    return !GetADPackageList().contains(package, Qt::CaseInsensitive) || RefuseWith(message, GetPackageExistError());
}

bool CAssayDefinitionManagerEDT::ValidateName(const QString& name, QString& message)
{
    return !HoldsUmlaut(name) || RefuseWith(message, GetInvalidNameError());
}

bool CAssayDefinitionManagerEDT::ValidateNameLength(const QString& name, QString& message)
{
    return name.trimmed().size() <= GetLimits().m_nNameLengthMax || RefuseWith(message, GetADNameLenghtInvalidError());
}

bool CAssayDefinitionManagerEDT::ValidateADFileName(const QString& fileName, QString& message)
{
    return FileNamePattern().match(fileName).hasMatch() || RefuseWith(message, GetADFileNameError());
}

bool CAssayDefinitionManagerEDT::ValidateADFileNameLength(const QString& fileName, QString& message)
{
    return (!fileName.isEmpty() && fileName.size() <= kMaxFileNameLength)
           || RefuseWith(message, GetADFileNameLengthError());
}

bool CAssayDefinitionManagerEDT::ValidateADFileExist(const QString& fileName, QString& message)
{
    if (GetADEdit() && IsEditedFileName(fileName))
        return true;
    return !IsOtherFileNamed(fileName) || RefuseWith(message, GetNameConflict());
}
} // namespace AcsEditor
