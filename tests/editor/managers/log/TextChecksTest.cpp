// The widget-free checks of free text: the Latin-only rule and the messages of the check codes.

#include "editor/managers/log/TextChecks.h"

#include <gtest/gtest.h>

namespace
{
struct SLatinCase
{
    const char* text; // UTF-8
    bool containsNonLatin;
};

struct SCodeCase
{
    int code;
    const char* displayLength;
    const char* input;
};
} // namespace

TEST(TextChecks, LatinCharactersAreExactlyTheAllowedSet)
{
    // The empty text counts as not allowed, and so do "=", tab and carriage return, while a bare
    // "\n" passes. The literal for the sharp s is split in two because a hex escape takes in every
    // hex digit that follows, so the "e" would become part of it.
    const SLatinCase cases[] = {
        {"Ondrivo", false},
        {"line 1\nline 2", false},
        {"~!#$%^&*()_+-|}{:\"?,./;'><[]\\@` ", false},
        {"abcxyzABCXYZ0189", false},
        {"", true},
        {"a=b", true},
        {"a\tb", true},
        {"a\r\nb", true},
        {"M\xc3\xbcller", true},
        {"Stra\xc3\x9f"
         "e",
         true},
        {"\xe2\x82\xac", true},
        {"\x7f", true},
    };
    for (const SLatinCase& c : cases)
        EXPECT_EQ(ContainsNonLatinCharacters(QString::fromUtf8(c.text)), c.containsNonLatin) << c.text;
    // Goes through ASCII from 1 to 127 as one-character texts, so each code is judged alone. For
    // example "=" (61) lies in the printable range but is left out of it, so the check must answer
    // true.
    for (char16_t c = 1; c < 128; ++c) {
        const bool allowed = (c >= u' ' && c < 0x7f && c != u'=') || c == u'\n';
        EXPECT_EQ(ContainsNonLatinCharacters(QString(QChar(c))), !allowed) << int(c);
    }
}

TEST(TextChecks, MessagesOfTheCheckCodes)
{
    const char* const tooLong = "The text is too long to be correctly displayed on the Ondrivo. Enter a shorter text.";
    const char* const before = "The text before the first space is too long to be correctly displayed on the Ondrivo. "
                               "Enter a shorter text before the first space.";
    const char* const after = "The text after the first space is too long to be correctly displayed on the Ondrivo. "
                              "Enter a shorter text after the first space.";
    const char* const both = "The text before and after the first space is too long to be correctly displayed on the "
                             "Ondrivo. Enter a shorter text before and after the first space.";
    // Codes 2 to 5 give the same text from both functions. Codes 1 and 6 have a text only as input
    // errors, and 0 as well as the unknown codes 7 and -1 give an empty text from both.
    const SCodeCase cases[] = {
        {0, "", ""},
        {1, "",
         "The package name contains invalid characters. Valid package contains all letters, digits and special "
         "characters except slashes (/)."},
        {2, tooLong, tooLong},
        {3, before, before},
        {4, after, after},
        {5, both, both},
        {6, "", "You do not have sufficient permission for this operation."},
        {7, "", ""},
        {-1, "", ""},
    };
    for (const SCodeCase& c : cases) {
        EXPECT_EQ(GetDisplayLengthErrorText(c.code), QLatin1String(c.displayLength)) << c.code;
        EXPECT_EQ(GetInputErrorText(c.code), QLatin1String(c.input)) << c.code;
    }
}

TEST(TextChecks, TheWarningEndsInTheLatin1Umlauts)
{
    const QString warning = LatinTextWarning();
    EXPECT_EQ(warning, QString::fromUtf8("Input value cannot be empty and cannot contain non-latin characters e.g. "
                                         "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x84\xc3\x96\xc3\x9c"));
    // In Latin-1 each of the six umlauts is one byte, where UTF-8 needs two. A character outside
    // Latin-1 would not survive this conversion.
    EXPECT_TRUE(warning.toLatin1().endsWith("e.g. \xe4\xf6\xfc\xc4\xd6\xdc"));
}
