#pragma once

#include "tests/editor/frame/MainWidgetRig.h"
#include "tests/support/ApsTestDefinitions.h"
#include "tests/support/CMessageBoxRecorder.h"

#include "editor/aps-guided/pages/CAPSAssayControls.h"
#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"
#include "editor/pageshared/CAvailableAssayControlSet.h"
#include "editor/pageshared/CSelectedAssayControlSet.h"

#include "ZELGUIControls/CZELGDPllusTableView.h"
#include "ZELGUIControls/CZELLineEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The assay controls page in the editor's real main widget, over the process's editing manager
// and assay definitions written to a folder: the definitions of the page tests of the guided
// pages and four of the controls page's own.
namespace AssayControlsPageRig
{
using namespace AcsEditor;
using MainWidgetRig::SFrameRig;

// The positive control "Plain PC", no NTC.
inline const QString kPlain = QStringLiteral("Ctrl Plain");
// The positive control "Solo PC" and the NTC "Solo NTC" (2 replicates), no internal control reagent.
inline const QString kSolo = QStringLiteral("Ctrl Solo");
// An internal control reagent; the mandatory "Full PC" (5.0), the optional "Full PC2" and
// "Full PC3", the NTC "Full NTC" (one replicate with IC, one without); user controls allowed,
// concentration and distribution changeable; concentration unit "IU/ml".
inline const QString kFull = QStringLiteral("Ctrl Full");
// An IvD definition with an internal control reagent, "IvD PC" and "IvD NTC"; user controls allowed.
inline const QString kIvDControls = QStringLiteral("Ctrl IvD");

inline CAssayDefinition Definition(const QString& name, const QStringList& positives, const QString& ntc, bool ic)
{
    CAssayDefinition definition = ApsTestDefinitions::Base(name, QStringLiteral("Controls"), true);
    if (ic)
        definition = DefinitionFixtures::WithInternalControl(definition);
    CExternalControlList& controls = definition.GetExternalControlList();
    for (const QString& positive : positives)
        controls.m_controls << ApsTestDefinitions::Control(positive, true);
    if (!ntc.isEmpty())
        controls.m_controls << ApsTestDefinitions::Control(ntc, false);
    return definition;
}

inline CAssayDefinition FullDefinition(const QString& name, bool ivd)
{
    const QString prefix = ivd ? QStringLiteral("IvD") : QStringLiteral("Full");
    CAssayDefinition definition = Definition(
        name, {prefix + QStringLiteral(" PC"), prefix + QStringLiteral(" PC2"), prefix + QStringLiteral(" PC3")},
        prefix + QStringLiteral(" NTC"), true);
    definition.GetHeader().SetIvD(ivd);
    definition.GetOptions().SetConcentrationUnit(QStringLiteral("IU/ml"));
    CExternalControlList& controls = definition.GetExternalControlList();
    controls.m_controls[1].m_bIsOptional = true;
    controls.m_controls[2].m_bIsOptional = true;
    controls.m_nDefaultNumberOfReplicatesNegativeWithIC = 1;
    controls.m_nDefaultNumberOfReplicatesNegativeWithoutIC = 1;
    controls.m_additionalAssayControls.m_bAdditionalAssayControlsAllowed = true;
    return definition;
}

// The definitions' folder, written once for a test program.
inline ApsTestDefinitions::CApsDefinitionFolder& Folder()
{
    static ApsTestDefinitions::CApsDefinitionFolder folder;
    static const bool written = [] {
        CAssayDefinition solo = Definition(kSolo, {QStringLiteral("Solo PC")}, QStringLiteral("Solo NTC"), false);
        solo.GetExternalControlList().m_nDefaultNumberOfReplicatesNegativeWithoutIC = 2;
        return folder.IsReady()
               && folder.Files().Write(QStringLiteral("plain.xml"),
                                       Definition(kPlain, {QStringLiteral("Plain PC")}, QString(), false))
               && folder.Files().Write(QStringLiteral("solo.xml"), solo)
               && folder.Files().Write(QStringLiteral("full.xml"), FullDefinition(kFull, false))
               && folder.Files().Write(QStringLiteral("ivd.xml"), FullDefinition(kIvDControls, true));
    }();
    EXPECT_TRUE(written);
    return folder;
}

inline CAssayParameterSetManagerEDT* Manager()
{
    return CAssayParameterSetManagerEDT::Instance();
}

inline QStringList Names(const QList<CAssayControl>& controls)
{
    QStringList names;
    for (const CAssayControl& control : controls)
        names << control.GetName();
    return names;
}

inline QStringList Names(const QList<CAdditionalAssayControl>& controls)
{
    QStringList names;
    for (const CAdditionalAssayControl& control : controls)
        names << control.GetName();
    return names;
}

// Each test: the process's editing manager over the folder, a new set of a definition with the
// definition's defaults, and the main widget showing the page in the guided tour.
class CAssayControlsPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder().IsReady());
        std::list<CProcEvent> findings;
        ASSERT_TRUE(Folder().Install(findings));
    }
    void TearDown() override
    {
        m_frame.reset();
        CAssayParameterSetManagerEDT::Shutdown();
    }

    // A new set of the definition, its defaults applied as the definition page applies them.
    static void NewSet(const QString& definition)
    {
        CAssayParameterSetManagerEDT* manager = Manager();
        manager->CreateNewAssayParameterSet()->SetAssayDefinitionName(definition);
        manager->ReleaseAssayDefinition();
        ASSERT_TRUE(manager->SelectAssayDefinitionOfEditedSet()) << qPrintable(definition);
        manager->OverWriteAssayParameterSet();
    }

    // The main widget (made at the first call) shows the page as the controller has it do.
    void ShowPage()
    {
        if (!m_frame) {
            m_frame = std::make_unique<SFrameRig>(false);
            m_frame->widget->show();
        }
        m_frame->Show(IControllerFrame::ProcessWizardAPS, MainWidgetRig::GuidedNew, DialogAPSAssayControls);
        // The step markers of the flow, as the controller sets them up when the work flow starts.
        m_frame->widget->InitStepMarker();
        m_page = qobject_cast<CAPSAssayControls*>(m_frame->widget->GetStepPage(DialogAPSAssayControls));
        ASSERT_NE(m_page, nullptr);
        QApplication::processEvents();
    }

    void Open(const QString& definition)
    {
        NewSet(definition);
        ShowPage();
    }

    template<class T = QWidget>
    T* Find(const char* name) const
    {
        T* widget = m_page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    CZELLineEdit* Field(const char* name) const { return Find<CZELLineEdit>(name); }
    QAbstractButton* Button(const char* name) const { return Find<QAbstractButton>(name); }
    CZELGDPllusTableView* SelectedTable() const { return Find<CZELGDPllusTableView>("tblSelectedAssayControl"); }
    CZELGDPllusTableView* AvailableTable() const { return Find<CZELGDPllusTableView>("tblAvailableAssayControl"); }
    bool Shown(const char* name) const { return Find(name)->isVisibleTo(m_page); }

    // The names of a table's rows (the selected table's name column is 2, the other's 1).
    static QStringList Rows(const QTableView* table, int column)
    {
        QStringList names;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            names << table->model()->index(row, column).data().toString();
        return names;
    }
    QStringList SelectedRows() const { return Rows(SelectedTable(), CSelectedAssayControlSet::ColumnName); }
    QStringList AvailableRows() const { return Rows(AvailableTable(), CAvailableAssayControlSet::ColumnName); }

    // A click on the name cell of the row of that name.
    void ClickRow(QTableView* table, int column, const QString& name,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        const int row = int(Rows(table, column).indexOf(name));
        ASSERT_GE(row, 0) << qPrintable(name);
        const QModelIndex index = table->model()->index(row, column);
        table->scrollTo(index);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, table->visualRect(index).center());
    }
    void ClickSelected(const QString& name) const
    {
        ClickRow(SelectedTable(), CSelectedAssayControlSet::ColumnName, name);
    }
    void ClickAvailable(const QString& name, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        ClickRow(AvailableTable(), CAvailableAssayControlSet::ColumnName, name, modifiers);
    }

    // The user types into a field: its text replaced key by key.
    static void Type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    }

    std::unique_ptr<SFrameRig> m_frame;
    CAPSAssayControls* m_page = nullptr;
};
} // namespace AssayControlsPageRig
