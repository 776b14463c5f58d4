// The "DyesList" option as the options page writes it: the writer's text line by line against the
// fixture, well-formed for xmllint, read back into the tables, and written anew unchanged.
#include "OptionsPageDriver.h"

#include "tests/csvconverter/XmlLint.h"
#include "tests/support/CFakeOptionMap.h"
#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/TestPaths.h"

#include "editor/frame/options/COptionsPage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
using AcsEditor::COptionsPage;
using OptionsPageTesting::COptionsPageDriver;

// Checks the stored dye list in both directions against one fixture file: dyes typed into the page
// must give its text, and its text loaded into the page must give the same rows and, after
// OnApply, the same text. Open seeds the option map before it builds the page, and Written reads
// back what OnApply stored there. The recording map notes which options the page sets, and the box
// recorder shows whether it raised a message. Fixture returns an empty string when the file cannot
// be opened, so its callers assert on that first.
QString Fixture()
{
    QFile file(TestPaths::Fixtures() + QStringLiteral("/editor/frame/DyesList.xml"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The options as the plug-in keeps them, and which of them were set.
class CRecordingOptions : public CFakeOptionMap
{
public:
    void SetOption(const QString& name, const QVariant& value) override
    {
        // Names are kept in call order with repeats, so a test can check the order of the writes
        // as well as their number.
        m_set << name;
        CFakeOptionMap::SetOption(name, value);
    }
    QStringList m_set;
};

class DyesListTest : public ::testing::Test
{
protected:
    std::unique_ptr<COptionsPage> Open(const QVariant& dyes, bool guidedTour = true)
    {
        // The qualified calls go past the override, so seeding the options leaves no entry in
        // m_set.
        m_options.CFakeOptionMap::SetOption(QStringLiteral("GuidedTour"), guidedTour);
        m_options.CFakeOptionMap::SetOption(QStringLiteral("DyesList"), dyes);
        auto page = std::make_unique<COptionsPage>(&m_options, nullptr);
        page->show();
        return page;
    }
    QString Written() const { return m_options.GetOption(QStringLiteral("DyesList")).toString(); }

    CRecordingOptions m_options;
    CMessageBoxRecorder m_boxes;
};

TEST_F(DyesListTest, TheTextIsTheFixtureLineByLine)
{
    const QString fixture = Fixture();
    ASSERT_FALSE(fixture.isEmpty());
    EXPECT_EQ(XmlLintComplaints(TestPaths::Fixtures() + QStringLiteral("/editor/frame/DyesList.xml")), QString());

    auto page = Open(QStringList{QStringLiteral("Other")});
    const COptionsPageDriver driver(page.get());
    driver.AddDye(QStringLiteral("Cy5"));
    driver.AddDye(QStringLiteral("R&D <2> \"Joe's\""));
    // The closing bar makes six parts with an empty last one, so Sequence stays blank.
    driver.AddABIDye(QStringLiteral("FAM|6-FAM|NFQ-MGB|Target <A>|R&D|"));
    ASSERT_EQ(COptionsPageDriver::Rows(driver.PredefinedTable()).size(), 2);
    page->OnApply();

    const QStringList written = Written().split(QLatin1Char('\n'));
    const QStringList expected = fixture.split(QLatin1Char('\n'));
    // The loop runs to the longer text, and value() gives an empty string past the end, so a
    // surplus line with text on either side fails under its own line number.
    for (qsizetype line = 0; line < std::max(written.size(), expected.size()); ++line)
        EXPECT_EQ(written.value(line), expected.value(line)) << "line " << line + 1;

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("DyesList.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Written().toUtf8());
    // Closing flushes the text to disk before the lint opens the file by its name.
    file.close();
    EXPECT_EQ(XmlLintComplaints(file.fileName()), QString());
    EXPECT_TRUE(m_boxes.IsEmpty());
}

TEST_F(DyesListTest, TheFixtureIsReadIntoTheTablesAndWrittenAgainUnchanged)
{
    const QString fixture = Fixture();
    ASSERT_FALSE(fixture.isEmpty());
    auto page = Open(fixture, false);
    const COptionsPageDriver driver(page.get());
    EXPECT_EQ(COptionsPageDriver::Rows(driver.PredefinedTable()),
              (QStringList{QStringLiteral("Cy5"), QStringLiteral("R&D <2> \"Joe's\"")}));
    EXPECT_EQ(COptionsPageDriver::Rows(driver.ABITable()),
              QStringList{QStringLiteral("FAM|6-FAM|NFQ-MGB|Target <A>|R&D|")});

    // Without a change both options are written all the same.
    m_options.m_set.clear();
    page->OnApply();
    // The order counts too: the mode is set before the dye list.
    EXPECT_EQ(m_options.m_set, (QStringList{QStringLiteral("GuidedTour"), QStringLiteral("DyesList")}));
    EXPECT_EQ(m_options.GetOption(QStringLiteral("GuidedTour")), QVariant(false));
    EXPECT_EQ(Written(), fixture);
}

TEST_F(DyesListTest, ATextThatIsNoDyeListLeavesTheTablesEmpty)
{
    // In turn: the default list, a null string, XML cut off in a tag, and a well-formed element
    // with another root name.
    const QVariant texts[] = {QStringList{QStringLiteral("Other")}, QString(), QStringLiteral("<DyesList><Dye"),
                              QStringLiteral("<Other Type=\"Object\" Class =\"DyeList\"/>")};
    for (const QVariant& text : texts) {
        auto page = Open(text);
        const COptionsPageDriver driver(page.get());
        EXPECT_EQ(driver.PredefinedTable()->rowCount(), 0) << qPrintable(text.toString());
        EXPECT_EQ(driver.ABITable()->rowCount(), 0) << qPrintable(text.toString());
        page->OnApply();
        // Even without dyes OnApply replaces the unusable value with a complete document, here
        // checked by its end.
        EXPECT_TRUE(Written().contains(QStringLiteral("<DyeListVersion Type=\"Int\">0</DyeListVersion>\n</DyesList>")))
            << qPrintable(Written());
    }
    EXPECT_TRUE(m_boxes.IsEmpty());
}
} // namespace
