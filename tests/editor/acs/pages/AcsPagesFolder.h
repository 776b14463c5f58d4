#pragma once

#include "tests/support/AcsTestFiles.h"
#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/EditorPageTable.h"
#include "tests/support/FolderState.h"

#include "editor/acs/core/CAssayControlSetEDT.h"
#include "editor/acs/core/CAssayControlSetManager.h"
#include "editor/managers/log/CEditorLog.h"

#include <QAbstractItemView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// The assay control set manager (the process's one) over folders each test writes: <root>/acs with
// the set files that give the known packages and internal controls, <root>/scripts with the
// protocols, the editor log in <root>/log. The set being edited is a new one.
namespace AcsPagesTesting
{
using AcsEditor::CAssayControlSetEDT;
using AcsEditor::CAssayControlSetManager;

// A protocol file: its elution volume texts and, on request, an internal-control step.
struct SProtocol
{
    QString name;
    QStringList volumes;
    bool addIC = false;
};

// A set file of the set folder: its name, package and internal control.
struct SSet
{
    QString name;
    QString category;
    QString icName;
    QString icID;
};

class CAcsPagesFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(m_libraries.IsReady());
        for (const char* folder : {"acs", "scripts", "log"})
            ASSERT_TRUE(QDir(m_root.path()).mkdir(QLatin1String(folder)));
        CEditorLog::Instance().SetLogDirectory(m_root.filePath(QStringLiteral("log")));
        m_manager = CAssayControlSetManager::GetInstance();
    }

    // Writes the protocols and sets and opens both folders (new paths for every test), then starts
    // a new set.
    void Open(const QList<SProtocol>& protocols, const QList<SSet>& sets = {})
    {
        for (const SProtocol& protocol : protocols)
            ASSERT_TRUE(WriteAll(m_root.filePath(QStringLiteral("scripts/") + protocol.name + QStringLiteral(".xml")),
                                 AcsTestFiles::ProtocolXml(protocol.volumes, protocol.addIC)));
        int n = 0;
        for (const SSet& fields : sets) {
            const QString text = AcsTestFiles::SetFileText(m_libraries, fields.name, fields.category, fields.icName,
                                                           fields.icID);
            ASSERT_FALSE(text.isEmpty()) << qPrintable(fields.name);
            ASSERT_TRUE(WriteAll(m_root.filePath(QStringLiteral("acs/ACS_%1.xml").arg(++n)), text.toUtf8()));
        }
        ASSERT_TRUE(m_manager->SetScriptDirectory(m_root.filePath(QStringLiteral("scripts"))));
        ASSERT_TRUE(m_manager->SetAssayControlSetDirectory(m_root.filePath(QStringLiteral("acs"))));
        m_manager->LoadExistingACSInfo();
        m_manager->NewAssayControlSet();
    }

    CAssayControlSetEDT& Edited() { return *m_manager->GetAssayControlSetEDT(); }
    CAssayControlSet& EditedSet() { return Edited().GetAssayControlSet(); }

    template<class TWidget>
    static TWidget* Child(QWidget& page, const char* name)
    {
        auto* child = page.findChild<TWidget*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // A person's click on the row of a table (the first column).
    static void ClickRow(QAbstractItemView& view, int row)
    {
        const QRect cell = view.visualRect(view.model()->index(row, 0));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    static int SelectedRow(const QAbstractItemView& view)
    {
        const QModelIndexList rows = view.selectionModel() ? view.selectionModel()->selectedRows() : QModelIndexList();
        return rows.isEmpty() ? -1 : rows.first().row();
    }

    QTemporaryDir m_root;
    CPersistenceLibraries m_libraries;
    CAssayControlSetManager* m_manager = nullptr;
    CFakePageHost m_host;
    QWidget m_frame;
    CMessageBoxRecorder m_boxes;
};
} // namespace AcsPagesTesting
