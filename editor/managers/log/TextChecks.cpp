/*
 * Checks typed text against a fixed ASCII set and turns numeric check results into messages for
 * the user. GetInputErrorText covers codes 1 to 6, taking 2 to 5 from GetDisplayLengthErrorText.
 * Both return an empty string for a code they do not know, 0 included, so an empty result means
 * there is no message.
 */
#include "TextChecks.h"

#include <algorithm>
#include <string_view>

namespace
{
bool IsLatinCharacter(QChar character)
{
    // Space and line feed are accepted, but tab and carriage return are not in the set.
    static constexpr std::u16string_view Marks = u"~!#$%^&*()_+-|}{:\"?,./;'><[]\\@` \n";
    const char16_t c = character.unicode();
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
           || Marks.find(c) != std::u16string_view::npos;
}
} // namespace

bool ContainsNonLatinCharacters(const QString& text)
{
    // Empty text needs its own test, because all_of is true for an empty range. "Tür" gives true
    // as well, since U+00FC is outside the ASCII set.
    return text.isEmpty() || !std::all_of(text.cbegin(), text.cend(), IsLatinCharacter);
}

QString LatinTextWarning()
{
    // The escapes are the Latin-1 bytes of six umlauts, so the message does not depend on the
    // source file's encoding.
    return QStringLiteral("Input value cannot be empty and cannot contain non-latin characters e.g. ")
           + QString::fromLatin1("\xe4\xf6\xfc\xc4\xd6\xdc");
}

QString GetDisplayLengthErrorText(int code)
{
    switch (code) {
    case 2:
        return QStringLiteral("The text is too long to be correctly displayed on the Ondrivo. Enter a shorter text.");
    case 3:
        return QStringLiteral("The text before the first space is too long to be correctly displayed on the Ondrivo. "
                              "Enter a shorter text before the first space.");
    case 4:
        return QStringLiteral("The text after the first space is too long to be correctly displayed on the Ondrivo. "
                              "Enter a shorter text after the first space.");
    case 5:
        return QStringLiteral("The text before and after the first space is too long to be correctly displayed on "
                              "the Ondrivo. Enter a shorter text before and after the first space.");
    default: return QString();
    }
}

QString GetInputErrorText(int code)
{
    // Code 3 returns here; code 6 gets an empty text and goes on to the switch.
    if (QString text = GetDisplayLengthErrorText(code); !text.isEmpty())
        return text;
    switch (code) {
    case 1:
        return QStringLiteral("The package name contains invalid characters. Valid package contains all letters, "
                              "digits and special characters except slashes (/).");
    case 6: return QStringLiteral("You do not have sufficient permission for this operation.");
    default: return QString();
    }
}
