// What setting the set folder, loading and saving a set do with the definition side of the
// editing manager: the support folder's output rack format list, the loaded set's definition,
// output formats and dye table, and the dyes a save keeps.

#include "ApsEditFilesFixture.h"

#include "editor/managers/apsedit/SDyeTable.h"

#include <QFile>

namespace
{
using namespace ApsEditFiles;

class ApsEditDefinitionOnLoad : public CApsEditFilesTest
{
protected:
    // The name is appended without a separator, so the folder passed in must end with a slash.
    QString ListPath(const QString& folder) const { return folder + QLatin1String(COutPutRackFormatList::FILE_NAME); }
    QStringList TableDyes() const
    {
        QStringList names;
        for (const CDye& dye : m_manager->GetDyeTable().dyes.GetDyes())
            names << dye.GetName();
        return names;
    }
    // A stored set of "Def" on "RackTubes" with the cycler file format "Y" and the dyes given.
    void WriteSetWithDyes(const QString& name, const QStringList& dyes)
    {
        CAssayParameterSet set = StoredSet(name);
        set.SetOutputFormat(QStringLiteral("RackTubes"));
        set.SetCyclerFileFormat(QStringLiteral("Y"));
        QList<CDye> list;
        for (const QString& dye : dyes)
            list << CDye(dye);
        set.GetDyeList().SetDyes(list);
        // The tests load the set by this file name, "First" becoming "APS_First.xml", so the
        // prefix here and the paths there have to stay in step.
        WriteSet(QStringLiteral("APS_") + name + QStringLiteral(".xml"), set);
    }
};

TEST_F(ApsEditDefinitionOnLoad, TheSetFolderReadsTheSupportFoldersOutputRackFormatList)
{
    OpenFolder();
    // OpenFolder alone must have read the list; no separate load call is made in this half of the
    // test.
    EXPECT_TRUE(m_manager->IsOutputRackFormatListLoaded());
    const COutputRackFormat* pFormat = m_manager->GetOutputRackFormatByName(QStringLiteral("PCR"));
    ASSERT_NE(pFormat, nullptr);
    EXPECT_EQ(pFormat->GetCyclerFileFormatList().GetStrings(), (QStringList{"X", "Y"}));
    // A list that loads well leaves no line in the log.
    EXPECT_EQ(NewLogLines(), QStringList());

    // A support folder whose path is not 7-bit ASCII is read all the same.
    const QString other = Root() + QString::fromUtf8("/S\xc3\xbcpport & (\xc3\xa9t\xc3\xa9)/");
    ASSERT_TRUE(QDir().mkpath(other));
    ASSERT_TRUE(QFile::copy(ListPath(SupportDir()), ListPath(other)));
    std::list<CProcEvent> findings;
    ASSERT_TRUE(m_manager->InitAssayDefinitionManager(other, Root(), Root(), findings));
    // Naming the support folder is one step and reading its files another. The copied list is the
    // only file put into this folder.
    m_manager->LoadAssayParameterSupportFiles();
    EXPECT_TRUE(m_manager->IsOutputRackFormatListLoaded());
    EXPECT_NE(m_manager->GetOutputRackFormatByName(QStringLiteral("PCR")), nullptr);
}

// Each way of failing has to leave the same state behind: an empty list, the loaded flag off and a
// single log line with the path as it was given.
TEST_F(ApsEditDefinitionOnLoad, AListThatCannotBeReadLeavesItEmptyNotLoadedAndLogged)
{
    struct SCase
    {
        const char* label;
        QByteArray content; // empty: no file
        bool relative;
    };
    const SCase cases[] = {
        {"missing", QByteArray(), false},
        {"not a list", QByteArrayLiteral("<?xml version=\"1.0\"?>\n<Other/>\n"), false},
        {"a relative path", QByteArray(), true},
    };
    OpenFolder();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = c.relative ? QLatin1String(COutPutRackFormatList::FILE_NAME) : ListPath(SupportDir());
        // OpenFolder needed the real list, and the case before may have written its own, so the
        // file is removed before each try.
        QFile::remove(ListPath(SupportDir()));
        if (!c.content.isEmpty()) {
            ASSERT_TRUE(WriteAll(path, c.content));
        }
        // The list gets an entry first, so finding it empty afterwards shows that the failed load
        // cleared it.
        m_manager->GetOutputRackFormatList().Append(COutputRackFormat());
        // Moving the start to the present end of the log leaves out the lines of earlier cases and
        // of OpenFolder.
        m_logStart = QFileInfo(CEditorLog::Instance().GetFilePath()).size();

        EXPECT_FALSE(m_manager->LoadOutPutRackFormatList(path));

        EXPECT_FALSE(m_manager->IsOutputRackFormatListLoaded());
        EXPECT_TRUE(m_manager->GetOutputRackFormatList().GetFormats().isEmpty());
        EXPECT_EQ(NewLogLines(), QStringList{"ERROR APSEditor: Could not load file " + path + "\n"});
    }
}

TEST_F(ApsEditDefinitionOnLoad, ALoadedSetSelectsItsDefinitionAndKeepsItsFormatsAndDyes)
{
    const CatalogFixture::SFolders catalog = CatalogFixture::WriteCompleteFolder(QStringLiteral("apsedit-onload"));
    // The catalog has to be in place before the set is loaded, since the output formats of its
    // definition are expected right after the load.
    ASSERT_TRUE(m_manager->InitLabwareCatalog(catalog.labware, catalog.versionTable));
    WriteSetWithDyes(QStringLiteral("First"), {"A", "B"});
    WriteSetWithDyes(QStringLiteral("Second"), {"C"});
    OpenFolder();
    CProcEvent event;

    ASSERT_TRUE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_First.xml")), event));

    ASSERT_NE(m_manager->GetAssayDefinition(), nullptr);
    EXPECT_EQ(m_manager->GetAssayDefinition()->GetHeader().GetScriptName(), QLatin1String("Def"));
    const CAssayParameterSetEDT& set = *m_manager->GetEditedAssayParameterSet();
    // "RackTubes" and "Y" are not what a new set of this definition would get by default, so they
    // can only have come from the file.
    EXPECT_EQ(set.GetOutputFormat(), QLatin1String("RackTubes"));
    EXPECT_EQ(set.GetCyclerFileFormat(), QLatin1String("Y"));
    EXPECT_EQ(m_manager->GetDefinitionOutputFormats(), (QStringList{"RackTubes", "Rack96"}));
    EXPECT_EQ(TableDyes(), (QStringList{"A", "B"}));
    EXPECT_EQ(m_manager->GetDyeTable().checked, (QList<bool>{true, true}));

    // A set of the same definition shows its own dyes.
    ASSERT_TRUE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_Second.xml")), event));
    // "Def" is already selected from the first load. The table must be rebuilt all the same, or
    // the dyes "A" and "B" of the other set would remain.
    EXPECT_EQ(TableDyes(), QStringList{"C"});
}

TEST_F(ApsEditDefinitionOnLoad, ASaveKeepsTheCheckedDyesOfTheTable)
{
    WriteSetWithDyes(QStringLiteral("Dyed"), {"A", "B", "C"});
    OpenFolder();
    CProcEvent event;
    ASSERT_TRUE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_Dyed.xml")), event));
    // Index 1 is "B". The set itself is not touched here; the save has to carry the flags of the
    // table over to it.
    m_manager->GetDyeTable().checked[1] = false;

    ASSERT_TRUE(m_manager->SaveAssayParameterSet(true));

    // The set is read back from its file, so the dyes compared are those written and not those
    // still held by the manager.
    ASSERT_TRUE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_Dyed.xml")), event));
    QStringList saved;
    for (const CDye& dye : m_manager->GetEditedAssayParameterSet()->GetDyeList().GetDyes())
        saved << dye.GetName();
    EXPECT_EQ(saved, (QStringList{"A", "C"}));
}
} // namespace
