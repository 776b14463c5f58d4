// The look at an outside XML document before a parser is given it: what it counts, what it
// refuses, in every encoding a parser reads, and how little of a hostile document it reads.

#include "platform/xmlbounds/XmlBounds.h"
#include "tests/support/HostileXml.h"

#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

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
    bounds.maxEntityText = 64;
    return bounds;
}

std::string Repeat(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// 43 elements declared with 3 attributes each (two with a default value), of which three occur:
// each is given its own two defaults.
std::string ManyElementsOfThreeAttributes()
{
    std::string xml = "<!DOCTYPE r [";
    for (int i = 0; i < 43; ++i) {
        const std::string e = "e" + std::to_string(i);
        xml += "<!ATTLIST " + e + " a CDATA '1' b CDATA '2' c CDATA #IMPLIED>";
    }
    return xml + "]><r><e0/><e1/><e42 c=''/></r>";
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
        {"defaulted attributes count on their element only", dtd + "]><r><s/></r>", true, 2, 1, "", 0},
        {"defaulted and written attributes together", dtd + "]><r c='' d='' e=''/>", false, 1, 4,
         "an element with more than 3 attributes, counting the 1 the document type defaults", 1},
        // The second reference declares the same attribute again: its default counts once.
        {"declarations brought by a parameter entity",
         "<!DOCTYPE r [<!ENTITY % p '<!ATTLIST r a CDATA \"1\">'>%p;%p;]><r/>", true, 1, 1, "", 0},
        {"defaults of an element declared by a parameter entity",
         "<!DOCTYPE r [<!ENTITY % p '<!ATTLIST a a CDATA \"1\" b CDATA \"2\">'>%p;]><r><a c=''/>\n<a c='' d=''/></r>",
         false, 3, 7, "an element with more than 3 attributes, counting the 2 the document type defaults", 2},
        {"the attributes of many elements declared, each with its own", ManyElementsOfThreeAttributes(), true, 4, 7, "",
         0},
        {"entity references bring their elements and attributes", entities + "<r>&f;&t;&amp;&#60;</r>", true, 5, 2, "",
         0},
        {"markup made of character references", entities + "<r>&c;&c;&c;</r>", true, 4, 0, "", 0},
        {"entity references over the bound", entities + "<r>&f;&f;</r>", false, 9, 4, "more than 8 elements", 1},
        {"entities declared by parameter entities are not known",
         "<!DOCTYPE r [<!ENTITY % p '<!ENTITY e \"<a/>\">'>%p;]><r>&e;</r>", false, 1, 0,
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

// The work of a reader that the counts of elements and attributes do not show: the steps of the
// namespace look-ups (a step per declaration in scope, and a step per element around the name
// unless its parent has the same prefix) and the text entity references bring.
TEST(XmlBounds, CountsTheWorkOfNamespacesAndEntitiesAsAReaderDoesIt)
{
    const struct
    {
        const char* name;
        std::string text;
        std::size_t namespaceSteps; // counted (when within, or until the refusal)
        std::size_t entityText;     // the same
        std::string reason;         // empty when within
    } cases[] = {
        {"no namespace", "<r><a p:b=''/></r>", 0, 0, ""},
        // r: 1 in scope, depth 1; p:a: 1 and 2; b: 1 and 3, its p:c the same.
        {"prefixes changing", "<r xmlns:p='u'><p:a><b p:c=''/></p:a></r>", 2 + 3 + 4 + 4, 0, ""},
        // r: 1 in scope, depth 1; a and b each found at their parent.
        {"a default namespace", "<r xmlns='u'><a><b/></a></r>", 2 + 2 + 2, 0, ""},
        {"declarations go out of scope", "<r><a xmlns='u'/><b/><c xmlns:p='v' xmlns:q='w'><d/></c></r>",
         (1 + 2) + (2 + 2) + (2 + 1), 0, ""},
        // Every element gets the defaulted declaration, and its prefixed defaulted attribute is
        // looked up as well (the unprefixed one is not).
        {"declarations defaulted by the document type",
         "<!DOCTYPE r [<!ATTLIST r xmlns:p CDATA 'u' a (x|y) 'x' p:c CDATA 'v' b NOTATION (n) #REQUIRED>]><r><r/></r>",
         (1 + 1) + (1 + 1) + (2 + 1) + (2 + 2), 0, ""},
        // The entity's elements are looked up where the reference stands: 1 in scope, depth 1, and
        // the entity's own declaration and depth 2.
        {"names an entity brings", "<!DOCTYPE r [<!ENTITY e '<a xmlns:q=\"v\"><b/></a>'>]><r xmlns:p='u'>&e;</r>",
         (1 + 1) + 2 * (1 + 1 + 1 + 2), 23, ""},
        {"entity text in content", "<!DOCTYPE r [<!ENTITY t 'text'>]><r>&t;&t;</r>", 0, 8, ""},
        {"entity text in attribute values", "<!DOCTYPE r [<!ENTITY t 'text'>]><r a='&t;&t;' b=\"&t;\"/>", 0, 12, ""},
        {"entity text in default values, once",
         "<!DOCTYPE r [<!ENTITY t 'text'><!ATTLIST a d CDATA '&t;&t;'>]><r><a/><a/></r>", 0, 8, ""},
        {"entities within entities", "<!DOCTYPE r [<!ENTITY t 'text'><!ENTITY u '&t;&t;'>]><r>&u;</r>", 0, 14, ""},
        {"entity text over the bound", "<!DOCTYPE r [<!ENTITY t 'text'>]><r>" + Repeat("&t;", 17) + "</r>", 0, 68,
         "entity references bringing more than 64 characters"},
        {"entity text over the bound in a value", "<!DOCTYPE r [<!ENTITY t 'text'>]><r a='" + Repeat("&t;", 17) + "'/>",
         0, 68, "entity references bringing more than 64 characters"},
        {"parameter entities bring their text", "<!DOCTYPE r [<!ENTITY % p '<!ATTLIST r a CDATA \"1\">'>%p;]><r/>", 0,
         24, ""},
        {"parameter entities made of parameter entities",
         "<!DOCTYPE r [<!ENTITY % p '<!-- 16 characters -->'><!ENTITY % q '&#37;p;&#37;p;&#37;p;'>%q;]><r/>", 0,
         9 + 3 * 22, "entity references bringing more than 64 characters"},
        {"a parameter entity declared by a parameter entity",
         "<!DOCTYPE r [<!ENTITY % p '<!ENTITY &#37; q \"x\">'>%p;%q;]><r/>", 0, 17,
         "a reference to an entity whose content is not known"},
        {"a general entity in a default value a parameter entity declares",
         "<!DOCTYPE r [<!ENTITY t 'x'><!ENTITY % p '<!ATTLIST r a CDATA \"&t;\">'>%p;]><r/>", 0, 0,
         "a reference to an entity whose content is not known"},
        {"attributes the document type declares without a default",
         "<!DOCTYPE r [<!ATTLIST r a CDATA #IMPLIED b CDATA #REQUIRED c CDATA #IMPLIED d ID #IMPLIED>]><r/>", 0, 0, ""},
    };
    for (const auto& c : cases) {
        const SXmlBoundsCheck check = CheckXmlBounds(c.text, Small());
        EXPECT_EQ(check.within, c.reason.empty()) << c.name;
        EXPECT_EQ(check.reason, c.reason) << c.name;
        EXPECT_EQ(check.namespaceSteps, c.namespaceSteps) << c.name;
        EXPECT_EQ(check.entityText, c.entityText) << c.name;
    }
}

// The shapes whose reading cost grew faster than their size, each at two sizes, with the work the
// look counts for a reader: within the bounds it grows in proportion to the document, beyond them
// the document is refused where it passes the bound (for the steps of namespace look-ups, a bound
// in proportion to the document's size; for the others, a part of its text that does not grow).
TEST(XmlBounds, TheWorkOfEveryShapeGrowsWithTheSizeOrItIsRefusedEarly)
{
    using HostileXml::WithoutDeclaration;
    const SXmlBounds bounds;
    const auto declaredAttributes = [](int attributes) {
        QByteArray xml = "<!DOCTYPE BioScript [";
        for (int i = 0; i < attributes; ++i)
            xml += "<!ATTLIST BioScript a" + QByteArray::number(i) + " CDATA #IMPLIED>";
        return xml + "]>\n<BioScript/>\n";
    };
    const auto otherPrefixes = [](int siblings) {
        return "<p:r xmlns:p='u' xmlns:q='v'>" + QByteArray("<q:a>").repeated(200)
               + QByteArray("<p:x/>").repeated(siblings) + QByteArray("</q:a>").repeated(200) + "</p:r>";
    };
    const auto parameterLaughs = [](int levels) {
        QByteArray xml = "<!DOCTYPE r [<!ENTITY % l0 '<!-- " + QByteArray(100, 'x') + " -->'>";
        for (int level = 1; level <= levels; ++level)
            xml += "<!ENTITY % l" + QByteArray::number(level) + " '"
                   + QByteArray("&#37;l" + QByteArray::number(level - 1) + ";").repeated(10) + "'>";
        return xml + "%l" + QByteArray::number(levels) + ";]><r/>";
    };
    const auto entityInAttribute = [](int references) {
        return "<!DOCTYPE r [<!ENTITY t '" + QByteArray(4096, 'x') + "'>]><r a='"
               + QByteArray("&t;").repeated(references) + "'/>";
    };
    const auto defaultNamespace = [](int siblings) {
        return "<r xmlns='urn:test'>" + QByteArray("<a/>").repeated(siblings) + "</r>";
    };
    const auto fewReferences = [](int references) {
        return "<!DOCTYPE r [<!ENTITY t 'text'>]><r>" + QByteArray("&t;").repeated(references) + "</r>";
    };
    const auto inUtf16 = [](int siblings) {
        const QString text = "<r>" + QString("<a/>").repeated(siblings) + "</r>";
        return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    };
    const auto nestedNamespaces = [](int siblings) {
        return HostileXml::NestedNamespaces("BioScript", 254, 127, siblings);
    };
    const auto hiddenInUtf7 = [](int attributes) {
        return HostileXml::InUtf7(WithoutDeclaration(HostileXml::WideElement("BioScript", attributes)));
    };
    const auto hiddenInEbcdic = [](int attributes) {
        return HostileXml::InEbcdic("<?xml version=\"1.0\"?>\n"
                                    + WithoutDeclaration(HostileXml::WideElement("BioScript", attributes)));
    };
    const auto textEntities = [](int references) { return HostileXml::TextEntities("BioScript", references); };
    const std::string namespaceSteps = "namespace look-ups of more than 4 steps per byte";
    const std::string distinctNames = "more than 16384 distinct names";
    const std::string work = HostileXml::kDeclarationWorkBound;
    const std::string entityText = "entity references bringing more than 16777216 characters";
    const auto notRead = [](const char* encoding, const char* cause) {
        return "a document in encoding " + std::string(encoding) + " that is not read (" + cause + ")";
    };
    using Document = std::function<QByteArray(int)>;
    const struct
    {
        const char* name;
        Document document;
        int sizes[2];
        std::string reason;
        // How much of the document the look reads at most, whatever its size.
        std::size_t mostLooked;
    } refused[] = {
        // Their 32,000 distinct prefixes pass the bound of names first.
        {"namespaces declared over many levels", nestedNamespaces, {100000, 1000000}, distinctNames, 300000},
        {"markup hidden in UTF-7",
         hiddenInUtf7,
         {20000, 100000},
         notRead("UTF-7", "what a byte reads as depends on the bytes before it"),
         0},
        {"markup hidden in EBCDIC",
         hiddenInEbcdic,
         {20000, 100000},
         notRead("EBCDIC", "its markup characters are other bytes than in ASCII"),
         0},
        // Refused where what the references brought passes what a document of its size could take
        // (its rest read at the most it could cost): after a part that grows with the size, a
        // hundredth of it.
        {"a text entity referenced many times", textEntities, {50000, 250000}, work, 12000},
        {"a text entity referenced many times in a value", entityInAttribute, {50000, 250000}, work, 12000},
        {"parameter entities made of parameter entities", parameterLaughs, {6, 8}, entityText, 1200},
        // Qt's stream reader compares every attribute declared with each one before it: refused
        // after a part that grows with the square root of the size.
        {"attributes the document type declares", declaredAttributes, {20000, 40000}, work, 300000},
        {"names under elements of another prefix", otherPrefixes, {100000, 400000}, namespaceSteps, 300000},
    };
    for (const auto& shape : refused) {
        for (const int size : shape.sizes) {
            const QByteArray text = shape.document(size);
            const SXmlBoundsCheck check = CheckXmlBounds(std::string_view(text.constData(), std::size_t(text.size())));
            EXPECT_EQ(check.reason, shape.reason) << shape.name << " " << size;
            EXPECT_LE(check.bytesLooked, shape.mostLooked) << shape.name << " " << size;
            EXPECT_LT(check.bytesLooked, std::size_t(text.size())) << shape.name << " " << size;
        }
    }
    const struct
    {
        const char* name;
        Document document;
        int sizes[2];
        // The work that grows with the document, and how much a unit of size adds.
        std::size_t SXmlBoundsCheck::*work;
        std::size_t workPerUnit;
    } within[] = {
        {"a default namespace", defaultNamespace, {100000, 900000}, &SXmlBoundsCheck::namespaceSteps, 2},
        {"a text entity referenced a few times", fewReferences, {1000, 10000}, &SXmlBoundsCheck::entityText, 4},
        {"a document in UTF-16", inUtf16, {1000, 10000}, &SXmlBoundsCheck::elements, 1},
    };
    for (const auto& shape : within) {
        SXmlBoundsCheck checks[2];
        for (int i = 0; i < 2; ++i) {
            const QByteArray text = shape.document(shape.sizes[i]);
            checks[i] = CheckXmlBounds(std::string_view(text.constData(), std::size_t(text.size())));
            EXPECT_TRUE(checks[i].within) << shape.name << " " << shape.sizes[i] << ": " << checks[i].reason;
            EXPECT_LE(checks[i].namespaceSteps, std::size_t(text.size()) * bounds.maxNamespaceStepsPerByte);
            EXPECT_LE(checks[i].entityText, bounds.maxEntityText);
        }
        EXPECT_EQ(checks[1].*shape.work - checks[0].*shape.work,
                  shape.workPerUnit * std::size_t(shape.sizes[1] - shape.sizes[0]))
            << shape.name;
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

// Every bound at its limit and one past it: a document that brings exactly as much as the bound
// allows is within, one that brings one more is refused, naming the bound.
TEST(XmlBounds, EveryBoundTakesItsLimitAndRefusesOneMore)
{
    const auto attributes = [](int count) {
        std::string xml;
        for (int i = 0; i < count; ++i)
            xml += " a" + std::to_string(i) + "=''";
        return xml;
    };
    const auto declared = [](int count, const char* defaults) {
        std::string xml = "<!DOCTYPE r [<!ATTLIST r";
        for (int i = 0; i < count; ++i)
            xml += " d" + std::to_string(i) + " CDATA " + defaults;
        return xml + ">]>";
    };
    // Namespace look-ups that take 'steps' steps at most: prefixes that change at every level
    // make many steps, and blanks after the root element make the document as long as needed.
    const std::string prefixes = "<p:r xmlns:p='u' xmlns:q='v'>" + Repeat("<q:a><p:a>", 20) + Repeat("</p:a></q:a>", 20)
                                 + "</p:r>";
    const std::size_t steps = CheckXmlBounds(prefixes).namespaceSteps;
    const auto stepsPerByte = [&](int bytes) {
        return prefixes + std::string(std::size_t(bytes) - std::min(prefixes.size(), std::size_t(bytes)), ' ');
    };
    const struct
    {
        const char* name;
        std::size_t SXmlBounds::*bound;
        int SXmlBounds::*intBound;
        int limit;
        std::function<std::string(int)> document; // bringing exactly n of what the bound counts
        std::string reason;                       // of a document one past the limit
    } cases[] = {
        {"bytes", &SXmlBounds::maxBytes, nullptr, 100, [](int n) { return "<r>" + std::string(n - 7, ' ') + "</r>"; },
         "larger than 100 bytes"},
        {"depth", nullptr, &SXmlBounds::maxDepth, 5, [](int n) { return Repeat("<a>", n) + Repeat("</a>", n); },
         "elements nested deeper than 5"},
        {"attributes of an element", nullptr, &SXmlBounds::maxAttributesPerElement, 5,
         [&](int n) { return "<r" + attributes(n) + "/>"; }, "an element with more than 5 attributes"},
        {"attributes of an element with defaulted ones", nullptr, &SXmlBounds::maxAttributesPerElement, 5,
         [&](int n) { return declared(2, "'1'") + "<r" + attributes(n - 2) + "/>"; },
         "an element with more than 5 attributes, counting the 2 the document type defaults"},
        {"elements", &SXmlBounds::maxElements, nullptr, 6, [](int n) { return "<r>" + Repeat("<a/>", n - 1) + "</r>"; },
         "more than 6 elements"},
        {"attributes", &SXmlBounds::maxAttributes, nullptr, 6,
         [&](int n) { return "<r" + attributes(n % 2) + ">" + Repeat("<a" + attributes(2) + "/>", n / 2) + "</r>"; },
         "more than 6 attributes"},
        {"entity text", &SXmlBounds::maxEntityText, nullptr, 20,
         [](int n) { return "<!DOCTYPE r [<!ENTITY t 'x'>]><r a='&t;'>" + Repeat("&t;", n - 1) + "</r>"; },
         "entity references bringing more than 20 characters"},
        {"namespace steps", &SXmlBounds::maxNamespaceStepsPerByte, nullptr, 1,
         [&](int n) { return stepsPerByte(int(steps) - (n - 1)); }, "namespace look-ups of more than 1 steps per byte"},
        {"declarations", &SXmlBounds::maxDeclarations, nullptr, 6,
         [](int n) {
             return "<!DOCTYPE r [<!ENTITY % p '<!ELEMENT a ANY><!NOTATION n SYSTEM \"n\">'>%p;"
                    + Repeat("<!ATTLIST r>", n - 4) + "]><r/>";
         },
         "a document type of more than 6 declarations"},
        {"the text of declarations", &SXmlBounds::maxDeclarationText, nullptr, 60,
         [](int n) { return "<!DOCTYPE r [<!ENTITY e '" + std::string(std::size_t(n) - 14, 'x') + "'>]><r/>"; },
         "a document type whose declarations take more than 60 characters"},
        {"distinct names", &SXmlBounds::maxNames, nullptr, 6,
         [](int n) {
             std::string xml = "<r>";
             for (int i = 1; i < n; ++i)
                 xml += "<a" + std::to_string(i) + "/>";
             return xml + "</r>";
         },
         "more than 6 distinct names"},
    };
    for (const auto& c : cases) {
        SXmlBounds bounds;
        if (c.bound)
            bounds.*c.bound = std::size_t(c.limit);
        else
            bounds.*c.intBound = c.limit;
        // The steps of namespace look-ups are bound per byte: the document at the limit takes as
        // many steps as it has bytes, the one past it a byte less.
        const SXmlBoundsCheck at = CheckXmlBounds(c.document(c.limit), bounds);
        EXPECT_TRUE(at.within) << c.name << ": " << at.reason;
        const SXmlBoundsCheck over = CheckXmlBounds(c.document(c.limit + 1), bounds);
        EXPECT_FALSE(over.within) << c.name;
        EXPECT_EQ(over.reason, c.reason) << c.name;
    }
    ASSERT_GT(steps, prefixes.size());
}

// Declarations nothing uses, of every kind, are counted as a reader keeps them (with the
// characters they take), those a parameter entity brings at every reference to it.
TEST(XmlBounds, CountsTheDeclarationsOfTheDocumentType)
{
    const struct
    {
        const char* name;
        std::string text;
        std::size_t declarations;
        std::size_t declarationText;
    } cases[] = {
        {"none", "<r/>", 0, 0},
        {"an external subset only", "<!DOCTYPE r SYSTEM 'r.dtd'><r/>", 0, 0},
        {"one of every kind",
         "<!DOCTYPE r [<!ENTITY e 'x'><!ELEMENT r ANY><!ATTLIST r a CDATA #IMPLIED><!NOTATION n SYSTEM 'n'>]><r/>", 4,
         15 + 16 + 29 + 24},
        {"comments and instructions are no declarations", "<!DOCTYPE r [<!-- <!ELEMENT a ANY> --><?pi x?>]><r/>", 0, 0},
        // The entity's declaration (32 characters), and twice the reference (3) and its text's (16).
        {"a parameter entity's declarations at every reference",
         "<!DOCTYPE r [<!ENTITY % p '<!ELEMENT a ANY>'>%p;%p;]><r/>", 1 + 2 * 2, 32 + 2 * (3 + 16)},
    };
    for (const auto& c : cases) {
        const SXmlBoundsCheck check = CheckXmlBounds(c.text);
        EXPECT_TRUE(check.within) << c.name << ": " << check.reason;
        EXPECT_EQ(check.declarations, c.declarations) << c.name;
        EXPECT_EQ(check.declarationText, c.declarationText) << c.name;
    }
}

// The work every part of a document takes a reader beyond its reading, by kind: its declarations,
// the names and characters they give, the tokens of enumerations and NOTATION types (each compared
// with every distinct one before it, up to the first byte that differs), the attributes declared
// again, the defaults given to each element where it occurs, the written attributes looked up, the
// references to entities and what they bring. And the distinct names a reader keeps. The work of
// each reader is the sum of the kinds at that reader's weights.
TEST(XmlBounds, CountsTheWorkOfEveryPartOfADocumentAndTheNamesAReaderKeeps)
{
    using enum EXmlWork;
    const struct
    {
        const char* name;
        std::string text;
        std::vector<std::pair<EXmlWork, std::size_t>> work;
        std::size_t names;
    } cases[] = {
        {"no document type", "<p:r xmlns:p='u:p' a='1' p:b='2'><?t x?><c/></p:r>", {}, 8},
        {"one of every kind",
         "<!DOCTYPE r [<!ENTITY e 'x'><!ELEMENT r ANY><!ATTLIST r a CDATA #IMPLIED><!NOTATION n SYSTEM 'n'>]><r/>",
         {{EntityDeclaration, 1},
          {ElementDeclaration, 1},
          {AttributeList, 1},
          {AttributeDefinition, 1},
          {NotationDeclaration, 1},
          {NameCharacter, 5},
          {EntityValueCharacter, 1},
          {DeclaredAttributePassed, 1}},
         4},
        // y against x (one byte), z against x and y (one each).
        {"an enumeration",
         "<!DOCTYPE r [<!ATTLIST r a (x|y|z) #IMPLIED>]><r/>",
         {{AttributeList, 1},
          {AttributeDefinition, 1},
          {NameCharacter, 2},
          {Token, 3},
          {TokenCharacter, 3},
          {TokenComparison, 3},
          {ComparedByte, 3},
          {DeclaredAttributePassed, 1}},
         2},
        // abd against abc (three bytes), ab against abc and abd (three each: the end against c, d).
        {"an enumeration of a shared prefix",
         "<!DOCTYPE r [<!ATTLIST r a (abc|abd|ab) #IMPLIED>]><r/>",
         {{AttributeList, 1},
          {AttributeDefinition, 1},
          {NameCharacter, 2},
          {Token, 3},
          {TokenCharacter, 8},
          {TokenComparison, 3},
          {ComparedByte, 9},
          {DeclaredAttributePassed, 1}},
         2},
        // A duplicate is compared with every distinct token before it, and not kept.
        {"an enumeration with a duplicate",
         "<!DOCTYPE r [<!ATTLIST r a (ab|ab|ac) #IMPLIED>]><r/>",
         {{AttributeList, 1},
          {AttributeDefinition, 1},
          {NameCharacter, 2},
          {Token, 3},
          {TokenCharacter, 6},
          {TokenComparison, 2},
          {ComparedByte, 3 + 2},
          {DeclaredAttributePassed, 1}},
         2},
        {"a NOTATION type",
         "<!DOCTYPE r [<!ATTLIST r a NOTATION (m|n) #IMPLIED>]><r/>",
         {{AttributeList, 1},
          {AttributeDefinition, 1},
          {NameCharacter, 2},
          {Token, 2},
          {NotationTokenCharacter, 2},
          {TokenComparison, 1},
          {ComparedByte, 1},
          {DeclaredAttributePassed, 1}},
         4},
        {"a content model",
         "<!DOCTYPE r [<!ELEMENT r (a,(b|c)*,a?)>]><r/>",
         {{ElementDeclaration, 1}, {NameCharacter, 5}, {ContentModelName, 4}, {ContentModelGroup, 2}},
         4},
        {"mixed content",
         "<!DOCTYPE r [<!ELEMENT r (#PCDATA|a)*>]><r/>",
         {{ElementDeclaration, 1}, {NameCharacter, 2}, {ContentModelName, 1}, {ContentModelGroup, 1}},
         2},
        {"comments and instructions", "<!DOCTYPE r [<!-- c --><?t x?>]><r/>", {{DeclarationMarkup, 2}}, 2},
        // The entity's declaration, and at every reference the reference, its text read again and
        // the declaration it holds (which costs libxml2 no more when it declares the element again:
        // it is the text's only one).
        {"a parameter entity's declarations at every reference",
         "<!DOCTYPE r [<!ENTITY % p '<!ELEMENT a ANY>'>%p;%p;]><r/>",
         {{EntityDeclaration, 1},
          {NameCharacter, 1 + 2},
          {EntityValueCharacter, 16},
          {ParameterReference, 2},
          {ParameterCharacter, 2 * 16},
          {ElementDeclaration, 2}},
         3},
        {"declarations again",
         "<!DOCTYPE r [<!ELEMENT r ANY><!ELEMENT r EMPTY><!NOTATION n SYSTEM 'n'><!NOTATION n SYSTEM 'm'>"
         "<!ATTLIST r a CDATA #IMPLIED><!ATTLIST r a CDATA '1'>]><r/>",
         {{ElementDeclaration, 2},
          {NotationDeclaration, 2},
          {AttributeList, 2},
          {AttributeDefinition, 2},
          {DefaultValue, 1},
          {DefaultValueCharacter, 1},
          {Redeclaration, 2},
          {NotationRedeclaration, 1},
          {AttributePair, 1},
          {NameCharacter, 8},
          {DeclaredAttributePassed, 1}},
         3},
        // Every element is looked up for its defaults and passes both attributes declared; the two
        // a get their two defaults, compared with each other twice and, at the second, with its
        // written attribute twice each.
        {"defaults at the elements they are declared for",
         "<!DOCTYPE r [<!ATTLIST a x CDATA '1' y CDATA '2'>]><r><a/><a z=''/><b/></r>",
         {{AttributeList, 1},
          {AttributeDefinition, 2},
          {DefaultValue, 2},
          {DefaultValueCharacter, 2},
          {NameCharacter, 3},
          {AttributePair, 1},
          {DefaultsLookup, 4},
          {DeclaredAttributePassed, 4 * 2},
          {DeclaredDefaultPassed, 4 * 2},
          {DefaultApplied, 2 * 2},
          {DefaultComparison, 2 + 2},
          {WrittenComparison, 2 * 2 * 1},
          {AttributeLookup, 1}},
         6},
        {"references to an entity that brings an element",
         "<!DOCTYPE r [<!ENTITY e '<a b=\"1\"/>'>]><r>&e;&e;</r>",
         {{EntityDeclaration, 1},
          {NameCharacter, 1},
          {EntityValueCharacter, 10},
          {EntityReference, 2},
          {EntityCharacter, 2 * 10},
          {BroughtElement, 2},
          {BroughtAttribute, 2}},
         4},
        {"references in values and in a default value",
         "<!DOCTYPE r [<!ENTITY t 'ab'><!ATTLIST r d CDATA '&t;'>]><r a='&t;&t;'/>",
         {{EntityDeclaration, 1},
          {NameCharacter, 3},
          {EntityValueCharacter, 2},
          {AttributeList, 1},
          {AttributeDefinition, 1},
          {DefaultValue, 1},
          {DefaultValueCharacter, 3},
          {ValueEntityReference, 3},
          {EntityCharacter, 3 * 2},
          {DefaultsLookup, 1},
          {DeclaredAttributePassed, 1},
          {DeclaredDefaultPassed, 1},
          {DefaultApplied, 1},
          {WrittenComparison, 2},
          {AttributeLookup, 1}},
         4},
        // Its elements and attributes at every reference: its text holds several declarations.
        {"a parameter entity of several declarations",
         "<!DOCTYPE r [<!ENTITY % p '<!ELEMENT a ANY><!ATTLIST a b CDATA #IMPLIED c CDATA #IMPLIED>'>%p;]><r/>",
         {{EntityDeclaration, 1},
          {NameCharacter, 1 + 4},
          {EntityValueCharacter, 62},
          {ParameterReference, 1},
          {ParameterCharacter, 62},
          {ParameterDeclaration, 1 + 2},
          {ElementDeclaration, 1},
          {AttributeList, 1},
          {AttributeDefinition, 2},
          {AttributePair, 1},
          {DeclaredAttributePassed, 2}},
         5},
        {"an entity value of character references",
         "<!DOCTYPE r [<!ENTITY t 'a&#66;&#x43;'>]><r/>",
         {{EntityDeclaration, 1}, {NameCharacter, 1}, {EntityValueCharacter, 3}, {CharacterReference, 2}},
         2},
    };
    const SXmlBounds bounds;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SXmlBoundsCheck check = CheckXmlBounds(c.text);
        EXPECT_TRUE(check.within) << check.reason;
        std::array<std::size_t, kXmlWorkKinds> expected{};
        for (const auto& [kind, count] : c.work)
            expected[std::size_t(kind)] = count;
        for (std::size_t kind = 0; kind < kXmlWorkKinds; ++kind)
            EXPECT_EQ(check.workCounts[kind], expected[kind]) << XmlWorkName(EXmlWork(kind));
        for (std::size_t reader = 0; reader < kXmlReaders; ++reader) {
            double work = 0;
            for (std::size_t kind = 0; kind < kXmlWorkKinds; ++kind)
                work += double(expected[kind]) * bounds.work.readers[reader].weights[kind];
            EXPECT_NEAR(check.work[reader], work, 1e-9 * work) << "reader " << reader;
        }
        EXPECT_EQ(check.names, c.names);
    }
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
