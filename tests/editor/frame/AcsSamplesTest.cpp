// The run command's sample folder as a new user meets it: the console over the local root that
// standin-samples makes, logged in as admin; the maker-standard set of the samples opens from the
// file transfer page on the quick page with the sample protocols, and is changed and saved at once.
#include "AcsWalkRig.h"

#include <gtest/gtest.h>

using namespace AcsWalkRig;

namespace
{
class AcsSamples : public ::testing::Test, protected CEditorView
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_console.Start(
            [this](const QDir&) { return MakeRunData(m_console.Folder() + QStringLiteral("/samples")); }, error))
            << qPrintable(error);
        Bind(&m_console);
    }

    CConsole m_console{QStringLiteral("samples/local")};
};

TEST_F(AcsSamples, TheStandardSetOpensOnTheQuickPageAndIsSavedAtOnce)
{
    ASSERT_TRUE(m_console.Login(QStringLiteral("admin")));
    m_console.Boxes().Clear();
    ASSERT_TRUE(EditFromFileTransfer(QStringLiteral("ACS_Influenza.xml")));
    EXPECT_EQ(Header(), QStringLiteral("Edit of Assay Control Set"));
    ASSERT_EQ(CurrentPageClass(), QStringLiteral("AcsEditor::CQuickDialog"));
    EXPECT_TRUE(m_console.Boxes().IsEmpty()) << qPrintable(m_console.Boxes().TitlesAndTexts().join(QLatin1Char('|')));

    // The local protocols are offered, the set's own chosen.
    auto* pProtocol = Control<QComboBox>("m_cmProtocol");
    auto* pAuthor = Control<QLineEdit>("AuthorEdit");
    auto* pVolume = Control<QComboBox>("m_cmEluate");
    ASSERT_TRUE(pProtocol && pAuthor && pVolume);
    EXPECT_EQ(pProtocol->currentText(), QStringLiteral("Viral_Protocol"));
    for (const char* protocol : {"Cleanup_Protocol", "DNA_Protocol", "Viral_Protocol"})
        EXPECT_GE(pProtocol->findText(QLatin1String(protocol)), 0) << protocol;
    EXPECT_EQ(HistoryRows(), 2);

    // A standard set opens without author: one typed, another volume, Save.
    Type(pAuthor, QStringLiteral("admin"));
    ASSERT_TRUE(Choose(pVolume, QStringLiteral("100")));
    ASSERT_TRUE(Click("SaveButton"));
    EXPECT_EQ(HistoryRows(), 3);
    EXPECT_TRUE(m_console.Boxes().IsEmpty()) << qPrintable(m_console.Boxes().TitlesAndTexts().join(QLatin1Char('|')));
}
} // namespace
