// The calculator's data model over protocol and assay control set folders the
// tests write through the real writer library: which protocols and sets are
// usable, the order of the list, the elution volumes offered, the values of a
// set's protocol, the first file of a name winning, hidden files and links
// left alone, and the validity following a new protocol folder.

#include "tests/support/EncodedXml.h"
#include "tests/support/FifoExchange.h"
#include "tests/support/HostileNames.h"
#include "tests/support/HostileXml.h"
#include "tests/support/StandardErrorCapture.h"
#include "tests/support/TraceCapture.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "core/xmlbinding/CFileLoader.h"
#include "iccalculator/calculation/CIcCalcDataModel.h"
#include "platform/klog/CKTracer.h"
#include "xml/common/XmlCodes.h"

#include "scriptmodel/commands/CDataACAddIC.h"
#include "scriptmodel/commands/CDataACTransferSample.h"
#include "scriptmodel/commands/CScriptItem.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <thread>

namespace CIcCalcDataModelTests
{
using namespace SCRIPTMODEL_NS;

struct SEluate
{
    double m_dEluateVolume;
    double m_dMinElutionVol;
    double m_dBufferVolume;
};

// A protocol as the tests vary it.
struct SProtocol
{
    QString m_strName = QStringLiteral("Viral NA");
    std::optional<double> m_addIcVolume = 60.0; // no AddIC command when empty
    double m_dCarrierRna = 1.0;
    double m_dAdditionalDispense = 20.0;
    QList<SIcTube> m_tubes = {{QStringLiteral("Tube 2ml"), 2000, 100}, {QStringLiteral("Tube 1.5ml"), 1500, 0}};
    QList<SEluate> m_eluates = {{60, 50, 100}, {85, 0, 140}, {110, 100, 180}};
    EDisplayEluateVolume m_eDisplay = EDisplayEluateVolume::EluateVolume;
};

// An assay control set as the tests vary it.
struct SAcs
{
    QString m_strName;
    QString m_strProtocol = QStringLiteral("Viral NA");
    QString m_strInternalControl = QStringLiteral("IC-A");
    bool m_bCanOverWriteEluateVolume = true;
    double m_dEluateVolume = 60;
};

// Two folders of a temporary folder, "protocols" and "acs" (and more on
// demand), with documents written by the real writer.
class IcCalcFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_io.IsReady());
        Folder(QStringLiteral("protocols"));
        Folder(QStringLiteral("acs"));
    }

    QString Folder(const QString& name) const
    {
        QDir(m_dir.path()).mkpath(name);
        return m_dir.filePath(name);
    }

    void WriteFile(const QString& path, const QString& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(text.toUtf8());
    }

    void WriteProtocol(const QString& fileName, const SProtocol& protocol,
                       const QString& folder = QStringLiteral("protocols"))
    {
        const QString text = ProtocolText(protocol);
        ASSERT_FALSE(text.isEmpty());
        WriteFile(QDir(Folder(folder)).filePath(fileName), text);
    }

    // The protocol as the writer writes it; empty when it cannot.
    QString ProtocolText(const SProtocol& protocol)
    {
        CBioScript script;
        script.GetHeader().SetScriptName(protocol.m_strName);
        CICItemList& ic = script.GetICItemList();
        ic.SetCarrierRNAVolumePerSample(protocol.m_dCarrierRna);
        ic.SetAdditionalDispenseVolumePerTube(protocol.m_dAdditionalDispense);
        for (const SIcTube& tube : protocol.m_tubes)
            ic.GetTubeList().AddTube(
                CICTube(tube.m_strLabwareID, tube.m_nTotalVolumeCapacity, tube.m_nAdditionalTubeDependingVolume));
        for (const SEluate& eluate : protocol.m_eluates) {
            CEluateItem item;
            item.m_dEluateVolume = eluate.m_dEluateVolume;
            item.m_dMinElutionVol = eluate.m_dMinElutionVol;
            item.m_dBufferVolume = eluate.m_dBufferVolume;
            script.GetEluateItemList().AddItem(item);
        }
        script.GetEluateItemList().SetDisplayEluateVolumeOnScreen(protocol.m_eDisplay);
        Append(script, new CDataACTransferSample).m_pipetParameters.m_volVolume = 400.0;
        if (protocol.m_addIcVolume) {
            Append(script, new CDataACAddIC).m_pipetParameters.m_volVolume = *protocol.m_addIcVolume;
            // only the first AddIC counts
            Append(script, new CDataACAddIC).m_pipetParameters.m_volVolume = 5.0;
        }
        const QString text = m_io.Write(&script, "BioScript");
        return m_io.LastWriteOk() ? text : QString();
    }

    void WriteAcs(const QString& fileName, const SAcs& acs, const QString& folder = QStringLiteral("acs"))
    {
        CAssayControlSet set(acs.m_strName);
        set.SetScriptName(acs.m_strProtocol);
        set.SetCanOverWriteEluateVolume(acs.m_bCanOverWriteEluateVolume);
        set.SetEluateVolume(acs.m_dEluateVolume);
        CBioInternalControl control;
        control.SetName(acs.m_strInternalControl);
        set.SetInternalControl(control);
        const QString text = m_io.Write(&set, "AssayControlSet");
        ASSERT_TRUE(m_io.LastWriteOk());
        WriteFile(QDir(Folder(folder)).filePath(fileName), text);
    }

    // A model that has read both folders, as the controller sets them.
    std::unique_ptr<CIcCalcDataModel> Model()
    {
        auto model = std::make_unique<CIcCalcDataModel>();
        model->SetBioScriptDirPath(Folder(QStringLiteral("protocols")));
        model->SetAcsDirPath(Folder(QStringLiteral("acs")));
        return model;
    }

    template<typename C>
    static C& Append(CBioScript& script, C* command)
    {
        command->SetNumber(script.GetScriptItemList().GetCount() + 1);
        auto* entry = new CScriptItem;
        entry->SetCommand(command);
        script.GetScriptItemList().Add(entry);
        return *command;
    }

    QTemporaryDir m_dir;
    CPersistenceLibraries m_io;
};

TEST_F(IcCalcFolders, ASetOfAUsableProtocolOffersItsProtocolsValues)
{
    SProtocol protocol;
    protocol.m_addIcVolume = 60;
    protocol.m_dCarrierRna = 1.5;
    WriteProtocol(QStringLiteral("viral.xml"), protocol);
    WriteAcs(QStringLiteral("acs.xml"), SAcs{QStringLiteral("Viral ACS")});
    auto model = Model();

    EXPECT_EQ(model->GetAcsNames(), QStringList{QStringLiteral("Viral ACS")});
    EXPECT_FALSE(model->IsAcsMarkedInvalid(QStringLiteral("Viral ACS")));
    const CIcCalcDataModel::CBioScript* script = model->GetBioScript(QStringLiteral("Viral ACS"));
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->GetHeader().GetScriptName(), QStringLiteral("Viral NA"));

    const QString acs = QStringLiteral("Viral ACS");
    EXPECT_EQ(model->GetLabwares(acs), (QStringList{QStringLiteral("Tube 2ml"), QStringLiteral("Tube 1.5ml")}));
    EXPECT_EQ(model->GetTotalVolumeCapacity(acs, QStringLiteral("Tube 1.5ml")), 1500u);
    EXPECT_EQ(model->GetAdditionalTubeDependingVolume(acs, QStringLiteral("Tube 2ml")), 100u);
    EXPECT_EQ(model->GetTotalVolumeCapacity(acs, QStringLiteral("tube 2ml")), 0u); // names compare exactly
    EXPECT_EQ(model->GetAddIcVolume(acs), 60u);
    EXPECT_DOUBLE_EQ(model->GetCarrierRnaPerSample(acs), 1.5);
    EXPECT_DOUBLE_EQ(model->GetAdditionalDispenseVolumePerTube(acs), 20.0);
    EXPECT_EQ(model->GetEluateVolumes(acs), (QList<float>{60, 85, 110}));
    EXPECT_EQ(model->GetInitialElutionVolume(acs, 85), 140u);
    EXPECT_EQ(model->GetInitialElutionVolume(acs, 70), 0u);
    const CIcCalcInfoData* info = model->GetIcCalcInfoData(acs);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_strProtocolName, QStringLiteral("Viral NA"));
    EXPECT_EQ(model->GetIcCalcInfoData(acs), info); // made once

    // names the model does not offer
    for (const QString& unknown : {QString(), QStringLiteral("Other ACS")}) {
        EXPECT_EQ(model->GetBioScript(unknown), nullptr);
        EXPECT_EQ(model->GetIcCalcInfoData(unknown), nullptr);
        EXPECT_TRUE(model->GetLabwares(unknown).isEmpty());
        EXPECT_TRUE(model->GetEluateVolumes(unknown).isEmpty());
        EXPECT_EQ(model->GetAddIcVolume(unknown), 0u);
        EXPECT_EQ(model->GetCarrierRnaPerSample(unknown), 0.0);
        EXPECT_EQ(model->GetAdditionalDispenseVolumePerTube(unknown), 0.0);
        EXPECT_EQ(model->GetInitialElutionVolume(unknown, 60), 0u);
    }
}

TEST_F(IcCalcFolders, ARefreshTellsWhichSetsInUseKeptTheirValues)
{
    WriteProtocol(QStringLiteral("viral.xml"), SProtocol{});
    WriteAcs(QStringLiteral("viral.xml"), SAcs{QStringLiteral("Viral ACS")});
    WriteAcs(QStringLiteral("other.xml"), SAcs{QStringLiteral("Other ACS")});
    auto model = Model();
    EXPECT_FALSE(model->IsAcsUnchanged(QStringLiteral("Viral ACS"))) << "a first reading compares nothing";
    ASSERT_FALSE(model->GetLabwares(QStringLiteral("Viral ACS")).isEmpty()); // in use

    // A file beside them: the set in use is unchanged; the one never asked about is not judged.
    WriteFile(QDir(Folder(QStringLiteral("protocols"))).filePath(QStringLiteral("notes.txt")), QStringLiteral("x"));
    model->RefreshData();
    EXPECT_TRUE(model->IsAcsUnchanged(QStringLiteral("Viral ACS")));
    EXPECT_FALSE(model->IsAcsUnchanged(QStringLiteral("Other ACS")));

    // Its protocol changed a value the calculation takes: no longer unchanged.
    ASSERT_FALSE(model->GetLabwares(QStringLiteral("Viral ACS")).isEmpty());
    SProtocol changed;
    changed.m_dCarrierRna = 2.0;
    WriteProtocol(QStringLiteral("viral.xml"), changed);
    model->RefreshData();
    EXPECT_FALSE(model->IsAcsUnchanged(QStringLiteral("Viral ACS")));
    EXPECT_DOUBLE_EQ(model->GetCarrierRnaPerSample(QStringLiteral("Viral ACS")), 2.0);
}

struct SValidityCase
{
    const char* m_pszCase;
    std::function<void(SProtocol&)> m_change;
    bool m_bValid;
    const char* m_pszTrace; // the reason traced for an unusable protocol
};

class IcCalcProtocolValidity : public IcCalcFolders, public ::testing::WithParamInterface<SValidityCase>
{};

TEST_P(IcCalcProtocolValidity, DecidesWhetherTheSetIsOffered)
{
    const SValidityCase& test = GetParam();
    SProtocol protocol;
    test.m_change(protocol);
    WriteProtocol(QStringLiteral("protocol.xml"), protocol);
    WriteAcs(QStringLiteral("acs.xml"), SAcs{QStringLiteral("ACS")});
    CTraceCapture traces;
    auto model = Model();

    EXPECT_EQ(model->IsAcsMarkedInvalid(QStringLiteral("ACS")), !test.m_bValid) << test.m_pszCase;
    EXPECT_EQ(model->GetAcsNames(), QStringList{QStringLiteral("ACS")}) << test.m_pszCase;
    EXPECT_EQ(model->GetBioScript(QStringLiteral("ACS")) != nullptr, test.m_bValid) << test.m_pszCase;
    if (!test.m_bValid) {
        EXPECT_TRUE(traces.Contains(QStringLiteral("DEBUG"), QLatin1String(test.m_pszTrace))) << test.m_pszCase;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, IcCalcProtocolValidity,
    ::testing::Values(
        SValidityCase{"usable", [](SProtocol&) {}, true, ""},
        SValidityCase{"no AddIC", [](SProtocol& p) { p.m_addIcVolume.reset(); }, false,
                      "Bioscript \"Viral NA\" is invalid since it does not use Internal Control."},
        SValidityCase{"no carrier RNA volume", [](SProtocol& p) { p.m_dCarrierRna = 99999999; }, false,
                      "does not have ICItemList tag."},
        SValidityCase{"no additional dispense volume", [](SProtocol& p) { p.m_dAdditionalDispense = 99999999; }, false,
                      "does not have ICItemList tag."},
        SValidityCase{"no IC tube", [](SProtocol& p) { p.m_tubes.clear(); }, false, "does not have ICItemList tag."},
        SValidityCase{"capacity equal to the dead volume",
                      [](SProtocol& p) {
                          p.m_tubes.append({QStringLiteral("Small"), 100, 100});
                      },
                      false,
                      "TotalVolumeCapacity has to be greater than AdditionalTubeDependingVolume for tube \"Small\"."},
        SValidityCase{"capacity one above the dead volume",
                      [](SProtocol& p) {
                          p.m_tubes.append({QStringLiteral("Small"), 100, 99});
                      },
                      true, ""},
        SValidityCase{"no dead volume",
                      [](SProtocol& p) {
                          p.m_tubes = {{QStringLiteral("Small"), 100, 0}};
                      },
                      true, ""},
        SValidityCase{"no capacity",
                      [](SProtocol& p) {
                          p.m_tubes.prepend({QStringLiteral("Empty"), 0, 0});
                      },
                      false, "is zero or negative for tube \"Empty\"."},
        SValidityCase{"negative dead volume",
                      [](SProtocol& p) {
                          p.m_tubes.append({QStringLiteral("Odd"), 100, -1});
                      },
                      false, "is zero or negative for tube \"Odd\"."},
        SValidityCase{"carrier RNA above the AddIC volume", [](SProtocol& p) { p.m_dCarrierRna = 60.5; }, false,
                      "is invalid since carrier RNA volume is greater than AddIC volume."},
        SValidityCase{"carrier RNA equal to the AddIC volume", [](SProtocol& p) { p.m_dCarrierRna = 60; }, true, ""}));

TEST_F(IcCalcFolders, UsableSetsComeInNameOrderThenTheInvalidOnesAsFound)
{
    WriteProtocol(QStringLiteral("good.xml"), SProtocol{});
    SProtocol bad;
    bad.m_strName = QStringLiteral("No IC");
    bad.m_addIcVolume.reset();
    WriteProtocol(QStringLiteral("bad.xml"), bad);

    WriteAcs(QStringLiteral("1.xml"), SAcs{QStringLiteral("Zeta")});
    WriteAcs(QStringLiteral("2.xml"), SAcs{QStringLiteral("Invalid B"), QStringLiteral("No IC")});
    WriteAcs(QStringLiteral("3.xml"), SAcs{QStringLiteral("Alpha")});
    WriteAcs(QStringLiteral("4.xml"), SAcs{QStringLiteral("Invalid A"), QStringLiteral("No IC")});
    WriteAcs(QStringLiteral("5.xml"), SAcs{QStringLiteral("Without IC"), QStringLiteral("Viral NA"), QString()});
    WriteAcs(QStringLiteral("6.xml"), SAcs{QStringLiteral("Missing protocol"), QStringLiteral("Elsewhere")});
    WriteFile(QDir(Folder(QStringLiteral("acs"))).filePath(QStringLiteral("7.xml")), QStringLiteral("not XML"));
    auto model = Model();

    EXPECT_EQ(model->GetAcsNames(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Zeta"),
                                                 QStringLiteral("Invalid B"), QStringLiteral("Invalid A")}));
    EXPECT_TRUE(model->IsAcsMarkedInvalid(QStringLiteral("Invalid A")));
    // a set whose protocol is missing counts as valid, but is not offered
    EXPECT_FALSE(model->IsAcsMarkedInvalid(QStringLiteral("Missing protocol")));
    EXPECT_EQ(model->GetBioScript(QStringLiteral("Missing protocol")), nullptr);
    EXPECT_FALSE(model->IsAcsMarkedInvalid(QStringLiteral("Without IC")));
}

struct SFilterCase
{
    const char* m_pszCase;
    EDisplayEluateVolume m_eDisplay;
    bool m_bCanOverWrite;
    double m_dAcsVolume;
    QList<float> m_offered;
};

class IcCalcElutionFilter : public IcCalcFolders, public ::testing::WithParamInterface<SFilterCase>
{};

TEST_P(IcCalcElutionFilter, OffersTheVolumesTheSetAllows)
{
    const SFilterCase& test = GetParam();
    SProtocol protocol; // items 60/50/100, 85/0/140, 110/100/180 (eluate/minimum/buffer)
    protocol.m_eDisplay = test.m_eDisplay;
    WriteProtocol(QStringLiteral("protocol.xml"), protocol);
    SAcs acs{QStringLiteral("ACS")};
    acs.m_bCanOverWriteEluateVolume = test.m_bCanOverWrite;
    acs.m_dEluateVolume = test.m_dAcsVolume;
    WriteAcs(QStringLiteral("acs.xml"), acs);
    auto model = Model();

    EXPECT_EQ(model->GetEluateVolumes(QStringLiteral("ACS")), test.m_offered) << test.m_pszCase;
    for (const float volume : test.m_offered)
        EXPECT_NE(model->GetInitialElutionVolume(QStringLiteral("ACS"), quint32(volume)), 0u) << test.m_pszCase;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IcCalcElutionFilter,
    ::testing::Values(
        SFilterCase{"overwritable: every item", EDisplayEluateVolume::EluateVolume, true, 85, {60, 85, 110}},
        SFilterCase{"minimum shown, where there is one", EDisplayEluateVolume::MinElutionVol, true, 85, {50, 85, 100}},
        SFilterCase{"fixed volume", EDisplayEluateVolume::EluateVolume, false, 85, {85}},
        SFilterCase{"fixed volume rounded half up", EDisplayEluateVolume::EluateVolume, false, 84.5, {85}},
        SFilterCase{"fixed volume rounded down", EDisplayEluateVolume::EluateVolume, false, 110.4, {110}},
        SFilterCase{"fixed volume against the shown minimum", EDisplayEluateVolume::MinElutionVol, false, 60, {}},
        SFilterCase{"fixed volume the protocol does not offer", EDisplayEluateVolume::EluateVolume, false, 70, {}}));

TEST_F(IcCalcFolders, TheFirstFileOfANameInFileNameOrderIgnoringCaseWins)
{
    // "a.xml" comes before "B.xml" ignoring case (and after it by code points).
    SProtocol first;
    first.m_addIcVolume = 60;
    SProtocol second;
    second.m_addIcVolume = 80;
    WriteProtocol(QStringLiteral("B.xml"), second);
    WriteProtocol(QStringLiteral("a.xml"), first);
    SAcs fixed{QStringLiteral("ACS")};
    fixed.m_bCanOverWriteEluateVolume = false;
    fixed.m_dEluateVolume = 85;
    WriteAcs(QStringLiteral("B.xml"), SAcs{QStringLiteral("ACS")});
    WriteAcs(QStringLiteral("a.xml"), fixed);
    auto model = Model();

    EXPECT_EQ(model->GetAcsNames(), QStringList{QStringLiteral("ACS")});
    EXPECT_EQ(model->GetAddIcVolume(QStringLiteral("ACS")), 60u);
    EXPECT_EQ(model->GetEluateVolumes(QStringLiteral("ACS")), QList<float>{85});
}

TEST_F(IcCalcFolders, HiddenFilesAndLinksAreNotRead)
{
    WriteProtocol(QStringLiteral("protocol.xml"), SProtocol{});
    WriteAcs(QStringLiteral(".hidden.xml"), SAcs{QStringLiteral("Hidden")});
    WriteAcs(QStringLiteral("outside.xml"), SAcs{QStringLiteral("Linked")}, QStringLiteral("elsewhere"));
    ASSERT_TRUE(QFile::link(QDir(Folder(QStringLiteral("elsewhere"))).filePath(QStringLiteral("outside.xml")),
                            QDir(Folder(QStringLiteral("acs"))).filePath(QStringLiteral("link.xml"))));
    WriteAcs(QStringLiteral("visible.xml"), SAcs{QStringLiteral("Visible")});
    auto model = Model();

    EXPECT_EQ(model->GetAcsNames(), QStringList{QStringLiteral("Visible")});
}

// A file whose name is no UTF-8 is in no listing and no reader opens it: it is traced once, under
// its printable name, as the reader traces a file it cannot open; the folders' other files are read.
TEST_F(IcCalcFolders, AFileWhoseNameIsNoUtf8IsTracedOnce)
{
    WriteProtocol(QStringLiteral("protocol.xml"), SProtocol{});
    WriteAcs(QStringLiteral("visible.xml"), SAcs{QStringLiteral("Visible")});
    const CUndecodableFile set(Folder(QStringLiteral("acs")), "not a set");
    const CUndecodableFile protocol(Folder(QStringLiteral("protocols")), "not a protocol");
    ASSERT_TRUE(set.IsWritten() && protocol.IsWritten());
    CTraceCapture traces({"PluginICCalculator"});
    ASSERT_TRUE(traces.IsReady());

    auto model = Model();
    model->RefreshData();
    model->RefreshData();

    EXPECT_EQ(model->GetAcsNames(), QStringList{QStringLiteral("Visible")});
    for (const char* folder : {"acs", "protocols"}) {
        const QString line = QStringLiteral("Cannot open file ") + CKTracer::Printable(Folder(QLatin1String(folder)))
                             + QLatin1Char('/') + kUndecodablePrintable + QStringLiteral(": its name is no UTF-8 text");
        EXPECT_EQ(traces.Count(QStringLiteral("ERROR"), line), 1) << folder;
    }
    for (const QString& line : traces.Lines())
        EXPECT_TRUE(HoldsNoControl(line)) << line.toStdString();
}

// What the calculator's folders hold besides files is named once in the trace, saying what it is,
// however often the folders are read: a FIFO that stands in each folder from the start, and a
// protocol and a set that another account exchanges with its FIFO again and again during 1,000
// refreshes. The files themselves are read whenever they are files.
TEST_F(IcCalcFolders, FifosInTheFoldersAreNamedOnceDuring1000Refreshes)
{
    WriteProtocol(QStringLiteral("viral.xml"), SProtocol{});
    SProtocol other;
    other.m_strName = QStringLiteral("Other NA");
    WriteProtocol(QStringLiteral("other.xml"), other);
    WriteAcs(QStringLiteral("acs.xml"), SAcs{QStringLiteral("Viral ACS")});
    WriteAcs(QStringLiteral("other.xml"), SAcs{QStringLiteral("Other ACS")});
    for (const char* folder : {"protocols", "acs"})
        ASSERT_EQ(
            ::mkfifo(QFile::encodeName(QDir(Folder(QLatin1String(folder))).filePath(QStringLiteral("standing.xml")))
                         .constData(),
                     0666),
            0);
    CTraceCapture traces({"PluginICCalculator"});
    ASSERT_TRUE(traces.IsReady());
    auto model = Model();
    CFifoExchange protocols(Folder(QStringLiteral("protocols")), QStringLiteral("other.xml"));
    CFifoExchange sets(Folder(QStringLiteral("acs")), QStringLiteral("other.xml"));
    if (!protocols.Unavailable().isEmpty() || !sets.Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(protocols.Unavailable() + sets.Unavailable());

    for (int refresh = 0; refresh < 1000; ++refresh)
        model->RefreshData();
    protocols.Stop();
    sets.Stop();

    for (const char* folder : {"protocols", "acs"}) {
        for (const char* name : {"standing.xml", "other.xml"}) {
            const QString line = QStringLiteral("Cannot open file ")
                                 + CKTracer::Printable(
                                     QDir(Folder(QLatin1String(folder))).filePath(QLatin1String(name)))
                                 + QStringLiteral(": it is a FIFO, which is not read");
            EXPECT_EQ(traces.Count(QStringLiteral("ERROR"), line), 1) << folder << " " << name;
        }
    }
    model->RefreshData();
    EXPECT_EQ(model->GetAcsNames(), (QStringList{QStringLiteral("Other ACS"), QStringLiteral("Viral ACS")}));
}

TEST_F(IcCalcFolders, TheReaderExpandsNoEntityOfTheFile)
{
    WriteProtocol(QStringLiteral("protocol.xml"), SProtocol{});
    WriteFile(m_dir.filePath(QStringLiteral("secret.txt")), QStringLiteral("Leaked"));
    const QString path = QDir(Folder(QStringLiteral("acs"))).filePath(QStringLiteral("acs.xml"));
    WriteAcs(QStringLiteral("acs.xml"), SAcs{QStringLiteral("NAME")});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    text.replace(QStringLiteral("?>\n"),
                 QStringLiteral("?>\n<!DOCTYPE AssayControlSet [<!ENTITY secret SYSTEM \"file://%1\">]>\n")
                     .arg(m_dir.filePath(QStringLiteral("secret.txt"))));
    text.replace(QStringLiteral(">NAME<"), QStringLiteral(">&secret;<"));
    WriteFile(path, text);
    WriteAcs(QStringLiteral("plain.xml"), SAcs{QStringLiteral("Plain")});
    auto model = Model();

    const QStringList names = model->GetAcsNames();
    EXPECT_TRUE(names.contains(QStringLiteral("Plain")));
    for (const QString& name : names)
        EXPECT_FALSE(name.contains(QStringLiteral("Leaked"))) << name.toStdString();
}

TEST_F(IcCalcFolders, ANewProtocolFolderDecidesAnewWhichSetsAreValid)
{
    WriteProtocol(QStringLiteral("protocol.xml"), SProtocol{});
    SProtocol withoutIc;
    withoutIc.m_addIcVolume.reset();
    WriteProtocol(QStringLiteral("protocol.xml"), withoutIc, QStringLiteral("protocols2"));
    WriteAcs(QStringLiteral("acs.xml"), SAcs{QStringLiteral("ACS")});
    auto model = Model();
    int changes = 0;
    QObject::connect(model.get(), &CIcCalcDataModel::Datachanged, [&changes] { ++changes; });
    ASSERT_FALSE(model->IsAcsMarkedInvalid(QStringLiteral("ACS")));
    ASSERT_NE(model->GetBioScript(QStringLiteral("ACS")), nullptr);

    model->SetBioScriptDirPath(Folder(QStringLiteral("protocols2")));
    EXPECT_TRUE(model->IsAcsMarkedInvalid(QStringLiteral("ACS")));
    EXPECT_EQ(model->GetBioScript(QStringLiteral("ACS")), nullptr);
    EXPECT_EQ(changes, 1);

    model->SetBioScriptDirPath(Folder(QStringLiteral("protocols")));
    EXPECT_FALSE(model->IsAcsMarkedInvalid(QStringLiteral("ACS")));
    EXPECT_EQ(model->GetAddIcVolume(QStringLiteral("ACS")), 60u);
    EXPECT_EQ(changes, 2);
}

TEST_F(IcCalcFolders, AFolderThatDoesNotExistOrIsTheSameChangesNothing)
{
    WriteProtocol(QStringLiteral("protocol.xml"), SProtocol{});
    WriteAcs(QStringLiteral("acs.xml"), SAcs{QStringLiteral("ACS")});
    auto model = Model();
    int changes = 0;
    QObject::connect(model.get(), &CIcCalcDataModel::Datachanged, [&changes] { ++changes; });

    WriteAcs(QStringLiteral("later.xml"), SAcs{QStringLiteral("Later")});
    model->SetAcsDirPath(m_dir.filePath(QStringLiteral("missing")));
    model->SetAcsDirPath(Folder(QStringLiteral("acs")));
    model->SetBioScriptDirPath(m_dir.filePath(QStringLiteral("missing")));
    EXPECT_EQ(model->GetAcsDirPath(), Folder(QStringLiteral("acs")));
    EXPECT_EQ(model->GetAcsNames(), QStringList{QStringLiteral("ACS")});
    EXPECT_EQ(changes, 0);

    // a refresh reads both folders again
    model->RefreshData();
    EXPECT_EQ(model->GetAcsNames(), (QStringList{QStringLiteral("ACS"), QStringLiteral("Later")}));
    EXPECT_EQ(changes, 1);
}
// Protocols that cost a parser far more than their size suggests (one element with tens or hundreds
// of thousands of attributes, millions of sibling elements under the size bound) or whose reading
// grew faster than their size, each at two sizes (namespaces declared over many levels, markup
// hidden in UTF-7, a text entity referenced many times) are refused, by the look at their text or
// (UTF-7, read as the UTF-8 it is taken for) by the parser, each read and traced once; nothing is
// thrown, and the set of the folder's usable protocol is offered as before.
TEST_F(IcCalcFolders, ProtocolsOfTooManyAttributesOrElementsAreRefusedQuickly)
{
    const QString protocols = Folder(QStringLiteral("protocols"));
    auto hostile = HostileXml::ReaderWorkShapes("BioScript");
    hostile.emplace_back("long.xml", HostileXml::Siblings("BioScript", 3000000));
    hostile.emplace_back("wide.xml", HostileXml::WideElement("BioScript", 40000));
    hostile.emplace_back("wider.xml", HostileXml::WideElement("BioScript", 200000));
    for (const auto& [name, text] : hostile)
        WriteFile(QDir(protocols).filePath(QLatin1String(name)), QString::fromUtf8(text));
    WriteProtocol(QStringLiteral("protocol.xml"), SProtocol{});
    WriteAcs(QStringLiteral("acs.xml"), SAcs{QStringLiteral("ACS")});
    CTraceCapture traces;
    ASSERT_TRUE(traces.IsReady());
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<CIcCalcDataModel> model;
    EXPECT_NO_THROW(model = Model());
    ASSERT_TRUE(model);
    // Before, the first wide file alone held the reader for seconds and the second for minutes.
    EXPECT_LT(timer.elapsed(), 20000);

    EXPECT_EQ(model->GetAcsNames(), QStringList{QStringLiteral("ACS")});
    EXPECT_FALSE(model->IsAcsMarkedInvalid(QStringLiteral("ACS")));
    EXPECT_EQ(model->GetAddIcVolume(QStringLiteral("ACS")), 60u);
    for (const auto& [name, text] : hostile)
        EXPECT_EQ(traces.Count(QStringLiteral("WARN"), QLatin1String(name) + QStringLiteral(" -> failed")), 1)
            << name.constData();
    EXPECT_EQ(traces.Count(QStringLiteral("INFO"), QStringLiteral(" -> ok")), 2);
}

// Protocols whose document type holds 100,000 or 1,000,000 declarations that nothing uses, of every
// kind (before, the larger took over a minute to read and as long again at every refresh): each
// is refused after the first declarations past the bound, traced with the bound and once, and the
// folder's usable protocol is read as before.
TEST_F(IcCalcFolders, ProtocolsOfUnusedDeclarationsAreRefusedWithTheBound)
{
    const QString protocols = Folder(QStringLiteral("protocols"));
    const auto hostile = HostileXml::DeclarationShapes("BioScript");
    for (const auto& [name, text] : hostile) {
        QFile file(QDir(protocols).filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
    }
    WriteProtocol(QStringLiteral("protocol.xml"), SProtocol{});
    WriteAcs(QStringLiteral("acs.xml"), SAcs{QStringLiteral("ACS")});
    CTraceCapture traces;
    ASSERT_TRUE(traces.IsReady());
    std::unique_ptr<CIcCalcDataModel> model;
    EXPECT_NO_THROW(model = Model());
    ASSERT_TRUE(model);

    EXPECT_EQ(model->GetAcsNames(), QStringList{QStringLiteral("ACS")});
    EXPECT_FALSE(model->IsAcsMarkedInvalid(QStringLiteral("ACS")));
    for (const auto& [name, text] : hostile) {
        EXPECT_EQ(traces.Count(QStringLiteral("WARN"), QLatin1String(name) + QStringLiteral(" -> failed")), 1)
            << name.constData();
    }
    // Each declares more names than a reader may keep first: eight refusals by that bound.
    std::map<QString, int> refusals;
    for (const auto& [name, text] : hostile)
        ++refusals[QStringLiteral("document out of bounds: ")
                   + QLatin1String(HostileXml::UnusedDeclarationsBound(name))];
    ASSERT_EQ(refusals.size(), 1u);
    for (const auto& [refusal, count] : refusals)
        EXPECT_EQ(traces.Count(QStringLiteral("ERROR"), refusal), count) << refusal.toStdString();
    EXPECT_EQ(traces.Count(QStringLiteral("INFO"), QStringLiteral(" -> ok")), 2);
}

// Protocols in every encoding a declaration names: an 8-bit encoding whose first 128 codes are
// ASCII is read with its letters under each of its names (here a tube's labware), and the set of
// the protocol offers them; one that moves markup, or a name no declaration may give, is refused by
// its name as written, and ISO-8859-1 bytes without a declaration as no UTF-8 with their line, each
// traced with its line and cause, and the set offers nothing of it.
TEST_F(IcCalcFolders, ProtocolsInEveryEncodingAreReadWithTheirLettersOrRefusedByName)
{
    const auto documents = EncodedXml::InEveryEncoding([&](const QString& letters) {
        SProtocol protocol;
        protocol.m_tubes = {{letters, 2000, 100}};
        return ProtocolText(protocol);
    });
    ASSERT_FALSE(documents.empty());
    const QDir protocols(Folder(QStringLiteral("protocols")));
    WriteAcs(QStringLiteral("acs.xml"), SAcs{QStringLiteral("ACS")});
    for (const EncodedXml::SDocument& document : documents) {
        SCOPED_TRACE(qPrintable(document.name));
        for (const QString& name : protocols.entryList(QDir::Files))
            ASSERT_TRUE(QFile::remove(protocols.filePath(name)));
        QFile file(protocols.filePath(QString::fromLatin1(document.file)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(document.bytes), document.bytes.size());
        file.close();
        CTraceCapture traces;
        ASSERT_TRUE(traces.IsReady());
        const std::unique_ptr<CIcCalcDataModel> model = Model();
        if (document.Read()) {
            EXPECT_EQ(model->GetLabwares(QStringLiteral("ACS")), QStringList{document.letters});
            EXPECT_EQ(traces.Count(QStringLiteral("ERROR"), QStringLiteral("Document refused")), 0);
        } else {
            EXPECT_TRUE(model->GetLabwares(QStringLiteral("ACS")).isEmpty());
            EXPECT_EQ(
                traces.Count(QStringLiteral("ERROR"), QStringLiteral("Document refused, line %1: ").arg(document.line)),
                1);
            EXPECT_EQ(traces.Count(QStringLiteral("ERROR"), document.reason), 1);
        }
    }
}

// Protocols whose document type gives very many names in one declaration (one enumeration, one
// NOTATION type, one content model of 20,000, 40,000 and 209,000 names; before, the largest
// enumeration held the calculator for a minute at every reading) or holds 10,000 declarations of
// about 100 bytes, or gives 128 defaults to an element that occurs 7,800 times: each is refused and traced with the bound it passes, and the folder's usable
// protocol is read.
TEST_F(IcCalcFolders, ProtocolsOfManyDeclaredNamesAreRefusedWithTheBound)
{
    const QString protocols = Folder(QStringLiteral("protocols"));
    const auto hostile = HostileXml::DeclaredNameShapes(ProtocolText(SProtocol{}).toUtf8());
    for (const auto& [name, text] : hostile)
        WriteFile(QDir(protocols).filePath(QLatin1String(name)), QString::fromUtf8(text));
    WriteProtocol(QStringLiteral("protocol.xml"), SProtocol{});
    WriteAcs(QStringLiteral("acs.xml"), SAcs{QStringLiteral("ACS")});
    CTraceCapture traces;
    ASSERT_TRUE(traces.IsReady());
    const std::unique_ptr<CIcCalcDataModel> model = Model();

    EXPECT_EQ(model->GetAcsNames(), QStringList{QStringLiteral("ACS")});
    for (const auto& [name, text] : hostile) {
        EXPECT_EQ(traces.Count(QStringLiteral("WARN"), QLatin1String(name) + QStringLiteral(" -> failed")), 1)
            << name.constData();
    }
    std::map<QString, int> refusals;
    for (const auto& [name, text] : hostile)
        ++refusals[QStringLiteral("document out of bounds: ") + QLatin1String(HostileXml::DeclaredNamesBound(name))];
    for (const auto& [refusal, count] : refusals)
        EXPECT_EQ(traces.Count(QStringLiteral("ERROR"), refusal), count) << refusal.toStdString();
    EXPECT_EQ(traces.Count(QStringLiteral("INFO"), QStringLiteral(" -> ok")), 2);
}

// Protocols under the document types people write (22, 100 and 500 element declarations,
// enumerations of 100 and 1,000 tokens, 100 notations, a choice of 128 names) are read: the
// control set of each finds its protocol.
TEST_F(IcCalcFolders, ProtocolsOfTheDocumentTypesPeopleWriteAreRead)
{
    const QString protocols = Folder(QStringLiteral("protocols"));
    const std::size_t count = HostileXml::SmallDocumentTypes(ProtocolText(SProtocol{}).toUtf8()).size();
    for (std::size_t i = 0; i < count; ++i) {
        SProtocol protocol;
        protocol.m_strName = QStringLiteral("Protocol %1").arg(i);
        const auto [name, text] = HostileXml::SmallDocumentTypes(ProtocolText(protocol).toUtf8())[i];
        WriteFile(QDir(protocols).filePath(QLatin1String(name)), QString::fromUtf8(text));
        SAcs acs{QStringLiteral("ACS %1").arg(i)};
        acs.m_strProtocol = protocol.m_strName;
        WriteAcs(QStringLiteral("acs%1.xml").arg(i), acs);
    }
    const std::unique_ptr<CIcCalcDataModel> model = Model();
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_NE(model->GetBioScript(QStringLiteral("ACS %1").arg(i)), nullptr) << i;
}

// What libxml2 says while the calculator reads its folders reaches no byte of standard error, when
// the folders are read on the program's thread and on another: protocols whose elements are
// declared again (as a parameter entity's declarations at every reference, 9,900 times, and a few
// times, within the bounds: libxml2 reads the first in about 3 ms; 40,000 times the same
// declaration, beyond them), whose attributes are declared again (libxml2 warns), and one of a
// text over libxml2's limit, which is refused naming that cause.
TEST_F(IcCalcFolders, LibxmlSaysNothingOnStandardError)
{
    const QString protocols = Folder(QStringLiteral("protocols"));
    const QByteArray text = ProtocolText(SProtocol{}).toUtf8();
    QByteArray hundred;
    for (int i = 0; i < 100; ++i)
        hundred += "<!ELEMENT e" + QByteArray::number(i) + " ANY>";
    const std::pair<const char*, QByteArray> files[] = {
        {"redeclared1.xml",
         HostileXml::WithDocumentType(text, "<!ENTITY % d '" + hundred + "'>" + QByteArray("%d;").repeated(99))},
        {"redeclared2.xml", HostileXml::WithDocumentType(text, QByteArray("<!ELEMENT q ANY>").repeated(40000))},
        {"redeclared3.xml", HostileXml::WithDocumentType(text, QByteArray("<!ELEMENT q ANY>").repeated(20))},
        {"attributes.xml", HostileXml::WithDocumentType(text, "<!ATTLIST BioScript a CDATA #IMPLIED a CDATA #IMPLIED>"
                                                              "<!ATTLIST BioScript a CDATA #IMPLIED>")},
        {"longtext.xml", QByteArray(text).replace(">Viral NA<", ">" + QByteArray(10 * 1024 * 1024 + 1, 'x') + "<")},
    };
    for (const auto& [name, content] : files)
        WriteFile(QDir(protocols).filePath(QLatin1String(name)), QString::fromUtf8(content));
    WriteAcs(QStringLiteral("acs.xml"), SAcs{QStringLiteral("ACS")});
    CTraceCapture traces;
    ASSERT_TRUE(traces.IsReady());
    CStandardErrorCapture standardError;
    ASSERT_TRUE(standardError.IsCapturing());
    QStringList names;
    names << Model()->GetAcsNames();
    std::thread other([&] { names << Model()->GetAcsNames(); });
    other.join();
    standardError.Stop();

    EXPECT_EQ(standardError.Text().toStdString(), "");
    // The protocols within the bounds are read (all of one name: the first one counts), with the
    // set, by each of the two models; a refusal is traced once.
    EXPECT_EQ(names, QStringList(2, QStringLiteral("ACS")));
    EXPECT_EQ(traces.Count(QStringLiteral("INFO"), QStringLiteral(" -> ok")), 2 * 4);
    EXPECT_EQ(traces.Count(QStringLiteral("ERROR"), QStringLiteral(": document out of bounds: ")
                                                        + QLatin1String(HostileXml::kDeclarationWorkBound)),
              1);
    // The text over the limit is refused naming that cause (not what libxml2 says after it).
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("longtext.xml")));
    CBioScript script;
    CProcEvent event;
    CFileLoader loader(m_io.Loader().GetLoader());
    EXPECT_FALSE(loader.LoadFileWithEvent(
        QFile::encodeName(QDir(protocols).filePath(QStringLiteral("longtext.xml"))).constData(), "BioScript", &script,
        event));
    EXPECT_EQ(event.GetCode(), XmlCode::NotValid);
    EXPECT_TRUE(event.GetParameter(0).toString().endsWith(QStringLiteral(": xmlSAX2Characters: huge text node")))
        << qPrintable(event.GetParameter(0).toString());
}
} // namespace CIcCalcDataModelTests
