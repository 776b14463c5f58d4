// The dilution parameters of a standard series.

#include "tests/editor/model/assay/AssayRecordTesting.h"

#include "editor/model/assay/CDilutionParameters.h"

#include "scriptmodel/parameters/CommandContexts.h"

using namespace assayrecordtest;

namespace DilutionParametersTests
{
// Checks how a record of dilution parameters names its standards, is written, read back, compared
// and copied. The plain tests work on objects alone, while those on this fixture send XML through
// the storage code. There, ReadRecord wraps the given child elements in a root of the object's
// class and replaces m_event before it loads, so the event belongs to the latest ReadRecord call.
// The records are local to each test, so the tests can run in any order.
class DilutionParametersFile : public AssayRecordTest
{};

TEST(DilutionParameters, NamesTheDilutedStandardsAfterTheSeries)
{
    struct SCase
    {
        const char* series;
        int index;
        const char* name;
    };
    // The index counts from 0 and the name from 1, so index 4 of "Std" gives "Std-5". An empty
    // series name keeps the dash and gives "-1".
    for (const SCase& c : {SCase{"Std", 0, "Std-1"}, SCase{"Std", 4, "Std-5"}, SCase{"", 0, "-1"}}) {
        CDilutionParameters parameters;
        parameters.m_strNameOfStandardSeries = QString::fromLatin1(c.series);
        EXPECT_EQ(parameters.GetStandardName(c.index), QLatin1String(c.name));
    }
}

TEST_F(DilutionParametersFile, ADefaultRecordWritesEveryElementInOrder)
{
    CDilutionParameters parameters;
    const QString text = Write(parameters, "DilutionParameters");
    // The comparison covers the order as well as the names. After IsOptional the elements run
    // alphabetically up to SkipMiniInventoryScan, and the two pipetting elements follow at the
    // end.
    EXPECT_EQ(ChildNames(text),
              Names("IsOptional DistributeToAllOutputPlates ExtraVolumeForDilutionBuffer LabwareDilutedStandards "
                    "LabwareDilutionBuffer LabwareProvidedStandard MinDiluentTransferVolume MinStandardTransferVolume "
                    "MinStandardVolume NameOfDilutionBuffer NameOfStandardSeries SkipMiniInventoryScan "
                    "PipettingInfoDilutionBuffer PipettingInfoStandard"));
    EXPECT_EQ(ElementText(text, {QStringLiteral("IsOptional")}), QStringLiteral("1"));
    EXPECT_EQ(ElementText(text, {QStringLiteral("DistributeToAllOutputPlates")}), QStringLiteral("1"));
    // The two pipetting members carry different contexts, so swapping them in the constructor
    // would show here.
    EXPECT_STREQ(parameters.m_pipettingInfoDilutionBuffer.GetContext(), contexts::kDilutionParameters);
    EXPECT_STREQ(parameters.m_pipettingInfoStandard.GetContext(), contexts::kPipettingInfoStandard);
}

TEST_F(DilutionParametersFile, ARecordWithoutPipettingElementsKeepsTheirDefaultsAndWritesThemBack)
{
    CDilutionParameters parameters;
    // IsOptional is read as false because its default is true, which shows that the file's value
    // wins. DistributeToAllOutputPlates is left out and has to stay true.
    ASSERT_TRUE(ReadRecord(Bool(QStringLiteral("IsOptional"), false)
                               + Str(QStringLiteral("NameOfStandardSeries"), QStringLiteral("Std"))
                               + Dbl(QStringLiteral("MinStandardVolume"), 4.5)
                               + Str(QStringLiteral("LabwareDilutionBuffer"), QStringLiteral("Tube 2ml")),
                           "DilutionParameters", parameters));
    EXPECT_FALSE(parameters.m_bIsOptional);
    EXPECT_TRUE(parameters.m_bDistributeToAllOutputPlates);
    EXPECT_DOUBLE_EQ(parameters.m_dMinStandardVolume, 4.5);
    EXPECT_EQ(parameters.m_strLabwareDilutionBuffer, QStringLiteral("Tube 2ml"));
    const CDilutionParameters defaults;
    EXPECT_EQ(parameters.m_pipettingInfoDilutionBuffer, defaults.m_pipettingInfoDilutionBuffer);
    EXPECT_EQ(parameters.m_pipettingInfoStandard, defaults.m_pipettingInfoStandard);

    // Writing does not depend on what was read: both pipetting elements appear although the input
    // had neither, so loading and saving such a record adds them.
    const QString text = Write(parameters, "DilutionParameters");
    EXPECT_TRUE(ChildNames(text).contains(QStringLiteral("PipettingInfoDilutionBuffer")));
    EXPECT_TRUE(ChildNames(text).contains(QStringLiteral("PipettingInfoStandard")));
    CDilutionParameters again;
    ASSERT_TRUE(Read(text, "DilutionParameters", again));
    EXPECT_EQ(again.m_strNameOfStandardSeries, QStringLiteral("Std"));
    EXPECT_DOUBLE_EQ(again.m_dMinStandardVolume, 4.5);
    EXPECT_FALSE(again.m_bIsOptional);
}

TEST_F(DilutionParametersFile, AnUnreadableValueFailsTheRecordWhileTheOtherValuesAreRead)
{
    CDilutionParameters parameters;
    CTraceCapture traces;
    // The bad number comes before the series name, so finding "Std" afterwards proves that the
    // loader goes on past a failed element and reports the failure at the end.
    EXPECT_FALSE(ReadRecord(Element("Double", QStringLiteral("MinDiluentTransferVolume"), QStringLiteral("abc"))
                                + Str(QStringLiteral("NameOfStandardSeries"), QStringLiteral("Std")),
                            "DilutionParameters", parameters));
    EXPECT_NE(m_event.GetCode(), 0);
    // The failed element leaves its member at 0.0, with no partly read value.
    EXPECT_DOUBLE_EQ(parameters.m_dMinDiluentTransferVolume, 0.0);
    EXPECT_EQ(parameters.m_strNameOfStandardSeries, QStringLiteral("Std"));
    // The node by its name and line, never its value.
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("Could not load node 'MinDiluentTransferVolume', line ")));
    EXPECT_FALSE(traces.Mentions(QStringLiteral("'abc'")));
}

TEST(DilutionParameters, RecordsOfOneSeriesAreEqualAndCopiesKeepEveryValue)
{
    CDilutionParameters first;
    first.m_strNameOfStandardSeries = QStringLiteral("Std");
    // The extra volume and the pipetting volume are set in the first record only, so the equality
    // below holds in spite of two differing values.
    first.m_nExtraVolumeForDilutionBuffer = 40;
    first.m_pipettingInfoStandard.m_pipetParameters.m_volVolume = 7.0;
    CDilutionParameters second;
    second.m_strNameOfStandardSeries = QStringLiteral("Std");
    EXPECT_EQ(first, second); // the series name alone decides
    // The series name is compared with its case: "Std" and "std" are different series.
    second.m_strNameOfStandardSeries = QStringLiteral("std");
    EXPECT_NE(first, second);

    CDilutionParameters assigned;
    assigned = first;
    const CDilutionParameters copy(first);
    // Equality looks at the name alone and would miss a value lost in copying, so the members are
    // compared one by one. The cast gives both pointers the same type, which the braced list needs
    // because only one of the objects is const.
    for (const CDilutionParameters* parameters : {static_cast<const CDilutionParameters*>(&assigned), &copy}) {
        EXPECT_EQ(parameters->m_nExtraVolumeForDilutionBuffer, 40);
        EXPECT_DOUBLE_EQ(parameters->m_pipettingInfoStandard.GetVolume(), 7.0);
        EXPECT_EQ(parameters->m_pipettingInfoStandard, first.m_pipettingInfoStandard);
    }
}
} // namespace DilutionParametersTests
