/*
 * Checks the signature tools that append a checksum comment to a text and later verify it. A table
 * of texts with expected values drives the parameterised fixture, which signs, alters and verifies
 * each text with the XML or the Lua tool. The remaining tests look at single steps: splitting off
 * the signature line, normalising the keyword run, filtering by file type, reporting an unusable
 * key and picking the tool for a file name. Tests that need the AES form first put a CTestKey in
 * place, because the expected AES values hold under that key alone.
 */
#include "TestKey.h"

#include "checksum/crypto/CryptoFunctions.h"
#include "checksum/signature/CLUAChecksumSignature.h"
#include "checksum/signature/CXMLChecksumSignature.h"
#include "checksum/signature/IFileTypeFilter.h"
#include "checksum/signature/SignatureCodes.h"
#include "checksum/signature/SignatureToolForFile.h"
#include "core/procevent/CProcEvent.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace SignatureTests
{
// The leading line feed is part of the signature line, not of the body. A comment without it is
// not recognised, and signing adds it even where the body already ends with a line feed.
const QString XML_PREFIX = QStringLiteral("\n<!-- Ondrivo_CHECKSUM ");
const QString LUA_PREFIX = QStringLiteral("\n-- Ondrivo_CHECKSUM ");
// Both tools end the line with the same suffix, so the prefix alone tells a Lua signature from an
// XML one.
const QString SUFFIX = QStringLiteral("-->");

const QString XML_BODY = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<Root Type=\"Object\" Class =\"Root\">\n"
                                        " <Name Type=\"String\">Probe</Name>\n"
                                        "</Root>\n");
// Carries a closed "$Id ... $" run, so that a test can restamp the run and expect the signature to
// hold.
const QString LUA_BODY = QStringLiteral("-- $Id: script.lua 42 2020-01-01 user $\nprint('hello')\n");

// One text with the values expected for it. The values come from openssl rather than from the code
// under test, so an error shared by signing and verifying still shows.
struct SignedCase
{
    const char* name;
    bool lua;
    QString body;
    const char* md5;      // MD5 form of the normalised body (openssl)
    const char* aes;      // AES form under the test key (openssl)
    // Equals aes unless the cipher text holds a zero byte, in which case it encodes just the bytes
    // before that one. In the last case 17 of 32 bytes remain, giving 24 base64 characters instead
    // of 44.
    const char* aesShort; // short AES form
};

const SignedCase& Case(int index)
{
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid.
    static const SignedCase cases[] = {
        {"empty", false, QString(), "1B2M2Y8AsgTpgAmY7PhCfg==", "TN1xBZsyKmWKsChYZZwQvMDTus+qfYPVd2SL85Nr/A0=",
         "TN1xBZsyKmWKsChYZZwQvMDTus+qfYPVd2SL85Nr/A0="},
        {"xml", false, XML_BODY, "7yomWa+/fY9wi1aneHeMVA==", "v2xbFdRV8sdUNnujCbI5fjNwCxtZ44H0VhovhSdXxuM=",
         "v2xbFdRV8sdUNnujCbI5fjNwCxtZ44H0VhovhSdXxuM="},
        // The "$Id" run up to the next "$" is not signed: normalised "-- $\nprint('hello')\n".
        {"lua with $Id", true, LUA_BODY, "Ij6HcHQHNsHJ5fz4mVrC+w==", "WqctBJOLXZeed/tRBSw/iBFl7ixG09yZwtUXK2OjCGw=",
         "WqctBJOLXZeed/tRBSw/iBFl7ixG09yZwtUXK2OjCGw="},
        // "$Id" without a later "$": normalised "a " + "a $Id b".
        {"$Id without end", false, QStringLiteral("a $Id b"), "02eTXk/c9lhLhE0bY4hmew==",
         "wawnCyMrE40Iiav5FPjmdOZzShGsrdYNbF8qSK1CnpA=", "wawnCyMrE40Iiav5FPjmdOZzShGsrdYNbF8qSK1CnpA="},
        {"non-ascii", true, QStringLiteral("Ω µl"), "HaTRv7i5gEsjm0GU4iZjAA==",
         "1LxxSJRJMFpCEC+GLUh3ljhQRVQkMq5yeaw7IGKlEgw=", "1LxxSJRJMFpCEC+GLUh3ljhQRVQkMq5yeaw7IGKlEgw="},
        // Its cipher text holds a zero byte at offset 17.
        {"zero byte in cipher", false, QStringLiteral("short form 6"),
         "Y+TXimMqN+GD/+iZWo5YfA==", "WDYopRiaTcGt1XhXTRgnUIgAvJImaaRthKaDrrqAKZI=", "WDYopRiaTcGt1XhXTRgnUIg="},
    };
    // The index is not checked: it must lie between 0 and CASE_COUNT - 1.
    return cases[index];
}
// Kept by hand because the array is local to Case. It must equal the number of entries: too small
// leaves the last texts untested, too large reads past the array.
constexpr int CASE_COUNT = 6;

class SignatureTest : public ::testing::TestWithParam<int>
{
protected:
    // Declared before the tools, so the key file is in place when they are built and stays until
    // they are gone. GoogleTest builds a new fixture for each test and parameter, so each run has
    // a key file of its own.
    CTestKey m_key;
    CXMLChecksumSignature m_xml;
    CLUAChecksumSignature m_lua;

    // The two tools are different types, so one side is cast to the common base to give the
    // conditional a single type.
    CChecksumSignature& Tool(const SignedCase& c) { return c.lua ? static_cast<CChecksumSignature&>(m_lua) : m_xml; }
    QString Prefix(const SignedCase& c) const { return c.lua ? LUA_PREFIX : XML_PREFIX; }
};

TEST_P(SignatureTest, SignAppendsTheAesFormAndVerifies)
{
    const SignedCase& c = Case(GetParam());
    QString text = c.body;
    CProcEvent event;
    ASSERT_TRUE(Tool(c).Sign(event, text));
    EXPECT_EQ(text, c.body + Prefix(c) + QLatin1String(c.aes) + SUFFIX);
    // Guards the table itself: a full AES value is 32 bytes, two cipher blocks, which is 44
    // characters in base64.
    EXPECT_EQ(QString::fromLatin1(c.aes).size(), 44);
    EXPECT_TRUE(Tool(c).Verify(event, text));
    EXPECT_EQ(event.GetCode(), 0);
}

// The second Sign receives a text that already ends with a signature line. It must take that line
// out before hashing and put one back, not sign the signed text and append a second line.
TEST_P(SignatureTest, SigningTwiceEqualsSigningOnce)
{
    const SignedCase& c = Case(GetParam());
    QString once = c.body;
    CProcEvent event;
    ASSERT_TRUE(Tool(c).Sign(event, once));
    QString twice = once;
    ASSERT_TRUE(Tool(c).Sign(event, twice));
    EXPECT_EQ(twice, once);
}

// Replaces one character at a time across body, prefix, value and suffix, and expects Verify to
// fail for each change that alters what is signed.
TEST_P(SignatureTest, EveryChangedCharacterOutsideTheKeywordFails)
{
    const SignedCase& c = Case(GetParam());
    QString text = c.body;
    CProcEvent signEvent;
    ASSERT_TRUE(Tool(c).Sign(signEvent, text));
    // The skip below needs this limit. A change inside the signature value leaves the body as it
    // was, so comparing the normalised bodies alone would skip the value as well.
    const qsizetype bodyLength = c.body.size();
    const CChecksumSignature& tool = Tool(c);
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString changed = text;
        // Writes 'y' over an 'x' and 'x' over anything else, so the character really changes.
        changed[i] = QChar(changed[i].unicode() == u'x' ? u'y' : u'x');
        QString value;
        QString body;
        // Tells which error to expect. Damage to the prefix or suffix leaves no signature line to
        // find, while damage to the body or the value leaves the line readable but wrong.
        const bool stillSigned = tool.SplitSignature(changed, &value, &body);
        // Changes inside the keyword run (between "$Id" and the next "$") do not count.
        if (i < bodyLength && tool.Normalize(body) == tool.Normalize(c.body))
            continue;
        CProcEvent event;
        EXPECT_FALSE(Tool(c).Verify(event, changed)) << "position " << i;
        EXPECT_EQ(event.GetCode(), stillSigned ? SignatureCodes::SIGNATURE_MISMATCH : SignatureCodes::SIGNATURE_MISSING)
            << "position " << i;
    }
}

// Verify accepts the full and the short AES form, VerifyMd5 the MD5 form. Each rejects the other's
// value as a mismatch, not as a missing signature, because the line itself is well formed.
TEST_P(SignatureTest, ShortAesFormVerifiesAndMd5FormOnlyWithVerifyMd5)
{
    const SignedCase& c = Case(GetParam());
    const QString withShort = c.body + Prefix(c) + QLatin1String(c.aesShort) + SUFFIX;
    const QString withMd5 = c.body + Prefix(c) + QLatin1String(c.md5) + SUFFIX;
    const QString withAes = c.body + Prefix(c) + QLatin1String(c.aes) + SUFFIX;

    CProcEvent event;
    EXPECT_TRUE(Tool(c).Verify(event, withShort));
    EXPECT_TRUE(Tool(c).VerifyMd5(event, withMd5));
    EXPECT_EQ(event.GetCode(), 0);

    // Fresh events, so that each code can only come from the call just before it.
    CProcEvent md5ByVerify;
    EXPECT_FALSE(Tool(c).Verify(md5ByVerify, withMd5));
    EXPECT_EQ(md5ByVerify.GetCode(), SignatureCodes::SIGNATURE_MISMATCH);
    CProcEvent aesByMd5;
    EXPECT_FALSE(Tool(c).VerifyMd5(aesByMd5, withAes));
    EXPECT_EQ(aesByMd5.GetCode(), SignatureCodes::SIGNATURE_MISMATCH);
}

// Sign drops a leading mark from the text and computes the same value as without it. Verify
// ignores a mark put back in front, as happens when a signed file is stored with one.
TEST_P(SignatureTest, LeadingByteOrderMarkIsNoPartOfTheText)
{
    const SignedCase& c = Case(GetParam());
    const QString bom(QChar(0xFEFF));
    QString text = bom + c.body;
    CProcEvent event;
    ASSERT_TRUE(Tool(c).Sign(event, text));
    EXPECT_EQ(text, c.body + Prefix(c) + QLatin1String(c.aes) + SUFFIX);
    EXPECT_TRUE(Tool(c).Verify(event, bom + text));
}

// The end of the range is exclusive, so the indexes run from 0 to 5.
INSTANTIATE_TEST_SUITE_P(Texts, SignatureTest, ::testing::Range(0, CASE_COUNT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string name = Case(info.param).name;
                             // GoogleTest allows only ASCII letters, digits and underscores in
                             // parameter names, and they must be unique. "lua with $Id" becomes
                             // "lua_with__Id".
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(SignatureLineTest, MissingLineOrSuffixGives250000)
{
    CTestKey key;
    CXMLChecksumSignature tool;
    // The long value is the correct one for XML_BODY, so a rejection is due to the form of the
    // line and not to a wrong value. chopped(1) takes off the body's own final line feed, which
    // would otherwise serve as the one the prefix starts with.
    const QString cases[] = {
        XML_BODY,
        XML_BODY + XML_PREFIX + QStringLiteral("v2xbFdRV8sdUNnujCbI5fjNwCxtZ44H0VhovhSdXxuM="),
        // The comment without the line feed before it.
        XML_BODY.chopped(1) + QStringLiteral("<!-- Ondrivo_CHECKSUM v2xbFdRV8sdUNnujCbI5fjNwCxtZ44H0VhovhSdXxuM=-->"),
        // A Lua line is no XML signature.
        XML_BODY + LUA_PREFIX + QStringLiteral("v2xbFdRV8sdUNnujCbI5fjNwCxtZ44H0VhovhSdXxuM=-->"),
        // "-->" only before the last prefix.
        XML_BODY + QStringLiteral("-->") + XML_PREFIX + QStringLiteral("abc"),
    };
    for (const QString& text : cases) {
        CProcEvent event;
        EXPECT_FALSE(tool.Verify(event, text)) << qPrintable(text);
        EXPECT_EQ(event.GetCode(), SignatureCodes::SIGNATURE_MISSING) << qPrintable(text);
        CProcEvent md5Event;
        EXPECT_FALSE(tool.VerifyMd5(md5Event, text));
        EXPECT_EQ(md5Event.GetCode(), SignatureCodes::SIGNATURE_MISSING);
    }
}

TEST(SignatureLineTest, TextAfterTheSuffixBelongsToTheBody)
{
    CTestKey key;
    CXMLChecksumSignature tool;
    QString value;
    QString body;
    // The value ends at the first suffix after the prefix: "VAL" is cut out, and "head" and
    // "tail-->x" are joined to form the body. A later "-->" is ordinary text.
    ASSERT_TRUE(
        tool.SplitSignature(QStringLiteral("head") + XML_PREFIX + QStringLiteral("VAL-->tail-->x"), &value, &body));
    EXPECT_EQ(value, QStringLiteral("VAL"));
    EXPECT_EQ(body, QStringLiteral("headtail-->x"));
    // The last prefix counts.
    ASSERT_TRUE(
        tool.SplitSignature(XML_PREFIX + QStringLiteral("A-->") + XML_PREFIX + QStringLiteral("B-->"), &value, &body));
    EXPECT_EQ(value, QStringLiteral("B"));
    // An earlier signature line stays in the body and is signed like any other text.
    EXPECT_EQ(body, XML_PREFIX + QStringLiteral("A-->"));
}

// Normalising drops "$Id" and what follows up to the next "$", which itself stays. Without a
// closing "$" nothing is dropped; instead the text before the keyword is repeated in front of the
// whole. Existing signatures depend on this result, so it must not change.
TEST(SignatureLineTest, KeywordRunNormalisation)
{
    CXMLChecksumSignature tool;
    const struct
    {
        const char* body;
        const char* normalised;
    } cases[] = {
        {"no keyword", "no keyword"},
        {"x $Id: f.xml 7 $ y", "x $ y"},
        {"$Id$", "$"},
        {"a $Id: 1 $ b $Id: 2 $", "a $ b $Id: 2 $"}, // only the first run
        {"a $Id b", "a a $Id b"},                    // no closing "$"
        {"a $id: 1 $", "a $id: 1 $"},                // case-sensitive
    };
    for (const auto& c : cases)
        EXPECT_EQ(tool.Normalize(QString::fromUtf8(c.body)), QString::fromUtf8(c.normalised)) << c.body;
    EXPECT_EQ(tool.GetKeywords(), QStringList{QStringLiteral("Id")});
}

TEST(SignatureLineTest, TheBodyAroundTheSignatureLineIsHashedAsItsNormalisedWhole)
{
    // The body before and after the signature line is hashed in one pass; wherever the line
    // stands, the value is the MD5 of the normalised body made in one piece.
    CXMLChecksumSignature tool;
    // Makes bodies of more than 40000 characters, with the keyword run or a multi-byte character
    // between or behind the long stretches.
    const QString longRun(20000, QLatin1Char('x'));
    const QString bodies[] = {
        QStringLiteral("no keyword at all µl"),
        QStringLiteral("x $Id: f.xml 7 $ y"),
        QStringLiteral("a $Id b"),
        QStringLiteral("a $ b $Id: 1 $ c $"),
        QStringLiteral("$Id$"),
        longRun + QStringLiteral("Ω $Id: f.xml 7 $ ") + longRun + QStringLiteral("\U0001F600"),
        longRun + QStringLiteral("$Id without end ") + longRun,
        QStringLiteral("\U0001F600$Id: x $\U0001F600"),
        // Lone surrogates: normalising puts the low half at the start behind the high half.
        QString(QChar(0xDE00)) + QStringLiteral(" a") + QChar(0xD83D) + QStringLiteral("$Id b"),
    };
    for (const QString& body : bodies) {
        const QString value = QString::fromLatin1(Md5Base64OfUtf8(tool.Normalize(body)));
        // indexOf gives -1 for a body without "$"; qMax turns that into 0, a valid position to cut
        // at.
        const qsizetype dollar = qMax(body.indexOf(QLatin1Char('$')), qsizetype(0));
        // The cuts include the places just before "$", between "$" and "I" and between "I" and
        // "d", so the signature line may split the keyword itself. Cuts at 1 and at size - 1 also
        // fall between the two halves of U+1F600 where a body starts or ends with it.
        for (const qsizetype cut : {qsizetype(0), qsizetype(1), dollar, dollar + 1, dollar + 2, body.size() / 2,
                                    body.size() - 1, body.size()}) {
            const qsizetype at = qBound(qsizetype(0), cut, body.size());
            const QString text = body.left(at) + XML_PREFIX + value + SUFFIX + body.mid(at);
            CProcEvent event;
            EXPECT_TRUE(tool.VerifyMd5(event, text)) << qPrintable(body.left(40)) << " cut at " << at;
            CProcEvent changed;
            // Text behind the suffix belongs to the body, so the added character must change the
            // hash.
            EXPECT_FALSE(tool.VerifyMd5(changed, text + QLatin1Char('!'))) << qPrintable(body.left(40));
        }
    }
}

TEST(SignatureLineTest, ChangingTheKeywordRunKeepsTheSignature)
{
    CTestKey key;
    CLUAChecksumSignature tool;
    QString text = LUA_BODY;
    CProcEvent event;
    ASSERT_TRUE(tool.Sign(event, text));
    QString restamped = text;
    // Replaces only text between "$Id: " and the closing " $", which normalising removes.
    restamped.replace(QStringLiteral("script.lua 42 2020-01-01 user"),
                      QStringLiteral("script.lua 43 2024-05-06 other"));
    EXPECT_TRUE(tool.Verify(event, restamped));
    QString changed = text;
    changed.replace(QStringLiteral("hello"), QStringLiteral("hellO"));
    EXPECT_FALSE(tool.Verify(event, changed));
    EXPECT_EQ(event.GetCode(), SignatureCodes::SIGNATURE_MISMATCH);
}

class CRejectFive : public IFileTypeFilter
{
public:
    // Rejects type 5 alone; other values, -1 included, are checked.
    bool IsFileTypeChecked(int fileType) const override { return fileType != 5; }
};

TEST(SignatureFilterTest, FilteredTypesAreNotChecked)
{
    CTestKey key;
    CXMLChecksumSignature tool;
    CRejectFive filter;
    EXPECT_TRUE(tool.IsFileTypeChecked(5));
    // The tool is given the address of a local object, so it must not delete it.
    tool.SetFileTypeFilter(&filter);
    EXPECT_FALSE(tool.IsFileTypeChecked(5));
    EXPECT_TRUE(tool.IsFileTypeChecked(3));

    CProcEvent skipped;
    // For a rejected type success means "not checked": an unsigned text passes, and Sign returns
    // true without adding a line. A caller cannot conclude from true that the text carries a
    // signature.
    EXPECT_TRUE(tool.Verify(skipped, XML_BODY, 5));
    EXPECT_TRUE(tool.VerifyMd5(skipped, XML_BODY, 5));
    QString text = XML_BODY;
    EXPECT_TRUE(tool.Sign(skipped, text, 5));
    EXPECT_EQ(text, XML_BODY);
    EXPECT_EQ(skipped.GetCode(), 0);

    CProcEvent checked;
    EXPECT_FALSE(tool.Verify(checked, XML_BODY, -1));
    EXPECT_EQ(checked.GetCode(), SignatureCodes::SIGNATURE_MISSING);
    CProcEvent other;
    EXPECT_FALSE(tool.Verify(other, XML_BODY, 3));
    EXPECT_EQ(other.GetCode(), SignatureCodes::SIGNATURE_MISSING);
}

TEST(SignatureKeyTest, AnUnusableKeyIsReportedAsSuchAndTheMd5FormStillVerifies)
{
    // Signed under the test key: the AES form, and the MD5 form of the same body.
    CTestKey goodKey;
    CXMLChecksumSignature tool;
    QString aesSigned = XML_BODY;
    CProcEvent signEvent;
    ASSERT_TRUE(tool.Sign(signEvent, aesSigned));
    // XML_BODY has no keyword, so it equals its normalised form and can be hashed directly.
    const QString md5Signed = XML_BODY + XML_PREFIX + QString::fromLatin1(Md5Base64OfUtf8(XML_BODY))
                              + QStringLiteral("-->");

    // Overrides goodKey until the end of the test; being destroyed first, it then restores
    // goodKey's path. As the tool has just signed with the good key, this also requires that a
    // changed key file is noticed.
    CTestKey brokenKey(QByteArray("broken"));
    const QString keyFile = CipherKey::KeyFilePath();
    ASSERT_FALSE(keyFile.isEmpty());

    QString text = XML_BODY;
    CProcEvent event;
    EXPECT_FALSE(tool.Sign(event, text));
    EXPECT_EQ(event.GetCode(), SignatureCodes::SIGNATURE_NOT_COMPUTED);
    EXPECT_EQ(event.GetParameter(0).toString(), keyFile);
    // A failed Sign leaves the text as it was.
    EXPECT_EQ(text, XML_BODY);

    // A correctly signed file is not called tampered with: the key is the problem.
    CProcEvent verifyEvent;
    EXPECT_FALSE(tool.Verify(verifyEvent, aesSigned));
    EXPECT_EQ(verifyEvent.GetCode(), SignatureCodes::SIGNATURE_NOT_COMPUTED);
    EXPECT_EQ(verifyEvent.GetParameter(0).toString(), keyFile);
    // The message names the key file but must not repeat its content.
    EXPECT_FALSE(verifyEvent.GetParameter(0).toString().contains(QStringLiteral("broken")));

    // The legacy MD5 form needs no key at all.
    CProcEvent md5Event;
    EXPECT_TRUE(tool.VerifyMd5(md5Event, md5Signed));
    EXPECT_FALSE(md5Event.IsSet());
    CProcEvent tampered;
    // Overwrites the first character of the body and leaves the signature line intact, hence a
    // mismatch.
    EXPECT_FALSE(tool.VerifyMd5(tampered, QString(md5Signed).replace(0, 1, QLatin1Char('X'))));
    EXPECT_EQ(tampered.GetCode(), SignatureCodes::SIGNATURE_MISMATCH);
}

// The same tool object is returned for each Lua name, and another one for the rest. They are
// shared, so a setting made on one, such as a filter, reaches its other users too.
TEST(SignatureToolForFileTest, LuaSuffixInAnyCaseGetsTheLuaTool)
{
    ISignatureTool* lua = GetSignatureToolForFile(QFileInfo(QStringLiteral("/data/script.lua")));
    ISignatureTool* xml = GetSignatureToolForFile(QFileInfo(QStringLiteral("/data/set.xml")));
    ASSERT_NE(lua, nullptr);
    ASSERT_NE(xml, nullptr);
    EXPECT_NE(lua, xml);
    EXPECT_EQ(static_cast<CChecksumSignature*>(lua)->GetPrefix(), LUA_PREFIX);
    EXPECT_EQ(static_cast<CChecksumSignature*>(xml)->GetPrefix(), XML_PREFIX);
    for (const char* name : {"a.LUA", "b.Lua", "c.lua"})
        EXPECT_EQ(GetSignatureToolForFile(QFileInfo(QString::fromLatin1(name))), lua) << name;
    // Only the last suffix counts, and it must be exactly "lua": "c.lua.bak" and "d.luac" get the
    // XML tool, as does a name without a suffix.
    for (const char* name : {"a.xml", "b", "c.lua.bak", "d.luac", "e.html"})
        EXPECT_EQ(GetSignatureToolForFile(QFileInfo(QString::fromLatin1(name))), xml) << name;
}
}
