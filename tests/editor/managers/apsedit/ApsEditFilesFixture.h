#pragma once

#include "tests/editor/managers/aps/ApsTestSupport.h"
#include "tests/support/CodesCatalogue.h"
#include "tests/support/DefinitionFolder.h"
#include "tests/support/FolderState.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"
#include "editor/managers/apsedit/IAssayDefinitionModel.h"
#include "editor/managers/log/CEditorLog.h"
#include "editor/model/aps/COutputRackFormat.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The editing manager over a real set folder: <root>/sets, its backup folder <root>/sets_backup
// and the editor log in a folder of its own. The assay definition model is a double that knows
// the definition "Def"; the labware catalog is the fixture catalog.
namespace ApsEditFiles
{
class CFakeDefinitionModel : public AcsEditor::IAssayDefinitionModel
{
public:
    ApsTestSupport::CFakeAssayDefinitionManager& Definitions() { return m_definitions; }
    AcsEditor::IAssayDefinitionManager* GetAssayDefinitionManager() override { return &m_definitions; }
    bool SetSchemaDirectory(const QString&) override { return true; }
    bool SetAssayDefinitionDirectory(const QString&, std::list<CProcEvent>&) override { return true; }

private:
    ApsTestSupport::CFakeAssayDefinitionManager m_definitions;
};

class CApsEditFilesTest : public ::testing::Test
{
protected:
    using Manager = AcsEditor::CAssayParameterSetManagerEDT;

    static void SetUpTestSuite()
    {
        ASSERT_TRUE(InstallCodesCatalogue());
        ApsTestSupport::LoadFixtureCatalog(QStringLiteral("apsedit-files"));
        static QTemporaryDir logFolder;
        CEditorLog::Instance().SetLogDirectory(logFolder.path());
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(QDir(m_root.path()).mkdir(QStringLiteral("sets")));
        ASSERT_TRUE(m_libraries.IsReady());
        m_model.Definitions().Add(ApsTestSupport::Definition(QStringLiteral("Def")));
        m_pPreviousModel = AcsEditor::GetAssayDefinitionModel();
        AcsEditor::SetAssayDefinitionModel(&m_model);
        m_manager = Manager::Instance();
        // The work flow sets the support folder (with the output rack format list) before the
        // set folder.
        WriteOutputRackFormatList();
        std::list<CProcEvent> findings;
        ASSERT_TRUE(m_manager->InitAssayDefinitionManager(SupportDir(), Root(), Root(), findings));
        m_logStart = QFileInfo(CEditorLog::Instance().GetFilePath()).size();
    }
    void TearDown() override
    {
        Manager::Shutdown();
        // The model of before (the process's own, once made) serves the tests that follow.
        AcsEditor::SetAssayDefinitionModel(m_pPreviousModel);
    }

    QString Root() const { return m_root.path(); }
    QString SetDir() const { return m_root.path() + QStringLiteral("/sets"); }
    QString SetPath(const QString& fileName) const { return SetDir() + QLatin1Char('/') + fileName; }
    QString BackupDir() const { return m_root.path() + QStringLiteral("/sets_backup"); }
    QString SupportDir() const { return m_root.path() + QStringLiteral("/support/"); }

    // The support folder's signed output rack format list: the category "PCR" with the cycler
    // file formats "X" and "Y".
    void WriteOutputRackFormatList()
    {
        COutputRackFormat pcr;
        pcr.SetOutputRackFormatName(QStringLiteral("PCR"));
        pcr.SetCyclerFileFormats({QStringLiteral("X"), QStringLiteral("Y")});
        COutPutRackFormatList list;
        list.Append(pcr);
        QString text = m_libraries.Write(&list, "OutputRackFormatList");
        ASSERT_TRUE(m_libraries.LastWriteOk());
        CXMLChecksumSignature tool;
        CProcEvent event;
        ASSERT_TRUE(tool.Sign(event, text));
        ASSERT_TRUE(QDir().mkpath(SupportDir()));
        ASSERT_TRUE(WriteAll(SupportDir() + QLatin1String(COutPutRackFormatList::FILE_NAME), text.toUtf8()));
    }

    // A set file written as the instrument writes them, with one history item of that version
    // (01.02.2024); signed unless asked otherwise.
    void WriteSet(const QString& fileName, CAssayParameterSet set, int version = 1, bool sign = true)
    {
        CHistoryItem item;
        item.SetVersion(version);
        item.SetModificationDate(QStringLiteral("01.02.2024"));
        set.SetHistoryItems({item});
        QString text = m_libraries.Write(&set, "AssayParameterSet");
        ASSERT_TRUE(m_libraries.LastWriteOk());
        CXMLChecksumSignature tool;
        CProcEvent event;
        ASSERT_TRUE(!sign || tool.Sign(event, text));
        ASSERT_TRUE(WriteAll(SetPath(fileName), text.toUtf8()));
    }
    // A set of the definition "Def" that passes the checks (a copy of a set has no history).
    static CAssayParameterSet StoredSet(const QString& name)
    {
        CAssayParameterSet set = ApsTestSupport::Set(name, QStringLiteral("Def"));
        set.SetAuthor(QStringLiteral("Maker"));
        return set;
    }

    // The set as the reader takes it from the file.
    CAssayParameterSet ReadSet(const QString& path)
    {
        CAssayParameterSet set;
        EXPECT_TRUE(m_libraries.Read(QString::fromUtf8(ReadAll(path)), "AssayParameterSet", &set)) << qPrintable(path);
        return set;
    }

    // Opens the folder in the manager; the events must be empty.
    void OpenFolder()
    {
        std::list<CProcEvent> events;
        ASSERT_TRUE(m_manager->SetAssayParameterSetDir(SetDir(), events));
    }

    // A new edited set that passes the checks, with its default file name.
    CAssayParameterSetEDT& NewEditedSet(const QString& name)
    {
        CAssayParameterSetEDT& set = *m_manager->CreateNewAssayParameterSet();
        static_cast<CAssayParameterSet&>(set) = ApsTestSupport::Set(name, QStringLiteral("Def"));
        set.SetAuthor(QStringLiteral("Tester"));
        set.SetChangeDate(QDateTime::currentDateTime());
        set.UpdateFileName();
        m_manager->TakeSnapshot();
        return set;
    }

    // The editor log's lines written since the test began, without their time stamps (checked
    // here) and with their line ends.
    QStringList NewLogLines() const
    {
        QFile file(CEditorLog::Instance().GetFilePath());
        if (!file.open(QIODevice::ReadOnly) || !file.seek(std::max<qint64>(m_logStart, 0)))
            return {};
        static const QRegularExpression stamp(
            QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d (?=ERROR|INFO)"),
            QRegularExpression::MultilineOption);
        QString text = QString::fromLatin1(file.readAll());
        QStringList lines;
        // Lines may hold line ends of their own: a line begins where a stamp does.
        QRegularExpressionMatchIterator it = stamp.globalMatch(text);
        QList<qsizetype> starts;
        while (it.hasNext())
            starts << it.next().capturedStart();
        for (qsizetype i = 0; i < starts.size(); ++i) {
            const qsizetype end = i + 1 < starts.size() ? starts[i + 1] : text.size();
            lines << text.mid(starts[i] + 20, end - starts[i] - 20);
        }
        return lines;
    }

    QTemporaryDir m_root;
    CPersistenceLibraries m_libraries;
    CFakeDefinitionModel m_model;
    AcsEditor::IAssayDefinitionModel* m_pPreviousModel = nullptr;
    Manager* m_manager = nullptr;
    qint64 m_logStart = 0;
};
} // namespace ApsEditFiles
