#pragma once

// The additional information page in the frame's own main widget, over the process's editing
// manager with a real set folder (stored sets with their panels), the fixture definitions "Def"
// and "Other" (incompatible with each other) and an assay control set folder; every message box
// is answered through the answer hook.

#include "tests/editor/frame/FrameTestDoubles.h"
#include "tests/editor/managers/apsedit/ApsEditFilesFixture.h"
#include "tests/support/AcsTestFiles.h"
#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/EditorPageTable.h"

#include "editor/acs/core/CAssayControlSetManager.h"
#include "editor/aps-guided/pages/CAPSAdditionalInfo.h"
#include "editor/frame/CApsStepQueries.h"
#include "editor/frame/CMainWidget.h"

#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CZELComboBox.h"
#include "ZELGUIControls/CZELLineEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>

namespace AdditionalInfoTesting
{
using namespace AcsEditor;
using namespace FrameTestDoubles;

// The work flows the page is shown in.
enum EFlow
{
    GuidedNew, // guided tour, a new set
    Editing,   // guided tour, a set opened from its file
    QuickNew,  // quick mode, a new set
};

// The assay control sets of the folder, in the order the folder lists them is not relied on.
inline const QStringList kAcsNames = {QStringLiteral("ACS_Viral"), QStringLiteral("MySelect"),
                                      QStringLiteral("select_lower")};

class CAdditionalInfoTest : public ApsEditFiles::CApsEditFilesTest
{
public:
    void SetUp() override
    {
        CApsEditFilesTest::SetUp();
        if (HasFatalFailure())
            return;
        m_model.Definitions().Add(ApsTestSupport::Definition(QStringLiteral("Other")));
        // Stored sets: "Panel1" and "Panel2" hold sets of "Def" only, "Panel3" a set of "Other".
        WriteSet(QStringLiteral("APS_Stored_A.xml"), Stored(QStringLiteral("Stored A"), {QStringLiteral("Panel1")}));
        WriteSet(QStringLiteral("APS_Stored_B.xml"),
                 Stored(QStringLiteral("Stored B"), {QStringLiteral("Panel2"), QStringLiteral("Panel1")}));
        CAssayParameterSet foreign = Stored(QStringLiteral("Foreign"), {QStringLiteral("Panel3")});
        foreign.SetAssayDefinitionName(QStringLiteral("Other"));
        WriteSet(QStringLiteral("APS_Foreign.xml"), foreign);
        CAssayParameterSet standard = Stored(QStringLiteral("Standard"), {});
        standard.SetAuthentic(true);
        WriteSet(QStringLiteral("APS_Standard.xml"), standard);
        CAssayParameterSet elsewhere = Stored(QStringLiteral("Elsewhere"), {});
        elsewhere.SetAssayControlSetName(QStringLiteral("ACS_Of_Another_Folder"));
        WriteSet(QStringLiteral("APS_Elsewhere.xml"), elsewhere);
        CAssayParameterSet integrated = Stored(QStringLiteral("Integrated"), {});
        integrated.SetAssayControlSetName(QStringLiteral("ACS_Viral"));
        WriteSet(QStringLiteral("APS_Integrated.xml"), integrated);
        OpenFolder();

        const QString acs = Root() + QStringLiteral("/acs");
        ASSERT_TRUE(QDir().mkpath(acs));
        for (const QString& name : kAcsNames) {
            const QString text = AcsTestFiles::SetFileText(m_libraries, name, QStringLiteral("Viral"),
                                                           QStringLiteral("IC"), QStringLiteral("IC01"));
            ASSERT_FALSE(text.isEmpty());
            ASSERT_TRUE(WriteAll(acs + QStringLiteral("/ACS_") + name + QStringLiteral(".xml"), text.toUtf8()));
        }
        ASSERT_TRUE(CAssayControlSetManager::GetInstance()->SetAssayControlSetDirectory(acs));

        m_plugin.SetOption(QStringLiteral("GuidedTour"), true);
        m_controller = std::make_unique<CTestController>(
            &m_plugin, std::make_unique<CApsStepQueries>(*m_manager, *m_manager, *m_manager),
            std::make_unique<CFakeAcsQueries>());
        m_widget = std::make_unique<CMainWidget>(m_controller.get());
        m_controller->SetFrame(m_widget.get());
        m_widget->resize(1225, 700);
        m_widget->show();
    }

    void TearDown() override
    {
        m_widget.reset();
        m_controller.reset();
        CApsEditFilesTest::TearDown();
    }

    static CAssayParameterSet Stored(const QString& name, const QStringList& panels)
    {
        CAssayParameterSet set = StoredSet(name);
        set.SetPanels(panels);
        return set;
    }

    // A new set "Fresh" of "Def" by "Tester", the known panels taken for it.
    CAssayParameterSetEDT& NewSet()
    {
        CAssayParameterSetEDT& set = NewEditedSet(QStringLiteral("Fresh"));
        m_manager->RefreshKnownPanels();
        return set;
    }

    // A set of the folder opened for editing, as the controller opens one.
    CAssayParameterSetEDT& OpenSet(const QString& fileName)
    {
        CProcEvent event;
        EXPECT_TRUE(m_manager->LoadAssayParameterSet(SetPath(fileName), event)) << qPrintable(fileName);
        m_manager->RefreshKnownPanels();
        return *m_manager->GetEditedAssayParameterSet();
    }

    // The page made current in the work flow, as the frame's Show operation of its step does.
    CAPSAdditionalInfo& Show(EFlow flow)
    {
        m_plugin.SetOption(QStringLiteral("GuidedTour"), flow != QuickNew);
        m_controller->SetEditingExisting(flow == Editing);
        m_widget->SetProcessWizardOption(IControllerFrame::ProcessWizardAPS);
        // The step markers of the flow, as the controller sets them up when the work flow starts.
        m_widget->InitStepMarker();
        m_controller->SetCurrentStep(DialogAPSAdditionalInfo);
        m_widget->ShowStep(DialogAPSAdditionalInfo);
        QApplication::processEvents();
        return Page();
    }

    CAPSAdditionalInfo& Page()
    {
        return *qobject_cast<CAPSAdditionalInfo*>(m_widget->GetStepPage(DialogAPSAdditionalInfo));
    }

    template<class TWidget = QWidget>
    TWidget* W(const char* name)
    {
        auto* widget = Page().findChild<TWidget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    CZELLineEdit* Edit(const char* name) { return W<CZELLineEdit>(name); }
    // Shown within the page (the page itself may be hidden).
    bool Shown(const char* name) { return W(name)->isVisibleTo(&Page()); }

    // The names of a panel list, top to bottom.
    QStringList Rows(const char* view)
    {
        QStringList rows;
        QAbstractItemModel* model = W<QTableView>(view)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, 0).data().toString();
        return rows;
    }
    // A person's click on the row of a panel list.
    void ClickRow(const char* view, const QString& text)
    {
        auto* table = W<QTableView>(view);
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QModelIndex cell = table->model()->index(row, 0);
            if (cell.data().toString() == text) {
                QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(cell).center());
                return;
            }
        }
        ADD_FAILURE() << "no row " << qPrintable(text);
    }
    void Click(const char* button)
    {
        auto* widget = W<QAbstractButton>(button);
        ASSERT_TRUE(widget->isEnabled()) << button;
        widget->click();
    }
    // The box a warning button opens: its title and text.
    std::pair<QString, QString> BoxOf(const char* button)
    {
        m_boxes.Clear();
        W<QAbstractButton>(button)->click();
        if (m_boxes.Boxes().size() != 1) {
            ADD_FAILURE() << button << " opened " << m_boxes.Boxes().size() << " boxes";
            return {};
        }
        return {m_boxes.Boxes().front().title, m_boxes.Boxes().front().text};
    }
    QAbstractButton* Footer(const char* name) { return m_widget->findChild<QAbstractButton*>(QLatin1String(name)); }

    CMessageBoxRecorder m_boxes;
    CFakeOptionMap m_plugin;
    std::unique_ptr<CTestController> m_controller;
    std::unique_ptr<CMainWidget> m_widget;
};
} // namespace AdditionalInfoTesting
