// The work of a document type the look at an outside XML document counts for a reader, against
// what the document may take: the bytes libxml2 compares among tokens, the document types people
// write, the budget of work and where a document passes it, and the declarations refused for the
// names and the work they give.

#include "platform/xmlbounds/XmlBounds.h"
#include "tests/support/HostileXml.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace XmlBoundsWorkTests
{
// The bytes libxml2 compares among the tokens of an enumeration, counted to the byte for groups of
// random tokens of long shared prefixes: each token against each token before it (all distinct),
// byte by byte up to the first that differs.
TEST(XmlBounds, CountsTheBytesComparedAmongTokensToTheByte)
{
    std::mt19937 random(111);
    for (int group = 0; group < 200; ++group) {
        std::vector<std::string> tokens;
        const std::string stem(std::size_t(random() % 300), 'p');
        const int count = 1 + int(random() % 60);
        while (int(tokens.size()) < count) {
            std::string token = stem.substr(0, random() % (stem.size() + 1));
            for (std::size_t i = 0, n = random() % 4; i <= n; ++i)
                token += char('a' + random() % 3);
            if (std::find(tokens.begin(), tokens.end(), token) == tokens.end())
                tokens.push_back(token);
        }
        std::size_t compared = 0;
        std::string group_ = "<!DOCTYPE r [<!ATTLIST r a (";
        for (std::size_t j = 0; j < tokens.size(); ++j) {
            group_ += (j ? "|" : "") + tokens[j];
            for (std::size_t i = 0; i < j; ++i) {
                std::size_t shared = 0;
                while (shared < tokens[i].size() && shared < tokens[j].size() && tokens[i][shared] == tokens[j][shared])
                    ++shared;
                compared += shared + 1;
            }
        }
        SXmlBounds bounds;
        bounds.workFloor = std::size_t(1) << 40;
        const SXmlBoundsCheck check = CheckXmlBounds(group_ + ") #IMPLIED>]><r/>", bounds);
        ASSERT_TRUE(check.within) << check.reason;
        EXPECT_EQ(check.Work(EXmlWork::ComparedByte), compared) << group;
    }
}

// The document types people write read in every reader, well within the bound of work: 22, 100
// and 500 element declarations, enumerations of 100 and 1,000 tokens, 100 notations, a choice of
// 128 names.
TEST(XmlBounds, TheDocumentTypesPeopleWriteAreWithin)
{
    const QByteArray document = "<?xml version=\"1.0\"?>\n<BioScript Type=\"Object\"/>\n";
    for (const auto& [name, text] : HostileXml::SmallDocumentTypes(document)) {
        const SXmlBoundsCheck check = CheckXmlBounds(std::string_view(text.constData(), std::size_t(text.size())));
        EXPECT_TRUE(check.within) << name.constData() << ": " << check.reason;
        EXPECT_GT(check.work[std::size_t(EXmlReader::Libxml2)], 0.0) << name.constData();
    }
}

// The work beyond the reading against what the document may take: its reading may grow to
// maxWorkPerByte times itself, and to the floor at least, for every reader. At the budget it is
// within, a byte of work past it refused, naming the bound.
TEST(XmlBounds, TheWorkOfTheDocumentTypeTakesItsBudgetAndRefusesAByteMore)
{
    const std::string text = "<!DOCTYPE r [<!ATTLIST r a (ab|ac|ad) #IMPLIED><!ELEMENT r (a|b)*>]>\n<r/>";
    const SXmlBoundsCheck counted = CheckXmlBounds(text);
    double most = 0;
    for (std::size_t reader = 0; reader < kXmlReaders; ++reader)
        most = std::max(most, counted.reading[reader] + counted.work[reader]);
    // libxml2 does the most work here.
    ASSERT_GT(counted.work[0], counted.work[1]);
    // With a byte of work per byte of reading, the document type may take the floor only.
    SXmlBounds bounds;
    bounds.maxWorkPerByte = 1;
    bounds.workFloor = std::size_t(std::ceil(counted.work[0]));
    EXPECT_TRUE(CheckXmlBounds(text, bounds).within);
    --bounds.workFloor;
    const SXmlBoundsCheck over = CheckXmlBounds(text, bounds);
    EXPECT_FALSE(over.within);
    EXPECT_EQ(over.reason, "a document type that makes the document cost more than 1 times as much to read");
    EXPECT_EQ(over.line, 1u);
    // By default, twice the reading, and the floor at least.
    bounds = SXmlBounds();
    EXPECT_TRUE(CheckXmlBounds(text, bounds).within);
    EXPECT_LE(most, double(bounds.workFloor));
    bounds.workFloor = 0;
    bounds.work.readers[std::size_t(EXmlReader::Libxml2)].weights[std::size_t(EXmlWork::ElementDeclaration)] = double(
        text.size());
    EXPECT_EQ(CheckXmlBounds(text, bounds).reason, HostileXml::kDeclarationWorkBound);
}

// Work the rest of a document could still pay for (its elements and attributes cost a reader
// more than their bytes) is weighed at the document's end against all of its reading: a
// document type of 100 element declarations is read under a comment long enough, refused under a
// shorter one, at the declaration where its work passed what the document up to there could take.
TEST(XmlBounds, WorkTheRestOfTheDocumentCouldPayForIsWeighedAtItsEnd)
{
    SXmlBounds bounds;
    bounds.workFloor = 0;
    std::string declarations = "<!DOCTYPE r [\n";
    for (int i = 0; i < 100; ++i)
        declarations += "<!ELEMENT e" + std::to_string(i) + " EMPTY>\n";
    declarations += "]>\n<r/>\n";
    SXmlBounds unbounded = bounds;
    unbounded.maxWorkPerByte = std::size_t(1) << 20;
    const double work = CheckXmlBounds(declarations, unbounded).work[std::size_t(EXmlReader::Libxml2)];
    const auto withComment = [&](double bytes) {
        return declarations + "<!--" + std::string(std::size_t(bytes) - declarations.size() - 7, 'x') + "-->";
    };
    const std::string within = withComment(work * 1.1);
    EXPECT_TRUE(CheckXmlBounds(within, bounds).within);
    const std::string refused = withComment(work * 0.8);
    const SXmlBoundsCheck check = CheckXmlBounds(refused, bounds);
    EXPECT_FALSE(check.within);
    EXPECT_EQ(check.reason, HostileXml::kDeclarationWorkBound);
    // Where 80 of the 100 declarations' work passed the document's bytes.
    EXPECT_GT(check.line, 60u);
    EXPECT_LT(check.line, 100u);
    EXPECT_LT(check.bytesLooked, declarations.size());
}

// Enumerations and NOTATION types of long tokens that differ only at their end (650 tokens of 1,600
// characters, 2,800 of 370), with nothing else (1 and 1.3 MB): refused at the declaration, and at
// once, whatever the number of tokens after.
TEST(XmlBounds, TokensOfLongSharedPrefixesAreRefusedWithTheBound)
{
    for (const auto kind : {HostileXml::EDeclaredNames::Enumeration, HostileXml::EDeclaredNames::NotationType}) {
        for (const auto& [count, length] : {std::pair{650, 1600}, std::pair{2800, 370}}) {
            const QByteArray text = HostileXml::WithDocumentType(
                "<?xml version=\"1.0\"?>\n<BioScript Type=\"Object\"/>\n",
                HostileXml::LongPrefixTokens("BioScript", kind, count, length));
            const SXmlBoundsCheck check = CheckXmlBounds(std::string_view(text.constData(), std::size_t(text.size())));
            EXPECT_FALSE(check.within) << count;
            EXPECT_EQ(check.reason, HostileXml::kDeclarationWorkBound) << count;
            EXPECT_LT(check.bytesLooked, 100u) << count;
        }
    }
}

// One declaration that gives 20,000, 40,000 or 209,000 names (the tokens of an enumeration or of a
// NOTATION type, the names of a content model; libxml2 compares every token with every one before
// it) and 10,000 declarations of about 100 bytes are refused with the bound they pass, at the
// declaration that passes it.
TEST(XmlBounds, DeclarationsOfManyNamesAreRefusedWithTheBound)
{
    const QByteArray document = "<?xml version=\"1.0\"?>\n<BioScript Type=\"Object\"/>\n";
    for (const auto& [name, text] : HostileXml::DeclaredNameShapes(document)) {
        const SXmlBoundsCheck check = CheckXmlBounds(std::string_view(text.constData(), std::size_t(text.size())));
        EXPECT_FALSE(check.within) << name.constData();
        EXPECT_EQ(check.reason, HostileXml::DeclaredNamesBound(name)) << name.constData();
        // One declaration is refused at its start; many where their work passed the document's
        // reading; defaults at many elements where their work passes what the document could take.
        const std::size_t most = name.startsWith("declarations") ? std::size_t(text.size())
                                 : name.startsWith("defaults")   ? std::size_t(text.size()) / 4
                                                                 : 100u;
        EXPECT_LT(check.bytesLooked, most) << name.constData();
    }
}

// Documents of very many declarations that nothing uses, of every kind, are refused after the
// first declarations past the bound, at every size.
TEST(XmlBounds, DocumentsOfUnusedDeclarationsAreRefusedEarly)
{
    const SXmlBounds bounds;
    for (const auto& [name, text] : HostileXml::DeclarationShapes("BioScript")) {
        const SXmlBoundsCheck check = CheckXmlBounds(std::string_view(text.constData(), std::size_t(text.size())));
        EXPECT_FALSE(check.within) << name.constData();
        EXPECT_EQ(check.reason, HostileXml::UnusedDeclarationsBound(name)) << name.constData();
        EXPECT_LT(check.bytesLooked, (bounds.maxDeclarations + 10) * 40) << name.constData();
    }
}
} // namespace XmlBoundsWorkTests
