// The summary report through the editing manager after a real save: the file's path and the
// manager's answers in the rows, the report folder as the manager keeps it, and no report without
// one.

#include "ApsReportTestSupport.h"

#include "tests/editor/managers/apsedit/ApsEditFilesFixture.h"
#include "tests/support/CDesktopRequests.h"

#include "editor/model/assay/CReagent.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
using namespace ApsEditFiles;
using namespace ApsReportTestSupport;

// The definition "Def" with an internal control reagent in its master mix, dilution parameters
// and the concentration unit "cp/mL".
CAssayDefinition DefinitionWithIcAndSeries()
{
    CAssayDefinition definition = ApsTestSupport::Definition(QStringLiteral("Def"));
    CReagent ic;
    ic.m_strName = QStringLiteral("IC");
    ic.m_bIsInternalControl = true;
    definition.GetMasterMix().m_reagentList.m_reagents << ic;
    definition.GetStandardList().SetDilutionParameters(CDilutionParameters());
    definition.GetOptions().SetConcentrationUnit(QStringLiteral("cp/mL"));
    return definition;
}

class ApsReportSaveTest : public CApsEditFilesTest
{
protected:
    // A saved new set "My Set" of "Def"; the report folder's name holds "&", brackets and blanks.
    void SaveSet(const std::function<void()>& edit = {})
    {
        UseSuiteFont();
        OpenFolder();
        NewEditedSet(QStringLiteral("My Set"));
        ASSERT_TRUE(m_manager->SelectAssayDefinitionOfEditedSet());
        if (edit)
            edit();
        ASSERT_TRUE(m_manager->SaveAssayParameterSet(false));
    }
    QString ReportDir() const { return Root() + QStringLiteral("/Reports & Results (lab 2)"); }

    // The report written and opened: its path, checked against the name pattern.
    QString WriteReport()
    {
        m_manager->SetReportDirectory(ReportDir());
        EXPECT_EQ(m_manager->GetReportDirectory(), ReportDir());
        EXPECT_TRUE(m_manager->WritePdfReport());
        EXPECT_EQ(m_desktop.m_opened.size(), 1);
        const QString path = m_desktop.m_opened.value(0);
        const QRegularExpression name(QStringLiteral("^%1/APS_My_Set_\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.pdf$")
                                          .arg(QRegularExpression::escape(ReportDir())));
        EXPECT_TRUE(name.match(path).hasMatch()) << qPrintable(path);
        EXPECT_GT(QFileInfo(path).size(), 0);
        return path;
    }

    CDesktopRequests m_desktop;
};

QString Compact(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

TEST_F(ApsReportSaveTest, APlainSavedSetGivesTwentyRowsWithItsFileVersionAndControls)
{
    SaveSet();
    const QString text = Compact(PdfRawText(WriteReport()));
    QStringList expected{QStringLiteral("AssaySetup(APSfile)")};
    for (const QString& label : PlainLabels())
        expected << Compact(label);
    const int missing = FirstOutOfOrder(text, expected);
    EXPECT_EQ(missing, -1) << qPrintable(expected.value(missing)) << "\n" << qPrintable(text);
    // The saved file's path, the version the save gave, the definition's NTC without IC.
    for (const QString& value : {Compact(SetPath(QStringLiteral("APS_My_Set.xml"))), QStringLiteral("Version_1"),
                                 QStringLiteral("Listofusedassaycontrols:PC"), QStringLiteral("NumberofNC:1")})
        EXPECT_TRUE(text.contains(value)) << qPrintable(value) << "\n" << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("AutomaticStandardDilution")));
}

TEST_F(ApsReportSaveTest, AnIcDefinitionGivesTheTwoNtcCellsAndListsTheUsersOwnControls)
{
    m_model.Definitions().Add(DefinitionWithIcAndSeries());
    SaveSet([this] {
        m_manager->SetNTCReplicateCountWithIC(2);
        m_manager->SetNTCReplicateCountWithoutIC(1);
        m_manager->SetStandardsSeriesInitialConcentration(1000.0);
        // A control of the user's own is a used control as well. The no-template control is
        // counted, never selected: a set that selects it is not opened again.
        CAdditionalAssayControl mine;
        mine.SetName(QStringLiteral("MyCtrl"));
        ASSERT_TRUE(m_manager->AddAdditionalAssayControl(mine));
    });
    const QString text = Compact(PdfRawText(WriteReport()));
    EXPECT_EQ(FirstOutOfOrder(text, {QStringLiteral("Listofusedassaycontrols:PCMyCtrl"),
                                     QStringLiteral("Number of 'NC' with IC replicates:2").remove(QLatin1Char(' ')),
                                     QStringLiteral("Number of 'NC' without IC replicates:1").remove(QLatin1Char(' ')),
                                     QStringLiteral("Output")}),
              -1)
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("AutomaticStandardDilution"))) << "the definition has a series";
}

TEST_F(ApsReportSaveTest, NormalizationSeriesAndPatternGiveTwentyFourRowsWithTheFinalPatternAlone)
{
    m_model.Definitions().Add(DefinitionWithIcAndSeries());
    SaveSet([this] {
        m_manager->SetUseNormalization(true);
        m_manager->SetNormalizationConcentrationUnit(QStringLiteral("ng/uL"));
        m_manager->SetUseCustomPattern(true);
        m_manager->SetUseStandardDilutionSeries(true);
        m_manager->SetStandardsSeriesDilutionFactor(10.0);
        m_manager->SetStandardsSeriesInitialConcentration(1000.0);
        m_manager->SetStandardsSeriesNumberOfStandards(3);
        // A custom pattern places every liquid the set provides; here all go to the final pattern.
        AcsEditor::CAssayParameterSetChecks::PatternPositions positions;
        m_manager->GetAssayPositions(positions);
        ASSERT_FALSE(positions.empty());
        CAssayParameterSetEDT& set = *m_manager->GetEditedAssayParameterSet();
        CPatternParameters pattern = set.GetPatternParameters();
        for (const auto& [key, required] : positions)
            pattern.FinalPattern().AppendPosition(
                CAssayPosition(key.first, static_cast<CAssayPosition::EAssayPositionType>(key.second)));
        set.SetPatternParameters(pattern);
    });
    const QString text = Compact(PdfRawText(WriteReport()));
    QStringList expected{QStringLiteral("AssaySetup(APSfile)")};
    for (const QString& label : FullLabels())
        expected << Compact(label);
    const int missing = FirstOutOfOrder(text, expected);
    EXPECT_EQ(missing, -1) << qPrintable(expected.value(missing)) << "\n" << qPrintable(text);
    for (const QString& value :
         {QStringLiteral("InitialPattern:emptyBeforeEluatePattern:emptyAfterEluatePattern:emptyFinalPattern:"),
          QStringLiteral("NC+IC"), QStringLiteral("Initialconcentration:1000cp/mL"),
          QStringLiteral("Lengthofeluateblock:1"), QStringLiteral("DilutionFactor:10"), QStringLiteral("cp/mL"),
          QStringLiteral("ng/uL")})
        EXPECT_TRUE(text.contains(value)) << qPrintable(value) << "\n" << qPrintable(text);
}

TEST_F(ApsReportSaveTest, NoReportFolderOrOneThatCannotBeMadeGivesFalseAndOpensNothing)
{
    SaveSet();
    const QString before = QDir::currentPath();
    const QStringList cwdBefore = QDir().entryList(QDir::Files);
    // Never set.
    EXPECT_FALSE(m_manager->WritePdfReport());
    // A file stands where the folder would have to be made.
    QFile blocker(Root() + QStringLiteral("/blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_manager->SetReportDirectory(Root() + QStringLiteral("/blocker/reports"));
    EXPECT_EQ(m_manager->GetReportDirectory(), QString());
    EXPECT_FALSE(m_manager->WritePdfReport());
    EXPECT_TRUE(m_desktop.m_opened.isEmpty());
    EXPECT_EQ(QDir(before).entryList(QDir::Files), cwdBefore) << "nothing written in the working folder";
    EXPECT_TRUE(QDir::root().entryList({QStringLiteral("APS_My_Set_*.pdf")}).isEmpty());
}
} // namespace
