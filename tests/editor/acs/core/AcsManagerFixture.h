#pragma once

#include "tests/support/CFakeOptionMap.h"
#include "tests/support/CodesCatalogue.h"
#include "tests/support/EncodedXml.h"
#include "tests/support/FolderState.h"
#include "tests/tools/standin-instrument/StandinTestSupport.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "console/contract/ConsoleOptions.h"
#include "editor/acs/core/CAssayControlSetEDT.h"
#include "editor/acs/core/CAssayControlSetManager.h"
#include "editor/managers/log/CEditorLog.h"
#include "platform/process/CMiddlewareSettings.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The assay control set manager (the process's one) over a fresh folder per test: <root>/acs, its
// backup folder <root>/acs_backup, <root>/scripts with the protocols and the editor log in
// <root>/log. The console session is one of the stand-in's users, served on a free loopback port.
namespace AcsManagerTesting
{
using AcsEditor::CAssayControlSetEDT;
using AcsEditor::CAssayControlSetManager;

// The fields of a set file the tests write: a name and a version, the rest as chosen.
struct SSetFile
{
    explicit SSetFile(const QString& setName, int setVersion = 1) : name(setName), version(setVersion) {}
    SSetFile& WithCategory(const QString& text)
    {
        category = text;
        return *this;
    }
    SSetFile& WithIC(const CBioInternalControl& control)
    {
        ic = control;
        return *this;
    }
    SSetFile& WithDate(const QString& text)
    {
        date = text;
        return *this;
    }
    SSetFile& Authentic()
    {
        authentic = true;
        return *this;
    }

    QString name;
    int version = 1;
    QString category;
    CBioInternalControl ic;
    bool authentic = false;
    QString author = QStringLiteral("Maker");
    QString date = QStringLiteral("01.02.2024");
};

inline CBioInternalControl IC(const QString& name, const QString& id)
{
    CBioInternalControl ic;
    ic.SetName(name);
    ic.SetInternalControlID(id);
    return ic;
}

class CAcsManagerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(InstallCodesCatalogue());
        s_standin = new CInProcessStandin;
        QString error;
        ASSERT_TRUE(s_standin->StartWithSampleUsers(error)) << qPrintable(error);
    }
    static void TearDownTestSuite()
    {
        delete s_standin;
        s_standin = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(m_libraries.IsReady());
        ASSERT_TRUE(m_logDir.isValid());
        for (const char* folder : {"acs", "scripts"})
            ASSERT_TRUE(QDir(m_root.path()).mkdir(QLatin1String(folder)));
        CMiddlewareSettings::GetInstance().SetReadTimeout(5000);
        CEditorLog::Instance().SetLogDirectory(m_logDir.path());
        m_manager = CAssayControlSetManager::GetInstance();
        WriteProtocol(QStringLiteral("Viral_Protocol"), true);
        WriteProtocol(QStringLiteral("Plain_Protocol"), false);
        ASSERT_TRUE(m_manager->SetScriptDirectory(m_root.filePath(QStringLiteral("scripts"))));
        Login(QStringLiteral("admin"));
    }

    // The manager lives on: it forgets the session whose options go with the test.
    void TearDown() override { CAssayControlSetManager::GetInstance()->UpdateSessionInfo(nullptr); }

    QString Root() const { return m_root.path(); }
    QString AcsDir() const { return m_root.filePath(QStringLiteral("acs")); }
    QString AcsPath(const QString& fileName) const { return AcsDir() + QLatin1Char('/') + fileName; }
    QString BackupDir() const { return AcsDir() + QStringLiteral("_backup"); }

    // The console session of the user, taken up by the manager.
    void Login(const QString& user)
    {
        const QString sessionId = CInProcessStandin::Login(user);
        ASSERT_FALSE(sessionId.isEmpty()) << qPrintable(user);
        m_options.SetOption(ConsoleOption::Host, QStringLiteral("127.0.0.1"));
        m_options.SetOption(ConsoleOption::Port, CInProcessStandin::Address().GetPort());
        m_options.SetOption(ConsoleOption::SessionId, sessionId);
        m_manager->UpdateSessionInfo(&m_options);
    }

    // A protocol with the script version 2 and the elution volumes 50 and 100.
    void WriteProtocol(const QString& name, bool withIC)
    {
        QByteArray xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BioScript>\n <Header><ScriptVersion>1"
            "</ScriptVersion></Header>\n <ScriptVersion>2</ScriptVersion>\n"
            " <DisplayEluateVolumeOnScreen>EluateVolume</DisplayEluateVolumeOnScreen>\n"
            " <Step><EluateVolume>50</EluateVolume></Step>\n <Step><EluateVolume>100</EluateVolume></Step>\n";
        if (withIC)
            xml += " <Step><AddIC/></Step>\n";
        ASSERT_TRUE(WriteAll(m_root.filePath(QStringLiteral("scripts/") + name + QStringLiteral(".xml")),
                             xml + "</BioScript>\n"));
    }

    // A set file as the instrument writes them: history entries 1 to the version (the last one of
    // the author and date), signed unless asked otherwise.
    void WriteSet(const QString& fileName, const SSetFile& fields, bool sign = true)
    {
        WriteSetIn(fileName, fields, "UTF-8", "UTF-8", sign);
    }

    // The same set file with the declaration naming the encoding declared (none when null), signed
    // over that text and written in the bytes of the encoding written (or "UTF-7 throughout").
    void WriteSetIn(const QString& fileName, const SSetFile& fields, const char* declared, const char* written,
                    bool sign = true)
    {
        CAssayControlSet set(fields.name);
        set.SetAssayControlSetName(fields.name);
        set.SetCategory(fields.category);
        set.SetScriptName(QStringLiteral("Viral_Protocol"));
        set.SetRequiredScriptVersion(2);
        set.SetEluateVolume(50.0);
        set.SetInternalControl(fields.ic);
        set.SetAuthentic(fields.authentic);
        for (int version = 1; version <= fields.version; ++version) {
            CHistoryItem item;
            item.SetVersion(version);
            item.SetAuthor(version == fields.version ? fields.author : QStringLiteral("Earlier"));
            item.SetModificationDate(version == fields.version ? fields.date : QStringLiteral("01.01.2020"));
            set.AddHistoryItem(item);
        }
        QString text = m_libraries.Write(&set, "AssayControlSet");
        ASSERT_TRUE(m_libraries.LastWriteOk());
        const QString utf8Declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        ASSERT_TRUE(text.startsWith(utf8Declaration));
        text.replace(0, utf8Declaration.size(),
                     declared ? QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(QLatin1String(declared))
                              : QString());
        CXMLChecksumSignature signature;
        CProcEvent event;
        ASSERT_TRUE(!sign || signature.Sign(event, text));
        // "UTF-7 throughout": the whole text in UTF-7, its markup in runs of base64, as iconv writes it.
        if (QByteArrayView(written) == "UTF-7 throughout") {
            ASSERT_TRUE(WriteAll(AcsPath(fileName), EncodedXml::InUtf7Throughout(text)));
            return;
        }
        QStringEncoder encoder(written);
        ASSERT_TRUE(encoder.isValid()) << written;
        const QByteArray bytes = encoder.encode(text);
        ASSERT_FALSE(encoder.hasError()) << written;
        ASSERT_TRUE(WriteAll(AcsPath(fileName), bytes));
    }

    // Sets the folder in the manager (a new path for every test).
    void OpenFolder() { ASSERT_TRUE(m_manager->SetAssayControlSetDirectory(AcsDir())); }

    // The set as the manager's reader takes it from the file, without signature check.
    CAssayControlSet ReadSet(const QString& path)
    {
        CAssayControlSet set;
        EXPECT_TRUE(m_libraries.Read(QString::fromUtf8(ReadAll(path)), "AssayControlSet", &set)) << qPrintable(path);
        return set;
    }

    void MarkLog() { m_logStart = QFileInfo(CEditorLog::Instance().GetFilePath()).size(); }
    // The editor log's lines since MarkLog, without their time stamps (checked here), with their
    // line ends.
    QStringList NewLogLines() const
    {
        const QByteArray bytes = ReadAll(CEditorLog::Instance().GetFilePath()).mid(m_logStart);
        static const QRegularExpression stamp(
            QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d (?=ERROR|INFO)"));
        QStringList lines;
        for (const QString& line : QString::fromLatin1(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch match = stamp.match(line);
            lines << (match.hasMatch() ? line.mid(match.capturedLength()) + QLatin1Char('\n')
                                       : QStringLiteral("?") + line);
        }
        return lines;
    }

    static CInProcessStandin* s_standin;
    QTemporaryDir m_root;
    QTemporaryDir m_logDir;
    CPersistenceLibraries m_libraries;
    CFakeOptionMap m_options;
    CAssayControlSetManager* m_manager = nullptr;
    qint64 m_logStart = 0;
};

inline CInProcessStandin* CAcsManagerTest::s_standin = nullptr;
} // namespace AcsManagerTesting
