// The bounds' answers against what the readers were measured to spend: the table of every shape of
// document at sizes from 20 KB to 16 MB (bench/platform/xmlbounds/XmlWorkCosts.tsv, made by
// xmlbounds_weigh), in which each document's cost to libxml2 and to Qt's stream reader stands
// beside its twin's (the same document with its document type replaced by a comment).

#include "platform/xmlbounds/XmlBounds.h"
#include "tests/support/TestPaths.h"
#include "tests/support/XmlWorkShapes.h"

#include <QFile>
#include <QString>

#include <libxml/parser.h>

#include <gtest/gtest.h>

#include <algorithm>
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
    std::string answer;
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
        if (fields.size() != 11 || fields[0].startsWith('#'))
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
        table.rows.push_back(row);
    }
    return table;
}

const STable& Table()
{
    static const STable table = ReadTable();
    return table;
}

// The most a reading of the row's document may cost the reader: twice its twin, or what a comment
// of the floor of work costs it.
double Allowed(const SRow& row, int reader)
{
    return std::max(2 * row.twin[reader], Table().floor[reader]);
}

std::string Describe(const SRow& row)
{
    return std::string(row.shape ? row.shape->name : "?") + " in " + std::to_string(row.size / 1024) + " KB, "
           + std::to_string(row.count) + " " + (row.shape ? row.shape->unit : "");
}

// Every shape at every size, each around the most the bounds let through: the documents read and
// the documents refused.
TEST(XmlWorkCosts, TheTableHoldsEveryShapeAtEverySize)
{
    ASSERT_FALSE(Table().rows.empty());
    ASSERT_GT(Table().floor[0], 0);
    ASSERT_GT(Table().floor[1], 0);
    std::map<std::string, std::set<qsizetype>> sizes;
    std::map<std::string, int> refused;
    for (const SRow& row : Table().rows) {
        ASSERT_NE(row.shape, nullptr) << "a shape the table names is not made";
        sizes[row.shape->name].insert(row.size);
        refused[row.shape->name] += row.answer == "read" ? 0 : 1;
    }
    for (const XmlWorkShapes::SShape& shape : XmlWorkShapes::kShapes) {
        SCOPED_TRACE(shape.name);
        EXPECT_EQ(sizes[shape.name],
                  (std::set<qsizetype>{20 * 1024, 256 * 1024, 1024 * 1024, 4 * 1024 * 1024, 16 * 1024 * 1024}));
        EXPECT_GT(refused[shape.name], 0) << "no document of the shape is refused";
    }
}

// The share of what a reading may cost below which no document is refused: a reader's cost over
// a document's differs from what the weights of its work give by up to a twentieth between
// documents of one shape (Qt's stream reader, over elements under many attributes declared, by
// up to a tenth), so the bounds refuse where a reader spends at least nine tenths of twice the
// twin, and read only what costs each at most twice.
constexpr double kRefusedAtLeast = 0.9;

// Every document of the table: the bounds read it only when neither libxml2 nor Qt's stream
// reader spent more on it than twice its twin (or a comment of the floor of work, for a small
// document), refuse it with the bound they name only when one spent at least nine tenths of that,
// and give today the answer the table recorded.
TEST(XmlWorkCosts, ADocumentIsReadExactlyWhenNoReaderCostsMoreThanTwiceItsTwin)
{
    for (const SRow& row : Table().rows) {
        if (!row.shape)
            continue;
        SCOPED_TRACE(Describe(row));
        const QByteArray text = XmlWorkShapes::Document(*row.shape, row.count, row.size);
        ASSERT_EQ(text.size(), row.bytes);
        const SXmlBoundsCheck check = CheckXmlBounds(std::string_view(text.constData(), std::size_t(text.size())));
        EXPECT_EQ(check.within ? std::string("read") : check.reason, row.answer);
        bool over = false;
        bool nearly = false;
        for (int reader = 0; reader < 2; ++reader) {
            ASSERT_GT(row.cost[reader], 0) << "reader " << reader;
            ASSERT_GT(row.twin[reader], 0) << "reader " << reader;
            over = over || row.cost[reader] > Allowed(row, reader);
            nearly = nearly || row.cost[reader] > kRefusedAtLeast * Allowed(row, reader);
        }
        const std::string costs = "libxml2 " + std::to_string(row.cost[0] / row.twin[0]) + " times its twin, Qt "
                                  + std::to_string(row.cost[1] / row.twin[1]) + " times";
        if (check.within)
            EXPECT_FALSE(over) << costs;
        else
            EXPECT_TRUE(nearly) << costs << "; " << check.reason;
    }
}

// The documents of 20 KB are what libxml2 reads: a refusal of one of them is for its cost only.
TEST(XmlWorkCosts, LibxmlReadsTheSmallDocumentsOfTheTable)
{
    int read = 0;
    for (const SRow& row : Table().rows) {
        if (!row.shape || row.size != 20 * 1024)
            continue;
        SCOPED_TRACE(Describe(row));
        const QByteArray text = XmlWorkShapes::Document(*row.shape, row.count, row.size);
        xmlDocPtr document = xmlReadMemory(text.constData(), int(text.size()), nullptr, "UTF-8",
                                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        EXPECT_NE(document, nullptr);
        xmlFreeDoc(document);
        ++read;
    }
    EXPECT_GT(read, int(std::size(XmlWorkShapes::kShapes)));
}
} // namespace XmlWorkCostsTests
