/*
 * Runs the rack, worklist and concentration converters over fixture files copied into temporary
 * folders and compares the written documents with golden files. The free helpers read, write and
 * mask file contents, while the Converters fixture owns the folder that most cases work in.
 * Failing inputs and output names are tables run through parameterised bodies, and the link cases
 * cross each kind of link with the overwrite flag. A conversion is judged by three things
 * together: the returned bool, the code and parameters left in the event, and what then lies in
 * the folder.
 */
#include "XmlLint.h"
#include "tests/checksum/TestKey.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TraceCapture.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "checksum/signature/SignatureCodes.h"
#include "core/procevent/CProcEvent.h"
#include "csvconverter/CsvConverterCodes.h"
#include "csvconverter/converters/CCsvConcentrationDataConverter.h"
#include "csvconverter/converters/CCsvRackFileConverter.h"
#include "csvconverter/converters/CCsvWorklistConverter.h"
#include "csvconverter/objects/CPlate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace CsvConverterCodes;

namespace ConverterTests
{
// A file that cannot be opened gives the text "<missing>" rather than an empty array, so it cannot
// pass for an empty file in a comparison.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Opening with WriteOnly truncates, so an existing file is replaced whole. A short write counts as
// failure, because the number of bytes taken must equal the size.
bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString Golden(const char* name)
{
    return QString::fromUtf8(ReadBytes(TestPaths::Fixtures() + QStringLiteral("/csvconverter/") + QLatin1String(name)));
}

// The parts of a written document that change from run to run replaced by "*":
// the time stamp and source of the conversion record, and the signature.
QString Masked(QString text)
{
    // The groups keep the text on both sides and only what lies between them becomes "*". Since
    // [^<]* stops at the next tag, one match cannot run on into a following element.
    static const QRegularExpression timestamp(QStringLiteral("(<Timestamp Type=\"DateTime\">)[^<]*(<)"));
    static const QRegularExpression source(QStringLiteral("(DRX CSV Conversion source file: )[^<]*(<)"));
    // [^-]* runs up to the closing "-->", so the signature text must hold no hyphen; with one in
    // it the pattern would not match and the golden comparison would see the changing value.
    static const QRegularExpression signature(QStringLiteral("(<!-- Ondrivo_CHECKSUM )[^-]*(-->)"));
    return text.replace(timestamp, QStringLiteral("\\1*\\2"))
        .replace(source, QStringLiteral("\\1*\\2"))
        .replace(signature, QStringLiteral("\\1*\\2"));
}

class Converters : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no path is built in a folder that
    // could not be created.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // The fixture copied into the test's folder.
    QString Copy(const char* name, const char* as = nullptr)
    {
        // Without a second name the copy keeps the name of the fixture. The name matters, because
        // worklist and concentration outputs are named after their source.
        const QString target = m_dir.filePath(QLatin1String(as ? as : name));
        const QByteArray bytes = ReadBytes(TestPaths::Fixtures() + QStringLiteral("/csvconverter/convert/")
                                           + QLatin1String(name));
        // EXPECT rather than ASSERT, as the fatal form returns without a value and cannot stand in
        // a function that returns a QString.
        EXPECT_TRUE(WriteBytes(target, bytes)) << name;
        return target;
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // Hidden files are listed too, so a temporary file left behind by a conversion shows up.
    // Sorting by name lets the result be compared with a literal list.
    QStringList Files() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // Each test has its own fixture object and so its own folder, which is removed with its
    // content when that object is destroyed.
    QTemporaryDir m_dir;
};

// Any value other than rack and worklist ends in the concentration converter, so a new file type
// needs its own case here.
std::unique_ptr<CCsvConverter> MakeConverter(int fileType)
{
    switch (fileType) {
    case CCsvConverter::FileTypeRack: return std::make_unique<CCsvRackFileConverter>();
    case CCsvConverter::FileTypeWorklist: return std::make_unique<CCsvWorklistConverter>();
    default: return std::make_unique<CCsvConcentrationDataConverter>();
    }
}

TEST_F(Converters, ACsvRackBecomesTheGoldenSignedXmlAndComesBackAsTheGoldenCsv)
{
    const QString source = Copy("rack.csv");
    CCsvRackFileConverter converter;
    QString output;
    CProcEvent event;
    // The output name comes from the RackId in the file, not from "rack.csv", so it is asked for
    // before converting. The expected name is the one that the RackFileNames table gives for the
    // id "R 01/ä".
    ASSERT_TRUE(converter.GetOutputFilePath(source, CCsvConverter::FormatCsv, output, event));
    EXPECT_EQ(QFileInfo(output).fileName(), QStringLiteral("RackFile_R_IA==_01_Lw==__5A==_.xml"));
    ASSERT_TRUE(converter.ConvertFile(source, CCsvConverter::FormatCsv, false, event)) << event.GetCode();
    EXPECT_EQ(event.GetCode(), 0);

    const QString xml = QString::fromUtf8(ReadBytes(output));
    EXPECT_EQ(Masked(xml).toStdString(), Golden("rack_from_csv.xml").toStdString());
    EXPECT_EQ(XmlLintComplaints(output), QString());
    // Masked hides the source path in the golden comparison, so the path is checked here on the
    // unmasked text.
    EXPECT_TRUE(xml.contains(QStringLiteral("DRX CSV Conversion source file: ") + source));
    // Verify works on a copy, so xml stays the text as written for the count that follows.
    QString verified = xml;
    EXPECT_TRUE(CXMLChecksumSignature().Verify(event, verified));
    EXPECT_EQ(xml.count(QStringLiteral("<ModificationRecord ")), 1);

    // And back: the XML rack as CSV, named after the XML file.
    CCsvRackFileConverter back;
    ASSERT_TRUE(back.ConvertFile(output, CCsvConverter::FormatOndrivo, false, event)) << event.GetCode();
    const QString csv = QFileInfo(output).dir().filePath(QFileInfo(output).completeBaseName() + QStringLiteral(".csv"));
    EXPECT_EQ(ReadBytes(csv).toStdString(), Golden("rack_from_xml.csv").toUtf8().toStdString());

    // Its time stamp is read again without a message.
    const QString again = Path(QStringLiteral("again.csv"));
    // The copy has another file name but the same RackId, so its XML gets the name of the document
    // written at the start. That is why the conversion below passes true for overwriting.
    ASSERT_TRUE(QFile::copy(csv, again));
    CCsvRackFileConverter third;
    // A new event, so the code 0 checked below can only come from this third conversion.
    CProcEvent thirdEvent;
    ASSERT_TRUE(third.ConvertFile(again, CCsvConverter::FormatCsv, true, thirdEvent)) << thirdEvent.GetCode();
    EXPECT_EQ(thirdEvent.GetCode(), 0);
}

// A key file that holds no key, as a missing cipher module: the rack cannot be signed here, and
// the conversion names that fault of the installation rather than a failed store.
TEST_F(Converters, ARackThatTheInstallationCannotSignNamesTheFault)
{
    const QString source = Copy("rack.csv");
    // Declared before the conversion and kept to the end of the test, as its path is what
    // parameter 0 of the event must name.
    CTestKey unusable(QByteArray("not a key"));
    CCsvRackFileConverter converter;
    CProcEvent event;
    EXPECT_FALSE(converter.ConvertFile(source, CCsvConverter::FormatCsv, false, event));
    EXPECT_EQ(event.GetCode(), SignatureCodes::SIGNATURE_NOT_COMPUTED);
    EXPECT_EQ(event.GetParameter(0).toString(), unusable.Path());
    // Only the source remains: neither an unsigned XML nor a temporary file is left when signing
    // fails.
    EXPECT_EQ(Files(), QStringList{QStringLiteral("rack.csv")});
}

// The concentrations of a rack's XML, in position order.
QList<double> XmlConcentrations(const QString& xml)
{
    // The group takes the element's text up to the next tag. The C locale used below reads "0.1"
    // with a decimal point whatever the system's locale is; text that is no number would come out
    // as 0.
    static const QRegularExpression element(QStringLiteral("<Concentration Type=\"Double\">([^<]*)<"));
    QList<double> values;
    for (const QRegularExpressionMatch& match : element.globalMatch(xml))
        values.append(QLocale::c().toDouble(match.captured(1)));
    return values;
}

TEST_F(Converters, ConcentrationsKeepTheirValueThroughCsvAndBack)
{
    QByteArray csv = ReadBytes(TestPaths::Fixtures() + QStringLiteral("/csvconverter/convert/rack.csv"));
    // Both values show up a lossy number format. With six significant digits 123456789 would
    // become 1.23457e+08 and read back as 123457000, and 0.1 has no exact binary form, so it only
    // survives if enough digits are written. If the fixture's cells no longer matched these
    // patterns, the old numbers would stay and the comparison below would fail.
    csv.replace(";Sample;2.5\n", ";Sample;123456789\n").replace(";1e-7\n", ";0.1\n");
    const QString source = Path(QStringLiteral("rack.csv"));
    ASSERT_TRUE(WriteBytes(source, csv));
    CCsvRackFileConverter toXml;
    CProcEvent event;
    QString xmlPath;
    ASSERT_TRUE(toXml.GetOutputFilePath(source, CCsvConverter::FormatCsv, xmlPath, event));
    ASSERT_TRUE(toXml.ConvertFile(source, CCsvConverter::FormatCsv, false, event)) << event.GetCode();
    const QList<double> expected{123456789.0, 0.1};
    // Doubles are compared exactly, with no tolerance, since the round trip has to give back the
    // same value and not a near one.
    ASSERT_EQ(XmlConcentrations(QString::fromUtf8(ReadBytes(xmlPath))), expected);

    // XML -> CSV: the cells read back as the same doubles.
    CCsvRackFileConverter toCsv;
    ASSERT_TRUE(toCsv.ConvertFile(xmlPath, CCsvConverter::FormatOndrivo, false, event)) << event.GetCode();
    const QString csvPath = QFileInfo(xmlPath).dir().filePath(QFileInfo(xmlPath).completeBaseName()
                                                              + QStringLiteral(".csv"));
    const QString written = QString::fromUtf8(ReadBytes(csvPath));
    // The text itself is checked as well as the value: quoted cells, plain decimals without
    // exponent or digit grouping, and the concentration as the last cell before the line end.
    EXPECT_TRUE(written.contains(QStringLiteral(";\"Sample\";\"123456789\"\n"))) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral(";\"ExtractionControl_Neg\";\"0.1\"\n"))) << written.toStdString();

    // CSV -> XML once more: the values are those of the first XML.
    CCsvRackFileConverter again;
    // Overwriting is needed because the RackId is unchanged, so this run writes to xmlPath again,
    // and that same file is read in the next line.
    ASSERT_TRUE(again.ConvertFile(csvPath, CCsvConverter::FormatCsv, true, event)) << event.GetCode();
    EXPECT_EQ(XmlConcentrations(QString::fromUtf8(ReadBytes(xmlPath))), expected);
}

TEST_F(Converters, AWorklistAndConcentrationDataBecomeTheGoldenXml)
{
    struct SCase
    {
        const char* source;
        int fileType;
        const char* golden;
    };
    for (const SCase& c :
         {SCase{"worklist.csv", CCsvConverter::FileTypeWorklist, "worklist.xml"},
          SCase{"concentrations.csv", CCsvConverter::FileTypeConcentrationData, "concentrations.xml"}}) {
        const QString source = Copy(c.source);
        std::unique_ptr<CCsvConverter> converter = MakeConverter(c.fileType);
        int fileType = 0;
        CProcEvent event;
        EXPECT_TRUE(converter->CheckFileType(source, CCsvConverter::FormatCsv, fileType, event)) << c.source;
        EXPECT_EQ(fileType, c.fileType);
        ASSERT_TRUE(converter->ConvertFile(source, CCsvConverter::FormatCsv, false, event)) << c.source;
        // Unlike a rack, these two types keep the base name of the source and only change the
        // extension.
        const QString output = Path(QFileInfo(source).completeBaseName() + QStringLiteral(".xml"));
        // Compared without Masked, unlike the rack: these documents must hold nothing that changes
        // from one run to the next, or the golden files would stop matching.
        EXPECT_EQ(QString::fromUtf8(ReadBytes(output)).toStdString(), Golden(c.golden).toStdString()) << c.source;
        EXPECT_EQ(XmlLintComplaints(output), QString()) << c.source;
    }
}

// One failing input with the event it must produce. The parameters are compared by position, from
// index 0.
struct SFailure
{
    const char* file;
    int fileType;
    int code;
    QStringList parameters; // "<path>" stands for the source's path
};

class ConversionFailures : public ::testing::TestWithParam<SFailure>
{};

TEST_P(ConversionFailures, GiveTheCodeAndWriteNothing)
{
    const SFailure& c = GetParam();
    // This class does not derive from Converters, so each case makes a folder of its own and the
    // listing at the end holds nothing from another case.
    QTemporaryDir dir;
    const QString source = dir.filePath(QLatin1String(c.file));
    ASSERT_TRUE(WriteBytes(
        source, ReadBytes(TestPaths::Fixtures() + QStringLiteral("/csvconverter/convert/") + QLatin1String(c.file))));
    std::unique_ptr<CCsvConverter> converter = MakeConverter(c.fileType);
    CProcEvent event;
    EXPECT_FALSE(converter->ConvertFile(source, CCsvConverter::FormatCsv, false, event)) << c.file;
    EXPECT_EQ(event.GetCode(), c.code) << c.file;
    // Only the listed parameters are compared. An event carrying more of them still passes, and an
    // empty list, as for worklist_no_records.csv, checks the code alone.
    for (int i = 0; i < c.parameters.size(); ++i) {
        QString expected = c.parameters.at(i);
        // The source's path is known only at run time, since the temporary folder has a new name
        // in each run; the table therefore holds the placeholder.
        expected.replace(QStringLiteral("<path>"), source);
        EXPECT_EQ(event.GetParameter(i).toString(), expected) << c.file << " parameter " << i + 1;
    }
    // Hidden files count too, so a failed conversion may leave neither an output nor a temporary
    // file beside the source.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QLatin1String(c.file)}) << c.file;
}

// For a bad rack position the parameters are the column and the cell's text as it stood. Values
// are taken strictly: "1a" is no index although it starts with a digit, "2,5" fails for its
// decimal comma, and 3000000000 fails as a volume, being above 2147483647, the largest signed
// 32-bit value. Lower-case "sample" is refused both as Usage and as SampleType.
INSTANTIATE_TEST_SUITE_P(
    Converters, ConversionFailures,
    ::testing::Values(
        SFailure{"rack_version2.csv", CCsvConverter::FileTypeRack, RACK_VERSION, {"<path>", "2", "1"}},
        SFailure{"rack_bad_datetime.csv", CCsvConverter::FileTypeRack, RACK_INFO_VALUE, {"DateTime", "15.03.2011"}},
        SFailure{"rack_bad_usage.csv", CCsvConverter::FileTypeRack, RACK_POSITION_VALUE, {"Usage", "sample"}},
        SFailure{"rack_bad_state.csv", CCsvConverter::FileTypeRack, RACK_POSITION_VALUE, {"State", "done"}},
        SFailure{"rack_bad_sampletype.csv", CCsvConverter::FileTypeRack, RACK_POSITION_VALUE, {"SampleType", "sample"}},
        SFailure{"rack_bad_index.csv", CCsvConverter::FileTypeRack, RACK_POSITION_VALUE, {"PositionIndex", "1a"}},
        SFailure{"rack_bad_concentration.csv",
                 CCsvConverter::FileTypeRack,
                 RACK_POSITION_VALUE,
                 {"Concentration", "2,5"}},
        SFailure{"rack_huge_volume.csv",
                 CCsvConverter::FileTypeRack,
                 RACK_POSITION_VALUE,
                 {"TotalVolume", "3000000000"}},
        SFailure{"rack_no_positions.csv", CCsvConverter::FileTypeRack, TABLE_NOT_FOUND, {"RackPosition"}},
        SFailure{"worklist_extra_column.csv", CCsvConverter::FileTypeWorklist, WORKLIST_COLUMN, {"Priority", "high"}},
        SFailure{"worklist_no_records.csv", CCsvConverter::FileTypeWorklist, WORKLIST_NO_ITEMS, {}},
        SFailure{"worklist_version2.csv", CCsvConverter::FileTypeWorklist, WORKLIST_VERSION, {"<path>", "2", "2", "1"}},
        SFailure{"concentration_duplicate.csv",
                 CCsvConverter::FileTypeConcentrationData,
                 CONCENTRATION_DUPLICATE,
                 {"s1"}},
        SFailure{"concentration_not_number.csv",
                 CCsvConverter::FileTypeConcentrationData,
                 CONCENTRATION_NOT_A_NUMBER,
                 {"S2", "n/a"}},
        SFailure{"concentration_broken.csv", CCsvConverter::FileTypeConcentrationData, QUOTE_NOT_CLOSED, {"4", "2"}}));

TEST_F(Converters, ConversionsThatSucceedWithSomethingToTell)
{
    // Stands before the first conversion, so that the reports counted below are caught.
    CTraceCapture traces;
    // An unknown rack position column is left out, reported once per position.
    const QString rack = Copy("rack_extra_column.csv");
    CCsvRackFileConverter rackConverter;
    CProcEvent event;
    ASSERT_TRUE(rackConverter.ConvertFile(rack, CCsvConverter::FormatCsv, false, event)) << event.GetCode();
    // Two reports match the two positions of the rack, which are counted in the XML below: the
    // column costs one message for each position but no position is lost.
    EXPECT_EQ(traces.Count(QStringLiteral("ERROR"), QStringLiteral("Rack position key not available: Key = 'Comment'")),
              2);
    const QString xml = QString::fromUtf8(ReadBytes(Path(QStringLiteral("RackFile_R1.xml"))));
    EXPECT_EQ(xml.count(QStringLiteral("<RackPosition ")), 2);
    EXPECT_FALSE(xml.contains(QStringLiteral("first")));

    // An unknown concentration column is reported and the samples are all taken.
    const QString concentrations = Copy("concentration_extra_column.csv");
    CCsvConcentrationDataConverter concentrationConverter;
    // The event is shared by several conversions; resetting it makes sure that the code checked
    // next comes from this one.
    event.Reset();
    ASSERT_TRUE(concentrationConverter.ConvertFile(concentrations, CCsvConverter::FormatCsv, false, event));
    // The conversion succeeded and the event still carries a code. Success is told by the returned
    // bool, so a caller must not take a non-zero code for a failure.
    EXPECT_EQ(event.GetCode(), CONCENTRATION_COLUMN);
    const QString map = QString::fromUtf8(ReadBytes(Path(QStringLiteral("concentration_extra_column.xml"))));
    EXPECT_EQ(map.count(QStringLiteral("<ConcentrationMapEntry ")), 2);

    // Without a SampleID column nothing is listed; without AssayParameterSetName it stays empty.
    event.Reset();
    // Rows that cannot be given a sample id are dropped without failing the conversion: the
    // document is written with no entry at all.
    ASSERT_TRUE(concentrationConverter.ConvertFile(Copy("concentration_without_ids.csv"), CCsvConverter::FormatCsv,
                                                   false, event));
    EXPECT_EQ(QString::fromUtf8(ReadBytes(Path(QStringLiteral("concentration_without_ids.xml"))))
                  .count(QStringLiteral("<ConcentrationMapEntry ")),
              0);
    CCsvWorklistConverter worklistConverter;
    ASSERT_TRUE(
        worklistConverter.ConvertFile(Copy("worklist_without_aps.csv"), CCsvConverter::FormatCsv, false, event));
    // The element is written even when it has no value. Both records keep an empty
    // AssayParameterSetName instead of going without one.
    EXPECT_EQ(QString::fromUtf8(ReadBytes(Path(QStringLiteral("worklist_without_aps.xml"))))
                  .count(QStringLiteral("<AssayParameterSetName Type=\"String\"></AssayParameterSetName>")),
              2);
}

TEST_F(Converters, AnExistingOutputIsReplacedOnlyWithConsent)
{
    const QString source = Copy("worklist.csv");
    const QString output = Path(QStringLiteral("worklist.xml"));
    // The content "kept" is no XML, so it shows afterwards whether the refused conversion touched
    // the file.
    ASSERT_TRUE(WriteBytes(output, "kept"));
    CCsvWorklistConverter converter;
    CProcEvent event;
    EXPECT_FALSE(converter.ConvertFile(source, CCsvConverter::FormatCsv, false, event));
    EXPECT_EQ(event.GetCode(), OUTPUT_EXISTS);
    EXPECT_EQ(event.GetParameter(0).toString(), output);
    EXPECT_EQ(ReadBytes(output), QByteArray("kept"));
    // The refusal leaves just the source and the old output, with no temporary file. The same
    // listing is expected after the replacement below.
    EXPECT_EQ(Files(), (QStringList{"worklist.csv", "worklist.xml"}));

    event.Reset();
    ASSERT_TRUE(converter.ConvertFile(source, CCsvConverter::FormatCsv, true, event));
    EXPECT_TRUE(ReadBytes(output).startsWith("<?xml"));
    EXPECT_EQ(Files(), (QStringList{"worklist.csv", "worklist.xml"}));
}

TEST_F(Converters, ACsvTextMayStartWithAByteOrderMarkAndIsWrittenWithout)
{
    const QString source = Copy("worklist_bom.csv");
    CCsvWorklistConverter converter;
    int fileType = 0;
    CProcEvent event;
    // The byte-order mark stands before the first cell, so the type is recognised only if the mark
    // is skipped before "FileType" is compared.
    EXPECT_TRUE(converter.CheckFileType(source, CCsvConverter::FormatCsv, fileType, event));
    ASSERT_TRUE(converter.ConvertFile(source, CCsvConverter::FormatCsv, false, event)) << event.GetCode();

    // A rack written as CSV carries no byte-order mark.
    const QString rack = Copy("rack.csv");
    CCsvRackFileConverter rackConverter;
    // One converter object does both directions here, first CSV to XML and then that XML back to
    // CSV, so no state of the first run may disturb the second.
    ASSERT_TRUE(rackConverter.ConvertFile(rack, CCsvConverter::FormatCsv, false, event));
    const QString xml = Path(QStringLiteral("RackFile_R_IA==_01_Lw==__5A==_.xml"));
    ASSERT_TRUE(rackConverter.ConvertFile(xml, CCsvConverter::FormatOndrivo, false, event));
    // The quote of the first cell must be the very first byte, which leaves no room for a mark in
    // front of it.
    EXPECT_TRUE(ReadBytes(Path(QStringLiteral("RackFile_R_IA==_01_Lw==__5A==_.csv"))).startsWith("\"FileType\""));
    EXPECT_FALSE(ReadBytes(xml).startsWith("\xEF\xBB\xBF"));
}

TEST_F(Converters, RacksWithoutValidSignatureAreConvertedOnlyWhenAllowed)
{
    const QString rack = Copy("rack.csv");
    CCsvRackFileConverter converter;
    CProcEvent event;
    ASSERT_TRUE(converter.ConvertFile(rack, CCsvConverter::FormatCsv, false, event));
    const QString signedXml = QString::fromUtf8(ReadBytes(Path(QStringLiteral("RackFile_R_IA==_01_Lw==__5A==_.xml"))));
    // Cutting at the line break before the checksum comment drops the signature and whatever
    // follows it. Were the comment not found, left(-1) would return the whole signed text and the
    // SignatureMissing check below would fail.
    QString unsignedXml = signedXml.left(signedXml.indexOf(QStringLiteral("\n<!-- Ondrivo_CHECKSUM")));
    QString tampered = signedXml;
    // Changes the signed content and leaves the signature comment as it was, so a signature is
    // present but no longer fits the text.
    tampered.replace(QStringLiteral("Tube rack 24"), QStringLiteral("Tube rack 48"));
    ASSERT_TRUE(WriteBytes(Path(QStringLiteral("unsigned.xml")), unsignedXml.toUtf8()));
    ASSERT_TRUE(WriteBytes(Path(QStringLiteral("tampered.xml")), tampered.toUtf8()));

    for (const auto& [name, state] :
         {std::pair{"unsigned.xml", CPlate::SignatureMissing}, std::pair{"tampered.xml", CPlate::SignatureInvalid}}) {
        const QString path = Path(QLatin1String(name));
        CCsvRackFileConverter back;
        EXPECT_EQ(back.GetFileSignatureState(path), state) << name;
        // Listed as a rack...
        int fileType = 0;
        // Separate events for checking, refusing and allowing keep the code of one step from being
        // taken for that of the next.
        CProcEvent check;
        EXPECT_TRUE(back.CheckFileType(path, CCsvConverter::FormatOndrivo, fileType, check)) << name;
        // ...but not converted without consent.
        CProcEvent refused;
        EXPECT_FALSE(back.ConvertFile(path, CCsvConverter::FormatOndrivo, false, refused)) << name;
        EXPECT_EQ(refused.GetCode(), RACK_SIGNATURE_NOT_VALID);
        EXPECT_EQ(refused.GetParameter(0).toString(), path);
        // The state travels in the event as an int, so whoever handles the refusal can tell an
        // absent signature from a wrong one although the code is the same.
        EXPECT_EQ(refused.GetParameter(1).toInt(), state);
        const QString csv = QFileInfo(path).dir().filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".csv"));
        EXPECT_FALSE(QFileInfo::exists(csv));

        // Consent is a setting of this converter object. The same object that refused just before
        // now converts the same file, so the earlier refusal must leave nothing behind that blocks
        // it.
        back.SetConvertUnverifiedRacks(true);
        CProcEvent allowed;
        EXPECT_TRUE(back.ConvertFile(path, CCsvConverter::FormatOndrivo, false, allowed)) << name;
        // The refusal and the permitted conversion carry the same code. What differs is the
        // returned bool and, when allowed, the type WARNING.
        EXPECT_EQ(allowed.GetCode(), RACK_SIGNATURE_NOT_VALID);
        EXPECT_EQ(allowed.GetType(), WARNING);
        EXPECT_TRUE(QFileInfo::exists(csv));
    }
    // The counter-check: the document as the converter wrote it is valid, so the two states above
    // come from the changes made to it.
    EXPECT_EQ(CCsvRackFileConverter().GetFileSignatureState(Path(QStringLiteral("RackFile_R_IA==_01_Lw==__5A==_.xml"))),
              CPlate::SignatureValid);
}

struct SNameCase
{
    const char* rackId; // UTF-8
    const char* expected;
};

class RackFileNames : public ::testing::TestWithParam<SNameCase>
{};

// Each escaped character becomes the Base64 of its Latin-1 byte between two underscores. A space
// is 0x20 and gives _IA==_; an underscore is itself escaped, as _Xw==_, so that it cannot be taken
// for a delimiter. "/" and "+" of Base64 are replaced by "_" and "-": "ÿ" is 0xFF, giving /w== and
// then _w==. A character outside Latin-1 such as "€" is encoded as "?", 0x3F, giving Pw==. ".."
// stays as it is, but behind the prefix it names no parent folder.
TEST_P(RackFileNames, EscapeEveryOtherCharacterWithoutPathSeparators)
{
    EXPECT_EQ(CCsvConverter::BuildRackFileName(QString::fromUtf8(GetParam().rackId)).toStdString(),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Converters, RackFileNames,
                         ::testing::Values(SNameCase{"A1 B", "RackFile_A1_IA==_B"},
                                           SNameCase{"x/y", "RackFile_x_Lw==_y"}, SNameCase{"a_b", "RackFile_a_Xw==_b"},
                                           SNameCase{"R-01:5", "RackFile_R-01:5"},
                                           SNameCase{"R 01/ä", "RackFile_R_IA==_01_Lw==__5A==_"},
                                           SNameCase{"", "RackFile_"}, SNameCase{"ÿ", "RackFile___w==_"},
                                           SNameCase{"û", "RackFile__-w==_"}, SNameCase{"€", "RackFile__Pw==_"},
                                           SNameCase{"..", "RackFile_.."}, SNameCase{"$%()=#", "RackFile_$%()=#"}));

TEST_F(Converters, OutputNames)
{
    CProcEvent event;
    QString output;
    CCsvWorklistConverter worklist;
    // Only the last extension is exchanged, so "a.b" survives. The path is built from the name
    // alone; the file need not exist.
    ASSERT_TRUE(worklist.GetOutputFilePath(QStringLiteral("/data/a.b.csv"), CCsvConverter::FormatCsv, output, event));
    EXPECT_EQ(output, QStringLiteral("/data/a.b.xml"));
    CCsvRackFileConverter rack;
    // The extension is given without its dot and replaces "csv" when an XML rack is converted.
    rack.SetCsvFileExtension(QStringLiteral("txt"));
    ASSERT_TRUE(rack.GetOutputFilePath(QStringLiteral("/data/rack.xml"), CCsvConverter::FormatOndrivo, output, event));
    EXPECT_EQ(output, QStringLiteral("/data/rack.txt"));

    // A rack file names its XML file after its first RackId, or keeps its own name.
    const auto nameOf = [&](const QByteArray& content) {
        // The space in the name tells the two sources of an output name apart: a RackId would have
        // it escaped as _IA==_, while the file's own name is kept as it is.
        const QString source = Path(QStringLiteral("rack 7.csv"));
        EXPECT_TRUE(WriteBytes(source, content));
        QString xml;
        EXPECT_TRUE(rack.GetOutputFilePath(source, CCsvConverter::FormatCsv, xml, event));
        EXPECT_EQ(QFileInfo(xml).absolutePath(), QFileInfo(source).absolutePath());
        return QFileInfo(xml).fileName().toStdString();
    };
    // The first record counts and its quotes are removed; R2 is ignored. An empty RackId in the
    // first record still counts as one and gives the bare prefix.
    EXPECT_EQ(nameOf("FileType;RackFile;1\nTable;RackInfo\nRackId\n\"R-01:5\"\nR2\n"), "RackFile_R-01:5.xml");
    EXPECT_EQ(nameOf("FileType;RackFile;1\nTable;RackInfo\nRackId;Usage\n;Sample\n"), "RackFile_.xml");
    // An unclosed quote, or a file without a RackInfo table, gives no RackId. Asking for the path
    // still succeeds and falls back to the name of the source.
    EXPECT_EQ(nameOf("FileType;RackFile;1\nTable;RackInfo\nRackId\n\"R1\n"), "rack 7.xml");
    EXPECT_EQ(nameOf("FileType;RackFile;1\nTable;Other\nRackId\nR1\n"), "rack 7.xml");

    EXPECT_EQ(CCsvConverter::FormatText(0), QStringLiteral("unrecognized"));
    EXPECT_EQ(CCsvConverter::FormatText(1), QStringLiteral("Ondrivo"));
    EXPECT_EQ(CCsvConverter::FormatText(2), QStringLiteral("CSV"));
    EXPECT_EQ(CCsvConverter::FormatText(7), QStringLiteral("<unknown>"));
    QString result;
    // Both texts are empty, so the format 7 is what gets refused, and the event names it by its
    // FormatText.
    EXPECT_FALSE(rack.Convert(QString(), QString(), 7, result, event));
    EXPECT_EQ(event.GetCode(), FORMAT_UNSUPPORTED);
    EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("<unknown>"));
}

// An output name that is a symbolic link (a folder on a stick may hold one): dangling, to a
// file outside the folder, to a folder.
enum class ELink
{
    // The values serve as indices into the names array of OutputLinkName, where Folder is 2. A
    // value added or moved here needs the same change there.
    Dangling,
    FileOutside,
    Folder
};

// Converters derives from the plain Test class, so the parameter comes in through
// WithParamInterface and the folder helpers stay usable.
class OutputLinks : public Converters, public ::testing::WithParamInterface<std::tuple<ELink, bool>>
{};

TEST_P(OutputLinks, AreRefusedAndNothingIsWrittenThroughThem)
{
    const auto [kind, overwrite] = GetParam();
    // A second folder for the link targets, so anything written through a link shows up apart from
    // the source folder.
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString target = outside.filePath(kind == ELink::Folder ? QStringLiteral("folder") : QStringLiteral("a.xml"));
    if (kind == ELink::FileOutside) {
        ASSERT_TRUE(WriteBytes(target, "outside"));
    }
    if (kind == ELink::Folder) {
        ASSERT_TRUE(QDir().mkpath(target));
    }
    const QString source = Copy("worklist.csv");
    const QString output = Path(QStringLiteral("worklist.xml"));
    // QFile::link makes output the link and target what it points to. For Dangling the target was
    // never created.
    ASSERT_TRUE(QFile::link(target, output));

    CCsvWorklistConverter converter;
    CProcEvent event;
    // Consent to overwrite makes no difference: with either flag a link ends in OUTPUT_NOT_OPENED,
    // not in OUTPUT_EXISTS as a regular file does without consent.
    EXPECT_FALSE(converter.ConvertFile(source, CCsvConverter::FormatCsv, overwrite, event));
    EXPECT_EQ(event.GetCode(), OUTPUT_NOT_OPENED);
    EXPECT_EQ(event.GetParameter(0).toString(), output);
    // symLinkTarget is empty for anything that is not a link, so this also fails if the link had
    // been replaced by a regular file.
    EXPECT_EQ(QFileInfo(output).symLinkTarget(), target) << "the link stays";
    // In the dangling case the folder must stay empty, since opening the link for writing would
    // have created a.xml there.
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              kind == ELink::Dangling ? QStringList() : QStringList{QFileInfo(target).fileName()});
    if (kind == ELink::FileOutside) {
        EXPECT_EQ(ReadBytes(target), QByteArray("outside"));
    }
    if (kind == ELink::Folder) {
        EXPECT_TRUE(QDir(target).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
    // QDir::System is needed here: Qt leaves a link whose target does not exist out of a listing
    // without that filter, and worklist.xml would be absent in the dangling case.
    EXPECT_EQ(
        QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
        (QStringList{"worklist.csv", "worklist.xml"}));
}

// GoogleTest accepts only letters, digits and underscores in such a name, and each name must be
// unique. The flag is therefore spelled out, as in "FolderNoOverwrite".
std::string OutputLinkName(const ::testing::TestParamInfo<std::tuple<ELink, bool>>& info)
{
    static const char* const names[] = {"Dangling", "FileOutside", "Folder"};
    return std::string(names[int(std::get<0>(info.param))]) + (std::get<1>(info.param) ? "Overwrite" : "NoOverwrite");
}

// Three kinds of link with both values of the flag make six cases.
INSTANTIATE_TEST_SUITE_P(Kinds, OutputLinks,
                         ::testing::Combine(::testing::Values(ELink::Dangling, ELink::FileOutside, ELink::Folder),
                                            ::testing::Bool()),
                         OutputLinkName);

TEST_F(Converters, AnOutputOutsideTheSourceFolderIsRefused)
{
    // A converter whose output would leave the source folder.
    class CStrayConverter : public CCsvWorklistConverter
    {
    public:
        // Answers true with a path one level up, so the refusal has to come from ConvertFile's own
        // check of the path and not from a failed name lookup.
        bool GetOutputFilePath(const QString& sourcePath, int, QString& outputPath, IProcEvent&) override
        {
            outputPath = QFileInfo(sourcePath).dir().filePath(QStringLiteral("../stray.xml"));
            return true;
        }
    };
    const QString source = Copy("worklist.csv");
    CStrayConverter converter;
    CProcEvent event;
    // Overwriting is allowed, so the refusal cannot be due to a file that already exists at that
    // path.
    EXPECT_FALSE(converter.ConvertFile(source, CCsvConverter::FormatCsv, true, event));
    EXPECT_EQ(event.GetCode(), OUTPUT_OUTSIDE_FOLDER);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(source).dir().filePath(QStringLiteral("../stray.xml"))));
}

TEST_F(Converters, TimeStampsInThreeForms)
{
    CCsvRackFileConverter converter;
    // No milliseconds are set, so the form ending in ".000" has to give the same time as the two
    // without a fraction.
    const QDateTime expected(QDate(2011, 3, 15), QTime(14, 5, 9));
    for (const char* text : {"20110315 14:05:09", "20110315 14:05:09.000", "2011-03-15T14:05:09"}) {
        // A new plate for each form, so a time stamp set by the previous text cannot make the
        // check pass.
        CPlate rack(false);
        CProcEvent event;
        EXPECT_TRUE(converter.SetRackInfoValue(QStringLiteral("DateTime"), QLatin1String(text), rack, event)) << text;
        EXPECT_EQ(rack.GetCreationTimestamp(), expected) << text;
    }
    CPlate rack(false);
    CProcEvent event;
    // An empty time stamp is accepted and leaves the plate without a valid one, whereas an unknown
    // key is refused and named in the event.
    EXPECT_TRUE(converter.SetRackInfoValue(QStringLiteral("DateTime"), QString(), rack, event));
    EXPECT_FALSE(rack.GetCreationTimestamp().isValid());
    EXPECT_FALSE(converter.SetRackInfoValue(QStringLiteral("Colour"), QStringLiteral("red"), rack, event));
    EXPECT_EQ(event.GetCode(), RACK_INFO_VALUE);
    EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("Colour"));
}

TEST_F(Converters, FileTypesAreTold)
{
    const QString rack = Copy("rack.csv");
    const QString worklist = Copy("worklist.csv");
    const QString version2 = Copy("rack_version2.csv");
    int fileType = -1;
    CProcEvent event;
    CCsvRackFileConverter rackConverter;
    EXPECT_TRUE(rackConverter.CheckFileType(rack, CCsvConverter::FormatCsv, fileType, event));
    EXPECT_EQ(fileType, CCsvConverter::FileTypeRack);
    // A file of another type is no error: the answer is false, the type is FileTypeNone and the
    // event stays at code 0. A caller can thus ask one converter after the other without
    // collecting messages.
    EXPECT_FALSE(rackConverter.CheckFileType(worklist, CCsvConverter::FormatCsv, fileType, event));
    EXPECT_EQ(fileType, CCsvConverter::FileTypeNone);
    EXPECT_EQ(event.GetCode(), 0);
    // The format must fit the content: a CSV rack announced as XML is not recognised, and neither
    // is any file under the unknown format 5.
    EXPECT_FALSE(rackConverter.CheckFileType(rack, CCsvConverter::FormatOndrivo, fileType, event));
    EXPECT_FALSE(rackConverter.CheckFileType(rack, 5, fileType, event));
    for (int type : {CCsvConverter::FileTypeWorklist, CCsvConverter::FileTypeConcentrationData}) {
        CProcEvent other;
        EXPECT_FALSE(MakeConverter(type)->CheckFileType(rack, CCsvConverter::FormatCsv, fileType, other));
        EXPECT_EQ(other.GetCode(), 0);
        EXPECT_FALSE(MakeConverter(type)->CheckFileType(version2, CCsvConverter::FormatOndrivo, fileType, other));
    }
    // XML into CSV is for racks only.
    QString csv;
    // The refusal does not depend on the content, as the text is empty here. Each of the two
    // converters reports its own code.
    EXPECT_FALSE(CCsvWorklistConverter().convertXmlToCsv(QString(), csv, event));
    EXPECT_EQ(event.GetCode(), WORKLIST_TO_CSV);
    EXPECT_FALSE(CCsvConcentrationDataConverter().convertXmlToCsv(QString(), csv, event));
    EXPECT_EQ(event.GetCode(), CONCENTRATION_TO_CSV);
}
}
