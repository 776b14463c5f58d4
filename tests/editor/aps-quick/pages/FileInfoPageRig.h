#pragma once

// The file information page in the frame's own main widget, over the rig of the additional
// information page (the editing manager on a folder of signed stored sets with panels, the
// definitions "Def" and "Other", incompatible with each other); every message box is answered
// through the answer hook.

#include "tests/editor/aps-guided/pages/AdditionalInfoRig.h"

#include "editor/aps-quick/pages/CAPSEditProcessAssaySetup1.h"

#include <QLineEdit>
#include <QListView>

namespace FileInfoTesting
{
using namespace AdditionalInfoTesting;

class CFileInfoPageTest : public CAdditionalInfoTest
{
public:
    // The page made current as the controller's step 14 in the work flow.
    CAPSEditProcessAssaySetup1& ShowFileInfo(EFlow flow)
    {
        m_plugin.SetOption(QStringLiteral("GuidedTour"), flow != QuickNew);
        m_controller->SetEditingExisting(flow == Editing);
        m_widget->SetProcessWizardOption(IControllerFrame::ProcessWizardAPS);
        m_controller->SetCurrentStep(DialogAPSEditProcessAssaySetup1);
        m_widget->ShowStep(DialogAPSEditProcessAssaySetup1);
        QApplication::processEvents();
        return FileInfo();
    }

    CAPSEditProcessAssaySetup1& FileInfo()
    {
        return *qobject_cast<CAPSEditProcessAssaySetup1*>(m_widget->GetStepPage(DialogAPSEditProcessAssaySetup1));
    }

    template<class TWidget = QWidget>
    TWidget* F(const char* name)
    {
        auto* widget = FileInfo().findChild<TWidget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* Line(const char* name) { return F<QLineEdit>(name); }
    QTextEdit* Comments() { return F<QTextEdit>("txtComments"); }
    // Shown within the page (the page itself may be hidden).
    bool Visible(const char* name) { return F(name)->isVisibleTo(&FileInfo()); }
    // The box a warning button of the page opens: its title and text.
    std::pair<QString, QString> WarnBox(const char* button)
    {
        m_boxes.Clear();
        F<QAbstractButton>(button)->click();
        if (m_boxes.Boxes().size() != 1) {
            ADD_FAILURE() << button << " opened " << m_boxes.Boxes().size() << " boxes";
            return {};
        }
        return {m_boxes.Boxes().front().title, m_boxes.Boxes().front().text};
    }
    // A file of the set folder that holds no set, written after the folder was read.
    void WriteForeignFile(const QString& fileName)
    {
        ASSERT_TRUE(WriteAll(SetPath(fileName), QByteArrayLiteral("<Notes/>")));
    }
    // The same, read with the folder since (as when it was there before the folder was read).
    void WriteForeignFileTheFolderKnows(const QString& fileName)
    {
        WriteForeignFile(fileName);
        ASSERT_TRUE(m_manager->ReloadFolder());
    }
    // The texts of the selected panels list, top to bottom.
    QStringList PanelRows()
    {
        QStringList rows;
        QAbstractItemModel* model = F<QListView>("lstSelectedPanels")->model();
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, 0).data().toString();
        return rows;
    }
};
} // namespace FileInfoTesting
