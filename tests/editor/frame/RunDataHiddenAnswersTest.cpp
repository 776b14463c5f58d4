// A question answered for one definition of the run data, then another definition chosen that does
// not ask it (it hides or locks the question): the set written in the quick and in the guided walk,
// and its summary PDF, hold the answer the chosen definition gives, not the one given before.
#include "RunDataWalkInConsole.h"

#include "tests/support/CDesktopRequests.h"

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace
{
using namespace RunDataWalk;

enum class EQuestion
{
    SamplesContainIC,
    ReadyToUseMasterMix,
    DilutionSeries,
    Normalization,
};

// One row: the question answered for the first definition, then the definition switched to, and
// what the set and its PDF hold for the question.
struct SHiddenAnswer
{
    const char* first;
    const char* switchedTo;
    EQuestion question;
    bool answeredFirst;
    bool written;
};

// "CMV Quant" hides the internal control (none in its master mix), locks the master mix at "No"
// (ready to use, not made by the instrument) and the series at "Yes" (mandatory); "Disc Screen"
// hides the internal control and the series (it has none), locks the master mix at "No" and the
// normalization at "No" (the cycler disc).
const SHiddenAnswer kHiddenAnswers[] = {
    {"HBV Quant", "CMV Quant", EQuestion::SamplesContainIC, true, false},
    {"HBV Quant", "CMV Quant", EQuestion::ReadyToUseMasterMix, true, false},
    {"HBV Quant", "CMV Quant", EQuestion::DilutionSeries, false, true},
    {"HBV Quant", "Disc Screen", EQuestion::SamplesContainIC, true, false},
    {"HBV Quant", "Disc Screen", EQuestion::ReadyToUseMasterMix, true, false},
    {"HBV Quant", "Disc Screen", EQuestion::DilutionSeries, true, false},
    {"HBV Quant", "Disc Screen", EQuestion::Normalization, true, false},
    {"CMV Quant", "Disc Screen", EQuestion::DilutionSeries, true, false},
    {"CMV Quant", "Disc Screen", EQuestion::Normalization, true, false},
};

// A walk: the mode and the two definitions; it checks every row of the pair.
struct SSwitchWalk
{
    bool guided;
    const char* first;
    const char* switchedTo;
};

QString QuickCombo(EQuestion question)
{
    switch (question) {
    case EQuestion::SamplesContainIC: return QStringLiteral("cmbDoesSampleContainIC");
    case EQuestion::ReadyToUseMasterMix: return QStringLiteral("cmbMasterMixQues_2");
    case EQuestion::DilutionSeries: return QStringLiteral("cmbStandardDilutionSeries");
    case EQuestion::Normalization: return QStringLiteral("cmbNormalization");
    }
    return QString();
}

// The radio button of the guided pages that gives the answer.
const char* GuidedButton(EQuestion question, bool yes)
{
    switch (question) {
    case EQuestion::SamplesContainIC: return yes ? "rdbtnUseInternalControl" : "rdbtnDoesNotUseInternalControl";
    case EQuestion::ReadyToUseMasterMix: return yes ? "rdbtnUseMasterMixYes" : "rdbtnUseMasterMixNo";
    case EQuestion::DilutionSeries: return yes ? "rbtnStandardDilutionSeriesYes" : "rbtnStandardDilutionSeriesNo";
    case EQuestion::Normalization: return yes ? "rbtnNormalizationYes" : "rbtnNormalizationNo";
    }
    return "";
}

// What the file holds for the question.
bool Written(const CAssayParameterSet& set, EQuestion question)
{
    switch (question) {
    case EQuestion::SamplesContainIC: return set.GetSamplesContainIC();
    case EQuestion::ReadyToUseMasterMix: return set.GetUseReadyToUseMasterMix();
    case EQuestion::DilutionSeries: return set.GetStandardsSeriesInfo().GetNumberOfStandards() != 0;
    case EQuestion::Normalization: return !set.GetNormalizationParameters().GetNormalizationRackType().isEmpty();
    }
    return false;
}

// What the PDF prints for the question: the internal control and master mix answers, the row of
// the series (only a definition with a series has it, with the number of standards given), the
// rows of a normalization.
void ExpectPrinted(const QString& pdf, EQuestion question, bool written)
{
    const QString yesNo = written ? QStringLiteral("Yes") : QStringLiteral("No");
    switch (question) {
    case EQuestion::SamplesContainIC:
        EXPECT_TRUE(pdf.contains(QStringLiteral("Samplecontainsspecific") + QStringLiteral("IC:") + yesNo));
        break;
    case EQuestion::ReadyToUseMasterMix:
        EXPECT_TRUE(pdf.contains(QStringLiteral("Readytousemastermix:") + yesNo));
        break;
    case EQuestion::DilutionSeries:
        EXPECT_EQ(pdf.contains(QStringLiteral("Numberofstandards:3")), written);
        EXPECT_EQ(pdf.contains(QStringLiteral("AutomaticStandardDilution")), written);
        break;
    case EQuestion::Normalization: EXPECT_EQ(pdf.contains(QStringLiteral("NormalizationDefinition")), written); break;
    }
}

class RunDataHiddenAnswers : public RunDataWalkInConsole, public ::testing::WithParamInterface<SSwitchWalk>
{
protected:
    // The rows' questions among those given answered on the shown guided page; a question the
    // definition locks (the series of "CMV Quant") shows its answer.
    void AnswerOnGuidedPage(std::initializer_list<EQuestion> questions)
    {
        for (const SHiddenAnswer& row : Rows()) {
            if (std::find(questions.begin(), questions.end(), row.question) == questions.end())
                continue;
            const char* button = GuidedButton(row.question, row.answeredFirst);
            ASSERT_NO_FATAL_FAILURE(PressIfOffered(button));
            EXPECT_TRUE(OnPage<QAbstractButton>(button)->isChecked()) << button;
        }
    }

    QList<SHiddenAnswer> Rows() const
    {
        QList<SHiddenAnswer> rows;
        for (const SHiddenAnswer& row : kHiddenAnswers) {
            if (qstrcmp(row.first, GetParam().first) == 0 && qstrcmp(row.switchedTo, GetParam().switchedTo) == 0)
                rows << row;
        }
        return rows;
    }

    // Quick: the first definition's questions of the rows answered, the other definition chosen,
    // and the least a user has to give to the file information page.
    void WalkQuick()
    {
        ASSERT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup2") << Boxes();
        ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbAssayDef", QLatin1String(GetParam().first)));
        // A question the first definition locks (the series of "CMV Quant") shows its answer.
        for (const SHiddenAnswer& row : Rows()) {
            const QByteArray combo = QuickCombo(row.question).toLatin1();
            ASSERT_NO_FATAL_FAILURE(
                AnswerIfOffered(combo.constData(), row.answeredFirst ? QStringLiteral("Yes") : QStringLiteral("No")));
            EXPECT_EQ(OnPage<QComboBox>(combo.constData())->currentText(),
                      row.answeredFirst ? QStringLiteral("Yes") : QStringLiteral("No"));
        }
        ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbAssayDef", QLatin1String(GetParam().switchedTo)));
        for (const SHiddenAnswer& row : Rows()) {
            const QByteArray combo = QuickCombo(row.question).toLatin1();
            EXPECT_FALSE(Offered<QComboBox>(combo.constData())) << combo.constData() << " is not asked";
        }
        ASSERT_NO_FATAL_FAILURE(WalkQuickToFileInfo(QLatin1String(GetParam().switchedTo)));
        ASSERT_NO_FATAL_FAILURE(PressIfOffered("rdbtnUseAssayInIntegratedRunInQuickTourNo"));
    }

    // Guided: the first definition and its answers on the definition page and, for the internal
    // control, on the sample page (a normalization is answered once back from there, as its page
    // would come next); back to the definition page, the other definition, and on to the last
    // page with the least a user has to give.
    void WalkGuided()
    {
        ASSERT_EQ(Now(), "AcsEditor::CFirstDialog") << Boxes();
        ASSERT_NO_FATAL_FAILURE(Press("NoPackageRadio"));
        ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
        ASSERT_EQ(Now(), "AcsEditor::CAPSAssayDefinition");
        ASSERT_NO_FATAL_FAILURE(ChooseInTree("treeAssayDefName", QLatin1String(GetParam().first)));
        for (const char* no : {"rdbtnUseMasterMixNo", "rbtnStandardDilutionSeriesNo", "rdbtnDefineCustomPatternNo",
                               "rbtnNormalizationNo"})
            ASSERT_NO_FATAL_FAILURE(PressIfOffered(no));
        ASSERT_NO_FATAL_FAILURE(AnswerOnGuidedPage({EQuestion::ReadyToUseMasterMix, EQuestion::DilutionSeries}));
        ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
        ASSERT_EQ(Now(), "AcsEditor::CAPSSampleInput") << Boxes();
        ASSERT_NO_FATAL_FAILURE(AnswerOnGuidedPage({EQuestion::SamplesContainIC}));
        ASSERT_NO_FATAL_FAILURE(Footer("BackButton"));
        ASSERT_EQ(Now(), "AcsEditor::CAPSAssayDefinition") << Boxes();
        ASSERT_NO_FATAL_FAILURE(AnswerOnGuidedPage({EQuestion::Normalization}));
        ASSERT_NO_FATAL_FAILURE(ChooseInTree("treeAssayDefName", QLatin1String(GetParam().switchedTo)));
        for (const char* no : {"rdbtnUseMasterMixNo", "rbtnStandardDilutionSeriesNo", "rdbtnDefineCustomPatternNo",
                               "rbtnNormalizationNo"})
            ASSERT_NO_FATAL_FAILURE(PressIfOffered(no));
        ASSERT_NO_FATAL_FAILURE(ExpectOnlyInformation());
        ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
        for (int step = 0; step < 8 && Now() != "AcsEditor::CAPSAdditionalInfo"; ++step) {
            const std::string page = Now();
            if (page == "AcsEditor::CAPSSampleInput") {
                EXPECT_FALSE(Offered<QAbstractButton>("rdbtnUseInternalControl")) << "the internal control is asked";
            } else if (page == "AcsEditor::CAPSQuantificationStd") {
                ASSERT_NO_FATAL_FAILURE(FillDilutionSeries());
            } else if (page == "AcsEditor::CAPSAssayOutput") {
                ASSERT_NO_FATAL_FAILURE(ChooseOutput());
            } else if (page == "AcsEditor::CAPSIntegratedRun") {
                ASSERT_NO_FATAL_FAILURE(PressIfOffered("rdbtnUseAssayInIntegratedRunNo"));
            }
            ASSERT_NO_FATAL_FAILURE(Footer("NextButton")) << page << " warns " << Warnings();
        }
    }
};

TEST_P(RunDataHiddenAnswers, TheFileAndThePdfHoldTheAnswerOfTheDefinitionSwitchedTo)
{
    CDesktopRequests desktop;
    const QStringList before = WrittenSets();
    ASSERT_NO_FATAL_FAILURE(StartEditor(GetParam().guided));
    ASSERT_NO_FATAL_FAILURE(Press("btnAPSProcess"));
    if (GetParam().guided) {
        ASSERT_NO_FATAL_FAILURE(WalkGuided());
    } else {
        ASSERT_NO_FATAL_FAILURE(WalkQuick());
    }
    ASSERT_EQ(Now(), "AcsEditor::CAPSAdditionalInfo") << Boxes();
    const QString name = QStringLiteral("%1 from %2 %3")
                             .arg(QLatin1String(GetParam().switchedTo), QLatin1String(GetParam().first),
                                  GetParam().guided ? QStringLiteral("Guided") : QStringLiteral("Quick"))
                             .remove(QStringLiteral(" Quant"));
    CAssayParameterSet set;
    ASSERT_NO_FATAL_FAILURE(FinishSet(name, before, set));
    EXPECT_EQ(set.GetAssayDefinitionName(), QLatin1String(GetParam().switchedTo));
    ASSERT_EQ(desktop.m_opened.size(), 1);
    const QString pdf = PdfText(desktop.m_opened.front());
    ASSERT_FALSE(pdf.isEmpty()) << qPrintable(desktop.m_opened.front());
    for (const SHiddenAnswer& row : Rows()) {
        SCOPED_TRACE(int(row.question));
        EXPECT_EQ(Written(set, row.question), row.written);
        ExpectPrinted(pdf, row.question, row.written);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EverySwitch, RunDataHiddenAnswers,
    ::testing::Values(SSwitchWalk{false, "HBV Quant", "CMV Quant"}, SSwitchWalk{false, "HBV Quant", "Disc Screen"},
                      SSwitchWalk{false, "CMV Quant", "Disc Screen"}, SSwitchWalk{true, "HBV Quant", "CMV Quant"},
                      SSwitchWalk{true, "HBV Quant", "Disc Screen"}, SSwitchWalk{true, "CMV Quant", "Disc Screen"}),
    [](const ::testing::TestParamInfo<SSwitchWalk>& info) {
        QString name = QLatin1String(info.param.first) + QStringLiteral("To") + QLatin1String(info.param.switchedTo)
                       + (info.param.guided ? "Guided" : "Quick");
        name.remove(QLatin1Char(' '));
        return name.toStdString();
    });
} // namespace
