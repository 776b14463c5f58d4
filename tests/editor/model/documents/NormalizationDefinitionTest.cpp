/*
 * Checks how normalization definitions are written and read. Some tests fill a definition in
 * memory, write it and read it back; others write small hand-made documents with the helpers of
 * DefinitionXml and watch whether the load succeeds. Where a load fails or could warn, a
 * CTraceCapture is set up before the read and its messages are checked too. The rules covered are
 * element order, the versions that are accepted, the order of volume ranges, failure of a nested
 * element reaching the whole load, and the context in which pipetting parameters are written.
 */
#include "DefinitionXml.h"
#include "DocumentFiles.h"
#include "editor/model/normalization/CNormalizationDefinition.h"
#include "scriptmodel/parameters/CommandContexts.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

namespace NormalizationDefinitionTests
{
using namespace DefinitionXml;
namespace contexts = SCRIPTMODEL_NS::contexts;

// Gives each test its own temporary folder, while the libraries behind it are shared by the whole
// program. The constructor of CDocumentFiles detaches the signature tool, so each test starts
// unsigned even if the one before switched signatures on.
class NormalizationDefinitionFile : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so the tests need not check the
    // folder and the libraries themselves.
    void SetUp() override { ASSERT_TRUE(m_files.IsReady()); }

    // Fixes the root element and its class to NormalizationDefinition, so the tests pass only the
    // children that matter to them. Elements left out are simply absent from the document.
    void WriteDocument(const QString& name, const QByteArray& children)
    {
        m_files.WriteDocument(name, "NormalizationDefinition", children);
    }

    // A pipetting information with the given context written on its own.
    QStringList PipetItemsOf(const char* context)
    {
        // The context decides which parameters are written, so the list of element names
        // identifies a context without this code having to spell the names out. The file info.xml
        // is overwritten by each call, which is fine because its content is evaluated before the
        // call returns.
        CPipettingInfo info;
        info.SetContext(context);
        EXPECT_TRUE(m_files.Write(QStringLiteral("info.xml"), "PipettingInfo", &info));
        return ChildNames(m_files.Content(QStringLiteral("info.xml")), {QStringLiteral("PipetParamSet")});
    }

    CDocumentFiles m_files;
};

// Builds a range from the two values the tests tell ranges apart by: the maximum volume, and the
// liquid group inside its pipetting information, which stays a null text unless given.
CVolumeRangeProperties Range(double maxVolume, const QString& liquidGroup = QString())
{
    CVolumeRangeProperties range;
    range.SetMaxVolume(maxVolume);
    range.GetPipettingInfo().m_pipetParameters.m_strLiquidGroupName = liquidGroup;
    return range;
}

// Fills the definition with values that differ from those of a new one, writes it signed, checks
// the document's structure and then each value after reading. Signing is switched on before both
// writing and reading, so the round trip covers the signature tool on both sides.
TEST_F(NormalizationDefinitionFile, ADefinitionWithCoolingsAndVolumeRangesRoundTripsSignedAndInOrder)
{
    CNormalizationDefinition written;
    written.GetHeader().SetScriptName(QStringLiteral("Norm 20"));
    // Input and reagent cooling are changed in different fields and output cooling is left alone,
    // so mixing up the three coolings would show in the comparison after reading.
    written.GetCoolingList().InputCooling().SetTarget(4);
    written.GetCoolingList().InputCooling().SetToleranceBand(2);
    written.GetCoolingList().ReagentCooling().SetUserAllowedToSwitchOffCooling(true);
    written.SetMinEluateTransferVolume(2.5);
    written.SetMinDiluentTransferVolume(5.0);
    written.SetMinNormalizationVolume(40.0);
    written.SetExtraVolumeForNormalizationPosition(10);
    written.SetExtraVolumeForDilutionBuffer(300);
    // The angle brackets must be escaped in the document, or it would not be well-formed. The unit
    // below does the same job for a character outside ASCII, which has to survive the encoding.
    written.SetDilutionBufferName(QStringLiteral("Buffer <TE>"));
    written.SetConcentrationUnit(QStringLiteral("ng/µl"));
    // Two ranges in one list and one in the other: swapped lists would show in the sizes, a
    // changed order in the volumes 50 and 200.
    written.GetDiluentToNormTransfer().Append(Range(50.0, QStringLiteral("Buffer low")));
    written.GetDiluentToNormTransfer().Append(Range(200.0, QStringLiteral("Buffer high")));
    written.GetDiluentToAssayTransfer().Append(Range(20.0));
    written.GetEluateTransfer().m_pipetParameters.m_strLiquidGroupName = QStringLiteral("Eluate");
    written.GetLabwareList().Append(QStringLiteral("Plate 96"));
    written.GetLabwareList().Append(QStringLiteral("Tube 2ml"));
    CHistoryItem entry;
    entry.SetAuthor(QStringLiteral("mk"));
    written.AddHistoryItem(entry);
    // The same object is changed and added again, so the second item differs from the first in
    // version and comment.
    entry.SetVersion(2);
    entry.SetComment(QStringLiteral("second"));
    written.AddHistoryItem(entry);

    // The tool is attached to the shared libraries, not to this one file, so it stays in use for
    // the later read and for the copy written at the end.
    m_files.UseSignatures(true);
    ASSERT_TRUE(m_files.Write(QStringLiteral("norm.xml"), "NormalizationDefinition", &written));
    const QByteArray content = m_files.Content(QStringLiteral("norm.xml"));
    EXPECT_EQ(m_files.Lint(QStringLiteral("norm.xml")), QString());
    // The comparison covers names, number and order of the direct children. The two history items
    // stand directly below the root without an enclosing list, unlike the labware entries.
    // ChildNames looks at elements only, so comments or text between them would not show here.
    EXPECT_EQ(ChildNames(content),
              QString::fromLatin1("NormalizationDefinitionVersion Header LiquidGroupList CoolingList "
                                  "MinEluateTransferVolume MinDiluentTransferVolume MinNormalizationVolume "
                                  "ExtraVolumeForNormalizationPosition ExtraVolumeForDilutionBuffer DilutionBufferName "
                                  "ConcentrationUnit DiluentToNormTransferPipettingInfo "
                                  "DiluentToAssayTransferPipettingInfo EluateTransferPipettingInfo "
                                  "DilEluateTransferPipettingInfo LabwareList HistoryItem HistoryItem")
                  .split(QLatin1Char(' ')));
    EXPECT_EQ(ChildNames(content, {QStringLiteral("CoolingList")}),
              (QStringList{QStringLiteral("CoolingListVersion"), QStringLiteral("InputCooling"),
                           QStringLiteral("OutputCooling"), QStringLiteral("ReagentCooling")}));
    EXPECT_EQ(Text(content, {QStringLiteral("CoolingList"), QStringLiteral("CoolingListVersion")}),
              QStringLiteral("2"));
    EXPECT_EQ(ChildNames(content, {QStringLiteral("LabwareList")}),
              (QStringList{QStringLiteral("Labware"), QStringLiteral("Labware")}));

    CNormalizationDefinition read;
    ASSERT_TRUE(m_files.Read(QStringLiteral("norm.xml"), "NormalizationDefinition", &read));
    // The version was not set above, so this is the one a new definition starts with and writes.
    EXPECT_EQ(read.GetVersion(), 1);
    EXPECT_EQ(read.GetHeader().GetScriptName(), QStringLiteral("Norm 20"));
    EXPECT_EQ(read.GetCoolingList(), written.GetCoolingList());
    EXPECT_EQ(read.GetCoolingList().InputCooling().GetTarget(), 4);
    EXPECT_TRUE(read.GetCoolingList().ReagentCooling().IsUserAllowedToSwitchOffCooling());
    EXPECT_EQ(read.GetCoolingList().GetVersion(), 2);
    // Exact comparison of doubles works here because 2.5, 5 and 40 have exact binary values and
    // short decimal texts, so nothing is rounded on the way through the file.
    EXPECT_EQ(read.GetMinEluateTransferVolume(), 2.5);
    EXPECT_EQ(read.GetMinDiluentTransferVolume(), 5.0);
    EXPECT_EQ(read.GetMinNormalizationVolume(), 40.0);
    EXPECT_EQ(read.GetExtraVolumeForNormalizationPosition(), 10);
    EXPECT_EQ(read.GetExtraVolumeForDilutionBuffer(), 300);
    EXPECT_EQ(read.GetDilutionBufferName(), QStringLiteral("Buffer <TE>"));
    EXPECT_EQ(read.GetConcentrationUnit(), QStringLiteral("ng/µl"));
    ASSERT_EQ(read.GetDiluentToNormTransfer().GetEntries().size(), 2);
    EXPECT_EQ(read.GetDiluentToNormTransfer().GetEntries()[0].GetMaxVolume(), 50.0);
    EXPECT_EQ(read.GetDiluentToNormTransfer().GetEntries()[1].GetMaxVolume(), 200.0);
    EXPECT_EQ(read.GetDiluentToNormTransfer().GetEntries()[1].GetPipettingInfo().m_pipetParameters.m_strLiquidGroupName,
              QStringLiteral("Buffer high"));
    ASSERT_EQ(read.GetDiluentToAssayTransfer().GetEntries().size(), 1);
    EXPECT_EQ(read.GetDiluentToAssayTransfer().GetEntries()[0].GetMaxVolume(), 20.0);
    EXPECT_EQ(read.GetEluateTransfer().m_pipetParameters.m_strLiquidGroupName, QStringLiteral("Eluate"));
    EXPECT_EQ(read.GetLabwareList().GetStrings(), written.GetLabwareList().GetStrings());
    ASSERT_EQ(read.GetHistoryItems().size(), 2);
    EXPECT_EQ(read.GetHistoryItems().first().GetAuthor(), QStringLiteral("mk"));
    EXPECT_EQ(read.GetHistoryItems().last().GetComment(), QStringLiteral("second"));

    // A copy writes the same document.
    const CNormalizationDefinition copy(read);
    // Both lines use the copy constructor; the second copy is needed because Write takes a pointer
    // to a non-const object. Signing is still on, so the byte comparison covers the complete
    // signed file and fails on any value lost in reading or copying.
    CNormalizationDefinition rewritten = copy;
    ASSERT_TRUE(m_files.Write(QStringLiteral("copy.xml"), "NormalizationDefinition", &rewritten));
    EXPECT_EQ(m_files.Content(QStringLiteral("copy.xml")), content);
}

// These defaults matter to the round trip: version two is the only one the reader accepts, so a
// new list must start with it to be readable after writing.
TEST_F(NormalizationDefinitionFile, ANewCoolingListStartsAtZeroAndVersionTwo)
{
    const CCoolingList list;
    for (const CCooling* cooling : {&list.InputCooling(), &list.OutputCooling(), &list.ReagentCooling()}) {
        EXPECT_EQ(cooling->GetTarget(), 0);
        EXPECT_EQ(cooling->GetToleranceBand(), 0);
        EXPECT_FALSE(cooling->IsUserAllowedToSwitchOffCooling());
    }
    EXPECT_EQ(list.GetVersion(), 2);
}

// The version must match exactly, and the message tells on which side it misses: version 1 is
// below the lowest loadable one, version 3 is newer than the software. A refused cooling list
// makes the whole definition fail.
TEST_F(NormalizationDefinitionFile, OnlyCoolingListVersionTwoIsRead)
{
    struct Case
    {
        int version;
        bool loads;
        // Expected error message, or null for the version that loads; the loop uses the null to
        // choose between checking messages and checking the value read.
        const char* trace;
    };
    const Case cases[] = {
        {1, false, "Try to load CoolingList version 1, while lowest loadable version is: 2"},
        {3, false, "Try to load CoolingList version 3, while sw has version 2"},
        {2, true, nullptr},
    };
    for (const Case& c : cases) {
        // The target 8 differs from the default 0, so the accepted version proves that the content
        // was read and not just skipped.
        WriteDocument(QStringLiteral("cooling.xml"),
                      Object("CoolingList", "CoolingList",
                             Element("Int", "CoolingListVersion", QByteArray::number(c.version))
                                 + Object("OutputCooling", "Cooling", Element("Int", "Target", "8"))));
        // Created anew for each case and before the read, so that the messages of that read are
        // captured.
        CTraceCapture traces;
        CNormalizationDefinition definition;
        EXPECT_EQ(m_files.Read(QStringLiteral("cooling.xml"), "NormalizationDefinition", &definition), c.loads)
            << c.version;
        if (c.trace) {
            // Two messages are expected: the inner one gives the reason, the outer one names the
            // node that could not be loaded.
            EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QString::fromLatin1(c.trace))) << c.version;
            EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Could not load node 'CoolingList'")))
                << c.version;
        } else {
            EXPECT_EQ(definition.GetCoolingList().OutputCooling().GetTarget(), 8);
        }
    }
}

// A definition without volume ranges holds two empty lists, written with only a line break and
// indentation inside.
TEST_F(NormalizationDefinitionFile, EmptyVolumeRangeListsAreReadBackWithoutWarnings)
{
    CNormalizationDefinition written;
    ASSERT_TRUE(m_files.Write(QStringLiteral("empty.xml"), "NormalizationDefinition", &written));
    // A count of two makes sure that both lists, for the norm and for the assay transfer, are
    // really in the file. Without them the missing warning would say nothing about empty lists.
    ASSERT_EQ(QString::fromUtf8(m_files.Content(QStringLiteral("empty.xml")))
                  .count(QStringLiteral("Class =\"VolumeRangePropertyList\">\n")),
              2);
    CTraceCapture traces;
    CNormalizationDefinition read;
    ASSERT_TRUE(m_files.Read(QStringLiteral("empty.xml"), "NormalizationDefinition", &read));
    // The line break inside an empty list is a text node to an XML parser; it must not be reported
    // as an unknown node.
    EXPECT_FALSE(traces.Mentions(QStringLiteral("Unknown node")));
}

// Unlike the cooling list, the definition accepts a version other than its own. Version 7 is kept
// in the object and written back, not replaced by the 1 of a new definition.
TEST_F(NormalizationDefinitionFile, AnyDefinitionVersionLoadsAndIsWrittenBack)
{
    WriteDocument(QStringLiteral("v7.xml"), Element("Int", "NormalizationDefinitionVersion", "7")
                                                + Element("String", "DilutionBufferName", "TE"));
    CNormalizationDefinition definition;
    ASSERT_TRUE(m_files.Read(QStringLiteral("v7.xml"), "NormalizationDefinition", &definition));
    EXPECT_EQ(definition.GetVersion(), 7);
    EXPECT_EQ(definition.GetDilutionBufferName(), QStringLiteral("TE"));
    ASSERT_TRUE(m_files.Write(QStringLiteral("again.xml"), "NormalizationDefinition", &definition));
    EXPECT_EQ(Text(m_files.Content(QStringLiteral("again.xml")), {QStringLiteral("NormalizationDefinitionVersion")}),
              QStringLiteral("7"));
}

// One bad range among good ones is enough to fail the load. The ranges 10 and 30 around it are
// readable, so the failure can only come from the middle one.
TEST_F(NormalizationDefinitionFile, AVolumeRangeThatCannotBeReadFailsTheLoad)
{
    const auto range = [](const QByteArray& maxVolume) {
        return Object("VolumeRangeProperties", "VolumeRangeProperties", Element("Double", "MaxVolume", maxVolume));
    };
    WriteDocument(QStringLiteral("ranges.xml"), Object("DiluentToNormTransferPipettingInfo", "VolumeRangePropertyList",
                                                       range("10") + range("many") + range("30")));
    CTraceCapture traces;
    CNormalizationDefinition definition;
    EXPECT_FALSE(m_files.Read(QStringLiteral("ranges.xml"), "NormalizationDefinition", &definition));
    // The expected text stops before the line number, so the check does not depend on the layout
    // of the document. The next check makes sure that the rejected value itself appears in no
    // message.
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Could not load node 'MaxVolume', line ")));
    EXPECT_FALSE(traces.Mentions(QStringLiteral("many")));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("Could not load node 'DiluentToNormTransferPipettingInfo'")));

    // Three readable ranges load in document order.
    WriteDocument(QStringLiteral("good.xml"), Object("DiluentToNormTransferPipettingInfo", "VolumeRangePropertyList",
                                                     range("30") + range("10") + range("20")));
    CNormalizationDefinition good;
    ASSERT_TRUE(m_files.Read(QStringLiteral("good.xml"), "NormalizationDefinition", &good));
    ASSERT_EQ(good.GetDiluentToNormTransfer().GetEntries().size(), 3);
    EXPECT_EQ(good.GetDiluentToNormTransfer().GetEntries()[0].GetMaxVolume(), 30.0);
    EXPECT_EQ(good.GetDiluentToNormTransfer().GetEntries()[2].GetMaxVolume(), 20.0);
}

// Each pipetting information is given the master mix context, yet the file must show the
// parameters for its place in the definition: eluate for the two eluate transfers, dilution buffer
// for the assay ranges.
TEST_F(NormalizationDefinitionFile, PipettingInformationsAreWrittenInTheirOwnersContexts)
{
    const QStringList eluateItems = PipetItemsOf(contexts::kEluateTransfer);
    const QStringList bufferItems = PipetItemsOf(contexts::kDilutionBuffer);
    // If master mix wrote the same names as the other contexts, the comparisons below would pass
    // whatever context was used. These two assertions rule that out and stop the test if it
    // happens.
    ASSERT_NE(eluateItems, PipetItemsOf(contexts::kMasterMix));
    ASSERT_NE(bufferItems, PipetItemsOf(contexts::kMasterMix));

    CNormalizationDefinition definition;
    definition.GetDiluentToAssayTransfer().Append(Range(10.0));
    definition.GetEluateTransfer().SetContext(contexts::kMasterMix);
    definition.GetDilEluateTransfer().SetContext(contexts::kMasterMix);
    definition.GetDiluentToAssayTransfer().GetEntries()[0].GetPipettingInfo().SetContext(contexts::kMasterMix);
    ASSERT_TRUE(m_files.Write(QStringLiteral("contexts.xml"), "NormalizationDefinition", &definition));
    const QByteArray content = m_files.Content(QStringLiteral("contexts.xml"));
    EXPECT_EQ(ChildNames(content, {QStringLiteral("EluateTransferPipettingInfo"), QStringLiteral("PipetParamSet")}),
              eluateItems);
    EXPECT_EQ(ChildNames(content, {QStringLiteral("DilEluateTransferPipettingInfo"), QStringLiteral("PipetParamSet")}),
              eluateItems);
    // The path takes the first element of each name, which is enough because exactly one range was
    // appended. Its pipetting information lies two levels deeper than those of the eluate
    // transfers.
    EXPECT_EQ(ChildNames(content, {QStringLiteral("DiluentToAssayTransferPipettingInfo"),
                                   QStringLiteral("VolumeRangeProperties"), QStringLiteral("PipettingInfo"),
                                   QStringLiteral("PipetParamSet")}),
              bufferItems);
}

// Version 2 lies just below the lowest loadable version 3. The refusal happens inside a nested
// element, yet the whole definition must fail to load, and the message must give both numbers.
TEST_F(NormalizationDefinitionFile, APipettingInformationBelowVersionThreeIsRefused)
{
    WriteDocument(QStringLiteral("old.xml"),
                  Object("EluateTransferPipettingInfo", "PipettingInfo", Element("Int", "ScriptItemVersion", "2")));
    CTraceCapture traces;
    CNormalizationDefinition definition;
    EXPECT_FALSE(m_files.Read(QStringLiteral("old.xml"), "NormalizationDefinition", &definition));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"),
                        QStringLiteral("Try to load PipettingInfo version 2, while lowest loadable version is: 3")));
}
} // namespace NormalizationDefinitionTests
