// The bio script document and its parts: a realistic protocol written, read
// back and checked by xmllint; the header, footer and history; the kit, internal
// control and eluate lists; the loading information.

#include "BioScriptFixture.h"
#include "ScriptModelTesting.h"
#include "tests/support/EncodedXml.h"
#include "tests/support/TestPaths.h"

#include "core/CoreCodes.h"
#include "core/procevent/ProcEventEnums.h"
#include "core/xmlbinding/CFileLoader.h"
#include "xml/common/XmlCodes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace scriptmodeltest;

namespace BioScriptTests
{
// Fixture for tests on whole bio script documents. The builder functions below put together XML
// fragments, ReadScript wraps them in a BioScript root element and loads them, and a test then
// looks at the filled object, at the traces and at the text written back. Expected results differ
// between the editor and the calculator build, chosen by SCRIPTMODEL_EDITOR_BUILD or kEditorBuild.
// Tests that check messages of a read create their CTraceCapture before that read.
class BioScript : public ScriptModelTest
{
public:
    // Gives back the result of the load, which some tests expect to be false. The children go into
    // the root element as they stand, so a test decides their order, may leave parts out and may
    // state versions the reader does not accept.
    bool ReadScript(const QString& children, CBioScript& script)
    {
        return Read(Document(QStringLiteral("BioScript"), QStringLiteral("BioScript"), children), "BioScript", script);
    }
};

QString Header(const QString& children)
{
    return Obj(QStringLiteral("Header"), QStringLiteral("ScriptHeader"), children);
}
QString Footer(const QString& children)
{
    return Obj(QStringLiteral("Footer"), QStringLiteral("ScriptFooter"), children);
}
// The version is fixed at 2 and the comment is the part that varies, so a test can tell the
// entries of a history apart and check their order.
QString Modification(const char* comment)
{
    return Obj(QStringLiteral("BioScriptModification"), QStringLiteral("BioScriptModification"),
               Int(QStringLiteral("ModificationVersion"), 2) + Str(QStringLiteral("Comment"), QLatin1String(comment)));
}
QString Eluates(const QString& children)
{
    return Obj(QStringLiteral("EluateItemList"), QStringLiteral("EluateItemList"), children);
}
// The volume goes in as a double although the writer puts out whole numbers; this lets a test feed
// fractions and negative values. The version is a parameter so that accepted items can be mixed
// with one the reader leaves out.
QString EluateItem(int version, double volume)
{
    return Obj(QStringLiteral("EluateItem"), QStringLiteral("EluateItem"),
               Int(QStringLiteral("EluateItemVersion"), version) + Dbl(QStringLiteral("EluateVolume"), volume));
}
QString Tube(const QString& children)
{
    return Obj(QStringLiteral("ICTube"), QStringLiteral("ICTube"), children);
}
// Takes the tube list together with the two volumes, since tubes and carrier RNA volume decide
// together whether the internal control list counts as set.
QString ICItems(const QString& children)
{
    return Obj(QStringLiteral("ICItemList"), QStringLiteral("ICItemList"), children);
}
// Tubes(2) gives "Tube 0" and "Tube 1" with a capacity of 2000 each. Tubes(0) still gives an
// ICTubeList element, an empty one, which is how a test gets a list that is present but holds no
// tubes.
QString Tubes(int count)
{
    QString tubes;
    for (int index = 0; index < count; ++index)
        tubes += Tube(Str(QStringLiteral("LabwareID"), QStringLiteral("Tube %1").arg(index))
                      + Int(QStringLiteral("TotalVolumeCapacity"), 2000));
    return Obj(QStringLiteral("ICTubeList"), QStringLiteral("ICTubeList"), tubes);
}

// Written commands have handed their element names to their pipetting and
// tip-usage sets as contexts; read ones hold the sets' own.
void ResetContexts(CScriptItemList& list)
{
    for (int position = 0; position < list.GetCount(); ++position) {
        // The cast gives null for commands that do not derive from CDataACPipetBase; those are
        // passed over.
        if (auto* pipetting = dynamic_cast<CDataACPipetBase*>(list.GetEntry(position)->GetCommand())) {
            // Both lists of a comparison get the same value here, null in the editor build and
            // "undefined" in the calculator, so a context changed by writing does not show up as a
            // difference between commands.
            pipetting->m_pipetParameters.SetContext(kEditorBuild ? nullptr : "undefined");
            pipetting->m_tipUsageParameters.SetContext(kEditorBuild ? nullptr : "undefined");
        }
    }
}

// Every command of the first list equal to the one at its position in the second.
void ExpectSameCommands(const CScriptItemList& first, const CScriptItemList& second)
{
    // A failed ASSERT leaves this helper but not the calling test. Stopping here on unequal counts
    // keeps the loop from asking the second list for positions it does not have.
    ASSERT_EQ(first.GetCount(), second.GetCount());
    for (int position = 0; position < first.GetCount(); ++position) {
        const CDataItem* command = first.GetEntry(position)->GetCommand();
        const CDataItem* other = second.GetEntry(position)->GetCommand();
        // Compares the characters of the two names, not the pointers. A difference is reported and
        // the loop goes on.
        EXPECT_STREQ(command->GetTypeName(), other->GetTypeName());
#if SCRIPTMODEL_EDITOR_BUILD
        // In the editor build transfers and pipet mixes are compared by their settings; for other
        // commands the type name above is the whole comparison.
        if (const auto* transfer = dynamic_cast<const CDataACTransferBase*>(command)) {
            EXPECT_TRUE(transfer->IsEqualTransfer(dynamic_cast<const CDataACTransferBase*>(other))) << position;
        }
        if (const auto* mix = dynamic_cast<const CDataACPipetMix*>(command)) {
            const auto* otherMix = dynamic_cast<const CDataACPipetMix*>(other);
            // The type name check above does not stop on a difference, so the pointer is checked
            // here before its mixing parameters are read below.
            ASSERT_NE(otherMix, nullptr);
            EXPECT_TRUE(mix->IsEqualPipetting(otherMix));
            EXPECT_TRUE(mix->m_mixingParameters == otherMix->m_mixingParameters);
        }
#else
        // The argument is the list entry, not the command inside it: IsEqual gives false for a
        // bare command, however similar its settings are.
        EXPECT_TRUE(command->IsEqual(second.GetEntry(position))) << command->GetTypeName() << " at " << position;
#endif
    }
}

TEST_F(BioScript, ARealisticProtocolWritesReadsBackEqualAndIsWellFormed)
{
    CBioScript script;
    FillBioScript(script);
    // This text is used three times: for the order of the parts, as input for xmllint, and as the
    // reference that the document read back and its copies have to reproduce.
    const QString text = Write(script, "BioScript");
    EXPECT_EQ(ChildNames(text),
              (QStringList{QStringLiteral("ScriptVersion"), QStringLiteral("Header"), QStringLiteral("ZUNPackList"),
                           QStringLiteral("ICItemList"), QStringLiteral("LiquidGroupList"),
                           QStringLiteral("EluateItemList"), QStringLiteral("ScriptItemList"),
                           QStringLiteral("LoadingInformation"), QStringLiteral("Footer")}));

    // The file passes xmllint.
    const QString folder = TestPaths::BuildDir() + QStringLiteral("/testdata/scriptmodel");
    // mkpath also succeeds when the folder is already there, so repeated runs pass.
    ASSERT_TRUE(QDir().mkpath(folder));
    // Each build has a file name of its own, so the editor's and the calculator's test runs do not
    // overwrite each other's output.
    const QString path = folder + (kEditorBuild ? QStringLiteral("/editor.xml") : QStringLiteral("/calculator.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    // Closing flushes what QFile still buffers. xmllint runs as a separate process and could
    // otherwise find an incomplete file.
    file.close();
    QProcess lint;
    // --noout keeps xmllint from printing the parsed document. No schema is given, so the exit
    // code tells whether the file is well-formed, not whether its content fits a format.
    lint.start(QStringLiteral(DS_XMLLINT), {QStringLiteral("--noout"), path});
    // The limit is in milliseconds, so 30 seconds. The call also returns false when the program
    // could not be started, so a missing xmllint fails the test here instead of leaving a
    // meaningless exit code.
    ASSERT_TRUE(lint.waitForFinished(30000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().constData();

    // Created after the first write, so the two counts below cover reading the text back and
    // nothing before it.
    CTraceCapture traces;
    CBioScript read;
    ASSERT_TRUE(Read(text, "BioScript", read));
    EXPECT_EQ(traces.Count(QStringLiteral("WARN"), QString()), 0);
    EXPECT_EQ(traces.Count(QStringLiteral("ERROR"), QString()), 0);
    EXPECT_EQ(Write(read, "BioScript"), text);
    // By now both documents have been written, the second one in the text comparison above, so the
    // contexts of both have to be put back before their commands are compared.
    ResetContexts(script.GetScriptItemList());
    ResetContexts(read.GetScriptItemList());
    ExpectSameCommands(read.GetScriptItemList(), script.GetScriptItemList());
    EXPECT_EQ(read.GetHeader().GetScriptName(), script.GetHeader().GetScriptName());
    EXPECT_TRUE(read.GetLiquidGroupList().m_liquidGroups[0] == script.GetLiquidGroupList().m_liquidGroups[0]);
    EXPECT_TRUE(read.HasICItemList());
#if !SCRIPTMODEL_EDITOR_BUILD
    EXPECT_TRUE(read.UsesInternalControl());
#endif

    // Copies of the document hold clones of every command.
    const CBioScript copy(read);
    ExpectSameCommands(copy.GetScriptItemList(), read.GetScriptItemList());
    CBioScript assigned;
    assigned = copy;
    // This is a copy of a copy, made once by the constructor and once by assignment; equal text
    // shows that neither way loses anything that gets written.
    EXPECT_EQ(Write(assigned, "BioScript"), text);
}

TEST_F(BioScript, OptionalPartsAreWrittenOnlyWhenSet)
{
    struct SCase
    {
        QString children;
        bool icItemList;
        // Checked against the written text alone, while icItemList is checked against both
        // HasICItemList and the written text.
        bool loadingInformation;
    };
    const QString loading = Obj(QStringLiteral("LoadingInformation"), QStringLiteral("LoadingInformation"),
                                Obj(QStringLiteral("RequiredContainerList"), QStringLiteral("RequiredContainerList"),
                                    Str(QStringLiteral("RequiredContainer"), QStringLiteral("Tips"))));
    // An empty LoadingInformation element reads without error but counts as not set, so it is gone
    // when the document is written again.
    const QString emptyLoading = Obj(QStringLiteral("LoadingInformation"), QStringLiteral("LoadingInformation"));
    // The internal control rows take away one condition at a time. Two tubes with a carrier RNA
    // volume of 1.0 are set; the same tubes without that volume are not, nor is the volume with an
    // empty tube list, although the additional dispense volume of 20.0 is present in each of these
    // rows.
    const std::vector<SCase> cases = {
        {QString(), false, false},
        {ICItems(Tubes(2) + Dbl(QStringLiteral("CarrierRNAVolumePerSample"), 1.0)
                 + Dbl(QStringLiteral("AdditionalDispenseVolumePerTube"), 20.0)),
         true, false},
        // Tubes without a carrier RNA volume, or without tubes: not set.
        {ICItems(Tubes(2) + Dbl(QStringLiteral("AdditionalDispenseVolumePerTube"), 20.0)), false, false},
        {ICItems(Tubes(0) + Dbl(QStringLiteral("CarrierRNAVolumePerSample"), 1.0)
                 + Dbl(QStringLiteral("AdditionalDispenseVolumePerTube"), 20.0)),
         false, false},
        {loading, false, true},
        {emptyLoading, false, false},
    };
    for (const SCase& test : cases) {
        CBioScript script;
        ASSERT_TRUE(ReadScript(test.children, script)) << qPrintable(test.children);
        EXPECT_EQ(script.HasICItemList(), test.icItemList);
        // The document is written just as it was read, so a part missing from the names was
        // dropped by the reader's or writer's own rule and not by the test.
        const QStringList names = ChildNames(Write(script, "BioScript"));
        EXPECT_EQ(names.contains(QStringLiteral("ICItemList")), test.icItemList) << qPrintable(test.children);
        EXPECT_EQ(names.contains(QStringLiteral("LoadingInformation")), test.loadingInformation);
    }
}

TEST_F(BioScript, AnyScriptVersionIsReadAndTheCurrentOneWritten)
{
    // The values lie below, at and above the written version 3. Unlike the header version, none of
    // them makes the read fail.
    for (const int version : {1, 3, 7}) {
        CBioScript script;
        ASSERT_TRUE(ReadScript(Int(QStringLiteral("ScriptVersion"), version), script));
        // The object keeps the version it read, for instance 7, while writing puts out 3; the two
        // must not be taken for the same value.
        EXPECT_EQ(script.GetScriptVersion(), version);
        EXPECT_EQ(ElementText(Write(script, "BioScript"), {QStringLiteral("ScriptVersion")}), QStringLiteral("3"));
    }
    // Missing parts keep their defaults; an outdated element is dropped with a warning.
    CTraceCapture traces;
    CBioScript script;
    // The read still succeeds with an element the document does not know; the warning is the one
    // sign that it was passed over.
    ASSERT_TRUE(ReadScript(Obj(QStringLiteral("ReagentList"), QStringLiteral("ReagentList")), script));
    EXPECT_TRUE(traces.Contains(QStringLiteral("WARN"), QStringLiteral("Unknown node 'ReagentList'")));
    EXPECT_EQ(script.GetFooter().GetFooterVersion(), 2);
    EXPECT_TRUE(script.GetFooter().GetModifications().empty());
    EXPECT_TRUE(script.GetHeader().GetScriptName().isEmpty());
    EXPECT_TRUE(script.GetZUNPackList().GetPacks().empty());
    // The footer is written even when nothing was read for it. With no modifications it holds its
    // version and no further child.
    EXPECT_EQ(ChildNames(Write(script, "BioScript"), {QStringLiteral("Footer")}),
              QStringList{QStringLiteral("FooterVersion")});
}

#if !SCRIPTMODEL_EDITOR_BUILD
TEST_F(BioScript, UsesInternalControlLooksForAnAddIC)
{
    CBioScript withIC;
    // The AddIC stands second, so a search that looked at the first command alone would give the
    // wrong answer.
    AppendCommand(withIC, new CDataACTransferSample);
    AppendCommand(withIC, new CDataACAddIC);
    CTraceCapture traces;
    EXPECT_TRUE(withIC.UsesInternalControl());
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("INFO"), QStringLiteral("BioScript|Bioscript uses internal control(s)")));
    CBioScript without;
    // Adding a plain liquid does not count as internal control, even though it too is a command
    // that adds something.
    AppendCommand(without, new CDataACAddLiquid);
    EXPECT_FALSE(without.UsesInternalControl());
    EXPECT_TRUE(traces.Contains(QStringLiteral("INFO"), QStringLiteral("Bioscript does not use internal control(s)")));
}
#endif

TEST_F(BioScript, TheHeaderAcceptsOnlyItsVersion)
{
    struct SCase
    {
        int version;
        const char* trace;
    };
    // Version 2 is both the newest and the oldest one that loads. 3 therefore runs into the upper
    // limit and 1 into the lower one, each with its own message.
    for (const SCase test : {SCase{3, "Try to load ScriptHeader version 3, while sw has version: 2"},
                             SCase{1, "Try to load ScriptHeader version 1, while lowest loadable version is: 2"}}) {
        CTraceCapture traces;
        CBioScript script;
        // A header of another version makes the whole read fail, whereas a footer of another
        // version is logged and the read goes on.
        EXPECT_FALSE(ReadScript(Header(Int(QStringLiteral("HeaderVersion"), test.version)
                                       + Str(QStringLiteral("ScriptName"), QStringLiteral("kept"))),
                                script));
        EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("BioScript|") + QLatin1String(test.trace)));
        EXPECT_TRUE(
            traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Could not load node 'HeaderVersion', line ")));
        // The message names the node and its line but does not quote the refused value in this
        // form.
        EXPECT_FALSE(traces.Mentions(QStringLiteral("value '%1'").arg(test.version)));
    }
    CBioScript defaults;
    // With nothing but the version given, the two flags checked below show their defaults:
    // editable, and not IvD.
    ASSERT_TRUE(ReadScript(Header(Int(QStringLiteral("HeaderVersion"), 2)), defaults));
    EXPECT_TRUE(defaults.GetHeader().GetEditAble());
    EXPECT_FALSE(defaults.GetHeader().GetIvD());
}

TEST_F(BioScript, EachBuildWritesItsOwnHeaderItems)
{
    CBioScript script;
    FillDocumentParts(script);
    const QString text = Write(script, "BioScript");
    // The order counts, since lists are compared position by position. This is the calculator's
    // order; the editor's is derived from it below.
    QStringList expected = {
        QStringLiteral("HeaderVersion"), QStringLiteral("ScriptName"), QStringLiteral("ProtocolCategory"),
        QStringLiteral("ScriptVersion"), QStringLiteral("Author"),     QStringLiteral("OwnerRole"),
        QStringLiteral("LastModified"),  QStringLiteral("EditAble"),   QStringLiteral("ReleaseState"),
        QStringLiteral("IvD"),           QStringLiteral("Abstract"),   QStringLiteral("Application"),
        QStringLiteral("Comment")};
    if (kEditorBuild) {
        expected.removeAll(QStringLiteral("ProtocolCategory"));
        // The position is looked up after ProtocolCategory is gone. IvD has then moved from index
        // 9 to 8, and Authentic takes index 8, between ReleaseState and IvD.
        expected.insert(expected.indexOf(QStringLiteral("IvD")), QStringLiteral("Authentic"));
    }
    EXPECT_EQ(ChildNames(text, {QStringLiteral("Header")}), expected);
    CBioScript read;
    ASSERT_TRUE(Read(text, "BioScript", read));
    const CScriptHeader& header = read.GetHeader();
    // The umlaut shows that letters outside ASCII survive writing and reading.
    EXPECT_EQ(header.GetComment(), QStringLiteral("Täglich benutzt"));
    // The default is true, so false here proves that the value came from the text.
    EXPECT_FALSE(header.GetEditAble());
#if SCRIPTMODEL_EDITOR_BUILD
    EXPECT_TRUE(header.GetAuthentic());
    EXPECT_TRUE(header.FindItem(QStringLiteral("Comment"))->IsDefined());
#else
    EXPECT_EQ(header.GetProtocolCategory(), QStringLiteral("Extraction"));
    EXPECT_TRUE(header.FindItem(QStringLiteral("ProtocolCategory"))->IsDefined());
#endif
}

TEST_F(BioScript, AFooterOfAnotherVersionStillReadsItsHistory)
{
    CTraceCapture traces;
    CBioScript script;
    // The version comes first and is one above the accepted 2. The read still returns true, and
    // the mismatch shows in the trace and in IsValid.
    ASSERT_TRUE(ReadScript(Footer(Int(QStringLiteral("FooterVersion"), 3) + Modification("one") + Modification("two")),
                           script));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"),
                        QStringLiteral("BioScript|Try to load ScriptFooter version 3, while sw has version 2")));
    EXPECT_FALSE(script.GetFooter().IsValid());
    ASSERT_EQ(script.GetFooter().GetModifications().size(), 2u);
    EXPECT_EQ(script.GetFooter().GetModifications()[1].GetComment(), QStringLiteral("two"));
    // Writing puts out the program's own version 2, not the 3 that was read.
    EXPECT_EQ(ElementText(Write(script, "BioScript"), {QStringLiteral("Footer"), QStringLiteral("FooterVersion")}),
              QStringLiteral("2"));
}

TEST_F(BioScript, KitListsOfOlderFilesAreWrittenAsPacks)
{
    struct SCase
    {
        QString children;
        int packs;
        const char* written;
        // Null means that no message is checked for the row; it does not assert that there was
        // none.
        const char* trace;
    };
    // The older form: identification numbers directly in the list, without packs around them. Each
    // one becomes a pack of its own, so these three give three packs.
    const QString identNrs = Str(QStringLiteral("IdentNr"), QStringLiteral("1"))
                             + Str(QStringLiteral("IdentNr"), QStringLiteral("2"))
                             + Str(QStringLiteral("IdentNr"), QStringLiteral("3"));
    const QString packs = Obj(QStringLiteral("ZUNPack"), QStringLiteral("ZUNPack"),
                              Str(QStringLiteral("IdentNr"), QStringLiteral("7"))
                                  + Int(QStringLiteral("MaxSampleCount"), 24));
    // The written version follows the form of the list. Bare numbers are turned into packs and
    // written as version 3, whether the list said 1 or 0. A list that already holds packs keeps
    // the number it was read with, 2 or 4.
    const std::vector<SCase> cases = {
        {Int(QStringLiteral("ZUNPackListVersion"), 1) + identNrs, 3, "3", nullptr},
        {Int(QStringLiteral("ZUNPackListVersion"), 2) + packs, 1, "2", nullptr},
        // A list of another version is still read, and written back as it was read.
        {Int(QStringLiteral("ZUNPackListVersion"), 4) + packs, 1, "4",
         "Try to load ZUNPackList version 4, while sw has version: 3"},
        {Int(QStringLiteral("ZUNPackListVersion"), 0) + identNrs, 3, "3",
         "Try to load ZUNPackList version 0, while lowest loadable version is: 1"},
    };
    for (const SCase& test : cases) {
        CTraceCapture traces;
        CBioScript script;
        // The read succeeds for versions outside the range as well; 4 and 0 lead to an error
        // trace, not to a refusal.
        ASSERT_TRUE(
            ReadScript(Obj(QStringLiteral("ZUNPackList"), QStringLiteral("ZUNPackList"), test.children), script));
        ASSERT_EQ(static_cast<int>(script.GetZUNPackList().GetPacks().size()), test.packs);
        EXPECT_EQ(script.GetZUNPackList().GetIdentNrs().size(), test.packs);
        if (test.trace) {
            EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QLatin1String(test.trace)));
        }
        const QString text = Write(script, "BioScript");
        EXPECT_EQ(ElementText(text, {QStringLiteral("ZUNPackList"), QStringLiteral("ZUNPackListVersion")}),
                  QLatin1String(test.written));
        // Counting ZUNPack elements shows that bare numbers come out as packs: three IdentNr
        // children go in and three ZUNPack elements come out.
        EXPECT_EQ(ChildNames(text, {QStringLiteral("ZUNPackList")}).count(QStringLiteral("ZUNPack")), test.packs);
    }
    CBioScript script;
    // Here the list has no version element at all and its numbers still become packs. A bare
    // number carries no sample count, so the pack's count is 0.
    ASSERT_TRUE(ReadScript(Obj(QStringLiteral("ZUNPackList"), QStringLiteral("ZUNPackList"), identNrs), script));
    EXPECT_EQ(script.GetZUNPackList().GetPacks()[0].GetMaxSampleCount(), 0);
}

TEST_F(BioScript, EluateListsReadTheirDisplaySettingsExactly)
{
    struct SCase
    {
        QString children;
        EDisplayEluateVolume onScreen;
        EDisplayEluateVolume inResultFile;
    };
    const auto text = [](const char* name, const char* value) {
        return Str(QLatin1String(name), QLatin1String(value));
    };
    // "Both" is accepted for the result file but not for the screen, where the default
    // EluateVolume stays. The last row shows that case matters: "minelutionvol" does not match and
    // leaves the default too.
    const std::vector<SCase> cases = {
        {QString(), EDisplayEluateVolume::EluateVolume, EDisplayEluateVolume::EluateVolume},
        {text("DisplayEluateVolumeOnScreen", "MinElutionVol") + text("DisplayEluateVolumeInResultFile", "Both"),
         EDisplayEluateVolume::MinElutionVol, EDisplayEluateVolume::Both},
        {text("DisplayEluateVolumeOnScreen", "Both"), EDisplayEluateVolume::EluateVolume,
         EDisplayEluateVolume::EluateVolume},
        {text("DisplayEluateVolumeInResultFile", "minelutionvol"), EDisplayEluateVolume::EluateVolume,
         EDisplayEluateVolume::EluateVolume},
    };
    for (const SCase& test : cases) {
        CBioScript script;
        // An unaccepted setting does not fail the read; it merely leaves the default in place.
        ASSERT_TRUE(ReadScript(Eluates(test.children), script)) << qPrintable(test.children);
        EXPECT_EQ(script.GetEluateItemList().GetDisplayEluateVolumeOnScreen(), test.onScreen);
        EXPECT_EQ(script.GetEluateItemList().GetDisplayEluateVolumeInResultFile(), test.inResultFile);
        EXPECT_FALSE(script.GetEluateItemList().GetDisplayBufferVolumeInResultFile());
    }
}

TEST_F(BioScript, EluateVolumesAreWholeNumbersAndItemsOfAnotherVersionAreLeftOut)
{
    CTraceCapture traces;
    CBioScript script;
    // Four items go in and two stay. 50.5 is kept and written as 51, the item of version 4 is left
    // out, 50.49 is kept and becomes 50, and -5 is refused. The document as a whole still loads.
    ASSERT_TRUE(ReadScript(Eluates(Int(QStringLiteral("EluateItemListVersion"), 3) + EluateItem(3, 50.5)
                                   + EluateItem(4, 70) + EluateItem(3, 50.49) + EluateItem(3, -5)),
                           script));
    EXPECT_TRUE(traces.Contains(
        QStringLiteral("ERROR"),
        QStringLiteral("BioScript.EluateItem|Try to load EluateItem version 4, while sw has version: 3")));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("Loading node EluateVolume=-5 refused: a volume cannot be negative")));
    const std::vector<CEluateItem>& items = script.GetEluateItemList().GetItems();
    ASSERT_EQ(items.size(), 2u); // the item of version 4 and the negative one are not taken
    // The negative volume's refusal carries its event; the other version's is a trace alone.
    const QList<CProcEvent>& refusals = script.GetEluateItemList().GetRefusals();
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_EQ(refusals[0].GetCode(), XmlBindingCode::VolumeOutOfRange);
    EXPECT_EQ(refusals[0].GetType(), ERROR);
    // The first parameter of the event is the element's name and the second the refused value as
    // text.
    EXPECT_EQ(refusals[0].GetParameter(0).toString(), QStringLiteral("EluateVolume"));
    EXPECT_EQ(refusals[0].GetParameter(1).toString(), QStringLiteral("-5"));
    const QString text = Write(script, "BioScript");
    const QStringList path = {QStringLiteral("EluateItemList"), QStringLiteral("EluateItem"),
                              QStringLiteral("EluateVolume")};
    QString type;
    // Two items match this path; the value found is that of the first, 50.5 rounded up to 51. The
    // type is UInt although the item was read from a double.
    EXPECT_EQ(ElementText(text, path, &type), QStringLiteral("51"));
    EXPECT_EQ(type, QStringLiteral("UInt"));
    CBioScript read;
    ASSERT_TRUE(Read(text, "BioScript", read));
    double volume = 0;
    // The second kept item was 50.49. Getting 50 here and 51 above shows rounding to the nearest
    // whole number rather than always up or down.
    read.GetEluateItemList().GetItems()[1].GetEluateVolume(volume);
    EXPECT_DOUBLE_EQ(volume, 50.0);

    // A list of another version is traced and marked, and its items still read.
    CBioScript other;
    ASSERT_TRUE(ReadScript(Eluates(Int(QStringLiteral("EluateItemListVersion"), 2) + EluateItem(3, 10)), other));
    EXPECT_FALSE(other.GetEluateItemList().IsValid());
    EXPECT_EQ(other.GetEluateItemList().GetItems().size(), 1u);

    // A negative volume is never written as a wrapped number.
    CBioScript negative;
    // This item is built in code and so passes no check on reading; the refusal has to come from
    // the writer.
    CEluateItem item;
    item.m_dBufferVolume = -1.0;
    negative.GetEluateItemList().AddItem(item);
    // Goes to m_io directly because this write is meant to fail; LastWriteOk then tells how it
    // ended.
    m_io.Write(&negative, "BioScript");
    EXPECT_FALSE(m_io.LastWriteOk());
    ASSERT_EQ(negative.GetEluateItemList().GetRefusals().size(), 1);
    EXPECT_EQ(negative.GetEluateItemList().GetRefusals()[0].GetParameter(0).toString(), QStringLiteral("BufferVolume"));
}

TEST_F(BioScript, InternalControlRecordsAcceptUnreadableChildrenSilently)
{
    CTraceCapture traces;
    CBioScript script;
    // "x" is no number, yet the read succeeds and the capacity stays 0. A command treats an
    // unreadable number differently and refuses it.
    ASSERT_TRUE(
        ReadScript(ICItems(Obj(QStringLiteral("ICTubeList"), QStringLiteral("ICTubeList"),
                               Tube(Str(QStringLiteral("LabwareID"), QStringLiteral("T"))
                                    + Element("Int", QStringLiteral("TotalVolumeCapacity"), QStringLiteral("x"))))
                           + Dbl(QStringLiteral("CarrierRNAVolumePerSample"), 2.0)
                           + Dbl(QStringLiteral("AdditionalDispenseVolumePerTube"), 3.0)),
                   script));
    const CICItemList& ic = script.GetICItemList();
    ASSERT_EQ(ic.GetTubeList().GetTubes().size(), 1u);
    EXPECT_EQ(ic.GetTubeList().GetTubes()[0].GetTotalVolumeCapacity(), 0);
    EXPECT_DOUBLE_EQ(ic.GetCarrierRNAVolumePerSample(), 2.0);
    // One tube and a carrier RNA volume are enough for the list to count as set; the tube's
    // capacity of 0 does not matter.
    EXPECT_TRUE(ic.IsSet());
    EXPECT_FALSE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Cannot load or handle node")));
}

TEST_F(BioScript, LoadingInformationKeepsItsContainersInOrder)
{
    CBioScript script;
    // Unsorted and with B twice, so that sorting the containers or dropping duplicates would both
    // be noticed.
    const QString containers = Str(QStringLiteral("RequiredContainer"), QStringLiteral("B"))
                               + Str(QStringLiteral("RequiredContainer"), QStringLiteral("A"))
                               + Str(QStringLiteral("RequiredContainer"), QStringLiteral("B"));
    ASSERT_TRUE(ReadScript(
        Obj(QStringLiteral("LoadingInformation"), QStringLiteral("LoadingInformation"),
            Obj(QStringLiteral("RequiredContainerList"), QStringLiteral("RequiredContainerList"), containers)),
        script));
    EXPECT_EQ(script.GetLoadingInformation().GetRequiredContainerList().GetContainers(),
              (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("B")}));
    const QString text = Write(script, "BioScript");
    EXPECT_EQ(ChildNames(text, {QStringLiteral("LoadingInformation"), QStringLiteral("RequiredContainerList")}).size(),
              3);
}
// Protocols in every encoding a declaration names, read from their files as the programs read
// them: an 8-bit encoding whose first 128 codes are ASCII is read with its letters under each of its
// names (here the script's name); one that moves markup, or a name no declaration may give, is
// refused by its name as written, and ISO-8859-1 bytes without a declaration as no UTF-8, each with
// its line and cause in the event.
TEST_F(BioScript, ProtocolsInEveryEncodingAreReadWithTheirLettersOrRefusedByName)
{
    // The function receives the letters to use and returns the document as text with them as
    // script name. The helper supplies the bytes for each encoding together with the expected
    // outcome.
    const auto documents = EncodedXml::InEveryEncoding([&](const QString& letters) {
        CBioScript script;
        script.GetHeader().SetScriptName(letters);
        return Write(script, "BioScript");
    });
    // With an empty list the loop below would pass without having checked anything.
    ASSERT_FALSE(documents.empty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const EncodedXml::SDocument& document : documents) {
        // Adds the document's name to each failure in this round of the loop; without it the
        // messages would not tell which encoding failed.
        SCOPED_TRACE(qPrintable(document.name));
        const QString path = dir.filePath(QString::fromLatin1(document.file));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes are written as they are, without any text conversion, and the count is
        // compared so that a short write is not mistaken for a reading error.
        ASSERT_EQ(file.write(document.bytes), document.bytes.size());
        file.close();
        CBioScript script;
        CProcEvent event;
        CFileLoader loader(m_io.Loader().GetLoader());
        // Read() is the expected outcome, so a document that loads although it should be refused
        // fails here as well.
        EXPECT_EQ(loader.LoadFileWithEvent(QFile::encodeName(path).constData(), "BioScript", &script, event),
                  document.Read());
        if (document.Read()) {
            EXPECT_EQ(script.GetHeader().GetScriptName(), document.letters);
        } else {
            EXPECT_EQ(event.GetCode(), XmlCode::NotValid);
            const QString refusal = event.GetParameter(0).toString();
            // The refusal opens with the line number and a colon, "1: " for a fault in the first
            // line, and ends with the cause.
            EXPECT_TRUE(refusal.startsWith(QStringLiteral("%1: ").arg(document.line))) << qPrintable(refusal);
            EXPECT_TRUE(refusal.endsWith(document.reason)) << qPrintable(refusal);
            // A refused document leaves the script's name empty, so no wrongly decoded letters
            // reach the object.
            EXPECT_TRUE(script.GetHeader().GetScriptName().isEmpty());
        }
    }
}
} // namespace BioScriptTests
