// The configuration page over a file it cannot read whole: it shows what it read, tells the
// user what it could not read (file, entry, line) before anything is written over the file,
// and keeps the file as it was beside it at the first write; nothing of a stored value reaches
// a log.

#include "PageFixture.h"
#include "tests/support/FolderState.h"
#include "tests/support/TestPaths.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include "core/paths/CApplicationPath.h"
#include "transferconfig/model/TransferConfigCodes.h"

#include <QDateTime>
#include <QPainter>
#include <QTranslator>

#include <functional>
#include <sys/stat.h>

namespace NotReadWholeTests
{
using SBox = CMessageBoxRecorder::SBox;

// The stored text of "Secret-B-7319" under the test key, and its start tag in the file.
const QByteArray kSecondStart = "<InstrumentConfiguration Type=\"Object\" Class =\"CInstrumentConfiguration\">\n"
                                "  <InstrumentName Type=\"String\">ondrivo-b";
const QString kSecret = QStringLiteral("Secret-B-7319");

class NotReadWhole : public CPageFixture
{
protected:
    void SetUp() override
    {
        CPageFixture::SetUp();
        ASSERT_TRUE(m_catalogue.load(TestPaths::BuildDir() + QStringLiteral("/data/translation/en/JOV_en.qm")));
        QCoreApplication::installTranslator(&m_catalogue);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_catalogue);
        CPageFixture::TearDown();
    }

    // The file the page writes for instruments A and B (B with a stored password).
    QByteArray FileOfTwo()
    {
        CFileTransferAgentConfiguration file;
        CoreModuleType::FixConfiguration(file, 5000, Home() + QStringLiteral("/data"));
        file.AddInstrument(CInstrumentConfiguration(
            QStringLiteral("ondrivo-a"), QStringLiteral("CoreModule"), 80,
            CCredential(QStringLiteral("a.lab"), QStringLiteral("Secret-A"), QStringLiteral("FileTransfer"))));
        file.AddInstrument(
            CInstrumentConfiguration(QStringLiteral("ondrivo-b"), QStringLiteral("CoreModule"), 81,
                                     CCredential(QStringLiteral("b.lab"), kSecret, QStringLiteral("FileTransfer"))));
        EXPECT_TRUE(WriteConfiguration(file, ConfigurationPath()));
        const QByteArray content = Content(ConfigurationPath());
        const QRegularExpressionMatch stored = QRegularExpression(
                                                   QStringLiteral("<Password Type=\"String\">([^<]*)</"
                                                                  "Password>\n   <Username Type=\"String\">"
                                                                  "FileTransfer</Username>\n  </Credential>\n"
                                                                  " </InstrumentConfiguration>\n</"))
                                                   .match(QString::fromUtf8(content));
        EXPECT_TRUE(stored.hasMatch());
        m_strStoredSecret = stored.captured(1);
        return content;
    }
    static QByteArray Content(const QString& path) { return ReadAll(path); }
    static void Write(const QString& path, const QByteArray& content) { ASSERT_TRUE(WriteAll(path, content)); }
    // The copies kept beside the configuration file.
    QStringList KeptCopies() const
    {
        return QDir(Home() + QStringLiteral("/data"))
            .entryList({QStringLiteral("FileTransferAgentConfiguration.not-read-whole-*.xml")}, QDir::Files,
                       QDir::Name);
    }
    QStringList InstrumentNames() const
    {
        QStringList names;
        for (const CInstrumentConfiguration& instrument : m_pPage->GetEditedConfiguration().GetInstruments())
            names << instrument.GetInstrumentName();
        return names;
    }
    // What every log of the page holds: its own log and what the traces wrote into the
    // application's log folder since the offsets were taken.
    QByteArray Logs() const
    {
        QByteArray text = Content(LogPath());
        const QDir folder(GetApplicationPath(PATH_LOG));
        for (const QString& name : folder.entryList(QDir::Files))
            text += Content(folder.filePath(name)).mid(m_logOffsets.value(name));
        return text;
    }
    void TakeLogOffsets()
    {
        const QDir folder(GetApplicationPath(PATH_LOG));
        for (const QString& name : folder.entryList(QDir::Files))
            m_logOffsets.insert(name, QFileInfo(folder.filePath(name)).size());
    }

    QTranslator m_catalogue;
    QString m_strStoredSecret;
    QMap<QString, qint64> m_logOffsets;
};

// The file as the page writes it (UTF-8 with its mark), with the second instrument's name holding
// a letter, in ISO-8859-1 bytes under a declaration naming the encoding (none when null).
QByteArray InEightBits(QByteArray content, const char* declared)
{
    const QByteArray utf8Start = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    if (!content.startsWith(utf8Start))
        return {};
    content.replace(0, utf8Start.size(),
                    declared ? "<?xml version=\"1.0\" encoding=\"" + QByteArray(declared) + "\"?>\n"
                             : QByteArray("\n"));
    return content.replace("<InstrumentName Type=\"String\">ondrivo-b", "<InstrumentName Type=\"String\">ondriv\xE9-b");
}

int LineOf(const QByteArray& content, const QByteArray& marker)
{
    const qsizetype at = content.indexOf(marker);
    return at < 0 ? 0 : int(content.left(at).count('\n')) + 1;
}

TEST_F(NotReadWhole, TheUserIsToldBeforeAnyWriteAndTheFileAsItWasIsKeptAtTheFirst)
{
    const QByteArray whole = FileOfTwo();
    ASSERT_TRUE(whole.contains(kSecondStart));
    const int secondLine = LineOf(whole, kSecondStart);
    const QByteArray stored = m_strStoredSecret.toLatin1();
    ASSERT_FALSE(stored.isEmpty());
    struct Case
    {
        const char* name;
        std::function<QByteArray(QByteArray)> make;
        const char* title;       // of the box at the first activation; empty: read whole, no box
        QString told;            // what that box names
        QStringList instruments; // shown
    };
    const std::vector<Case> cases = {
        {"the file as written",
         [](QByteArray c) { return c; },
         "",
         QString(),
         {QStringLiteral("ondrivo-a"), QStringLiteral("ondrivo-b")}},
        {"a kind-less entry",
         [](QByteArray c) {
             return c.replace(c.indexOf(kSecondStart), kSecondStart.indexOf('\n'), "<InstrumentConfiguration>");
         },
         "Configuration not read whole",
         QStringLiteral("'InstrumentConfiguration' (line %1)").arg(secondLine),
         {QStringLiteral("ondrivo-a")}},
        {"an entry of an unknown class",
         [](QByteArray c) {
             return c.replace(c.indexOf(kSecondStart), kSecondStart.indexOf('\n'),
                              "<InstrumentConfiguration Type=\"Object\" Class =\"CInstrument\">");
         },
         "Configuration not read whole",
         QStringLiteral("'InstrumentConfiguration' (line %1)").arg(secondLine),
         {QStringLiteral("ondrivo-a")}},
        {"a misspelt element",
         [](QByteArray c) {
             const qsizetype at = c.indexOf(kSecondStart);
             c.replace(c.lastIndexOf("</InstrumentConfiguration>"), 26, "</InstrumentConfiguraton>");
             return c.replace(at, 24, "<InstrumentConfiguraton");
         },
         "Configuration not read whole",
         QStringLiteral("'InstrumentConfiguraton' (line %1)").arg(secondLine),
         {QStringLiteral("ondrivo-a")}},
        {"a broken file",
         [](QByteArray c) { return c.left(c.indexOf(kSecondStart) + 40); },
         "Configuration not read",
         QStringLiteral("line %1").arg(secondLine),
         {}},
        // A file in an 8-bit encoding its declaration names is read with its letters and saved
        // with them; ISO-8859-1 bytes without a declaration are no UTF-8: not read, the line told.
        {"ISO-8859-1 declared",
         [](QByteArray c) { return InEightBits(c, "ISO-8859-1"); },
         "",
         QString(),
         {QStringLiteral("ondrivo-a"), QStringLiteral("ondriv\u00E9-b")}},
        {"windows-1252 declared",
         [](QByteArray c) { return InEightBits(c, "windows-1252"); },
         "",
         QString(),
         {QStringLiteral("ondrivo-a"), QStringLiteral("ondriv\u00E9-b")}},
        {"ISO-8859-1 without a declaration",
         [](QByteArray c) { return InEightBits(c, nullptr); },
         "Configuration not read",
         QStringLiteral("line %1").arg(secondLine + 1),
         {}},
        // No key deciphers it: its entry alone is left out, and the others are saved as read.
        {"a password that is no Base64",
         [&](QByteArray c) { return c.replace(stored, kSecret.toLatin1()); },
         "Configuration not read whole",
         QStringLiteral("'InstrumentConfiguration' (line %1)").arg(secondLine),
         {QStringLiteral("ondrivo-a")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_pPage.reset();
        m_boxes.Clear();
        for (const QString& kept : KeptCopies())
            QFile::remove(Home() + QStringLiteral("/data/") + kept);
        const QByteArray original = c.make(whole);
        Write(ConfigurationPath(), original);
        QFile::remove(LogPath());
        TakeLogOffsets();

        // Told at the first activation, while the file is as it was.
        m_boxes.OnEveryBox([&](CZELMessageBox&) { EXPECT_EQ(Content(ConfigurationPath()), original); });
        Activate();
        m_boxes.OnEveryBox({});
        EXPECT_EQ(InstrumentNames(), c.instruments);
        const QString title = QLatin1String(c.title);
        if (title.isEmpty()) {
            EXPECT_TRUE(m_boxes.Notices().isEmpty()) << qPrintable(m_boxes.Notices().join(QLatin1Char('\n')));
        } else {
            const std::vector<SBox> told = m_boxes.Titled(title);
            ASSERT_EQ(told.size(), 1u) << qPrintable(m_boxes.TitlesAndTexts().join(QLatin1Char('\n')));
            EXPECT_EQ(told[0].icon, QMessageBox::Warning);
            EXPECT_TRUE(told[0].text.contains(QDir::toNativeSeparators(ConfigurationPath())))
                << qPrintable(told[0].text);
            EXPECT_TRUE(told[0].text.contains(c.told)) << qPrintable(told[0].text) << " / " << qPrintable(c.told);
        }

        // Start saves automatically: the file as it was is kept first, and the user is told where.
        if (!Page().HasUnsavedChanges())
            Page().m_cbPrintingLoadingInformationEnabled->click();
        m_boxes.Clear();
        m_boxes.AnswerTitled(QStringLiteral("Automatic saving"), QMessageBox::Ok);
        EXPECT_FALSE(Page().StartService()); // saved, but no service is installed
        EXPECT_FALSE(Page().HasUnsavedChanges());
        const QStringList kept = KeptCopies();
        // No save writes a replacement for a letter it read.
        EXPECT_FALSE(Content(ConfigurationPath()).contains("\xEF\xBF\xBD"));
        if (title.isEmpty()) {
            EXPECT_TRUE(kept.isEmpty());
            EXPECT_TRUE(m_boxes.Titled(QStringLiteral("Configuration kept")).empty());
            EXPECT_TRUE(Content(ConfigurationPath()).contains(c.instruments.value(1).toUtf8()));
        } else {
            ASSERT_EQ(kept.size(), 1) << qPrintable(kept.join(QLatin1Char(' ')));
            const QString keptPath = Home() + QStringLiteral("/data/") + kept[0];
            EXPECT_EQ(Content(keptPath), original);
            EXPECT_EQ(QFileInfo(keptPath).permissions(), QFileInfo(ConfigurationPath()).permissions());
            const std::vector<SBox> keptBox = m_boxes.Titled(QStringLiteral("Configuration kept"));
            ASSERT_EQ(keptBox.size(), 1u);
            EXPECT_TRUE(keptBox[0].text.contains(QDir::toNativeSeparators(keptPath))) << qPrintable(keptBox[0].text);
            EXPECT_NE(Content(ConfigurationPath()), original);
            // Later saves write over what the page wrote: nothing more is kept.
            Page().m_cbPrintingLoadingInformationEnabled->click();
            Page().m_pbSaveConfiguration->click();
            EXPECT_EQ(KeptCopies(), kept);
        }
        // No log holds B's stored password or the password itself.
        const QByteArray logs = Logs();
        EXPECT_FALSE(logs.contains(m_strStoredSecret.toLatin1()));
        EXPECT_FALSE(logs.contains(kSecret.toLatin1()));
    }
}

// A file that was not read whole is never replaced when it cannot be kept: here it is a link
// (read through, but never copied or written through).
TEST_F(NotReadWhole, AFileThatCannotBeKeptIsNotSavedOver)
{
    QByteArray content = FileOfTwo();
    content.replace(content.indexOf(kSecondStart), kSecondStart.indexOf('\n'),
                    "<InstrumentConfiguration Type=\"Object\" Class =\"CInstrument\">");
    const QString target = Path(QStringLiteral("elsewhere.xml"));
    Write(target, content);
    QFile::remove(ConfigurationPath());
    ASSERT_TRUE(QFile::link(target, ConfigurationPath()));

    Activate();
    ASSERT_EQ(m_boxes.Titled(QStringLiteral("Configuration not read whole")).size(), 1u);
    EXPECT_EQ(InstrumentNames(), QStringList{QStringLiteral("ondrivo-a")});
    m_boxes.Clear();
    Page().m_cbPrintingLoadingInformationEnabled->click();
    Page().m_pbSaveConfiguration->click();
    const std::vector<SBox> refused = m_boxes.Titled(QStringLiteral("Saving failed"));
    ASSERT_EQ(refused.size(), 1u) << qPrintable(m_boxes.TitlesAndTexts().join(QLatin1Char('\n')));
    EXPECT_TRUE(refused[0].text.contains(QStringLiteral("(510018)"))) << qPrintable(refused[0].text);
    EXPECT_TRUE(Page().HasUnsavedChanges());
    EXPECT_TRUE(QFileInfo(ConfigurationPath()).isSymLink());
    EXPECT_EQ(Content(target), content);
    EXPECT_TRUE(KeptCopies().isEmpty());
}

// The copy never replaces anything: a name taken (by an earlier copy, or a link) gives the next
// one, and what has the name stays as it is.
TEST_F(NotReadWhole, TheCopyTakesAFreeNameBesideTheFile)
{
    const QString data = Home() + QStringLiteral("/data");
    QDir().mkpath(data);
    Write(ConfigurationPath(), "not read whole");
    ::chmod(QFile::encodeName(ConfigurationPath()).constData(), 0640);
    const QDateTime now(QDate(2024, 3, 5), QTime(6, 7, 8));
    const QString first = data + QStringLiteral("/FileTransferAgentConfiguration.not-read-whole-20240305-060708.xml");
    const QString second = data
                           + QStringLiteral("/FileTransferAgentConfiguration.not-read-whole-20240305-060708-2.xml");
    const QString third = data + QStringLiteral("/FileTransferAgentConfiguration.not-read-whole-20240305-060708-3.xml");
    const QString linked = Path(QStringLiteral("linked"));
    Write(first, "an earlier copy");
    ASSERT_TRUE(QFile::link(linked, second));

    QString error;
    EXPECT_EQ(CConfigurationFiles::KeepNotReadWhole(ConfigurationPath(), error, now), third) << qPrintable(error);
    EXPECT_EQ(Content(third), QByteArray("not read whole"));
    // Readable by its owner alone, whatever the file's mode: it holds the stored passwords.
    EXPECT_EQ(QFileInfo(third).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(Content(first), QByteArray("an earlier copy"));
    EXPECT_TRUE(QFileInfo(second).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(linked));
    // Only the copies and the file are there: no temporary file is left.
    EXPECT_EQ(QDir(data).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 4);

    // Nothing but a plain file is copied.
    EXPECT_TRUE(CConfigurationFiles::KeepNotReadWhole(data, error, now).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

// A configuration an earlier version wrote readable by all (0644) that cannot be read whole, saved
// by the page: the copy kept of it and the file written, each holding the stored passwords, are
// readable by their owner alone, and nothing else beside them holds one.
TEST_F(NotReadWhole, EveryFileBesideItThatHoldsAStoredPasswordIsReadableByItsOwnerAlone)
{
    QByteArray content = FileOfTwo();
    const QByteArray stored = m_strStoredSecret.toLatin1();
    ASSERT_FALSE(stored.isEmpty());
    content.replace(content.indexOf(kSecondStart), kSecondStart.indexOf('\n'),
                    "<InstrumentConfiguration Type=\"Object\" Class =\"CInstrument\">");
    // The stored password of A stays in what the page reads and writes.
    ASSERT_TRUE(content.contains("<Password Type=\"String\">"));
    Write(ConfigurationPath(), content);
    ASSERT_EQ(::chmod(QFile::encodeName(ConfigurationPath()).constData(), 0644), 0);

    Activate();
    ASSERT_EQ(m_boxes.Titled(QStringLiteral("Configuration not read whole")).size(), 1u);
    Page().m_cbPrintingLoadingInformationEnabled->click();
    Page().m_pbSaveConfiguration->click();
    ASSERT_EQ(KeptCopies().size(), 1);

    const QDir data(Home() + QStringLiteral("/data"));
    int holding = 0;
    for (const QString& name : data.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        SCOPED_TRACE(qPrintable(name));
        const QByteArray held = Content(data.filePath(name));
        if (!held.contains(stored) && !held.contains("<Password Type=\"String\">"))
            continue;
        ++holding;
        struct stat status = {};
        ASSERT_EQ(::stat(QFile::encodeName(data.filePath(name)).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0600u);
    }
    EXPECT_EQ(holding, 2);
}

// The box as the user sees it: over the console's main window at its own size, its text whole.
TEST_F(NotReadWhole, Screenshot)
{
    QByteArray content = FileOfTwo();
    content.replace(content.indexOf(kSecondStart), kSecondStart.indexOf('\n'),
                    "<InstrumentConfiguration Type=\"Object\" Class =\"CInstrument\">");
    Write(ConfigurationPath(), content);
    CConsoleHost console;
    console.Show(&Page());
    QImage shot;
    m_boxes.OnEveryBox([&](CZELMessageBox& box) {
        if (box.windowTitle() != QStringLiteral("Configuration not read whole"))
            return;
        QImage window = console.Grab();
        box.show();
        QCoreApplication::processEvents();
        const QImage image = box.grab().toImage();
        QPainter painter(&window);
        painter.drawImage((window.width() - image.width()) / 2, (window.height() - image.height()) / 2, image);
        painter.end();
        box.hide();
        shot = window;
        EXPECT_LE(image.width(), window.width());
        EXPECT_LE(image.height(), window.height());
    });
    Activate();
    ASSERT_FALSE(shot.isNull());
    const QString folder = TestPaths::Screenshots() + QStringLiteral("/transferconfig");
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/not_read_whole.png")));
}
} // namespace NotReadWholeTests

namespace NotReadWholeTests
{
// The boxes that name why a file or an entry was not read, as the user sees them over the
// console's main window at its own size, each text whole and naming its cause.
TEST_F(NotReadWhole, ScreenshotsOfTheCauses)
{
    const QByteArray whole = FileOfTwo();
    const QByteArray stored = m_strStoredSecret.toLatin1();
    const struct
    {
        const char* png;
        QByteArray content;
        QString title;
        QString cause;
    } cases[] = {
        {"not_read_encoding.png", InEightBits(whole, "UTF-7"), QStringLiteral("Configuration not read"),
         QStringLiteral("line 1: a document in encoding UTF-7 that is not read (what a byte reads as depends on the "
                        "bytes before it)")},
        {"not_read_whole_password.png", QByteArray(whole).replace(stored, "not*base64"),
         QStringLiteral("Configuration not read whole"),
         QStringLiteral("(line %1): the stored password is no Base64 text").arg(LineOf(whole, kSecondStart))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.png);
        ASSERT_FALSE(c.content.isEmpty());
        Write(ConfigurationPath(), c.content);
        m_pPage.reset();
        CConsoleHost console;
        console.Show(&Page());
        QImage shot;
        QString text;
        m_boxes.OnEveryBox([&](CZELMessageBox& box) {
            if (box.windowTitle() != c.title)
                return;
            text = box.text();
            QImage window = console.Grab();
            box.show();
            QCoreApplication::processEvents();
            const QImage image = box.grab().toImage();
            QPainter painter(&window);
            painter.drawImage((window.width() - image.width()) / 2, (window.height() - image.height()) / 2, image);
            painter.end();
            box.hide();
            shot = window;
            EXPECT_LE(image.width(), window.width());
            EXPECT_LE(image.height(), window.height());
        });
        Activate();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(text.contains(c.cause)) << qPrintable(text);
        const QString folder = TestPaths::Screenshots() + QStringLiteral("/transferconfig");
        QDir().mkpath(folder);
        EXPECT_TRUE(shot.save(folder + QLatin1Char('/') + QLatin1String(c.png)));
    }
}
} // namespace NotReadWholeTests
