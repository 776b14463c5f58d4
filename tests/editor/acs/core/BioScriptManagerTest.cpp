#include "editor/acs/core/CBioScriptManager.h"
#include "editor/acs/core/CBioScriptObject.h"
#include "editor/managers/log/CEditorLog.h"
#include "editor/model/common/BoundedXmlFile.h"
#include "tests/support/EncodedXml.h"
#include "tests/support/FifoExchange.h"
#include "tests/support/HostileNames.h"
#include "tests/support/HostileXml.h"
#include "tests/support/NotPlainEntries.h"
#include "tests/support/StandardErrorCapture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include <utime.h>

#include <algorithm>
#include <thread>

using AcsEditor::CBioScriptManager;
using AcsEditor::CBioScriptObject;

namespace
{
// A protocol file: the script versions (the first in the header, the second in the body), the
// elution volume display mode (no element when empty), one step per minimum and eluate volume, and
// an internal-control step on request.
struct SProtocol
{
    QStringList versions{QStringLiteral("1"), QStringLiteral("2")};
    QString display;
    QStringList minimums;
    QStringList eluates;
    bool addIC = false;

    QByteArray Xml() const
    {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BioScript xmlns=\"urn:test:bioscript\">\n";
        xml += "  <Header><ScriptVersion>" + versions.value(0).toUtf8() + "</ScriptVersion></Header>\n  <Body>\n";
        for (qsizetype i = 1; i < versions.size(); ++i)
            xml += "    <ScriptVersion>" + versions[i].toUtf8() + "</ScriptVersion>\n";
        if (!display.isEmpty())
            xml += "    <DisplayEluateVolumeOnScreen>" + display.toUtf8() + "</DisplayEluateVolumeOnScreen>\n";
        for (qsizetype i = 0; i < std::max(minimums.size(), eluates.size()); ++i) {
            xml += "    <Step>";
            if (i < minimums.size())
                xml += "<MinElutionVol>" + minimums[i].toUtf8() + "</MinElutionVol>";
            if (i < eluates.size())
                xml += "<EluateVolume>" + eluates[i].toUtf8() + "</EluateVolume>";
            xml += "</Step>\n";
        }
        if (addIC)
            xml += "    <Step><AddIC><Volume>10</Volume></AddIC></Step>\n";
        return xml + "  </Body>\n</BioScript>\n";
    }
};

// Sets a file's or a directory's modification (and access) time.
bool SetTime(const QString& path, const QDateTime& time)
{
    const utimbuf times{time.toSecsSinceEpoch(), time.toSecsSinceEpoch()};
    return utime(QFile::encodeName(path).constData(), &times) == 0;
}

// Entities nested ten deep, each ten times the one below: far beyond any bound of expansion.
QByteArray NestedEntities()
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n  <!ENTITY lol0 \"lol\">\n";
    for (int level = 1; level <= 10; ++level) {
        xml += "  <!ENTITY lol" + QByteArray::number(level) + " \"";
        for (int i = 0; i < 10; ++i)
            xml += "&lol" + QByteArray::number(level - 1) + ";";
        xml += "\">\n";
    }
    return xml + "]>\n<BioScript><ScriptVersion>1</ScriptVersion><ScriptVersion>&lol10;</ScriptVersion></BioScript>\n";
}

// The log line of a protocol file beyond a bound of outside documents: the bound's own reason
// follows the file name.
QString BeyondBoundLine(const char* name, const QByteArray& content)
{
    QString text;
    QString why;
    EXPECT_FALSE(DecodeBoundedXml(content, text, {}, &why)) << name;
    return QStringLiteral(" ERROR ACSEditor: Could not load script set from file ") + QLatin1String(name)
           + QStringLiteral(": ") + why;
}

// A readable protocol whose body also holds a chain of nested elements, so that the document
// nests depth elements deep (the root is depth 1, the body 2).
QByteArray NestedProtocol(int depth)
{
    const int chain = depth - 2;
    QByteArray nested;
    nested.reserve(chain * 7);
    for (int i = 0; i < chain; ++i)
        nested += "<Note>";
    for (int i = 0; i < chain; ++i)
        nested += "</Note>";
    QByteArray xml = SProtocol().Xml();
    return xml.replace("  </Body>", nested + "</Body>");
}

class BioScriptManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("scripts")));
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("log")));
        CEditorLog::Instance().SetLogDirectory(m_root.filePath(QStringLiteral("log")));
    }

    QString Scripts() const { return m_root.filePath(QStringLiteral("scripts")); }

    static void Write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
        ASSERT_EQ(file.write(content), content.size());
    }
    void Write(const QString& name, const SProtocol& protocol) const
    {
        Write(QDir(Scripts()).filePath(name), protocol.Xml());
    }

    // The ACS error lines of the editor log.
    static QStringList LogLines()
    {
        QFile file(CEditorLog::Instance().GetFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (QString& line : lines)
            line = line.mid(line.indexOf(QLatin1String(" ERROR ")));
        return lines;
    }

    QTemporaryDir m_root;
    CBioScriptManager m_catalogue;
};

TEST_F(BioScriptManager, ElutionVolumesByDisplayMode)
{
    const QStringList minimums{QStringLiteral("0"), QStringLiteral("60"), QStringLiteral(" 0 ")};
    const QStringList eluates{QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("200")};
    struct SCase
    {
        QString name;
        SProtocol protocol;
        QStringList volumes;
    };
    const QList<SCase> cases = {
        {QStringLiteral("minimums"),
         {.display = QStringLiteral("MinElutionVol"), .minimums = minimums, .eluates = eluates},
         {QStringLiteral("50"), QStringLiteral("60"), QStringLiteral("200")}},
        // A minimum of 0 without an eluate volume at its position offers an empty text; other
        // minimums are offered as they are written.
        {QStringLiteral("fewer_eluates"),
         {.display = QStringLiteral("MinElutionVol"),
          .minimums = {QStringLiteral(" 70"), QStringLiteral("0")},
          .eluates = {QStringLiteral("50")}},
         {QStringLiteral(" 70"), QString()}},
        {QStringLiteral("eluates"),
         {.display = QStringLiteral("EluateVolume"), .minimums = minimums, .eluates = eluates},
         eluates},
        {QStringLiteral("other_mode"),
         {.display = QStringLiteral("Eluate"), .minimums = minimums, .eluates = eluates},
         {}},
        {QStringLiteral("no_mode"), {.display = QString(), .minimums = minimums, .eluates = eluates}, {}},
    };
    for (const SCase& c : cases)
        Write(c.name + QStringLiteral(".xml"), c.protocol);
    ASSERT_TRUE(m_catalogue.SetDirectory(Scripts()));
    EXPECT_EQ(m_catalogue.GetScriptNames().size(), cases.size());
    for (const SCase& c : cases) {
        EXPECT_EQ(m_catalogue.GetElutionVolumes(c.name), c.volumes) << qPrintable(c.name);
        EXPECT_EQ(m_catalogue.GetScript(c.name).GetName(), c.name);
    }
    EXPECT_TRUE(m_catalogue.GetElutionVolumes(QStringLiteral("unknown")).isEmpty());
    EXPECT_TRUE(LogLines().isEmpty());
}

TEST_F(BioScriptManager, ScriptVersionsAndInternalControls)
{
    struct SCase
    {
        QString name;
        QStringList versions;
        bool addIC;
        int version;
    };
    const QList<SCase> cases = {
        {QStringLiteral("a"), {QStringLiteral("1"), QStringLiteral("2.9")}, true, 2},
        {QStringLiteral("b"), {QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("5")}, false, 3},
        {QStringLiteral("c"), {QStringLiteral("1"), QStringLiteral("-2.9")}, false, -2},
        {QStringLiteral("d"), {QStringLiteral("1"), QStringLiteral("two")}, true, 0},
    };
    for (const SCase& c : cases) {
        SProtocol protocol;
        protocol.versions = c.versions;
        protocol.addIC = c.addIC;
        Write(c.name + QStringLiteral(".xml"), protocol);
    }
    ASSERT_TRUE(m_catalogue.SetDirectory(Scripts()));
    EXPECT_EQ(m_catalogue.GetScriptNames(), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(m_catalogue.GetScriptICFlags(), (QList<bool>{true, false, false, true}));
    for (const SCase& c : cases) {
        EXPECT_EQ(m_catalogue.GetScriptVersion(c.name), c.version) << qPrintable(c.name);
        EXPECT_EQ(m_catalogue.HasInternalControl(c.name), c.addIC) << qPrintable(c.name);
    }
    EXPECT_EQ(m_catalogue.GetScriptVersion(QStringLiteral("A")), 0);
    EXPECT_FALSE(m_catalogue.HasInternalControl(QStringLiteral("A")));
}

TEST_F(BioScriptManager, AnUnreadableFileIsLoggedOncePerDirectorySetting)
{
    SProtocol single;
    single.versions = QStringList{QStringLiteral("1")};
    Write(QStringLiteral("single.xml"), single);
    Write(QDir(Scripts()).filePath(QStringLiteral("broken.xml")), "<BioScript><ScriptVersion>");
    Write(QStringLiteral("good.xml"), SProtocol());
    // Each with its reason: where the reader stopped, or what the protocol lacks.
    const QStringList once{
        QStringLiteral(" ERROR ACSEditor: Could not load script set from file broken.xml: line 1: Premature end of "
                       "document."),
        QStringLiteral(" ERROR ACSEditor: Could not load script set from file single.xml: it holds no script version")};

    ASSERT_TRUE(m_catalogue.SetDirectory(Scripts()));
    EXPECT_EQ(m_catalogue.GetScriptNames(), QStringList{QStringLiteral("good")});
    EXPECT_EQ(LogLines(), once);
    EXPECT_TRUE(m_catalogue.Rescan());
    EXPECT_FALSE(m_catalogue.SetDirectory(Scripts()));
    EXPECT_FALSE(m_catalogue.SetDirectory(QString()));
    EXPECT_EQ(LogLines(), once);

    // Another directory (one that does not exist: an empty catalogue, no message), then back.
    ASSERT_TRUE(m_catalogue.SetDirectory(m_root.filePath(QStringLiteral("none"))));
    EXPECT_TRUE(m_catalogue.GetScriptNames().isEmpty());
    EXPECT_EQ(LogLines(), once);
    ASSERT_TRUE(m_catalogue.SetDirectory(Scripts()));
    EXPECT_EQ(LogLines(), once + once);
}

TEST_F(BioScriptManager, AnotherLetterCaseIsAnotherDirectory)
{
    Write(QStringLiteral("lower.xml"), SProtocol());
    ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("Scripts")));
    Write(QDir(m_root.filePath(QStringLiteral("Scripts"))).filePath(QStringLiteral("upper.xml")), SProtocol().Xml());

    ASSERT_TRUE(m_catalogue.SetDirectory(Scripts()));
    EXPECT_EQ(m_catalogue.GetScriptNames(), QStringList{QStringLiteral("lower")});
    ASSERT_TRUE(m_catalogue.SetDirectory(m_root.filePath(QStringLiteral("Scripts"))));
    EXPECT_EQ(m_catalogue.GetScriptNames(), QStringList{QStringLiteral("upper")});
}

TEST_F(BioScriptManager, ANewFileTimeMakesARescanTheSameTimesReadNothing)
{
    Write(QStringLiteral("a.xml"), SProtocol());
    Write(QStringLiteral("b.xml"), SProtocol());
    const QString path = QDir(Scripts()).filePath(QStringLiteral("b.xml"));
    const QDateTime time = QFileInfo(path).lastModified();
    ASSERT_TRUE(m_catalogue.SetDirectory(Scripts()));
    ASSERT_EQ(m_catalogue.GetScriptVersion(QStringLiteral("b")), 2);
    const int read = m_catalogue.GetFilesRead();
    EXPECT_EQ(read, 2);

    m_catalogue.UpdateIfModified();
    EXPECT_EQ(m_catalogue.GetFilesRead(), read);

    // New content in place under the old time: nothing is read, the catalogue keeps the old facts.
    SProtocol changed;
    changed.versions = QStringList{QStringLiteral("1"), QStringLiteral("3")};
    Write(QStringLiteral("b.xml"), changed);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    file.close();
    m_catalogue.UpdateIfModified();
    EXPECT_EQ(m_catalogue.GetFilesRead(), read);
    EXPECT_EQ(m_catalogue.GetScriptVersion(QStringLiteral("b")), 2);

    // A new time: the whole directory is read again.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time.addSecs(10), QFileDevice::FileModificationTime));
    file.close();
    m_catalogue.UpdateIfModified();
    EXPECT_EQ(m_catalogue.GetFilesRead(), read + 2);
    EXPECT_EQ(m_catalogue.GetScriptVersion(QStringLiteral("b")), 3);
    m_catalogue.UpdateIfModified();
    EXPECT_EQ(m_catalogue.GetFilesRead(), read + 2);
}

TEST_F(BioScriptManager, ANewDirectoryTimeOrAMissingPositionMakesARescan)
{
    const QDateTime time = QDateTime::currentDateTime().addSecs(-100);
    Write(QStringLiteral("a.xml"), SProtocol());
    Write(QStringLiteral("b.xml"), SProtocol());
    ASSERT_TRUE(SetTime(Scripts(), time));
    ASSERT_TRUE(m_catalogue.SetDirectory(Scripts()));
    const int read = m_catalogue.GetFilesRead();

    // A new file changes the directory's time.
    Write(QStringLiteral("c.xml"), SProtocol());
    ASSERT_TRUE(SetTime(Scripts(), time.addSecs(10)));
    m_catalogue.UpdateIfModified();
    EXPECT_EQ(m_catalogue.GetFilesRead(), read + 3);
    EXPECT_EQ(m_catalogue.GetScriptNames(), (QStringList{"a", "b", "c"}));

    // A file gone under the same directory time: the listing is shorter than the last one.
    ASSERT_TRUE(QFile::remove(QDir(Scripts()).filePath(QStringLiteral("c.xml"))));
    ASSERT_TRUE(SetTime(Scripts(), time.addSecs(10)));
    m_catalogue.UpdateIfModified();
    EXPECT_EQ(m_catalogue.GetFilesRead(), read + 5);
    EXPECT_EQ(m_catalogue.GetScriptNames(), (QStringList{"a", "b"}));
}

// A link and the temporary file of a save (a protocol on its way into the folder, or the leftover
// of one cut off) are no protocols; another hidden file is one. The link is named once in the
// editor log, saying what it is; the temporary file and a folder are passed over without a word.
TEST_F(BioScriptManager, SymbolicLinksAndTemporaryFilesAreNotListedHiddenFilesAre)
{
    Write(QStringLiteral("a.xml"), SProtocol());
    Write(QStringLiteral(".hidden.xml"), SProtocol());
    Write(QStringLiteral(".b.xml.saving-4711-3k2j1h4g5f6d"), SProtocol());
    ASSERT_TRUE(QFile::link(QDir(Scripts()).filePath(QStringLiteral("a.xml")),
                            QDir(Scripts()).filePath(QStringLiteral("link.xml"))));
    ASSERT_TRUE(QDir(Scripts()).mkdir(QStringLiteral("folder.xml")));
    ASSERT_TRUE(m_catalogue.SetDirectory(Scripts()));
    EXPECT_EQ(m_catalogue.GetScriptNames(), (QStringList{".hidden", "a"}));
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 1) << qPrintable(lines.join(QLatin1Char('\n')));
    EXPECT_TRUE(
        lines.front().startsWith(QStringLiteral(" ERROR ACSEditor: Could not load script set from file link.xml: ")))
        << qPrintable(lines.front());
    EXPECT_TRUE(lines.front().endsWith(QStringLiteral("link.xml is a symbolic link, not a plain file")))
        << qPrintable(lines.front());
}

TEST_F(BioScriptManager, NamesDifferingInTheLastExtensionAnswerWithTheLaterFile)
{
    SProtocol older;
    older.versions = QStringList{QStringLiteral("1"), QStringLiteral("4")};
    SProtocol newer;
    newer.versions = QStringList{QStringLiteral("1"), QStringLiteral("5")};
    newer.addIC = true;
    Write(QStringLiteral("a.bak"), older);
    Write(QStringLiteral("A.xml"), newer);
    Write(QStringLiteral("a.b.xml"), SProtocol());
    ASSERT_TRUE(m_catalogue.SetDirectory(Scripts()));
    // Listed by name without regard to case: a.b.xml, a.bak, A.xml.
    EXPECT_EQ(m_catalogue.GetScriptNames(), (QStringList{"a.b", "a", "A"}));
    EXPECT_EQ(m_catalogue.GetScriptVersion(QStringLiteral("a")), 4);

    Write(QStringLiteral("a.xml"), newer);
    QFile::remove(QDir(Scripts()).filePath(QStringLiteral("A.xml")));
    m_catalogue.Rescan();
    EXPECT_EQ(m_catalogue.GetScriptNames(), (QStringList{"a.b", "a", "a"}));
    EXPECT_EQ(m_catalogue.GetScriptVersion(QStringLiteral("a")), 5);
    EXPECT_TRUE(m_catalogue.HasInternalControl(QStringLiteral("a")));
}

// Names that reorder or hide part of a line, and a name that is no UTF-8 (no listing shows it, no
// reader opens it): one printable line each, once.
TEST_F(BioScriptManager, OutsideNamesMakeOnePrintableLineEachOnce)
{
    Write(QDir(Scripts()).filePath(QString::fromUtf16(u"rlo\u202eLMX.xml")), "<BioScript/>");
    Write(QDir(Scripts()).filePath(QString::fromUtf16(u"bom\ufeff.xml")), "<BioScript/>");
    const CUndecodableFile undecodable(Scripts(), SProtocol().Xml());
    ASSERT_TRUE(undecodable.IsWritten());
    Write(QStringLiteral("good.xml"), SProtocol());
    const QStringList lines{QStringLiteral(" ERROR ACSEditor: Could not load script set from file bom\\ufeff.xml: it "
                                           "holds no script version"),
                            QStringLiteral(" ERROR ACSEditor: Could not load script set from file rlo\\u202eLMX.xml: "
                                           "it holds no script version"),
                            QStringLiteral(" ERROR ACSEditor: Could not load script set from file ")
                                + kUndecodablePrintable + QStringLiteral(": the name is no UTF-8 text")};

    ASSERT_TRUE(m_catalogue.SetDirectory(Scripts()));
    EXPECT_EQ(m_catalogue.GetScriptNames(), QStringList{QStringLiteral("good")});
    EXPECT_EQ(LogLines(), lines);
    EXPECT_TRUE(m_catalogue.Rescan());
    EXPECT_EQ(LogLines(), lines);
    for (const QString& line : LogLines())
        EXPECT_TRUE(HoldsNoControl(line)) << line.toStdString();
}

TEST_F(BioScriptManager, AFileOfNestedEntitiesIsLeftOut)
{
    Write(QDir(Scripts()).filePath(QStringLiteral("laughs.xml")), NestedEntities());
    Write(QStringLiteral("good.xml"), SProtocol());
    ASSERT_TRUE(m_catalogue.SetDirectory(Scripts()));
    EXPECT_EQ(m_catalogue.GetScriptNames(), QStringList{QStringLiteral("good")});
    // The line names the bound the entities' text goes beyond.
    EXPECT_EQ(LogLines(), QStringList{BeyondBoundLine("laughs.xml", NestedEntities())});
}

// The DOM reader's time grows with the square of the nesting depth: a protocol nested deeper
// than every outside document may be is refused before it reaches it, and logged like any other
// unreadable file; one at the bound is read.
TEST_F(BioScriptManager, AProtocolNestedBeyondTheBoundIsLeftOut)
{
    Write(QDir(Scripts()).filePath(QStringLiteral("deep.xml")), NestedProtocol(50000));
    Write(QDir(Scripts()).filePath(QStringLiteral("deeper.xml")), NestedProtocol(257));
    Write(QDir(Scripts()).filePath(QStringLiteral("edge.xml")), NestedProtocol(256));
    ASSERT_TRUE(m_catalogue.SetDirectory(Scripts()));
    EXPECT_EQ(m_catalogue.GetScriptNames(), QStringList{QStringLiteral("edge")});
    EXPECT_EQ(m_catalogue.GetScriptVersion(QStringLiteral("edge")), 2);
    // The line names the bound.
    EXPECT_EQ(LogLines(), (QStringList{BeyondBoundLine("deep.xml", NestedProtocol(50000)),
                                       BeyondBoundLine("deeper.xml", NestedProtocol(257))}));
    EXPECT_TRUE(LogLines().constFirst().endsWith(QStringLiteral("deep.xml: line 6: elements nested deeper than 256")))
        << LogLines().constFirst().toStdString();
}

// Protocols that cost a parser far more than their size suggests: one element with tens or hundreds
// of thousands of attributes (the DOM reader's time grows with their square), millions of sibling
// elements under the size bound. Each is refused after one look at its text and logged like any
// unreadable file; a protocol with an element at the bound of attributes is read.
TEST_F(BioScriptManager, ProtocolsOfTooManyAttributesOrElementsAreLeftOutQuickly)
{
    Write(QDir(Scripts()).filePath(QStringLiteral("wide.xml")), HostileXml::WideElement("BioScript", 40000));
    Write(QDir(Scripts()).filePath(QStringLiteral("wider.xml")), HostileXml::WideElement("BioScript", 200000));
    Write(QDir(Scripts()).filePath(QStringLiteral("long.xml")), HostileXml::Siblings("BioScript", 3000000));
    QByteArray attributes;
    for (int i = 0; i < 128; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"1\"";
    Write(QDir(Scripts()).filePath(QStringLiteral("edge.xml")),
          SProtocol().Xml().replace("<Header>", "<Header" + attributes + ">"));
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(m_catalogue.SetDirectory(Scripts()));
    // Before, the first file alone held the reader for about half a minute and the second for more
    // than ten; the look at all of them takes a fraction of a second.
    EXPECT_LT(timer.elapsed(), 20000);
    EXPECT_EQ(m_catalogue.GetFilesRead(), 4);
    EXPECT_EQ(m_catalogue.GetScriptNames(), QStringList{QStringLiteral("edge")});
    EXPECT_EQ(m_catalogue.GetScriptVersion(QStringLiteral("edge")), 2);
    EXPECT_EQ(LogLines(), (QStringList{BeyondBoundLine("long.xml", HostileXml::Siblings("BioScript", 3000000)),
                                       BeyondBoundLine("wide.xml", HostileXml::WideElement("BioScript", 40000)),
                                       BeyondBoundLine("wider.xml", HostileXml::WideElement("BioScript", 200000))}));
}

// Protocols whose document type holds 100,000 or 1,000,000 declarations that nothing uses, of every
// kind (before, the larger held the catalogue for many seconds): each is left out after the first
// declarations past the bound and logged with the bound, and the folder's readable protocol is read.
TEST_F(BioScriptManager, ProtocolsOfUnusedDeclarationsAreLeftOutWithTheBound)
{
    const auto hostile = HostileXml::DeclarationShapes("BioScript");
    QStringList expected;
    for (const auto& [name, text] : hostile) {
        Write(QDir(Scripts()).filePath(QLatin1String(name)), text);
        expected << BeyondBoundLine(name.constData(), text);
    }
    Write(QStringLiteral("plain.xml"), SProtocol());
    EXPECT_NO_THROW(m_catalogue.SetDirectory(Scripts()));
    EXPECT_EQ(m_catalogue.GetScriptNames(), QStringList{QStringLiteral("plain")});
    EXPECT_EQ(LogLines(), expected);
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), qsizetype(hostile.size()));
    for (std::size_t i = 0; i < hostile.size(); ++i) {
        EXPECT_TRUE(lines[qsizetype(i)].endsWith(
            QStringLiteral(": ") + QLatin1String(HostileXml::UnusedDeclarationsBound(hostile[i].first))))
            << qPrintable(lines[qsizetype(i)]);
    }
}

// Protocols in every encoding a declaration names: an 8-bit encoding whose first 128 codes are
// ASCII is read with its letters under each of its names (here in an elution volume's text); one
// that moves markup, or a name no declaration may give, is left out and logged by its name as
// written; ISO-8859-1 bytes without a declaration are logged as no UTF-8 with their line.
TEST_F(BioScriptManager, ProtocolsInEveryEncodingAreReadWithTheirLettersOrLeftOutByName)
{
    const auto documents = EncodedXml::InEveryEncoding([](const QString& letters) {
        return QString::fromUtf8(
            SProtocol{.display = QStringLiteral("EluateVolume"), .minimums = {}, .eluates = {letters}}.Xml());
    });
    ASSERT_FALSE(documents.empty());
    QStringList read;
    QStringList expected;
    for (const EncodedXml::SDocument& document : documents) {
        Write(QDir(Scripts()).filePath(QString::fromLatin1(document.file)), document.bytes);
        if (document.Read())
            read << QFileInfo(QString::fromLatin1(document.file)).completeBaseName();
        else
            expected << QStringLiteral(" ERROR ACSEditor: Could not load script set from file %1: line %2: %3")
                            .arg(QString::fromLatin1(document.file))
                            .arg(document.line)
                            .arg(document.reason);
    }
    ASSERT_TRUE(m_catalogue.SetDirectory(Scripts()));
    QStringList names = m_catalogue.GetScriptNames();
    names.sort();
    read.sort();
    EXPECT_EQ(names, read);
    for (const EncodedXml::SDocument& document : documents) {
        if (document.Read()) {
            const QString name = QFileInfo(QString::fromLatin1(document.file)).completeBaseName();
            EXPECT_EQ(m_catalogue.GetElutionVolumes(name), QStringList{document.letters}) << qPrintable(name);
        }
    }
    QStringList lines = LogLines();
    lines.sort();
    expected.sort();
    EXPECT_EQ(lines, expected);
}

// Protocols whose document type gives very many names in one declaration (one enumeration, one
// NOTATION type, one content model of 20,000, 40,000 and 209,000 names) or holds 10,000
// declarations of about 100 bytes, or gives 128 defaults to an element that occurs 7,800 times: each is left out and logged with the bound it passes, and the
// folder's readable protocol is read; a protocol read on another thread is refused the same way.
// Nothing reaches standard error.
TEST_F(BioScriptManager, ProtocolsOfManyDeclaredNamesAreLeftOutWithTheBound)
{
    auto hostile = HostileXml::DeclaredNameShapes(SProtocol().Xml());
    std::sort(hostile.begin(), hostile.end());
    QStringList expected;
    for (const auto& [name, text] : hostile) {
        Write(QDir(Scripts()).filePath(QLatin1String(name)), text);
        expected << BeyondBoundLine(name.constData(), text);
    }
    Write(QStringLiteral("plain.xml"), SProtocol());
    CStandardErrorCapture standardError;
    ASSERT_TRUE(standardError.IsCapturing());
    EXPECT_NO_THROW(m_catalogue.SetDirectory(Scripts()));
    QStringList others;
    std::thread other([&] {
        for (const auto& [name, text] : hostile) {
            QString why;
            CBioScriptObject protocol;
            if (!protocol.LoadFromFile(QFileInfo(QDir(Scripts()).filePath(QLatin1String(name))), &why))
                others << why;
        }
    });
    other.join();
    standardError.Stop();

    EXPECT_EQ(standardError.Text().toStdString(), "");
    EXPECT_EQ(m_catalogue.GetScriptNames(), QStringList{QStringLiteral("plain")});
    EXPECT_EQ(LogLines(), expected);
    ASSERT_EQ(others.size(), qsizetype(hostile.size()));
    for (std::size_t i = 0; i < hostile.size(); ++i) {
        EXPECT_TRUE(expected[qsizetype(i)].endsWith(QStringLiteral(": ") + others[qsizetype(i)]));
        EXPECT_TRUE(others[qsizetype(i)].endsWith(QLatin1String(HostileXml::DeclaredNamesBound(hostile[i].first))))
            << qPrintable(others[qsizetype(i)]);
    }
}

// Protocols under the document types people write (22, 100 and 500 element declarations,
// enumerations of 100 and 1,000 tokens, 100 notations, a choice of 128 names) are read, each under
// its name, and nothing is logged.
TEST_F(BioScriptManager, ProtocolsOfTheDocumentTypesPeopleWriteAreRead)
{
    const auto types = HostileXml::SmallDocumentTypes(SProtocol().Xml());
    QStringList names;
    for (const auto& [name, text] : types) {
        Write(QDir(Scripts()).filePath(QLatin1String(name)), text);
        names << QFileInfo(QLatin1String(name)).completeBaseName();
    }
    EXPECT_NO_THROW(m_catalogue.SetDirectory(Scripts()));
    QStringList read = m_catalogue.GetScriptNames();
    read.sort();
    names.sort();
    EXPECT_EQ(read, names);
    EXPECT_EQ(LogLines(), QStringList());
}

// A readable protocol in another form: in UTF-16 with its mark, declared in ISO-8859-1 with a
// letter of it, with its second script version from an entity and a few namespaces.
QByteArray InUtf16(const QByteArray& xml)
{
    const QString text = QString::fromUtf8(xml).replace(QStringLiteral("UTF-8"), QStringLiteral("UTF-16"));
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// The protocols whose reading grew faster than their size, each at two sizes: namespaces declared
// over many levels (a reader looked every name up through all of them), markup hidden in UTF-7 (one
// element of very many attributes, or nested twenty thousand deep, which the look saw as text and
// the reader read), a text entity referenced many times in a script version (a reader copied it at
// every reference). Each is refused after one look at its text and logged like any unreadable file,
// nothing is thrown, and the folder's readable protocols are read, in UTF-16 and ISO-8859-1 and
// with entities and namespaces of their own as well.
TEST_F(BioScriptManager, ProtocolsOfNamespacesHiddenMarkupOrEntityTextAreLeftOutQuickly)
{
    std::vector<std::pair<QByteArray, QByteArray>> hostile = HostileXml::ReaderWorkShapes("BioScript");
    hostile.emplace_back("utf7deep.xml", HostileXml::InUtf7(HostileXml::WithoutDeclaration(NestedProtocol(20000))));
    std::sort(hostile.begin(), hostile.end());
    QStringList expected;
    for (const auto& [name, text] : hostile) {
        Write(QDir(Scripts()).filePath(QLatin1String(name)), text);
        expected << BeyondBoundLine(name.constData(), text);
    }
    SProtocol latin;
    latin.versions = QStringList{QStringLiteral("1"), QStringLiteral("3")};
    Write(QDir(Scripts()).filePath(QStringLiteral("latin.xml")),
          latin.Xml().replace("UTF-8", "ISO-8859-1").replace("<Body>", "<Body><!-- \xE4 -->"));
    Write(QDir(Scripts()).filePath(QStringLiteral("utf16.xml")), InUtf16(SProtocol().Xml()));
    Write(QDir(Scripts()).filePath(QStringLiteral("entity.xml")),
          SProtocol()
              .Xml()
              .replace("?>\n", "?>\n<!DOCTYPE BioScript [<!ENTITY v \"7\">]>\n")
              .replace("<ScriptVersion>2</ScriptVersion>", "<ScriptVersion xmlns=\"urn:s\">&v;</ScriptVersion>"
                                                           "<n:Note xmlns:n=\"urn:n\" n:a=\"&v;\"/>"));
    QElapsedTimer timer;
    timer.start();
    EXPECT_NO_THROW(m_catalogue.SetDirectory(Scripts()));
    // Before, the larger of each pair held the reader for half a minute or more.
    EXPECT_LT(timer.elapsed(), 20000);
    EXPECT_EQ(m_catalogue.GetFilesRead(), 10);
    EXPECT_EQ(m_catalogue.GetScriptNames(),
              (QStringList{QStringLiteral("entity"), QStringLiteral("latin"), QStringLiteral("utf16")}));
    EXPECT_EQ(m_catalogue.GetScriptVersion(QStringLiteral("entity")), 7);
    EXPECT_EQ(m_catalogue.GetScriptVersion(QStringLiteral("latin")), 3);
    EXPECT_EQ(m_catalogue.GetScriptVersion(QStringLiteral("utf16")), 2);
    EXPECT_EQ(LogLines(), expected);
}

// What stands among the protocols besides files (a link, a FIFO, a socket, a device) is never
// opened and is no protocol: the editor log names it once, saying what it is, however often the
// folder is read.
class BioScriptManagerNotPlain : public BioScriptManager, public ::testing::WithParamInterface<NotPlainEntries::SKind>
{};

TEST_P(BioScriptManagerNotPlain, IsNamedOnceSayingWhatItIs)
{
    const QString what = QLatin1String(GetParam().what);
    Write(QStringLiteral("good.xml"), SProtocol());
    if (!NotPlainEntries::Make(what, QDir(Scripts()).filePath(QStringLiteral("odd.xml"))))
        GTEST_SKIP() << "this process cannot make " << qPrintable(what) << " here";
    const qsizetype before = LogLines().size();

    ASSERT_TRUE(m_catalogue.SetDirectory(Scripts()));
    for (int read = 0; read < 20; ++read)
        EXPECT_TRUE(m_catalogue.Rescan());

    EXPECT_EQ(m_catalogue.GetScriptNames(), QStringList{QStringLiteral("good")});
    const QStringList named = LogLines().mid(before);
    ASSERT_EQ(named.size(), 1) << qPrintable(named.join(QLatin1Char('\n')));
    EXPECT_TRUE(
        named.front().startsWith(QStringLiteral(" ERROR ACSEditor: Could not load script set from file odd.xml: ")))
        << qPrintable(named.front());
    EXPECT_TRUE(named.front().endsWith(QStringLiteral("odd.xml is %1, not a plain file").arg(what)))
        << qPrintable(named.front());
}

INSTANTIATE_TEST_SUITE_P(Kinds, BioScriptManagerNotPlain, ::testing::ValuesIn(NotPlainEntries::kKinds),
                         [](const ::testing::TestParamInfo<NotPlainEntries::SKind>& info) {
                             return std::string(info.param.name);
                         });

// A protocol folder that another account may write: a FIFO that account exchanges for its
// protocol again and again never holds the folder's read; each read returns, and the FIFO is
// named once in the editor log.
TEST_F(BioScriptManager, AFifoExchangedForAProtocolByAnotherAccountIsNamedOnceAndHoldsNoRead)
{
    Write(QStringLiteral("good.xml"), SProtocol());
    Write(QStringLiteral("Other_Protocol.xml"), SProtocol());
    ASSERT_TRUE(m_catalogue.SetDirectory(Scripts()));
    CFifoExchange other(Scripts(), QStringLiteral("Other_Protocol.xml"));
    if (!other.Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(other.Unavailable());
    const auto named = [] { return LogLines().filter(QStringLiteral("Other_Protocol.xml")).size(); };

    // The reads go on until one met the FIFO, and as many again; each returns.
    int reads = 0;
    int afterFirst = 0;
    for (; reads < 5000 && afterFirst < 50; ++reads) {
        EXPECT_TRUE(m_catalogue.Rescan());
        if (named() > 0)
            ++afterFirst;
    }
    other.Stop();

    EXPECT_EQ(named(), 1) << reads << " reads";
    EXPECT_TRUE(m_catalogue.Rescan());
    EXPECT_TRUE(m_catalogue.GetScriptNames().contains(QStringLiteral("Other_Protocol")));
}
} // namespace
