// Texts of process events: code texts through the installed catalogues,
// parameter substitution, and the short, full and log forms.

#include "core/procevent/CProcEvent.h"
#include "tests/core/cdr/CdrTestBytes.h"

#include <QBitArray>
#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include <gtest/gtest.h>

namespace ProcEventTextTests
{
// A catalogue built in the test: (context, source) -> translation.
class CTableTranslator : public QTranslator
{
public:
    // Converts the entries to QString at once, so no pointer from the list is kept. A pair listed
    // twice would keep its last translation, since QHash::insert replaces the value.
    CTableTranslator(std::initializer_list<std::tuple<const char*, const char*, const char*>> entries)
    {
        for (const auto& [context, source, translation] : entries)
            m_entries.insert(Key(context, source), QString::fromUtf8(translation));
    }

    // A pair that is not in the table gives a null QString, which makes
    // QCoreApplication::translate ask the next translator and in the end return the source text.
    // The fallback cases below depend on this. Disambiguation and plural count are ignored.
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return m_entries.value(Key(context, sourceText));
    }

    // QTranslator's own answer depends on loaded catalogue data, and this class loads none, so the
    // table has to decide.
    bool isEmpty() const override { return m_entries.isEmpty(); }

private:
    // The separator keeps the two parts apart: without it ("AB", "C") and ("A", "BC") would share
    // one key.
    static QString Key(const char* context, const char* source)
    {
        return QString::fromUtf8(context) + QChar(u'\x1f') + QString::fromUtf8(source);
    }

    QHash<QString, QString> m_entries;
};

// Installs the table for one test and removes it afterwards. GoogleTest builds a new fixture
// object for each test and the translator is a member of it, so it has to leave the application's
// list before the object goes.
class ProcEventText : public ::testing::Test
{
protected:
    void SetUp() override { QCoreApplication::installTranslator(&m_translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    // Code texts are keyed by the decimal digits of the code, English ones under ErrorCodes and
    // localized ones under LocalizedErrorCodes; labels and parameter texts use QObject. Code 300
    // has no localized entry, which the fallback cases need. Some literals are split after \x9f
    // because the hex escape would otherwise take the following e as another digit.
    CTableTranslator m_translator{
        {"ErrorCodes", "100", "Aspiration failed"},
        {"ErrorCodes", "101", "%1 of %2"},
        {"ErrorCodes", "102", "Value %5 stays"},
        {"ErrorCodes", "103", "a%1"},
        {"ErrorCodes", "104", "%10 and %1"},
        {"ErrorCodes", "105", "plain text"},
        {"ErrorCodes", "106", "%1/%2/%3/%4"},
        {"ErrorCodes", "107", "outer: %1"},
        {"ErrorCodes", "108", "inner %1"},
        {"ErrorCodes", "109", "%2 before %1"},
        {"ErrorCodes", "110", "%1%1"},
        {"ErrorCodes", "2150", "Slot check"},
        {"ErrorCodes", "2101", "Rack missing"},
        {"ErrorCodes", "210001", "No connection to %1"},
        {"ErrorCodes", "300", "English only"},
        {"LocalizedErrorCodes", "100", "Aspiration fehlgeschlagen"},
        {"LocalizedErrorCodes", "210001", "Keine Verbindung zu %1"},
        {"QObject", "Hello", "Hallo"},
        {"QObject",
         "Gr\xc3\xbc\xc3\x9f"
         "e",
         "Greetings"},
        {"QObject", "[BATCH:%1]", "[CHARGE:%1]"},
        {"QObject", "[SAMPLE:%1]", "[PROBE:%1]"},
        {"QObject", "[COMMAND:%1]", "[BEFEHL:%1]"},
        {"QObject", ", ContainerList: %1",
         ", Gef\xc3\xa4\xc3\x9f"
         "e: %1"},
        {"QObject", "(Status:%1)", "(Zustand:%1)"},
        {"QObject", "ERROR", "FEHLER"},
        {"QObject", "E", "F"},
        {"QObject", "quitted", "erledigt"},
    };
};

struct SMessageCase
{
    const char* name;
    CProcEvent event;
    int mode;
    QString expected;
};

// Takes the event by value and returns the changed copy, so that a table row can be written as one
// expression.
CProcEvent WithContainers(CProcEvent event, const QStringList& containers)
{
    for (const QString& c : containers)
        event.AddContainer(c);
    return event;
}

// Wraps the innermost event, whose text is "inner core", depth times as the first parameter of an
// event with code 107. Each layer puts one "outer: " in front.
CProcEvent Nested(int depth)
{
    CProcEvent inner(108, ERROR, QStringLiteral("core"));
    for (int i = 0; i < depth; ++i)
        inner = CProcEvent(107, ERROR, ProcEventToVariant(inner));
    return inner;
}

// In mode 1 the parameter texts are themselves looked up in the catalogue, item by item for a
// string list, so Hello becomes Hallo; in mode 0 they go in as given.
TEST_F(ProcEventText, MessageTexts)
{
    // Doubles are written with one decimal (2.26 becomes 2.3), list items are joined by a comma
    // and a blank, and an invalid parameter becomes empty text. A bit array as fourth parameter
    // selects pipetting channels counted from 1: bits 1,0,1,0,0 give "1, 3". For code 2150 the
    // containers are named as slots and the bits do not appear in the text.
    const SMessageCase cases[] = {
        {"double and string list", CProcEvent(101, ERROR, 2.5, QStringList{"a", "b"}), 0, "2.5 of a, b"},
        {"double has one decimal", CProcEvent(101, ERROR, 3.0, 2.26), 0, "3.0 of 2.3"},
        {"int and text", CProcEvent(101, ERROR, 7, QStringLiteral("x")), 0, "7 of x"},
        {"placeholder 5 stays", CProcEvent(102, ERROR, 1, 2, 3, 4), 0, "Value %5 stays"},
        {"value placeholder replaced once", CProcEvent(103, ERROR, QStringLiteral("x%1")), 0, "ax%1"},
        {"%10 is not %1", CProcEvent(104, ERROR, QStringLiteral("X")), 0, "%10 and X"},
        {"text without placeholder", CProcEvent(105, ERROR, QStringLiteral("unused")), 0, "plain text"},
        {"all four", CProcEvent(106, ERROR, 1, QStringLiteral("two"), true, QVariant()), 0, "1/two/true/"},
        {"order in the text", CProcEvent(109, ERROR, QStringLiteral("A"), QStringLiteral("B")), 0, "B before A"},
        {"every occurrence", CProcEvent(110, ERROR, QStringLiteral("ab")), 0, "abab"},
        {"nested event", CProcEvent(107, ERROR, ProcEventToVariant(CProcEvent(108, ERROR, QStringLiteral("p")))), 0,
         "outer: inner p"},
        {"deeply nested", Nested(3), 0, "outer: outer: outer: inner core"},
        {"unknown code gives digits", CProcEvent(4711, ERROR, QStringLiteral("x")), 0, "4711"},
        {"negative unknown code", CProcEvent(-5, ERROR), 0, "-5"},
        {"slot codes name the slots",
         WithContainers(CProcEvent(2150, ERROR, QVariant(), QVariant(), QVariant(), Bits({1, 1})), {"1", "3"}), 0,
         "Slot check (Slot(s): 1, 3)"},
        {"slot code without containers", CProcEvent(2101, INFO), 0, "Rack missing"},
        {"pipetting channels", CProcEvent(100, ERROR, QVariant(), QVariant(), QVariant(), Bits({1, 0, 1, 0, 0})), 0,
         "Aspiration failed (Pipetting Channel(s): 1, 3)"},
        {"no channel set", CProcEvent(100, ERROR, QVariant(), QVariant(), QVariant(), Bits({0, 0, 0, 0, 0})), 0,
         "Aspiration failed"},
        {"channels and containers",
         WithContainers(CProcEvent(100, ERROR, QVariant(), QVariant(), QVariant(), Bits({0, 1})), {"A", "B"}), 0,
         "Aspiration failed (Pipetting Channel(s): 2) (Container(s): A, B)"},
        {"localized code text", CProcEvent(100, ERROR), 1, "Aspiration fehlgeschlagen"},
        {"localized falls back to the English catalogue", CProcEvent(300, ERROR), 1, "English only"},
        {"English mode ignores the localized catalogue", CProcEvent(210001, ERROR, QStringLiteral("Hello")), 0,
         "No connection to Hello"},
        {"parameters translated in localized mode", CProcEvent(210001, ERROR, QStringLiteral("Hello")), 1,
         "Keine Verbindung zu Hallo"},
        {"list items translated from UTF-8",
         CProcEvent(101, ERROR, 1.26, QStringList{QStringLiteral("Hello"), QStringLiteral("Gr\u00fc\u00dfe")}), 1,
         "1.3 of Hallo, Greetings"},
    };
    for (const SMessageCase& c : cases)
        EXPECT_EQ(c.event.GetMessageText(c.mode), c.expected) << c.name;
}

// Mode 1 tries the localized catalogue, then the English one, then falls back to the digits: 100
// stops at the first step, 300 at the second, 99999 at the third.
TEST_F(ProcEventText, CodeTextLookup)
{
    EXPECT_EQ(CProcEvent::GetCodeText(100, 0), QStringLiteral("Aspiration failed"));
    EXPECT_EQ(CProcEvent::GetCodeText(100, 1), QStringLiteral("Aspiration fehlgeschlagen"));
    EXPECT_EQ(CProcEvent::GetCodeText(300, 1), QStringLiteral("English only"));
    EXPECT_EQ(CProcEvent::GetCodeText(99999, 1), QStringLiteral("99999"));
    EXPECT_EQ(CProcEvent::GetCodeText(100, 2), QStringLiteral("Aspiration failed")) << "only 1 is localized";
}

TEST_F(ProcEventText, FullTexts)
{
    CProcEvent event;
    EXPECT_FALSE(event.IsSet());
    // The pattern has a blank before the container list and one before the status, so two blanks
    // remain at the end when both parts are empty. Batch 0 appears as an empty field, and the
    // status arising is left out.
    EXPECT_EQ(event.GetFullText(0), QStringLiteral("SP: [BATCH:] [SAMPLE:] [COMMAND:] - 0  "));

    CProcEvent full(101, WARNING, 1.5, QStringLiteral("Hello"));
    full.SetContext(12, QStringLiteral("S1"), QStringLiteral("ctx1"), QStringLiteral("ctx2"), QStringLiteral("Load"));
    full.AddContainer(QStringLiteral("c1"));
    full.AddContainer(QStringLiteral("c2"));
    full.SetStatus(QUITTED);
    // The containers appear twice: within the message text, joined by a comma and a blank, and in
    // the list behind it, joined by a comma alone.
    EXPECT_EQ(full.GetFullText(0),
              QStringLiteral("SP: [BATCH:12] [SAMPLE:S1] [COMMAND:Load] - 1.5 of Hello (Container(s): c1, c2) "
                             ", ContainerList: c1,c2 (Status:quitted)"));
    // The table does translate quitted to erledigt, yet the full text keeps quitted inside the
    // translated label.
    EXPECT_EQ(full.GetFullText(1),
              QStringLiteral("SP: [CHARGE:12] [PROBE:S1] [BEFEHL:Load] - 1.5 of Hallo (Container(s): c1, c2) "
                             ", Gef\u00e4\u00dfe: c1,c2 (Zustand:quitted)"))
        << "labels are translated, the status value is not";

    // The batch is printed as an unsigned 32-bit number, so -1 becomes 2^32 - 1 = 4294967295.
    CProcEvent negativeBatch;
    negativeBatch.SetBatch(-1);
    negativeBatch.SetOrigin(7);
    EXPECT_EQ(negativeBatch.GetFullText(0),
              QStringLiteral("Unknown origin: 7: [BATCH:4294967295] [SAMPLE:] [COMMAND:] - 0  "));

    // Sample and container names may look like placeholders and must come out unchanged. Filling
    // the pattern by one replacement after another would put a later value into the %2 that came
    // from the container.
    CProcEvent placeholders(102, ERROR);
    placeholders.SetSample(QStringLiteral("%1"));
    placeholders.AddContainer(QStringLiteral("%2"));
    EXPECT_EQ(placeholders.GetFullText(0),
              QStringLiteral("SP: [BATCH:] [SAMPLE:%1] [COMMAND:] - Value %5 stays (Container(s): %2) , "
                             "ContainerList: %2 "))
        << "texts filled into the pattern are not filled again";
}

TEST_F(ProcEventText, LogTexts)
{
    CProcEvent event;
    // The 654 milliseconds do not show up below, since the log prefix stops at whole seconds.
    event.SetTime(QDateTime(QDate(2023, 7, 4), QTime(9, 8, 7, 654)));
    EXPECT_EQ(event.GetLogText(false, 0), QStringLiteral("ERROR 0 : SP: [BATCH:] [SAMPLE:] [COMMAND:] - 0  "));
    EXPECT_EQ(event.GetLogText(true, 0),
              QStringLiteral("2023-07-04 09:08:07 ERROR 0 : SP: [BATCH:] [SAMPLE:] [COMMAND:] - 0  "));

    CProcEvent info(210001, INFO, QStringLiteral("Hello"));
    info.SetTime(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)));
    EXPECT_EQ(info.GetLogText(true, 1),
              QStringLiteral("2023-12-31 23:59:59 INFO 210001 : SP: [CHARGE:] [PROBE:] [BEFEHL:] - "
                             "Keine Verbindung zu Hallo  "))
        << "the type text stays English";
}

// Type letter and code are joined and padded on the left to six characters: I2101 gets one blank,
// 12 gets four, and E210001 is longer and stays as it is. An unknown type puts its whole text
// before the code, so type 7 with code 1 begins "Unknown message type: 71".
TEST_F(ProcEventText, ShortTexts)
{
    const struct
    {
        int type;
        int code;
        int mode;
        QString expected;
    } cases[] = {
        {INFO, 2101, 0, QStringLiteral(" I2101: Rack missing")},
        {ERROR, 210001, 0, QStringLiteral("E210001: No connection to ")},
        {ERROR, 210001, 1, QStringLiteral("E210001: Keine Verbindung zu ")},
        {USER_INTERVENTION, 12, 0, QStringLiteral("    12: 12")},
        {ACKNOWLEDGE, 1234567, 0, QStringLiteral("1234567: 1234567")},
        {WARNING, 5, 0, QStringLiteral("    W5: 5")},
        {7, 1, 0, QStringLiteral("Unknown message type: 71: 1")},
    };
    // These events carry no parameter values, so the %1 in the text of 210001 is replaced by
    // nothing and the blank before it remains.
    for (const auto& c : cases)
        EXPECT_EQ(CProcEvent(c.code, c.type).GetShortText(c.mode), c.expected) << c.code;
}

// The same number goes in as type, status and origin, although the enumerations differ in length:
// 2 is a type and an origin but not a status. The setters keep unknown numbers, and the getters
// answer a text that contains the number.
TEST_F(ProcEventText, EnumerationTexts)
{
    const struct
    {
        int value;
        const char* type;
        const char* letter;
        const char* status;
        const char* origin;
    } cases[] = {
        {0, "ERROR", "E", "arising", "UNDEF"},
        {1, "WARNING", "W", "quitted", "SP"},
        {2, "USER INTERVENTION", "", "Unknown message status: 2", "AS"},
        {3, "INFO", "I", "Unknown message status: 3", "Unknown origin: 3"},
        {4, "ACKNOWLEDGE", "", "Unknown message status: 4", "Unknown origin: 4"},
        {7, "Unknown message type: 7", "Unknown message type: 7", "Unknown message status: 7", "Unknown origin: 7"},
        {-1, "Unknown message type: -1", "Unknown message type: -1", "Unknown message status: -1",
         "Unknown origin: -1"},
    };
    for (const auto& c : cases) {
        CProcEvent event;
        event.SetType(c.value);
        event.SetStatus(c.value);
        event.SetOrigin(c.value);
        EXPECT_EQ(event.GetTypeText(), QString::fromLatin1(c.type)) << c.value;
        EXPECT_EQ(event.GetTypeLetter(), QString::fromLatin1(c.letter)) << c.value;
        EXPECT_EQ(event.GetStatusText(), QString::fromLatin1(c.status)) << c.value;
        EXPECT_EQ(event.GetOriginText(), QString::fromLatin1(c.origin)) << c.value;
    }
}

TEST_F(ProcEventText, TranslatedEnumerationTexts)
{
    CProcEvent event;
    EXPECT_EQ(event.GetTypeTextTranslated(), QStringLiteral("FEHLER"));
    EXPECT_EQ(event.GetTypeLetterTranslated(), QStringLiteral("F"));
    EXPECT_EQ(event.GetStatusTextTranslated(), QStringLiteral("arising")) << "no entry: the English text";
    event.SetStatus(QUITTED);
    event.SetType(INFO);
    EXPECT_EQ(event.GetStatusTextTranslated(), QStringLiteral("erledigt"));
    EXPECT_EQ(event.GetTypeTextTranslated(), QStringLiteral("INFO"));
}

// Runs without the fixture, so its table is not installed: even mode 1 finds no text for code 0
// and ends at the digits.
TEST(ProcEventTextWithoutCatalogue, DefaultEventHasItsDigits)
{
    CProcEvent event;
    EXPECT_EQ(event.GetMessageText(1), QStringLiteral("0"));
    EXPECT_EQ(event.GetShortText(0), QStringLiteral("    E0: 0"));
}
}
