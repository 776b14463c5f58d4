#pragma once

#include "tests/editor/frame/MainWidgetRig.h"
#include "tests/support/ApsTestDefinitions.h"
#include "tests/support/CMessageBoxRecorder.h"

#include "editor/aps-guided/pages/CAPSQuantificationStd.h"
#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The standards page in the editor's main widget, over the process's editing manager and the
// assay definitions the test writes (ApsTestDefinitions, and one more whose standards' distribution
// cannot change).
namespace StandardsPageRig
{
using namespace AcsEditor;

// As the instrument-mix definition, but the distribution of its standards is fixed.
inline const QString kFixedDistribution = QStringLiteral("HBV Fixed");

class CStandardsPageTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_folder = std::make_unique<ApsTestDefinitions::CApsDefinitionFolder>();
        CAssayDefinition fixed = ApsTestDefinitions::InstrumentMixDefinition();
        fixed.GetHeader().SetScriptName(kFixedDistribution);
        fixed.GetStandardList().m_bDistributionSchemeChangeable = false;
        s_fixedWritten = s_folder->Files().Write(QStringLiteral("hbvfixed.xml"), fixed);
        std::list<CProcEvent> findings;
        s_installed = s_folder->IsReady() && s_fixedWritten && s_folder->Install(findings);
    }
    // The process's manager ends with the suite: the definition model keeps its folders.
    static void TearDownTestSuite()
    {
        CAssayParameterSetManagerEDT::Shutdown();
        s_folder.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_installed);
        m_rig = std::make_unique<MainWidgetRig::SFrameRig>(false);
        m_page = qobject_cast<CAPSQuantificationStd*>(m_rig->widget->GetStepPage(DialogAPSQuantificationStd));
        ASSERT_NE(m_page, nullptr);
    }

    void TearDown() override { m_rig.reset(); }

    static CAssayParameterSetManagerEDT* Manager() { return CAssayParameterSetManagerEDT::Instance(); }

    // A new set of the definition as the assay definition page leaves it: re-initialised from the
    // definition, the default series applied, the series used or not.
    void NewSetOf(const QString& definition, bool seriesUsed)
    {
        CAssayParameterSetManagerEDT* manager = Manager();
        manager->CreateNewAssayParameterSet();
        manager->SetAssayDefinitionName(definition);
        manager->ReleaseAssayDefinition();
        ASSERT_TRUE(manager->SelectAssayDefinition(definition)) << qPrintable(definition);
        manager->OverWriteAssayParameterSet();
        manager->ApplyDefaultStandardsSeries();
        manager->SetUseStandardDilutionSeries(seriesUsed);
    }

    // The frame shows the page in the guided tour of a new set.
    void ShowPage(MainWidgetRig::EFlow flow = MainWidgetRig::GuidedNew)
    {
        m_rig->Show(IControllerFrame::ProcessWizardAPS, flow, DialogAPSQuantificationStd);
    }

    template<class TWidget = QWidget>
    TWidget* Child(const char* name) const
    {
        auto* child = m_page->findChild<TWidget*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    QTabWidget* Tabs() const { return Child<QTabWidget>("AssayStandardDetailsTabWidget"); }
    QStringList TabTexts() const
    {
        QStringList texts;
        for (int tab = 0; tab < Tabs()->count(); ++tab)
            texts << Tabs()->tabText(tab);
        return texts;
    }
    bool TabWarns(const char* page) const
    {
        const int tab = Tabs()->indexOf(Child(page));
        return tab >= 0 && !Tabs()->tabIcon(tab).isNull();
    }

    // Types the text over the field's content as a user does (the validator sees each key); an
    // empty text clears the field.
    void Type(const char* field, const QString& text)
    {
        auto* edit = Child<QLineEdit>(field);
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }

    // Clicks the rows of the table in the middle of their name column, the first alone and the
    // others with Ctrl held.
    void ClickRows(const char* table, const QList<int>& rows, int column)
    {
        auto* view = Child<QTableView>(table);
        bool first = true;
        for (const int row : rows) {
            const QRect cell = view->visualRect(view->model()->index(row, column));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier,
                              cell.center());
            first = false;
        }
    }

    // The names of the set's selected standards.
    static QStringList SelectedNames()
    {
        QStringList names;
        for (const CQuantificationStandard& standard : Manager()->GetSelectedQuantificationStandardList())
            names << standard.GetName();
        return names;
    }

    // The column of the table, as shown.
    QStringList Column(const char* table, int column) const
    {
        QStringList texts;
        const QAbstractItemModel* model = Child<QTableView>(table)->model();
        for (int row = 0; model && row < model->rowCount(); ++row)
            texts << model->index(row, column).data().toString();
        return texts;
    }

    static inline std::unique_ptr<ApsTestDefinitions::CApsDefinitionFolder> s_folder;
    static inline bool s_fixedWritten = false;
    static inline bool s_installed = false;
    std::unique_ptr<MainWidgetRig::SFrameRig> m_rig;
    CAPSQuantificationStd* m_page = nullptr;
};
} // namespace StandardsPageRig
