// The one decision of the encoding every reader reads an outside document in: by the byte order
// mark, the form of the first character, or what the converter of the declared encoding does with
// the bytes, whatever its name is spelt; a text in UTF-8 under an 8-bit name is read as UTF-8; a
// refusal by name gives its cause; the bounds count characters in every encoding.

#include "platform/xmlbounds/XmlBounds.h"
#include "tests/support/HostileXml.h"

#include <QString>
#include <QStringEncoder>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace XmlEncodingTests
{
// The causes a refusal by an encoding's name gives.
constexpr char kUnknown[] = "no converter knows the name";
constexpr char kMarkupNotAscii[] = "its markup characters are other bytes than in ASCII";
constexpr char kReadsAsMarkup[] = "a byte of it reads as a markup character it is not";
constexpr char kSeveralBytes[] = "characters of more than one byte";
constexpr char kStateful[] = "what a byte reads as depends on the bytes before it";
constexpr char kAsciiInCharacter[] = "an ASCII byte can stand inside a character of several bytes";

std::string NotRead(const std::string& name, const char* cause)
{
    return "a document in encoding " + name + " that is not read (" + cause + ")";
}

// The text with an XML declaration naming the encoding.
std::string In(const std::string& encoding, const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n" + body;
}

// The encoding is decided once, from the byte order mark, the form of the first character or the
// declaration, for the look and every reader alike; a document in an encoding the look does not
// read is refused before anything else.
TEST(XmlEncoding, DecidesTheEncodingEveryReaderReadsIn)
{
    using namespace std::string_literals;
    const std::string wide = HostileXml::WideElement("r", 20).toStdString();
    const struct
    {
        const char* name;
        std::string text;
        EXmlEncoding encoding;
        std::size_t markBytes;
        std::string reason; // empty when within
    } cases[] = {
        {"nothing declared", "<r/>", EXmlEncoding::Utf8, 0, ""},
        {"UTF-8", "<?xml version='1.0' encoding='utf-8'?><r/>", EXmlEncoding::Utf8, 0, ""},
        {"US-ASCII", "<?xml version=\"1.0\" encoding=\"US-ASCII\" standalone=\"yes\"?><r/>", EXmlEncoding::SingleByte,
         0, ""},
        {"ISO-8859-1", "<?xml version='1.0'\n encoding = \"ISO-8859-1\"?><r>\xE4</r>", EXmlEncoding::Latin1, 0, ""},
        {"ISO-8859-1 by another name", "<?xml version='1.0' encoding='latin1'?><r/>", EXmlEncoding::Latin1, 0, ""},
        {"a mark decides over the declaration", "\xEF\xBB\xBF<?xml version='1.0' encoding='ISO-8859-1'?><r/>",
         EXmlEncoding::Utf8, 3, ""},
        {"UTF-16 with its mark", "\xFF\xFE<\0r\0/\0>\0"s, EXmlEncoding::Utf16LE, 2, ""},
        {"UTF-32 without a mark", "\0\0\0<\0\0\0r\0\0\0/\0\0\0>"s, EXmlEncoding::Utf32BE, 0, ""},
        {"UTF-7", HostileXml::InUtf7(HostileXml::WithoutDeclaration(wide.c_str())).toStdString(), EXmlEncoding::Utf8, 0,
         NotRead("UTF-7", kStateful)},
        // The whole document in UTF-7, its declaration's markup too, as iconv writes it: the look
        // sees no declaration, and its first bytes tell UTF-7's "<".
        {"UTF-7 throughout", "+ADw?xml version+AD0AIg-1.0+ACI encoding+AD0AIg-UTF-7+ACI?+AD4\n+ADw-r/+AD4-",
         EXmlEncoding::Utf8, 0, NotRead("UTF-7", kStateful)},
        {"UTF-7 throughout after blanks", "\n +ADw-r/+AD4-", EXmlEncoding::Utf8, 0, NotRead("UTF-7", kStateful)},
        {"UTF-7 with its byte order mark", "+/v8APA-r/+AD4-", EXmlEncoding::Utf8, 0, NotRead("UTF-7", kStateful)},
        {"EBCDIC", HostileXml::InEbcdic("<?xml version=\"1.0\"?><r/>").toStdString(), EXmlEncoding::Utf8, 0,
         NotRead("EBCDIC", kMarkupNotAscii)},
        {"UTF-16 declared in single bytes", "<?xml version='1.0' encoding='UTF-16'?><r/>", EXmlEncoding::Utf8, 0,
         NotRead("UTF-16", kSeveralBytes)},
        {"a name of other characters", "<?xml version='1.0' encoding='UTF-7\n\x1B[2J'?><r/>", EXmlEncoding::Utf8, 0,
         "a document in encoding UTF-7\\x0A\\x1B[2J that is not read (a name no XML declaration may give)"},
    };
    for (const auto& c : cases) {
        const SXmlBoundsCheck check = CheckXmlBounds(c.text);
        EXPECT_EQ(check.within, c.reason.empty()) << c.name;
        EXPECT_EQ(check.reason, c.reason) << c.name;
        EXPECT_EQ(check.encoding, c.encoding) << c.name;
        EXPECT_EQ(check.markBytes, c.markBytes) << c.name;
        if (!c.reason.empty()) {
            EXPECT_EQ(check.line, 1u) << c.name;
            EXPECT_EQ(check.bytesLooked, 0u) << c.name;
        }
    }
    // A reader that decodes the text itself is told nothing by the declaration: read as UTF-8, the
    // document in UTF-7 holds no element.
    const std::string utf7 = HostileXml::InUtf7(HostileXml::WithoutDeclaration(wide.c_str())).toStdString();
    const SXmlBoundsCheck told = CheckXmlBounds(utf7, EXmlEncoding::Utf8);
    EXPECT_TRUE(told.within);
    EXPECT_EQ(told.elements, 0u);
    EXPECT_EQ(CheckXmlBounds("\xFF\xFE<\0r\0/\0>\0"s, EXmlEncoding::Utf16LE).markBytes, 2u);
    EXPECT_EQ(CheckXmlBounds("\xFF\xFE<\0r\0/\0>\0"s, EXmlEncoding::Utf8).markBytes, 0u);
}

// The converter of the declared name decides, not its spelling: UTF-8 under every name a converter
// knows it by; an 8-bit encoding whose markup stays where a look at the bytes sees it (ISO-8859-1,
// US-ASCII, windows and IBM PC code pages under iconv's and ICU's names, whose controls may stand
// for other controls; national variants of ASCII, whose "[" or "#" stand for letters; Vietnamese
// code pages, whose controls stand for letters) is read by its converter's table; one whose markup
// could move (UTF-7, EBCDIC, a byte that reads as a markup character it is not, encodings of
// several bytes a character, stateful ones) or that nothing knows is refused by its name as
// written, with the cause.
TEST(XmlEncoding, DecidesByWhatTheConverterDoesWithTheBytes)
{
    const struct
    {
        const char* name;
        EXmlEncoding encoding; // when read
        const char* cause;     // when refused
    } cases[] = {
        {"windows-1252", EXmlEncoding::SingleByte, nullptr},
        {"cp1252", EXmlEncoding::SingleByte, nullptr},
        {"ISO-8859-15", EXmlEncoding::SingleByte, nullptr},
        {"KOI8-R", EXmlEncoding::SingleByte, nullptr},
        // Names only ICU knows (Qt's decoders, and libxml2 after iconv).
        {"x-mac-roman", EXmlEncoding::SingleByte, nullptr},
        {"ibm-850", EXmlEncoding::SingleByte, nullptr},
        {"ibm-437", EXmlEncoding::SingleByte, nullptr},
        {"IBM850", EXmlEncoding::SingleByte, nullptr},
        {"ISO8859-1", EXmlEncoding::Latin1, nullptr},
        {"l1", EXmlEncoding::Latin1, nullptr},
        {"CP819", EXmlEncoding::Latin1, nullptr},
        {"ANSI_X3.4-1968", EXmlEncoding::SingleByte, nullptr},
        {"US-ASCII", EXmlEncoding::SingleByte, nullptr},
        {"ISO646-DE", EXmlEncoding::SingleByte, nullptr},
        {"DIN_66003", EXmlEncoding::SingleByte, nullptr},
        {"ISO646-GB", EXmlEncoding::SingleByte, nullptr},
        {"VISCII", EXmlEncoding::SingleByte, nullptr},
        // Characters of several bytes, none of them below 0x80, read by their converter; so are
        // bytes of several characters (TSCII) and letters composed with their accents (CP1258, TCVN).
        {"EUC-JP", EXmlEncoding::Converted, nullptr},
        {"eucJP", EXmlEncoding::Converted, nullptr},
        {"EUC-KR", EXmlEncoding::Converted, nullptr},
        {"EUC-CN", EXmlEncoding::Converted, nullptr},
        {"GB2312", EXmlEncoding::Converted, nullptr},
        {"EUC-TW", EXmlEncoding::Converted, nullptr},
        {"ibm-33722", EXmlEncoding::Converted, nullptr},
        {"CESU-8", EXmlEncoding::Converted, nullptr},
        {"TSCII", EXmlEncoding::Converted, nullptr},
        {"CP1258", EXmlEncoding::Converted, nullptr},
        {"windows-1258", EXmlEncoding::Converted, nullptr},
        {"TCVN", EXmlEncoding::Converted, nullptr},
        // Other names of UTF-8: Python's, ICU's and iconv's.
        {"utf_8", EXmlEncoding::Utf8, nullptr},
        {"windows-65001", EXmlEncoding::Utf8, nullptr},
        {"ISO-IR-193", EXmlEncoding::Utf8, nullptr},
        {"UTF-7", EXmlEncoding::Utf8, kStateful},
        {"IBM037", EXmlEncoding::Utf8, kMarkupNotAscii},
        // ICU's HP Roman-8, whose "\xF6" is "-": a comment could end where a look sees none.
        {"ibm-1051", EXmlEncoding::Utf8, kReadsAsMarkup},
        // Characters of several bytes whose later bytes can be ASCII's ("@" to "~", or digits).
        {"Shift_JIS", EXmlEncoding::Utf8, kAsciiInCharacter},
        {"Big5", EXmlEncoding::Utf8, kAsciiInCharacter},
        {"GBK", EXmlEncoding::Utf8, kAsciiInCharacter},
        {"GB18030", EXmlEncoding::Utf8, kAsciiInCharacter},
        {"UHC", EXmlEncoding::Utf8, kAsciiInCharacter},
        {"ISO-2022-JP", EXmlEncoding::Utf8, kStateful},
        {"ISO-2022-KR", EXmlEncoding::Utf8, kStateful},
        {"UTF-32", EXmlEncoding::Utf8, kSeveralBytes},
        {"UTF-16", EXmlEncoding::Utf8, kSeveralBytes},
        {"x-no-such-encoding", EXmlEncoding::Utf8, kUnknown},
    };
    for (const auto& c : cases) {
        const SXmlBoundsCheck check = CheckXmlBounds(In(c.name, "<r a=\"1\"/>"));
        EXPECT_EQ(check.within, c.cause == nullptr) << c.name;
        EXPECT_EQ(check.encoding, c.encoding) << c.name;
        EXPECT_TRUE(check.overruled.empty()) << c.name;
        if (!c.cause) {
            EXPECT_EQ(check.elements, 1u) << c.name;
            const bool named = c.encoding == EXmlEncoding::SingleByte || c.encoding == EXmlEncoding::Converted;
            EXPECT_EQ(check.encodingName, named ? c.name : XmlEncodingName(c.encoding)) << c.name;
        } else {
            EXPECT_EQ(check.reason, NotRead(c.name, c.cause)) << c.name;
            EXPECT_EQ(check.line, 1u) << c.name;
        }
    }
    // A name with a character no XML declaration allows is refused by its name as written.
    EXPECT_EQ(DecideXmlEncoding(In("ISO_8859-1:1987", "<r/>")).reason,
              NotRead("ISO_8859-1:1987", "a name no XML declaration may give"));
}

// The text is decoded in the encoding decided, every letter its converter's; a byte that does not
// decode in it refuses the text with its line and the encoding's name, and nothing is replaced.
TEST(XmlEncoding, DecodesInTheEncodingDecidedOrRefusesWithTheLine)
{
    using namespace std::string_literals;
    const struct
    {
        const char* name;
        std::string text;
        std::string utf8; // the text decoded, when read
        std::string reason;
        std::size_t line;
    } cases[] = {
        {"UTF-8", "<r>caf\xC3\xA9</r>", "<r>caf\xC3\xA9</r>", "", 0},
        {"UTF-8 with its mark", "\xEF\xBB\xBF<r>\xE2\x82\xAC</r>", "<r>\xE2\x82\xAC</r>", "", 0},
        {"ISO-8859-1 bytes without a declaration", "<r>\n<a>/srv/caf\xE9</a></r>", "", "bytes that are not UTF-8", 2},
        {"an overlong form", "<r>\xC0\xAF</r>", "", "bytes that are not UTF-8", 1},
        {"a surrogate", "<r>\n\n\xED\xA0\x80</r>", "", "bytes that are not UTF-8", 3},
        {"a cut character", "<r>\xE2\x82", "", "bytes that are not UTF-8", 1},
        {"ISO-8859-1", In("ISO-8859-1", "<r>caf\xE9</r>"), In("ISO-8859-1", "<r>caf\xC3\xA9</r>"), "", 0},
        {"windows-1252", In("windows-1252", "<r>caf\xE9 \x80</r>"),
         In("windows-1252", "<r>caf\xC3\xA9 \xE2\x82\xAC</r>"), "", 0},
        {"a byte windows-1252 leaves undefined", In("windows-1252", "<r>\n\x81</r>"), "",
         "bytes that are not windows-1252", 3},
        {"ISO-8859-15", In("ISO-8859-15", "<r>\xA4</r>"), In("ISO-8859-15", "<r>\xE2\x82\xAC</r>"), "", 0},
        {"x-mac-roman", In("x-mac-roman", "<r>\x8E</r>"), In("x-mac-roman", "<r>\xC3\xA9</r>"), "", 0},
        // ICU's IBM PC code page: its "\x7F" is the control U+001A.
        {"ibm-850", In("ibm-850", "<r>caf\x82\x7F</r>"), In("ibm-850", "<r>caf\xC3\xA9\x1A</r>"), "", 0},
        {"a national variant of ASCII", In("ISO646-DE", "<r>[\x7E]</r>"),
         In("ISO646-DE", "<r>\xC3\x84\xC3\x9F\xC3\x9C</r>"), "", 0},
        {"a byte a national variant leaves undefined", In("ISO646-DE", "<r>\xC4</r>"), "",
         "bytes that are not ISO646-DE", 2},
        {"a Vietnamese code page", In("VISCII", "<r>\x02</r>"), In("VISCII", "<r>\xE1\xBA\xB2</r>"), "", 0},
        {"UTF-8 by another name", In("utf_8", "<r>\xE2\x82\xAC</r>"), In("utf_8", "<r>\xE2\x82\xAC</r>"), "", 0},
        {"not UTF-8 under another name of it", In("windows-65001", "<r>\xE9</r>"), "", "bytes that are not UTF-8", 2},
        {"Latin-1 under the name of ASCII", In("ANSI_X3.4-1968", "<r>\xFF</r>"), "",
         "bytes that are not ANSI_X3.4-1968", 2},
        {"Latin-1 under US-ASCII", In("US-ASCII", "<r>\n/srv/caf\xE9</r>"), "", "bytes that are not US-ASCII", 3},
        {"UTF-16", "\xFF\xFE<\0r\0>\0\xE9\0\xAC\x20<\0/\0r\0>\0"s, "<r>\xC3\xA9\xE2\x82\xAC</r>", "", 0},
        {"UTF-16 with a lone surrogate", "\xFE\xFF\0<\0r\0>\0\n\xDC\0\0<"s, "", "bytes that are not UTF-16BE", 2},
        {"UTF-16 cut short", "<\0r\0/\0>\0\n"s, "", "bytes that are not UTF-16LE", 1},
        {"UTF-32", "\0\0\0<\0\0\0r\0\x01\xF6\x42"s, "<r\xF0\x9F\x99\x82", "", 0},
        {"UTF-32 beyond the last character", "\0\0\0<\0\x11\0\0"s, "", "bytes that are not UTF-32BE", 1},
        {"an encoding that is not read", In("UTF-7", "<r/>"), "", NotRead("UTF-7", kStateful), 1},
    };
    for (const auto& c : cases) {
        const SXmlBoundsCheck decided = DecideXmlEncoding(c.text);
        std::string utf8 = "left over";
        const SXmlBoundsCheck decoded = DecodeXmlText(c.text, decided, &utf8);
        EXPECT_EQ(decoded.within, c.reason.empty()) << c.name;
        EXPECT_EQ(decoded.reason, c.reason) << c.name;
        EXPECT_EQ(decoded.line, c.line) << c.name;
        EXPECT_EQ(utf8, c.utf8) << c.name;
        EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos) << c.name;
        // Only checking gives the same answer.
        EXPECT_EQ(DecodeXmlText(c.text, decided).within, decoded.within) << c.name;
    }
}

// A text in UTF-8 under a Western label or US-ASCII (a template's declaration copied into a file
// saved in UTF-8) is read as UTF-8 when every byte of it that is not ASCII is part of UTF-8 and
// it holds a Western letter, and the decision names the encoding it overrules; a text with no such
// byte, or one byte that is no part of UTF-8, is read as declared, and so is one under any other
// label.
TEST(XmlEncoding, ATextInUtf8UnderAnEightBitNameIsReadAsUtf8)
{
    const std::string pruefgeraet = "<r>Pr\xC3\xBC"
                                    "fger\xC3\xA4t-1</r>";
    const struct
    {
        const char* name;
        std::string text;
        EXmlEncoding encoding;
        std::string overruled;
        std::string utf8; // the text decoded
    } cases[] = {
        {"UTF-8 under ISO-8859-1", In("ISO-8859-1", pruefgeraet), EXmlEncoding::Utf8, "ISO-8859-1",
         In("ISO-8859-1", pruefgeraet)},
        {"UTF-8 under windows-1252", In("windows-1252", "<r>\xE2\x82\xAC</r>"), EXmlEncoding::Utf8, "windows-1252",
         In("windows-1252", "<r>\xE2\x82\xAC</r>")},
        {"UTF-8 under another name of ISO-8859-1", In("latin1", pruefgeraet), EXmlEncoding::Utf8, "latin1",
         In("latin1", pruefgeraet)},
        {"UTF-8 under US-ASCII", In("US-ASCII", pruefgeraet), EXmlEncoding::Utf8, "US-ASCII",
         In("US-ASCII", pruefgeraet)},
        // An IBM PC code page is no Western label: read as declared, as box drawings.
        {"UTF-8 under ibm-850", In("ibm-850", pruefgeraet), EXmlEncoding::SingleByte, "",
         In("ibm-850", "<r>Pr\xE2\x94\x9C\xE2\x95\x9D"
                       "fger\xE2\x94\x9C\xC3\xB1t-1</r>")},
        {"ISO-8859-1 under its name",
         In("ISO-8859-1", "<r>Pr\xFC"
                          "fger\xE4t-1</r>"),
         EXmlEncoding::Latin1, "", In("ISO-8859-1", pruefgeraet)},
        {"ASCII under ISO-8859-1", In("ISO-8859-1", "<r>a</r>"), EXmlEncoding::Latin1, "",
         In("ISO-8859-1", "<r>a</r>")},
        {"UTF-8 and one byte of ISO-8859-1", In("ISO-8859-1", "<r>\xC3\xA4 \xE9</r>"), EXmlEncoding::Latin1, "",
         In("ISO-8859-1", "<r>\xC3\x83\xC2\xA4 \xC3\xA9</r>")},
        {"UTF-8 under its own name", In("UTF-8", pruefgeraet), EXmlEncoding::Utf8, "", In("UTF-8", pruefgeraet)},
    };
    for (const auto& c : cases) {
        const SXmlBoundsCheck check = CheckXmlBounds(c.text);
        ASSERT_TRUE(check.within) << c.name << ": " << check.reason;
        EXPECT_EQ(check.encoding, c.encoding) << c.name;
        EXPECT_EQ(check.overruled, c.overruled) << c.name;
        std::string utf8;
        EXPECT_TRUE(DecodeXmlText(c.text, check, &utf8).within) << c.name;
        EXPECT_EQ(utf8, c.utf8) << c.name;
    }
}

// Real words of 8-bit encodings whose bytes happen to form UTF-8 are read as declared, with their
// own letters: the labels whose letters stand on the bytes that lead a form of UTF-8 (Thai,
// Cyrillic, Greek), and a Western label where an accented capital stands before a sign that reads
// with it as a letter no Western label has. UTF-8 under a Western label is read as UTF-8 where it
// holds a Western letter, or where the declared reading would be no text (a control of 0x80 to
// 0x9F, a byte the label leaves undefined).
TEST(XmlEncoding, RealWordsWhoseBytesFormUtf8AreReadAsDeclared)
{
    const struct
    {
        const char* encoding;
        std::string bytes;
        const char16_t* letters; // as read
        bool overruled;          // read as UTF-8
    } cases[] = {
        {"windows-874", "/srv/\xE1\xA2\xB9", u"/srv/\u0E41\u0E02\u0E19", false},
        {"TIS-620", "\xE1\xA2\xB9", u"\u0E41\u0E02\u0E19", false},
        {"ISO-8859-5", "10 \xDA\xB2", u"10 \u043A\u0412", false},
        {"KOI8-R", "5 \xCD\x9D", u"5 \u043C\u00B2", false},
        {"ISO-8859-7", "\xD9\xB7m", u"\u03A9\u00B7m", false},
        {"windows-1251", "\xC4\xE0", u"\u0414\u0430", false},
        {"windows-1252", "/srv/CAF\xC9\x99", u"/srv/CAF\u00C9\u2122", false},
        {"ISO-8859-15", "CAF\xC9\xBB", u"CAF\u00C9\u00BB", false},
        // UTF-8 under a Western label: a Western letter, or no text as declared.
        {"windows-1252", "/srv/caf\xC3\xA9", u"/srv/caf\u00E9", true},
        {"ISO-8859-1",
         "Pr\xC3\xBC"
         "fger\xC3\xA4t \xCE\xB1",
         u"Pr\u00FC"
         "fger\u00E4t \u03B1",
         true},
        {"ISO-8859-15", "\xE2\x82\xAC", u"\u20AC", true},
        {"ISO-8859-1",
         "\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         u"\u0141\u00F3"
         "d\u017A",
         true},
        {"windows-1252", "\xC5\x81", u"\u0141", true},
        {"US-ASCII", "\xD0\xBA", u"\u043A", true},
        // Under any other label UTF-8 is read as declared.
        {"KOI8-R", "\xD0\xBA", u"\u043F\u2568", false},
    };
    for (const auto& c : cases) {
        const std::string text = In(c.encoding, "<r a=\"" + c.bytes + "\">" + c.bytes + "</r>");
        const SXmlBoundsCheck check = CheckXmlBounds(text);
        ASSERT_TRUE(check.within) << c.encoding << ": " << check.reason;
        EXPECT_EQ(check.overruled, c.overruled ? c.encoding : "") << c.encoding << " " << c.bytes;
        EXPECT_EQ(check.encoding, c.overruled ? EXmlEncoding::Utf8 : EXmlEncoding::SingleByte) << c.encoding;
        std::string utf8;
        ASSERT_TRUE(DecodeXmlText(text, check, &utf8).within) << c.encoding;
        const std::string letters = QString::fromUtf16(c.letters).toStdString();
        EXPECT_EQ(utf8, In(c.encoding, "<r a=\"" + letters + "\">" + letters + "</r>")) << c.encoding;
    }
}

// Takes what libxml2 says of a document it refuses: no part of the test's output.
void Unsaid(void*, const char*, ...) {}

// libxml2's reading of a document: the text of its root, then the value of its attribute "a"; empty
// when it refuses the document.
std::string ReadByLibxml2(const std::string& text)
{
    xmlSetGenericErrorFunc(nullptr, Unsaid);
    const std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> document(
        xmlReadMemory(text.data(), int(text.size()), nullptr, nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (!document)
        return {};
    const xmlNodePtr root = xmlDocGetRootElement(document.get());
    xmlChar* content = xmlNodeGetContent(root);
    xmlChar* attribute = xmlGetProp(root, BAD_CAST "a");
    std::string read = std::string(reinterpret_cast<const char*>(content)) + "|"
                       + (attribute ? reinterpret_cast<const char*>(attribute) : "");
    xmlFree(content);
    xmlFree(attribute);
    return read;
}

// Encodings whose bytes below 0x80 stand for themselves wherever they stand are read by their
// converter, with the letters libxml2 reads the same bytes with: characters of two, three and four
// bytes (EUC-JP, EUC-KR, EUC-CN, EUC-TW; CESU-8's pairs of surrogates), a byte of several
// characters (TSCII), letters composed with the accent after them (CP1258, TCVN). A byte that does
// not decode refuses the text with its line, as libxml2 refuses it.
TEST(XmlEncoding, AsciiSafeEncodingsAreReadWithTheLettersOfLibxml2)
{
    const struct
    {
        const char* encoding;
        std::string bytes;
        const char16_t* letters; // as libxml2 reads them
    } cases[] = {
        {"EUC-JP", "\xA5\xAB\xA5\xD5\xA5\xA7 \x8E\xB6 \x8F\xB0\xA1", u"\u30AB\u30D5\u30A7 \uFF76 \u4E02"},
        {"EUC-KR", "\xC7\xD1\xB1\xDB 1", u"\uD55C\uAE00 1"},
        {"EUC-CN", "\xD6\xD0\xCE\xC4", u"\u4E2D\u6587"},
        {"EUC-TW", "\xC4\xA1 \x8E\xA2\xA1\xA1", u"\u4E00 \u4E42"},
        {"CESU-8", "\xED\xA0\xBD\xED\xB8\x80 \xC3\xA9", u"\U0001F600 \u00E9"},
        {"TSCII", "\xA6\xB8", u"\u0B95\u0BC6"},
        {"CP1258", "Vi\xEA\xF2t Nam", u"Vi\u1EC7t Nam"},
        {"CP1258", "a\xEC \xEC", u"\u00E1 \u0301"},
        {"TCVN", "a\xB3", u"\u00E1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoding + (" " + c.bytes));
        const std::string text = In(c.encoding, "<r a=\"" + c.bytes + "\">" + c.bytes + "</r>");
        const SXmlBoundsCheck check = CheckXmlBounds(text);
        ASSERT_TRUE(check.within) << check.reason;
        EXPECT_EQ(check.encoding, EXmlEncoding::Converted);
        std::string utf8;
        ASSERT_TRUE(DecodeXmlText(text, check, &utf8).within);
        EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos);
        // The decoded text, read as UTF-8, holds what libxml2 reads from the bytes themselves.
        const std::string declared = In(c.encoding, "");
        ASSERT_EQ(utf8.substr(0, declared.size()), declared);
        const std::string read = ReadByLibxml2(text);
        ASSERT_FALSE(read.empty());
        EXPECT_EQ(ReadByLibxml2(In("UTF-8", utf8.substr(declared.size()))), read);
        const std::string letters = QString::fromUtf16(c.letters).toStdString();
        EXPECT_EQ(read.substr(0, read.find('|')), letters);
    }
    // A byte that does not decode (a lead before markup, a character cut short): refused with its
    // line, and libxml2 refuses it too.
    const struct
    {
        const char* encoding;
        std::string bytes;
    } refused[] = {{"EUC-JP", "\n\xA5<b/>"},
                   {"EUC-KR", "\n\n\xC7"},
                   {"EUC-TW", "\n\x8E\xA2\xA1<b/>"},
                   {"CESU-8", "\n\xF0\x9F\x98\x80"}};
    for (const auto& c : refused) {
        const std::string text = In(c.encoding, "<r>" + c.bytes + "</r>");
        const SXmlBoundsCheck check = CheckXmlBounds(text);
        ASSERT_TRUE(check.within) << c.encoding;
        const SXmlBoundsCheck decoded = DecodeXmlText(text, check);
        EXPECT_FALSE(decoded.within) << c.encoding;
        EXPECT_EQ(decoded.reason, std::string("bytes that are not ") + c.encoding);
        EXPECT_EQ(decoded.line, std::size_t(std::count(text.begin(), text.end(), '\n')) + 1) << c.encoding;
        EXPECT_TRUE(ReadByLibxml2(text).empty()) << c.encoding;
    }
}

// The bounds of text count characters, as their refusals say, in every encoding: a letter of
// several bytes (or of two units of UTF-16) is one.
TEST(XmlEncoding, TheBoundsOfTextCountCharactersInEveryEncoding)
{
    // The declaration takes 17 characters, and the entity's text 3.
    const QString wide = QStringLiteral("<!DOCTYPE r [<!ENTITY e '\u00E9\u20AC\U0001F642'>]><r>&e;</r>");
    const QString latin = QStringLiteral("<!DOCTYPE r [<!ENTITY e '\u00E9\u00E9\u00E9'>]><r>&e;</r>");
    const auto encode = [](QStringConverter::Encoding encoding, const QString& text, bool mark) {
        QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return QByteArray(encoder.encode(text)).toStdString();
    };
    const struct
    {
        const char* name;
        std::string text;
    } cases[] = {
        {"UTF-8", encode(QStringConverter::Utf8, wide, false)},
        {"UTF-16 with its mark", encode(QStringConverter::Utf16LE, wide, true)},
        {"UTF-16 without", encode(QStringConverter::Utf16BE, wide, false)},
        {"UTF-32", encode(QStringConverter::Utf32LE, wide, false)},
        {"ISO-8859-1", In("ISO-8859-1", encode(QStringConverter::Latin1, latin, false))},
    };
    SXmlBounds exact;
    exact.maxDeclarationText = 17;
    exact.maxEntityText = 3;
    SXmlBounds less = exact;
    less.maxDeclarationText = 16;
    SXmlBounds lessText = exact;
    lessText.maxEntityText = 2;
    for (const auto& c : cases) {
        const SXmlBoundsCheck check = CheckXmlBounds(c.text, exact);
        EXPECT_TRUE(check.within) << c.name << ": " << check.reason;
        EXPECT_EQ(check.declarationText, 17u) << c.name;
        EXPECT_EQ(check.entityText, 3u) << c.name;
        EXPECT_EQ(CheckXmlBounds(c.text, less).reason,
                  "a document type whose declarations take more than 16 characters")
            << c.name;
        EXPECT_EQ(CheckXmlBounds(c.text, lessText).reason, "entity references bringing more than 2 characters")
            << c.name;
    }
}
} // namespace XmlEncodingTests
