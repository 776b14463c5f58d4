// The look at an outside XML document before a parser is given it: what it counts, what it
// refuses, in every encoding a parser reads, and how little of a hostile document it reads.

#include "platform/xmlbounds/XmlBounds.h"
#include "tests/support/HostileXml.h"

#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace XmlBoundsTests
{
// Small bounds, so that each is passed by a small document.
SXmlBounds Small()
{
    SXmlBounds bounds;
    bounds.maxBytes = 4096;
    bounds.maxDepth = 4;
    bounds.maxAttributesPerElement = 3;
    bounds.maxElements = 8;
    bounds.maxAttributes = 10;
    return bounds;
}

std::string Repeat(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

struct SCase
{
    const char* name;
    std::string text;
    bool within;
    std::size_t elements;   // counted (when within, or until the refusal)
    std::size_t attributes; // the same
    std::string reason;     // when refused
    std::size_t line;       // when refused
};

TEST(XmlBounds, CountsElementsAndAttributesAsAParserSeesThem)
{
    const std::string dtd = "<!DOCTYPE r [<!ATTLIST r a CDATA \"1\" b CDATA #IMPLIED>";
    const std::string entities = "<!DOCTYPE r [<!ENTITY e \"<a x='1'/><a/>\"><!ENTITY f '&e;&e;'>"
                                 "<!ENTITY c '&#60;a/&#x3E;'><!ENTITY t 'text'>]>";
    const SCase cases[] = {
        {"plain", "<?xml version=\"1.0\"?>\n<r a=\"1\"><b c='2' d=\"3\"/>\n<b/></r>", true, 3, 3, "", 0},
        {"markup inside values, comments, sections and instructions is not counted",
         "<r a=\"<b x='1'>\" b='>/>'><!-- <c d=\"1\"/> --><![CDATA[<e f=\"1\"/>]]><?pi <g h=\"1\"?></r>", true, 1, 2,
         "", 0},
        {"attributes per element at the bound", "<r><a b='' c='' d=''/></r>", true, 2, 3, "", 0},
        {"attributes per element over it", "<r>\n<a b='' c='' d='' e=''/></r>", false, 2, 4,
         "an element with more than 3 attributes", 2},
        {"depth at the bound", "<a><b><c><d/></c></b></a>", true, 4, 0, "", 0},
        {"depth over it", "<a><b><c><d>\n<e/></d></c></b></a>", false, 5, 0, "elements nested deeper than 4", 2},
        {"depth falls again after closed elements", "<a>" + Repeat("<b><c><d/></c></b>", 2) + "</a>", true, 7, 0, "",
         0},
        {"elements at the bound", "<r>" + Repeat("<a/>", 7) + "</r>", true, 8, 0, "", 0},
        {"elements over it", "<r>" + Repeat("<a/>\n", 8) + "</r>", false, 9, 0, "more than 8 elements", 8},
        {"attributes over the document's bound", "<r>" + Repeat("<a b='' c='' d=''/>", 4) + "</r>", false, 5, 11,
         "more than 10 attributes", 1},
        {"defaulted attributes count on every element", dtd + "]><r><s/></r>", true, 2, 2, "", 0},
        {"defaulted and written attributes together", dtd + "]><r c='' d='' e=''/>", false, 1, 4,
         "an element with more than 3 attributes", 1},
        {"defaults brought by a parameter entity",
         "<!DOCTYPE r [<!ENTITY % p '<!ATTLIST r a CDATA \"1\" b CDATA \"2\">'>%p;%p;]><r/>", false, 1, 0,
         "an element with more than 3 attributes", 1},
        {"entity references bring their elements and attributes", entities + "<r>&f;&t;&amp;&#60;</r>", true, 5, 2, "",
         0},
        {"markup made of character references", entities + "<r>&c;&c;&c;</r>", true, 4, 0, "", 0},
        {"entity references over the bound", entities + "<r>&f;&f;</r>", false, 9, 4, "more than 8 elements", 1},
        {"entities declared by parameter entities are not known",
         "<!DOCTYPE r [<!ENTITY % p '<!ENTITY e \"<a/>\">'>%p;]><r>&e;</r>", false, 1, 1,
         "a reference to an entity whose content is not known", 1},
        {"a loop of entities counts once round",
         "<!DOCTYPE r [<!ENTITY a '<x/>&b;'><!ENTITY b '<y/>&a;'>]><r>&a;&b;</r>", true, 4, 0, "", 0},
        {"larger than the bound", "<r>" + std::string(4096, ' ') + "</r>", false, 0, 0, "larger than 4096 bytes", 0},
    };
    for (const SCase& c : cases) {
        const SXmlBoundsCheck check = CheckXmlBounds(c.text, Small());
        EXPECT_EQ(check.within, c.within) << c.name;
        EXPECT_EQ(check.reason, c.reason) << c.name;
        EXPECT_EQ(check.line, c.line) << c.name;
        EXPECT_EQ(check.elements, c.elements) << c.name;
        EXPECT_EQ(check.attributes, c.attributes) << c.name;
        if (c.within) {
            EXPECT_EQ(check.bytesLooked, c.text.size()) << c.name;
        }
    }
}

TEST(XmlBounds, ReadsTheEncodingsOfAParser)
{
    const QString within = QStringLiteral("<?xml version=\"1.0\"?>\n<r \u00e4='1'><\u00df b='2' c='3'/></r>");
    const QString over = QStringLiteral("<r>\n<\u00df b='2' c='3' d='4' e='5'/></r>");
    const QStringConverter::Encoding encodings[] = {QStringConverter::Utf8, QStringConverter::Utf16LE,
                                                    QStringConverter::Utf16BE, QStringConverter::Utf32LE,
                                                    QStringConverter::Utf32BE};
    for (const QStringConverter::Encoding encoding : encodings) {
        for (const bool mark : {false, true}) {
            QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
            const QByteArray bytes = encoder.encode(within);
            SXmlBoundsCheck check = CheckXmlBounds(bytes.toStdString(), Small());
            EXPECT_TRUE(check.within) << int(encoding) << mark;
            EXPECT_EQ(check.elements, 2u) << int(encoding) << mark;
            EXPECT_EQ(check.attributes, 3u) << int(encoding) << mark;
            QStringEncoder overEncoder(encoding,
                                       mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
            check = CheckXmlBounds(QByteArray(overEncoder.encode(over)).toStdString(), Small());
            EXPECT_FALSE(check.within) << int(encoding) << mark;
            EXPECT_EQ(check.line, 2u) << int(encoding) << mark;
        }
    }
}

// A refusal comes at the first element over a bound: the rest of the document is not read.
TEST(XmlBounds, AHostileDocumentIsRefusedWhereItPassesABound)
{
    const SXmlBounds bounds;
    for (const int attributes : {40000, 200000}) {
        const QByteArray wide = HostileXml::WideElement("BioScript", attributes);
        const SXmlBoundsCheck check = CheckXmlBounds(wide.toStdString());
        EXPECT_FALSE(check.within) << attributes;
        EXPECT_EQ(check.reason, "an element with more than 128 attributes");
        EXPECT_EQ(check.attributes, 130u) << "the root's and 129 of the wide element's";
        EXPECT_LT(check.bytesLooked, 2000u) << "of " << wide.size();
    }
    const int siblings = 3000000;
    const QByteArray many = HostileXml::Siblings("BioScript", siblings);
    ASSERT_LT(std::size_t(many.size()), bounds.maxBytes);
    const SXmlBoundsCheck check = CheckXmlBounds(many.toStdString());
    EXPECT_FALSE(check.within);
    EXPECT_EQ(check.reason, "more than 1000000 elements");
    EXPECT_EQ(check.elements, bounds.maxElements + 1);
    EXPECT_LT(check.bytesLooked, bounds.maxElements * 4 + 100) << "of " << many.size();
    // Entities that multiply their elements are refused at the first reference.
    std::string laughs = "<!DOCTYPE r [<!ENTITY l0 '<a/>'>";
    for (int level = 1; level <= 30; ++level)
        laughs += "<!ENTITY l" + std::to_string(level) + " '" + Repeat("&l" + std::to_string(level - 1) + ";", 10)
                  + "'>";
    const SXmlBoundsCheck multiplied = CheckXmlBounds(laughs + "]>\n<r>&l30;</r>");
    EXPECT_FALSE(multiplied.within);
    EXPECT_EQ(multiplied.reason, "more than 1000000 elements");
    EXPECT_EQ(multiplied.line, 2u);
}

TEST(XmlBounds, FilesAreReadNoFurtherThanTheSizeBound)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("d.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray text = "<r>" + QByteArray(5000, ' ') + "<a b='1'/></r>";
    file.write(text);
    file.close();
    const QByteArray name = QFile::encodeName(path);
    SXmlBoundsCheck check = CheckXmlFileBounds(name.constData(), Small());
    EXPECT_FALSE(check.within);
    EXPECT_EQ(check.reason, "larger than 4096 bytes");
    check = CheckXmlFileBounds(name.constData());
    EXPECT_TRUE(check.within);
    EXPECT_EQ(check.bytesLooked, std::size_t(text.size()));
    EXPECT_EQ(check.attributes, 1u);
    check = CheckXmlFileBounds(QFile::encodeName(dir.filePath(QStringLiteral("none.xml"))).constData());
    EXPECT_FALSE(check.within);
    EXPECT_EQ(check.reason, "cannot be read");
}
} // namespace XmlBoundsTests
