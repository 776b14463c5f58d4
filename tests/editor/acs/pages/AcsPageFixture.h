#pragma once

#include "tests/editor/acs/core/AcsManagerFixture.h"
#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/EditorPageTable.h"
#include "tests/support/PackageKeywordNames.h"

#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CZELCheckBox.h"
#include "ZELGUIControls/CZELComboBox.h"
#include "ZELGUIControls/CZELLineEdit.h"

#include <QApplication>
#include <QTextEdit>

#include <memory>

// The pages of the assay control set editor over the process's set manager (folders per test, see
// AcsManagerFixture.h), shown in a stand-in frame that refreshes the page as the real frame does.
namespace AcsPageTesting
{
using namespace AcsManagerTesting;

// The frame as the pages see it: it records every call and, like the real frame, populates the
// page it shows again on a refresh.
class CRefreshingHost : public CFakePageHost
{
public:
    void Populate(int mode) override
    {
        CFakePageHost::Populate(mode);
        if (m_pPage)
            m_pPage->Populate(mode);
    }
    // The combo boxes the page marked invalid last.
    bool IsMarkedInvalid(const QString& name) const
    {
        const QString valid = QStringLiteral("SetWidgetValidity %1 1").arg(name);
        const QString invalid = QStringLiteral("SetWidgetValidity %1 0").arg(name);
        return m_calls.lastIndexOf(invalid) > m_calls.lastIndexOf(valid);
    }

    AcsEditor::IPage* m_pPage = nullptr;
};

class CAcsPageTest : public CAcsManagerTest
{
protected:
    void SetUp() override
    {
        CAcsManagerTest::SetUp();
        m_frame.resize(760, 620);
    }

    // Makes the page in the frame and shows it, as the frame shows its current page.
    template<class TPage>
    TPage* MakeShownPage()
    {
        auto* page = new TPage(AcsEditor::ProcessPageContext(m_host), &m_frame);
        page->resize(m_frame.size());
        m_host.m_pPage = page;
        m_pShown = page;
        m_frame.show();
        page->show();
        return page;
    }

    // Protocols of the script folder "protocols": name, elution volumes, whether one step adds
    // the internal control. Replaces the fixture's script folder.
    void UseProtocols(std::initializer_list<std::tuple<QString, QStringList, bool>> protocols)
    {
        const QString folder = Root() + QStringLiteral("/protocols");
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const auto& [name, volumes, withIC] : protocols) {
            QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BioScript>\n "
                             "<Header><ScriptVersion>1</ScriptVersion></Header>\n"
                             " <ScriptVersion>2</ScriptVersion>\n"
                             " <DisplayEluateVolumeOnScreen>EluateVolume</DisplayEluateVolumeOnScreen>\n";
            for (const QString& volume : volumes)
                xml += " <Step><EluateVolume>" + volume.toLatin1() + "</EluateVolume></Step>\n";
            if (withIC)
                xml += " <Step><AddIC/></Step>\n";
            ASSERT_TRUE(WriteAll(folder + QLatin1Char('/') + name + QStringLiteral(".xml"), xml + "</BioScript>\n"));
        }
        ASSERT_TRUE(m_manager->SetScriptDirectory(folder));
    }

    // A new set with package, protocol and volume set as the guided steps before leave them.
    CAssayControlSetEDT* NewSet(const QString& package, const QString& protocol, double volume)
    {
        CAssayControlSetEDT* set = m_manager->NewAssayControlSet();
        set->SetProcessCategory(package);
        m_manager->SetProtocol(protocol);
        set->SetElutionVolume(volume);
        return set;
    }

    // Populates the shown page as the frame does; the controls a form builds into a shown page
    // show with the next turn of the event loop.
    static void PopulateShown(AcsEditor::IPage* page)
    {
        page->Populate(AcsEditor::IPage::PopulateShow);
        QApplication::processEvents();
    }

    // Reads the set folder (again: the manager takes a folder path once).
    void ReadFolder()
    {
        if (m_manager->GetAssayControlSetDirectory() == AcsDir())
            m_manager->LoadExistingACSInfo();
        else
            OpenFolder();
    }
    void EmptyFolder()
    {
        QDir folder(AcsDir());
        for (const QString& name : folder.entryList(QDir::Files))
            ASSERT_TRUE(folder.remove(name)) << qPrintable(name);
    }

    // A set of the folder loaded for editing, as the controller opens one.
    CAssayControlSetEDT* LoadForEditing(const QString& fileName)
    {
        EXPECT_TRUE(m_manager->LoadAssayControlSet(AcsPath(fileName)));
        m_manager->SetLoadedFileName(AcsPath(fileName));
        return m_manager->GetAssayControlSetEDT();
    }

    template<class TWidget>
    TWidget* Child(QWidget* page, const char* name)
    {
        auto* widget = page->findChild<TWidget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // A control of the page shown last.
    template<class TWidget = QWidget>
    TWidget* W(const char* name)
    {
        return Child<TWidget>(m_pShown, name);
    }

    // A choice as a user makes it, and typing into a line edit.
    static void Choose(QComboBox* combo, int index)
    {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        emit edit->textEdited(text);
    }
    // The warning button is on show (enabled and not hidden).
    static bool IsShown(QWidget* button)
    {
        return button && button->isVisibleTo(button->window()) && button->isEnabled();
    }

    // Each keyword typed as the new package on the shown page (the overview's controls, which the
    // quick page shares): refused with its message, the page held; the good name typed afterwards
    // makes it valid again.
    void ExpectPackageKeywordsRefused(AcsEditor::IPage& page, const QString& good)
    {
        auto* edit = W<CZELLineEdit>("m_dfApplicationName");
        auto* button = W("m_warnBtnAppName");
        for (const QString& name : PackageKeywordNames()) {
            SCOPED_TRACE(qPrintable(name));
            m_boxes.Clear();
            Type(edit, name);
            EXPECT_EQ(W<CZELComboBox>("m_cmApplication")->currentText(), QStringLiteral("New"));
            EXPECT_FALSE(page.IsValid());
            EXPECT_FALSE(edit->GetValidity());
            ASSERT_TRUE(IsShown(button));
            QMetaObject::invokeMethod(button, "click");
            EXPECT_EQ(m_boxes.TitlesAndTexts(),
                      QStringList{QStringLiteral("Package name|") + PackageKeywordRefusal(name)});
            Type(edit, good);
            EXPECT_TRUE(page.IsValid());
            EXPECT_FALSE(IsShown(button));
        }
    }

    QWidget m_frame;
    QWidget* m_pShown = nullptr;
    CRefreshingHost m_host;
    CMessageBoxRecorder m_boxes;
};
} // namespace AcsPageTesting
