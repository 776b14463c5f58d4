// Text forms of the writers, tested on the writer classes directly.

#include "StorageTestObjects.h"

#include "xml/storage/CPlainTextStorage.h"
#include "xml/storage/CXMLStorage.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

namespace
{
// Gives the expected text for the comparisons below. The decimal sign follows LC_NUMERIC of the
// process, so a caller has to set the "C" locale first.
QString PrintfG(double value, int precision)
{
    // At 15 digits the longest text is a sign, the digits, a point and an exponent such as e+308,
    // well under 64 characters.
    char text[64];
    std::snprintf(text, sizeof(text), "%.*g", precision, value);
    return QString::fromLatin1(text);
}

// Restores the process and Qt locales after a test that changes them.
class CLocaleGuard
{
public:
    // setlocale with a null pointer only asks for the current name and changes nothing.
    CLocaleGuard() : m_qt(QLocale()), m_numeric(std::setlocale(LC_NUMERIC, nullptr)) {}
    ~CLocaleGuard()
    {
        QLocale::setDefault(m_qt);
        std::setlocale(LC_NUMERIC, m_numeric.c_str());
    }

private:
    QLocale m_qt;
    // A copy, because the C library owns the string that setlocale returns and a later setlocale
    // call may overwrite it.
    std::string m_numeric;
};

TEST(XMLStorageTextTest, DoublesAsPrintfPrintsThemInTheCLocale)
{
    CLocaleGuard guard;
    std::setlocale(LC_NUMERIC, "C");
    // The values sit around the points where %g changes form: it takes an exponent below 1e-4 and
    // from 10 to the power of the precision. With 15 digits 1e8 is written out while 1e15 becomes
    // 1e+15, and 9.999999999999999e14 rounds up to 1e+15 as well.
    const double values[] = {0.1,
                             1e8,
                             1e15,
                             1e16,
                             123456789012345678.0,
                             1e-5,
                             1.5e-7,
                             -2.5,
                             1.0 / 3,
                             2.0 / 3,
                             0.0,
                             -0.0,
                             1e300,
                             5e-324,
                             DBL_MAX,
                             0.000123456,
                             123.456,
                             100.0,
                             1e21,
                             0.30000000000000004,
                             9.999999999999999e14};
    for (double value : values) {
        EXPECT_EQ(CXMLStorage::DoubleText(value), PrintfG(value, 15)) << value;
        EXPECT_EQ(CStorage::GeneralNumberText(value, 6), PrintfG(value, 6)) << value;
    }
    // Fixed texts as well, so that the test does not rest on snprintf alone.
    EXPECT_EQ(CXMLStorage::DoubleText(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(CXMLStorage::DoubleText(1e8), QStringLiteral("100000000"));
    EXPECT_EQ(CXMLStorage::DoubleText(1e-5), QStringLiteral("1e-05"));
}

TEST(XMLStorageTextTest, NumbersIgnoreTheUsersLocale)
{
    CLocaleGuard guard;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // If the locale is not installed, setlocale returns null and leaves the process locale alone;
    // the Qt default and the stream below are German in either case.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // where installed

    CTree tree;
    tree.D = 1234.5;
    tree.Whole = CVolume(2.25);
    CXMLStorage storage;
    QString text;
    QTextStream stream(&text);
    // The stream gets the German locale too, so a number formatted by the stream itself would show
    // up with a decimal comma or grouping points.
    stream.setLocale(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(storage.Store(&stream, "Tree", &tree, nullptr));
    stream.flush();
    EXPECT_TRUE(text.contains(QStringLiteral("<D Type=\"Double\">1234.5</D>"))) << qPrintable(text);
    // 2.25 is exact in binary and lies halfway between the two texts, so either rounding is
    // accepted.
    EXPECT_TRUE(text.contains(QStringLiteral("<Whole Type=\"CVolume\">2.2</Whole>"))
                || text.contains(QStringLiteral("<Whole Type=\"CVolume\">2.3</Whole>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<U Type=\"UInt\">4000000000</U>")));
    // German grouping would turn 1234.5 into 1.234,5.
    EXPECT_FALSE(text.contains(QStringLiteral("1.234")));
    // A decimal comma makes the whole text invalid: the value is 0.0, not 12.
    EXPECT_EQ(CVolume(QStringLiteral("12,5")).GetValue(), 0.0);
    EXPECT_EQ(CVolume(QStringLiteral("12.5")).GetValue(), 12.5);
}

TEST(XMLStorageTextTest, VolumesHaveOneDecimal)
{
    // -1.0 stands for an unknown volume. -0.04 rounds to zero and must lose its minus sign.
    const struct
    {
        double value;
        const char* text;
    } cases[] = {{-1.0, "unknown"}, {-0.04, "0.0"}, {150.0, "150.0"}, {0.05, "0.1"}, {12.0, "12.0"}, {-3.24, "-3.2"}};
    for (const auto& c : cases)
        EXPECT_EQ(CVolume(c.value).ToString(), QString::fromLatin1(c.text)) << c.value;
    // Only the word "unknown" leads back to -1.0 here; other text that is no number gives 0.0.
    EXPECT_EQ(CVolume(QStringLiteral("unknown")).GetValue(), -1.0);
    EXPECT_EQ(CVolume(QStringLiteral("abc")).GetValue(), 0.0);
    // Equality has a tolerance: a difference of 0.1 still counts as equal, 0.2 does not.
    EXPECT_TRUE(CVolume(1.0) == CVolume(1.1));
    EXPECT_TRUE(CVolume(1.0) != CVolume(1.2));
    // True means that the argument is the larger one: 1.2 exceeds 1.0 by enough, 1.05 does not.
    EXPECT_TRUE(CVolume(1.0).IsGreater(CVolume(1.2)));
    EXPECT_FALSE(CVolume(1.0).IsGreater(CVolume(1.05)));
}

TEST(XMLStorageTextTest, EscapingKeepsCDataSections)
{
    // Closed CDATA sections pass unchanged and the text around them is escaped. An opening without
    // its end is plain text, and "&amp;" is escaped again, since the input counts as raw text.
    const struct
    {
        const char* value;
        const char* written;
    } cases[] = {
        {"plain", "plain"},
        {"&<>'\"", "&amp;&lt;&gt;&apos;&quot;"},
        {"&amp;", "&amp;amp;"},
        {"<![CDATA[a<b]]>", "<![CDATA[a<b]]>"},
        {"x&<![CDATA[1]]>y<![CDATA[&2]]>z>", "x&amp;<![CDATA[1]]>y<![CDATA[&2]]>z&gt;"},
        {"a<![CDATA[open", "a&lt;![CDATA[open"},
        {"]]>", "]]&gt;"},
        {"<![CDATA[]]>", "<![CDATA[]]>"},
    };
    for (const auto& c : cases) {
        const QString written = CXMLStorage::Escape(QString::fromUtf8(c.value));
        EXPECT_EQ(written, QString::fromUtf8(c.written)) << c.value;
        // The S element supplies the root that an XML document needs.
        EXPECT_TRUE(ParsesBack(("<S>" + written + "</S>").toUtf8())) << c.value;
    }
}

TEST(XMLStorageTextTest, PlainTextDoublesHaveSixDigits)
{
    class CNumbers : public ISerializedClass
    {
    public:
        const char* GetClassName() const override { return "N"; }
        bool Serialize(ISerializer* s) override
        {
            double third = 1.0 / 3;
            // Seven digits, one more than is kept, so it comes out rounded and with an exponent:
            // 1.23457e+06.
            double big = 1234567.0;
            bool no = false;
            unsigned int u = 3;
            QDateTime when(QDate(2001, 2, 3), QTime(4, 5, 6, 7));
            // The order of the calls is the order of the fields in the expected text, and the
            // chain ends at the first call that fails.
            return s->SerializeDouble("T", &third) && s->SerializeDouble("B", &big) && s->SerializeBool("F", &no)
                   && s->SerializeUInt("U", &u) && s->SerializeDateTime("W", &when);
        }
    } numbers;
    CPlainTextStorage storage;
    QString text;
    QTextStream stream(&text);
    ASSERT_TRUE(storage.Store(&stream, "N", &numbers, nullptr));
    stream.flush();
    EXPECT_EQ(text, QStringLiteral("[N={[T=0.333333][B=1.23457e+06][F=0][U=3][W='20010203 04:05:06.007']}]"));
}
TEST(XMLStorageTextTest, ATextXMLCannotCarryIsRefusedAndTheDocumentIsNotWritten)
{
    const struct
    {
        const char* label;
        QString text;
        // Index in UTF-16 units of the first character refused. The CDATA opening is nine
        // characters long, so the control character after it is at 9.
        qsizetype refusedAt; // -1: written
    } cases[] = {
        {"plain", QStringLiteral("Dr. Smith"), -1},
        {"tab, line feed, carriage return", QStringLiteral("a\tb\nc\rd"), -1},
        {"a character beyond the basic plane", QString::fromUtf8("x\xF0\x9F\x98\x80y"), -1},
        {"umlaut and entities", QString::fromUtf8("M\xC3\xBCller & <Co>"), -1},
        {"escape", QStringLiteral("Dr.\x1B[31mSmith"), 3},
        {"NUL", QString(QChar(0)) + QStringLiteral("a"), 0},
        {"vertical tab", QStringLiteral("a\vb"), 1},
        {"U+FFFF", QStringLiteral("ab") + QChar(0xFFFF), 2},
        {"a lone high surrogate", QStringLiteral("a") + QChar(0xD83D), 1},
        {"a lone low surrogate", QChar(0xDE00) + QStringLiteral("a"), 0},
        {"inside a CDATA section", QStringLiteral("<![CDATA[\x01]]>"), 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(CXMLStorage::FirstCharacterNotAllowed(c.text), c.refusedAt);
        // The same text goes through a whole Store call, whose result has to agree with the index
        // found above.
        CLeaf leaf;
        leaf.Note = c.text;
        CXMLStorage storage;
        QString text;
        QTextStream stream(&text);
        const bool stored = storage.Store(&stream, "Leaf", &leaf, nullptr);
        stream.flush();
        EXPECT_EQ(stored, c.refusedAt < 0);
        // What is written is read back; what is refused would not have been.
        if (stored) {
            EXPECT_TRUE(ParsesBack(text.toUtf8())) << qPrintable(text);
        } else if (c.text.at(c.refusedAt).unicode() < 0x20) {
            // Only control characters are tried raw. A lone surrogate could not be, because toUtf8
            // does not carry it over unchanged.
            EXPECT_FALSE(ParsesBack(("<S>" + c.text + "</S>").toUtf8()));
        }
    }
}
}
