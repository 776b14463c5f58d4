// The bounds' answers against what the readers were measured to spend: the table of every shape of
// document at sizes from 20 KB to 16 MB (bench/platform/xmlbounds/XmlWorkCosts.tsv, made by
// xmlbounds_weigh), in which each document's time with libxml2 and with Qt's stream reader stands
// beside its twin's (the same document with its document type replaced by a comment).

#include "platform/xmlbounds/XmlBounds.h"
#include "tests/support/TestPaths.h"
#include "tests/support/XmlWorkShapes.h"

#include <QFile>
#include <QString>

#include <libxml/parser.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace XmlWorkCostsTests
{
// A row of the table: a document of a shape, what each reader spent on it and on its twin, and
// the bounds' answer when the table was made.
struct SRow
{
    const XmlWorkShapes::SShape* shape = nullptr;
    qsizetype size = 0;
    int count = 0;
    qsizetype bytes = 0;
    // libxml2 and Qt's stream reader (klibxml, which reads through libxml2, stands beside them).
    double cost[2] = {};
    double twin[2] = {};
    // The answers given to both readers, and to each alone.
    std::string answer;
    std::array<std::string, kXmlReaders> alone;
};

struct STable
{
    // What each reader spends on a comment of the bounds' floor of work.
    double floor[2] = {};
    std::vector<SRow> rows;
};

STable ReadTable()
{
    STable table;
    QFile file(TestPaths::SourceDir() + QStringLiteral("/bench/platform/xmlbounds/XmlWorkCosts.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return table;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().chopped(1).split('\t');
        if (fields.size() == 4 && fields[0] == "# floor") {
            table.floor[0] = fields[1].toDouble();
            table.floor[1] = fields[3].toDouble();
        }
        if (fields.size() != 13 || fields[0].startsWith('#'))
            continue;
        SRow row;
        row.shape = XmlWorkShapes::FindShape(fields[0].toStdString());
        row.size = fields[1].toLongLong();
        row.count = fields[2].toInt();
        row.bytes = fields[3].toLongLong();
        row.cost[0] = fields[4].toDouble();
        row.twin[0] = fields[5].toDouble();
        row.cost[1] = fields[8].toDouble();
        row.twin[1] = fields[9].toDouble();
        row.answer = fields[10].toStdString();
        for (std::size_t reader = 0; reader < kXmlReaders; ++reader)
            row.alone[reader] = fields[11 + qsizetype(reader)].toStdString();
        table.rows.push_back(row);
    }
    return table;
}

const STable& Table()
{
    static const STable table = ReadTable();
    return table;
}

// The most a reading of the row's document may cost the reader: twice its twin, or its twin and
// what a comment of the floor of work costs it.
double Allowed(const SRow& row, int reader)
{
    return row.twin[reader] + std::max(row.twin[reader], Table().floor[reader]);
}

std::string Describe(const SRow& row)
{
    return std::string(row.shape ? row.shape->name : "?") + " in " + std::to_string(row.size / 1024) + " KB, "
           + std::to_string(row.count) + " " + (row.shape ? row.shape->unit : "");
}

// The margins of the rule. The table holds times: a reading's time varies by about a fifth from one
// run to the next on a shared machine, and libxml2's time per declaration grows with the size of
// its tables, faster than any count of the work (the weights are fitted on the documents of 1 MB
// and more; below, the floor decides, and they count a little more than a small document costs).
// So the rule is held in two ways: every document that costs every reader at most 65 % of what it
// may is read, every one that costs a reader more than 125 % of it is refused; and all but 2 % of
// the documents are on the right side of 85 % and 102 % (2.04 times the twin).
constexpr double kAlwaysReadUpTo = 0.65;
constexpr double kAlwaysRefusedOver = 1.25;
constexpr double kReadUpTo = 0.85;
constexpr double kRefusedOver = 1.02;
constexpr double kMostOutsideTheNarrowMargins = 0.02;

// Every shape at every size, each around the most the bounds let through: the documents read and
// the documents refused (a shape of which no document is refused is one whose largest documents
// cost every reader what they may, or less: a long default value, as long as its document).
TEST(XmlWorkCosts, TheTableHoldsEveryShapeAtEverySize)
{
    ASSERT_FALSE(Table().rows.empty());
    ASSERT_GT(Table().floor[0], 0);
    ASSERT_GT(Table().floor[1], 0);
    std::map<std::string, std::set<qsizetype>> sizes;
    std::map<std::string, int> refused;
    std::map<std::string, double> most;
    for (const SRow& row : Table().rows) {
        ASSERT_NE(row.shape, nullptr) << "a shape the table names is not made";
        sizes[row.shape->name].insert(row.size);
        refused[row.shape->name] += row.answer == "read" ? 0 : 1;
        for (int reader = 0; reader < 2; ++reader)
            most[row.shape->name] = std::max(most[row.shape->name], row.cost[reader] / Allowed(row, reader));
    }
    for (const XmlWorkShapes::SShape& shape : XmlWorkShapes::kShapes) {
        SCOPED_TRACE(shape.name);
        EXPECT_EQ(sizes[shape.name],
                  (std::set<qsizetype>{20 * 1024, 256 * 1024, 1024 * 1024, 4 * 1024 * 1024, 16 * 1024 * 1024}));
        if (refused[shape.name] == 0) {
            EXPECT_LE(most[shape.name], kRefusedOver) << "no document of the shape is refused";
        }
    }
}

// Whether a refusal names a bound of what the document holds (its names, elements or attributes,
// the text its entity references bring: what a reader keeps), which refuses it whatever its
// document type costs.
bool RefusedByItsContent(const std::string& reason)
{
    return !reason.empty() && !reason.starts_with("a document type that makes the document cost more than");
}

// The readers a document is given to: both (the protocol catalogue, whose protocols the programs
// that read them through libxml2 read as well, and a caller that names none), libxml2 alone
// (klibxml's readers) and Qt's stream reader alone.
struct SGivenTo
{
    const char* name;
    std::array<bool, kXmlReaders> readBy;
};

class XmlWorkCostsGivenTo : public testing::TestWithParam<SGivenTo>
{};

// Every document of the table, for the readers it is given to: the bounds read it when no reader
// of those spent more on it than 65 % of twice its twin (or of its twin and a comment of the floor
// of work, for a small document), refuse it with the bound they name when one spent more than 125 %
// of that, refuse for the work of its document type only where one spent more than 65 % of it, and
// give today the answer the table recorded; and all but 2 % of the documents the same with 85 %
// and 102 %. What a reader it is not given to would spend never refuses a document.
TEST_P(XmlWorkCostsGivenTo, ADocumentIsReadExactlyWhenNoReaderOfItCostsMoreThanTwiceItsTwin)
{
    const SXmlBounds bounds{.readBy = GetParam().readBy};
    const bool both = std::ranges::all_of(bounds.readBy, std::identity());
    // The answer the table recorded for the readers.
    const auto recorded = [&](const SRow& row) {
        if (both)
            return row.answer;
        return row.alone[std::size_t(std::ranges::find(bounds.readBy, true) - bounds.readBy.begin())];
    };
    int read = 0;
    int refused = 0;
    int outsideTheNarrowMargins = 0;
    for (const SRow& row : Table().rows) {
        if (!row.shape)
            continue;
        SCOPED_TRACE(Describe(row));
        // Today's answer, for the documents of up to 4 MB, and the answer the table recorded (those
        // of 16 MB, which take a while to make and to look at, are held to it).
        SXmlBoundsCheck check;
        check.within = recorded(row) == "read";
        check.reason = check.within ? std::string() : recorded(row);
        if (row.size <= 4 * 1024 * 1024) {
            const QByteArray text = XmlWorkShapes::Document(*row.shape, row.count, row.size);
            ASSERT_EQ(text.size(), row.bytes);
            check = CheckXmlBounds(std::string_view(text.constData(), std::size_t(text.size())), bounds);
            EXPECT_EQ(check.within ? std::string("read") : check.reason, recorded(row));
        }
        double most = 0;
        for (int reader = 0; reader < 2; ++reader) {
            ASSERT_GT(row.cost[reader], 0) << "reader " << reader;
            ASSERT_GT(row.twin[reader], 0) << "reader " << reader;
            if (bounds.readBy[std::size_t(reader)])
                most = std::max(most, row.cost[reader] / Allowed(row, reader));
        }
        const std::string costs = "libxml2 " + std::to_string(row.cost[0] / row.twin[0]) + " times its twin, Qt "
                                  + std::to_string(row.cost[1] / row.twin[1]) + " times";
        const bool refusedForItsWork = !check.within && !RefusedByItsContent(check.reason);
        if (most <= kAlwaysReadUpTo) {
            EXPECT_TRUE(check.within || RefusedByItsContent(check.reason)) << costs << "; " << check.reason;
        }
        if (most > kAlwaysRefusedOver) {
            EXPECT_FALSE(check.within) << costs;
        }
        if (refusedForItsWork) {
            EXPECT_GT(most, kAlwaysReadUpTo) << costs << "; " << check.reason;
        }
        if ((refusedForItsWork && most <= kReadUpTo) || (check.within && most > kRefusedOver))
            ++outsideTheNarrowMargins;
        (check.within ? read : refused) += 1;
    }
    // (Of the table's rows, around the most the bounds let through to both, more are refused for
    // libxml2's work than for the stream reader's.)
    EXPECT_GT(read, 100);
    EXPECT_GT(refused, 50);
    EXPECT_LE(outsideTheNarrowMargins, int(kMostOutsideTheNarrowMargins * double(read + refused)));
}

INSTANTIATE_TEST_SUITE_P(Readers, XmlWorkCostsGivenTo,
                         testing::Values(SGivenTo{"Both", {true, true}},
                                         SGivenTo{"Libxml2", XmlReaderOnly(EXmlReader::Libxml2)},
                                         SGivenTo{"StreamReader", XmlReaderOnly(EXmlReader::StreamReader)}),
                         [](const testing::TestParamInfo<SGivenTo>& info) { return std::string(info.param.name); });

void Silent(void*, const char*, ...) {}

// The documents of 20 KB are what libxml2 reads: a refusal of one of them is for its cost only.
TEST(XmlWorkCosts, LibxmlReadsTheSmallDocumentsOfTheTable)
{
    int read = 0;
    for (const SRow& row : Table().rows) {
        if (!row.shape || row.size != 20 * 1024)
            continue;
        SCOPED_TRACE(Describe(row));
        const QByteArray text = XmlWorkShapes::Document(*row.shape, row.count, row.size);
        // (Declarations given again are validity errors libxml2 writes to standard error
        // whatever the parse options say.)
        xmlSetGenericErrorFunc(nullptr, Silent);
        xmlDocPtr document = xmlReadMemory(text.constData(), int(text.size()), nullptr, "UTF-8",
                                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        EXPECT_NE(document, nullptr);
        xmlFreeDoc(document);
        xmlSetGenericErrorFunc(nullptr, nullptr);
        ++read;
    }
    EXPECT_GT(read, int(std::size(XmlWorkShapes::kShapes)));
}
} // namespace XmlWorkCostsTests
