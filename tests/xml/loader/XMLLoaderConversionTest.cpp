/*
 * Checks how the text of a single node turns into a member value. Each table row becomes a small
 * document that the bound reader library loads into a probe while a German locale is set. The kind
 * of a row serves as element name, as Type attribute and as the key that picks the probe's member,
 * so the three must agree. A row then checks the result of the read, the member and the event code
 * together.
 */
#include "PersistenceLibraries.h"
#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializer.h"

#include <QDateTime>
#include <QLocale>
#include <QVariant>

#include <gtest/gtest.h>

#include <clocale>

namespace XMLLoaderConversionTests
{
// Also the expected value of the row with an empty DateTime text, which counts as read but leaves
// the member as it was.
const QDateTime kUntouched(QDate(1999, 12, 31), QTime(12, 0));

// One member of every item kind, each under the name of its kind.
class CConversionProbe : public ISerializedClass
{
public:
    const char* GetClassName() const override { return "Probe"; }
    // Asks for all seven items although a document holds just one, so the rows that expect success
    // also rely on absent nodes not being failures.
    bool Serialize(ISerializer* serializer) override
    {
        serializer->SerializeDouble("Double", &m_double);
        serializer->SerializeUInt("UInt", &m_uint);
        serializer->SerializeInt("Int", &m_int);
        serializer->SerializeBool("Bool", &m_bool);
        serializer->SerializeVolume("CVolume", &m_volume);
        serializer->SerializeDateTime("DateTime", &m_dateTime);
        serializer->SerializeString("String", &m_string);
        return true;
    }

    // A kind that matches none of the names ends up at the string. The volume is handed out as its
    // plain number, so the table can state it as a double.
    QVariant Value(const QString& kind) const
    {
        if (kind == QLatin1String("Double"))
            return m_double;
        if (kind == QLatin1String("UInt"))
            return m_uint;
        if (kind == QLatin1String("Int"))
            return m_int;
        if (kind == QLatin1String("Bool"))
            return m_bool;
        if (kind == QLatin1String("CVolume"))
            return m_volume.GetValue();
        if (kind == QLatin1String("DateTime"))
            return m_dateTime;
        return m_string;
    }

    // Start values that the rows do not expect from a successful read, apart from Bool and the
    // empty DateTime. The Bool starts true, so the rows that expect false show that it was
    // written.
    double m_double = 99.0;
    unsigned int m_uint = 99;
    int m_int = 99;
    bool m_bool = true;
    CVolume m_volume = CVolume(99.0);
    QDateTime m_dateTime = kUntouched;
    QString m_string = QStringLiteral("untouched");
};

struct SConversion
{
    const char* kind;
    const char* text;
    bool read;      // the node is read (else it fails and the member is left alone)
    // Rows that fail give {} here; the test then takes its expected value from a fresh probe
    // instead.
    QVariant value; // the member afterwards
};

// GoogleTest finds this by argument lookup and uses it to name the row in its messages, so it has
// to stay in the namespace of SConversion.
void PrintTo(const SConversion& conversion, std::ostream* out)
{
    *out << conversion.kind << " '" << conversion.text << "'";
}

class XMLLoaderConversion : public ::testing::TestWithParam<SConversion>
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running with unbound libraries.
        ASSERT_TRUE(m_libraries.IsReady());
        // Numbers are read in the C locale whatever the user's locale is.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // German writes 1,5 for one and a half, so a conversion that followed the locale would
        // accept the "1,5" rows and trip over "0.1". If the system lacks this locale, the call
        // changes nothing and only the QLocale default applies.
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    // Both settings hold for the whole process and would otherwise leak into later tests.
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, "C");
    }

    CPersistenceLibraries m_libraries;
};

TEST_P(XMLLoaderConversion, ReadsOrFailsTheNode)
{
    const SConversion& conversion = GetParam();
    // The text goes in unescaped, so "a &amp; b" reaches the parser as an entity. Both arguments
    // are replaced in one pass: Int with -7 gives <Int Type="Int">-7</Int>.
    const QString document = QStringLiteral(
                                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<Probe Type=\"Object\" Class =\"Probe\">\n <%1 Type=\"%1\">%2</%1>\n</Probe>\n")
                                 .arg(QLatin1String(conversion.kind), QString::fromUtf8(conversion.text));
    CConversionProbe probe;
    const CConversionProbe untouched;
    CProcEvent event;
    EXPECT_EQ(m_libraries.Read(document, "Probe", &probe, event), conversion.read);
    const QString kind = QLatin1String(conversion.kind);
    // For UInt with 4294967296, one above the 32-bit maximum, the read must fail, the member must
    // still be 99 and the code must be 20304.
    const QVariant expected = conversion.read ? conversion.value : untouched.Value(kind);
    EXPECT_EQ(probe.Value(kind), expected) << probe.Value(kind).toString().toStdString();
    EXPECT_EQ(event.GetCode(), conversion.read ? 0 : 20304);
}

// The rows sit at the edges of each kind: Bool accepts the number 2 but takes it as false, an
// unknown volume becomes -1, and the year 999, which the fast date-time reader leaves alone, is
// still read by the general parser.
INSTANTIATE_TEST_SUITE_P(
    Items, XMLLoaderConversion,
    ::testing::Values(
        SConversion{"Bool", "1", true, true}, SConversion{"Bool", "0", true, false},
        SConversion{"Bool", "2", true, false}, SConversion{"Bool", "true", false, {}},
        SConversion{"Bool", "", false, {}}, SConversion{"UInt", "4294967295", true, 4294967295u},
        SConversion{"UInt", "-5", false, {}}, SConversion{"UInt", "4294967296", false, {}},
        SConversion{"UInt", "12abc", false, {}}, SConversion{"Int", "-7", true, -7},
        SConversion{"Int", "abc", false, {}}, SConversion{"Double", "0.1", true, 0.1},
        SConversion{"Double", "100000000", true, 1e8}, SConversion{"Double", "-1.5e-3", true, -1.5e-3},
        SConversion{"Double", "1,5", false, {}}, SConversion{"CVolume", "unknown", true, -1.0},
        SConversion{"CVolume", "-2.5", true, -2.5}, SConversion{"CVolume", "150.0", true, 150.0},
        SConversion{"CVolume", "abc", false, {}}, SConversion{"CVolume", "1,5", false, {}},
        SConversion{"DateTime", "20240102 03:04:05.678", true, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 678))},
        SConversion{"DateTime", "20240102 03:04:05", true, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))},
        SConversion{"DateTime", "2024-01-02T03:04:05", true, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))},
        SConversion{"DateTime", "02.01.2024", true, QDateTime(QDate(2024, 1, 2), QTime(0, 0))},
        SConversion{"DateTime", "", true, kUntouched}, SConversion{"DateTime", "yesterday", false, {}},
        SConversion{"DateTime", "\n 20240102 03:04:05.678\t", true, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 678))},
        SConversion{"DateTime", "20240230 03:04:05.000", false, {}},
        SConversion{"DateTime", "09990101 00:00:00", true, QDateTime(QDate(999, 1, 1), QTime(0, 0))},
        SConversion{"String", "a &amp; b", true, QStringLiteral("a & b")}, SConversion{"String", "", true, QString()}));
}
