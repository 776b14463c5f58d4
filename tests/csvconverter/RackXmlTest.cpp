/*
 * Writes racks to XML, reads them back and compares the result with the source object, with golden
 * files and with the output of xmllint. The RackXml fixture owns the storage and loader plug-ins
 * and the signature tool used by both directions, so a signed text can be written and checked in
 * one test. Further tests read small hand-made texts to show which faults drop a single element
 * and which fail the rack. The rest check volume rounding, the text converters and the modified
 * flag without any XML.
 */
#include "XmlLint.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TraceCapture.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/CStoragePlugIn.h"
#include "core/xmlbinding/IStorageInterface.h"
#include "csvconverter/objects/CPlate.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace SampleInformation;

namespace RackXmlTests
{
// The XML writer and reader libraries, bound as the converter binds them.
class RackXml : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can use the storage and
    // the loader without checking them again.
    void SetUp() override
    {
        ASSERT_TRUE(m_storage.CreateWriter(false));
        ASSERT_TRUE(m_loader.CreateLoader(false));
    }

    // The object's XML, signed when the rack asks for it.
    QString Write(CPlate& rack, bool* written = nullptr)
    {
        // The tool is handed over before each store. Whether a signature is written depends on the
        // rack: one with SetSigned(false) gets no checksum comment.
        m_storage.GetStorage()->SetSignatureTool(&m_tool);
        QString text;
        QTextStream stream(&text);
        const bool ok = m_storage.GetStorage()->Store(&stream, "Rack", &rack, nullptr);
        stream.flush();
        // A caller that expects a failure passes a pointer and judges the result itself. Without
        // one, a failed store fails the test.
        if (written)
            *written = ok;
        else
            EXPECT_TRUE(ok);
        return text;
    }

    // The text is a copy, because the stream needs a string it may change. The caller's original
    // can therefore be used again, for example to tamper with it.
    bool Read(QString text, CPlate& rack, IProcEvent& event)
    {
        m_loader.SetSignatureTool(&m_tool);
        QTextStream stream(&text);
        return m_loader.Load(&stream, "Rack", &rack, event, nullptr);
    }
    // An unsigned text, read as the converter reads a rack without signature.
    bool Read(const QString& text, CPlate& rack)
    {
        // A new CPlate asks for a signature, so this has to be switched off before the load of a
        // text that carries none.
        rack.SetSigned(false);
        CProcEvent event;
        return Read(text, rack, event);
    }

    // A rack text of the given body elements, unsigned.
    static QString Unsigned(const QString& body)
    {
        // The odd blank in "Class =" follows the form in which the writer puts out its elements.
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<Rack Type=\"Object\" Class =\"Rack\">\n%1</Rack>\n")
            .arg(body);
    }
    // Wraps the items of one position. The results can be joined with + to give a rack several
    // positions in a fixed order.
    static QString PositionElement(const QString& items)
    {
        return QStringLiteral(" <RackPosition Type=\"Object\" Class =\"RackPosition\">\n%1 </RackPosition>\n")
            .arg(items);
    }

    CStoragePlugIn m_storage;
    CLoaderPlugIn m_loader;
    CXMLChecksumSignature m_tool;
};

// Builds the rack behind the golden file, so a changed value here needs a changed golden file. The
// values are chosen for their edge cases: characters that XML must escape, a letter beyond ASCII,
// milliseconds in both timestamps, a volume that needs rounding and an unknown one.
CPlate SampleRack()
{
    CPlate rack(false);
    rack.SetRackId(QStringLiteral("R-01 <&>"));
    rack.SetRackLabware(QString::fromUtf8("Tube rack 24 µl"));
    rack.SetCreationTimestamp(QDateTime(QDate(2011, 3, 15), QTime(14, 5, 9, 120)));
    rack.SetUsageType(PlateUsageEluate);
    rack.SetCsvConverted(true);

    QList<CPlatePosition> positions;
    CPlatePosition first;
    first.SetSampleId(QStringLiteral("S1"));
    first.SetPositionName(QStringLiteral("A1"));
    first.SetPositionIndex(1);
    first.SetLabware(QStringLiteral("Tube 2ml"));
    first.SetTotalVolume(12.5);
    first.SetSampleState(SampleStateValid);
    first.SetSampleType(SampleTypeSample);
    first.SetInternalControlName(QStringLiteral("IC 1"));
    first.SetConcentration(2.5);
    positions.append(first);
    CPlatePosition second;
    second.SetSampleId(QStringLiteral("S2"));
    second.SetPositionName(QStringLiteral("A2"));
    second.SetPositionIndex(2);
    second.SetTotalVolume(CPlatePosition::UNKNOWN_VOLUME);
    second.SetSampleState(SampleStateUnclear);
    second.SetSampleType(SampleTypeNoTemplateControl);
    positions.append(second);
    // This position has no sample id, name or labware. Its concentration of 0.0 is a real value
    // and must not be taken for a missing one.
    CPlatePosition third;
    third.SetPositionIndex(3);
    third.SetSampleType(SampleTypeInternalControl); // a type without text
    third.SetConcentration(0.0);
    positions.append(third);
    rack.SetPositions(positions);

    CModificationRecord record;
    record.m_timestamp = QDateTime(QDate(2012, 1, 2), QTime(3, 4, 5, 6));
    record.m_nBatchId = 7;
    record.m_strInstrument = QStringLiteral("SP-1");
    record.m_eInstrumentType = PlateSystemCsvConversion;
    record.m_strComment = QStringLiteral("DRX CSV Conversion source file: /data/rack.csv");
    rack.AppendModificationRecord(record);
    return rack;
}

// The value of the signature comment replaced by "*".
QString Masked(QString text)
{
    // The value part matches up to the first hyphen, which is where the end of the comment begins.
    // A value with a hyphen in it would not be masked. The expression is static, so it is compiled
    // once.
    static const QRegularExpression value(QStringLiteral("(<!-- Ondrivo_CHECKSUM )[^-]*(-->)"));
    return text.replace(value, QStringLiteral("\\1*\\2"));
}

QString Golden(const char* name)
{
    QFile file(TestPaths::Fixtures() + QStringLiteral("/csvconverter/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

// xmllint --noout on the text; its complaints, or "" when the text is well-formed.
QString XmlLintTextComplaints(const QString& text)
{
    // The directory and the file in it are removed when this object goes out of scope, so xmllint
    // has to finish before the function returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rack.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        return QStringLiteral("cannot write");
    // Closing writes out what QFile still buffers. Another program reads the file next and could
    // otherwise find it incomplete.
    file.close();
    return XmlLintComplaints(path);
}

TEST_F(RackXml, ASignedRackIsTheGoldenTextAndReadsBackEqual)
{
    CPlate rack = SampleRack();
    const QString text = Write(rack);
    // The checksum value is masked, so this comparison covers the position and form of the comment
    // but not the value. Verify checks the value below.
    EXPECT_EQ(Masked(text).toStdString(), Golden("rack_golden.xml").toStdString());
    EXPECT_EQ(XmlLintTextComplaints(text), QString());

    // Verify takes a string it may change. It gets a copy, so that the load and the tampering
    // below start from the text as written.
    QString verified = text;
    CProcEvent event;
    EXPECT_TRUE(CXMLChecksumSignature().Verify(event, verified)) << event.GetCode();

    CPlate read(false);
    ASSERT_TRUE(Read(text, read, event)) << event.GetCode();
    EXPECT_EQ(read.GetLoadedVersion(), 2);
    EXPECT_EQ(read.GetRackId(), rack.GetRackId());
    EXPECT_EQ(read.GetRackLabware(), rack.GetRackLabware());
    EXPECT_EQ(read.GetCreationTimestamp(), rack.GetCreationTimestamp());
    EXPECT_EQ(read.GetUsageType(), PlateUsageEluate);
    EXPECT_TRUE(read.IsCsvConverted());
    EXPECT_EQ(read.GetLockType(), PlateLockNone);
    ASSERT_EQ(read.GetPositions().size(), 3);
    // Written in whole microlitres: 12.5 comes back as 13, the unknown volume stays unknown.
    CPlatePosition expected = rack.GetPositions().at(0);
    expected.SetTotalVolume(13.0);
    EXPECT_TRUE(read.GetPositions().at(0) == expected);
    EXPECT_TRUE(read.GetPositions().at(1) == rack.GetPositions().at(1));
    EXPECT_EQ(read.GetPositions().at(1).GetTotalVolume(), CPlatePosition::UNKNOWN_VOLUME);
    expected = rack.GetPositions().at(2);
    expected.SetSampleType(0); // the type without text reads as none
    EXPECT_TRUE(read.GetPositions().at(2) == expected);
    EXPECT_EQ(read.GetModificationRecords(), rack.GetModificationRecords());
    EXPECT_FALSE(read.IsEmpty());

    // A changed text no longer verifies and is not read.
    QString tampered = text;
    // The text stays well-formed XML with a valid sample id, so the checksum is what gives the
    // change away.
    tampered.replace(QStringLiteral("S1"), QStringLiteral("S9"));
    CPlate refused(false);
    event.Reset();
    EXPECT_FALSE(Read(tampered, refused, event));
    EXPECT_EQ(event.GetCode(), 250001);
}

// Without a signature nothing has to be masked, and the whole text can be compared with the golden
// file.
TEST_F(RackXml, ANewRackWritesItsDefaults)
{
    CPlate rack(false);
    rack.SetSigned(false);
    const QString text = Write(rack);
    EXPECT_EQ(text.toStdString(), Golden("rack_new.xml").toStdString());
    EXPECT_FALSE(text.contains(QStringLiteral("CHECKSUM")));
}

// One volume and sample state with the outcome of GetWrittenVolume. The field microlitres has no
// meaning when written is false.
struct SVolumeCase
{
    double volume;
    ESampleState state;
    bool written;
    int microlitres;
};

class RackVolumeCases : public ::testing::TestWithParam<SVolumeCase>
{};

TEST_P(RackVolumeCases, RoundHalfAwayFromZeroAndMarkInvalidSamples)
{
    const SVolumeCase& c = GetParam();
    CPlatePosition position;
    position.SetTotalVolume(c.volume);
    position.SetSampleState(c.state);
    // A start value that no case expects, so a call that returns true without setting the result
    // is noticed.
    int microlitres = 12345;
    EXPECT_EQ(position.GetWrittenVolume(microlitres), c.written) << c.volume;
    if (c.written) {
        EXPECT_EQ(microlitres, c.microlitres) << c.volume;
    }
}

// Halves go away from zero: 12.5 gives 13 and -2.5 gives -3. An invalid sample whose volume rounds
// to 0 is written as -1, so 0.4 and -0.4 give -1 while 0.6 gives 1; a valid sample with 0.4 stays
// at 0. The limit applies after rounding: 2147483647.4 still fits a 32-bit integer, but
// 2147483647.5 rounds to one more and is refused. NaN and infinity are refused too.
INSTANTIATE_TEST_SUITE_P(
    RackXml, RackVolumeCases,
    ::testing::Values(SVolumeCase{12.5, SampleStateValid, true, 13}, SVolumeCase{12.49, SampleStateValid, true, 12},
                      SVolumeCase{-2.5, SampleStateValid, true, -3}, SVolumeCase{0.4, SampleStateInvalid, true, -1},
                      SVolumeCase{0.4, SampleStateValid, true, 0}, SVolumeCase{-0.4, SampleStateInvalid, true, -1},
                      SVolumeCase{0.6, SampleStateInvalid, true, 1}, SVolumeCase{-1.0, SampleStateEmpty, true, -1},
                      SVolumeCase{2147483647.4, SampleStateValid, true, 2147483647},
                      SVolumeCase{2147483647.5, SampleStateValid, false, 0},
                      SVolumeCase{-1e12, SampleStateValid, false, 0},
                      SVolumeCase{std::numeric_limits<double>::quiet_NaN(), SampleStateValid, false, 0},
                      SVolumeCase{std::numeric_limits<double>::infinity(), SampleStateValid, false, 0}));

TEST_F(RackXml, AVolumeNoIntegerHoldsIsNotWritten)
{
    CPlate rack(false);
    CPlatePosition position;
    // 5e9 is above 2147483647, the largest 32-bit integer. One such position makes the store of
    // the whole rack fail.
    position.SetTotalVolume(5e9);
    rack.SetPositions({position});
    bool written = true;
    Write(rack, &written);
    EXPECT_FALSE(written);
}

TEST_F(RackXml, ReadVolumesAreWholeMicrolitresAndMinusOneIsUnknown)
{
    // Reads a rack with a single position of the given volume. If the position were dropped, the
    // result would be -99.0, which none of the checks expects, so the test fails instead of
    // reading past the list.
    const auto volumeOf = [this](const char* value) {
        CPlate rack(false);
        rack.SetSigned(false);
        const QString items = QStringLiteral("  <TotalVolumeInUl Type=\"Int\">%1</TotalVolumeInUl>\n"
                                             "  <State Type=\"String\">valid</State>\n")
                                  .arg(QLatin1String(value));
        EXPECT_TRUE(Read(Unsigned(PositionElement(items)), rack));
        return rack.GetPositions().size() == 1 ? rack.GetPositions().at(0).GetTotalVolume() : -99.0;
    };
    EXPECT_EQ(volumeOf("7"), 7.0);
    EXPECT_EQ(volumeOf("-1"), CPlatePosition::UNKNOWN_VOLUME);
    // Only -1 stands for unknown here; -3 is read as 0 and not as a negative volume.
    EXPECT_EQ(volumeOf("-3"), 0.0);
    EXPECT_EQ(volumeOf("0"), 0.0);
}

TEST_F(RackXml, ConcentrationsAndSampleTypesWithoutText)
{
    CPlate rack(false);
    rack.SetSigned(false);
    // This position keeps its defaults. Its concentration is not set, so the element is left out,
    // while the 0.0 of the other position is written; that is why one element is counted for two
    // positions.
    CPlatePosition none;
    CPlatePosition zero;
    zero.SetConcentration(0.0);
    zero.SetSampleType(2);
    rack.SetPositions({none, zero});
    const QString text = Write(rack);
    EXPECT_EQ(text.count(QStringLiteral("<Concentration Type=\"Double\">")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("<Concentration Type=\"Double\">0</Concentration>")));
    // The element is written with empty content for both positions, for the default type as well
    // as for type 2, which has no text.
    EXPECT_EQ(text.count(QStringLiteral("<SampleType Type=\"String\"></SampleType>")), 2);

    CPlate read(false);
    // The lower-case "sample" is not a known type text. Unlike an unknown state, it does not drop
    // the position: the type reads as 0 and the load succeeds.
    ASSERT_TRUE(
        Read(Unsigned(PositionElement(QStringLiteral("  <SampleType Type=\"String\">sample</SampleType>\n"))), read));
    ASSERT_EQ(read.GetPositions().size(), 1);
    EXPECT_EQ(read.GetPositions().at(0).GetSampleType(), 0);
    EXPECT_EQ(read.GetPositions().at(0).GetConcentration(), CPlatePosition::NO_CONCENTRATION);
    EXPECT_TRUE(read.IsEmpty()); // its state is "empty"
}

TEST_F(RackXml, UnknownTextsDropPositionsAndRecordsButFailTheRack)
{
    // Capturing starts before the first load, so that the messages of the failing one below are
    // among those searched.
    CTraceCapture traces;
    // A position whose state is unknown is dropped; the others are read.
    CPlate rack(false);
    // The faulty position comes first, so the test also shows that reading goes on after it. The
    // record at the end has an empty instrument type and is dropped in the same way.
    const QString positions = PositionElement(QStringLiteral("  <State Type=\"String\">done</State>\n"))
                              + PositionElement(QStringLiteral("  <SampleId Type=\"String\">kept</SampleId>\n"
                                                               "  <State Type=\"String\">invalid</State>\n"))
                              + QStringLiteral(" <ModificationRecord Type=\"Object\" Class =\"ModificationRecord\">\n"
                                               "  <InstrumentType Type=\"String\"></InstrumentType>\n"
                                               " </ModificationRecord>\n");
    ASSERT_TRUE(Read(Unsigned(positions), rack));
    ASSERT_EQ(rack.GetPositions().size(), 1);
    EXPECT_EQ(rack.GetPositions().at(0).GetSampleId(), QStringLiteral("kept"));
    EXPECT_FALSE(rack.IsEmpty());
    EXPECT_TRUE(rack.GetModificationRecords().isEmpty());

    // A lock type in another case fails the rack itself.
    CPlate locked(false);
    EXPECT_FALSE(Read(Unsigned(QStringLiteral(" <RackLockType Type=\"String\">noLock</RackLockType>\n")), locked));
    // The trace names the element and its line but not the text found there, which the next check
    // makes sure of.
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Could not load node 'RackLockType', line ")));
    EXPECT_FALSE(traces.Mentions(QStringLiteral("noLock")));
}

TEST_F(RackXml, ARackReadyForAssaySetupIsNotLocked)
{
    // The elements are read in file order, and the result must not depend on it. A lock type
    // AssaySetup together with a ReadyForAS of 0 gives no lock, whichever of the two comes first.
    for (const char* order : {"before", "after"}) {
        const QString lock = QStringLiteral(" <RackLockType Type=\"String\">AssaySetup</RackLockType>\n");
        const QString ready = QStringLiteral(" <ReadyForAS Type=\"Bool\">0</ReadyForAS>\n");
        CPlate rack(false);
        ASSERT_TRUE(
            Read(Unsigned(QLatin1String(order) == QLatin1String("before") ? lock + ready : ready + lock), rack));
        EXPECT_EQ(rack.GetLockType(), PlateLockNone) << order;
    }
    // The counter-check: without a ReadyForAS element, this other lock type is kept as read.
    CPlate locked(false);
    ASSERT_TRUE(Read(Unsigned(QStringLiteral(" <RackLockType Type=\"String\">Ondrivo</RackLockType>\n")), locked));
    EXPECT_EQ(locked.GetLockType(), PlateLockOndrivo);
}

TEST(RackObjects, SampleTypeTextsAndConverters)
{
    EXPECT_EQ(CPlatePosition::SampleTypeToText(6), QStringLiteral("ExtractionControl_Pos"));
    // Type 2 has no text of its own and gives an empty string. The way back is case-sensitive, and
    // an unknown text such as "ntc" gives 0.
    EXPECT_EQ(CPlatePosition::SampleTypeToText(2), QString());
    EXPECT_EQ(CPlatePosition::SampleTypeFromText(QStringLiteral("NTC")), 9);
    EXPECT_EQ(CPlatePosition::SampleTypeFromText(QStringLiteral("ntc")), 0);
    // EXPECT_STREQ tells a null pointer from an empty string, so the converter has to return a
    // real empty text for a value it does not know.
    EXPECT_STREQ(CPlateSystemTypeConverter::Instance().ToText(EPlateSystemType(2)), "");
    EXPECT_STREQ(CPlateSystemTypeConverter::Instance().ToText(PlateSystemCsvConversion), "DRX CSV Conversion");
    // Starts with a value other than the expected one, so the check below proves that FromText has
    // set it.
    EPlateUsageType usage = PlateUsageSample;
    EXPECT_TRUE(CPlateUsageTypeConverter::Instance().FromText("Assay", &usage));
    EXPECT_EQ(usage, PlateUsageAssay);
    EXPECT_FALSE(CPlateUsageTypeConverter::Instance().FromText("assay", &usage));
}

TEST(RackObjects, SettersMarkTheRackModified)
{
    CPlate rack(false);
    EXPECT_FALSE(rack.IsModified());
    // The signature settings describe how the rack is stored and checked, not its content, so they
    // leave the flag alone. The first content setter turns it on.
    rack.SetSigned(false);
    rack.SetSignatureState(CPlate::SignatureMissing);
    EXPECT_FALSE(rack.IsModified());
    rack.SetRackId(QStringLiteral("R"));
    EXPECT_TRUE(rack.IsModified());
    CPlatePosition position;
    EXPECT_FALSE(position.IsModified());
    position.SetLabware(QStringLiteral("L"));
    EXPECT_TRUE(position.IsModified());
}
}
