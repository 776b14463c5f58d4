#pragma once

#include "QuickPageFixture.h"

#include "tests/editor/pageshared/RackViewFixture.h"
#include "tests/support/CMessageBoxRecorder.h"

#include "editor/aps-quick/pages/CAPSPatternParametersEdit.h"
#include "editor/frame/ProcessPageContext.h"
#include "editor/model/aps/CAssayParameterSetEDT.h"
#include "editor/model/aps/CPatternParameters.h"
#include "editor/pageshared/CContainerPositionGraphicsItem.h"
#include "editor/pageshared/CRackGraphicsScene.h"
#include "editor/pageshared/CRackVisualizationCtrl.h"

#include <QApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The output pattern page over the quick pages' world, on a set of the definition "NTC IC" (an
// internal control and the negative control "NC") whose output rack is the standard 96-well plate
// "Sbs96", in a frame that refreshes the page as the real one does.
namespace PatternPageRig
{
inline const QString kDefinition = QStringLiteral("NTC IC");
inline const QString kRack = QStringLiteral("Sbs96");

// A pattern of the liquids of "NTC IC": its four lists of entries and the block length.
struct SPattern
{
    QList<CAssayPosition> initial;
    QList<CAssayPosition> before;
    QList<CAssayPosition> after;
    QList<CAssayPosition> final;
    unsigned int block = 0;
};

inline CAssayPosition NtcWithIC()
{
    return CAssayPosition(QStringLiteral("NC"), CAssayPosition::TYPE_NTC_WITH_IC);
}
inline CAssayPosition NtcWithoutIC()
{
    return CAssayPosition(QStringLiteral("NC"), CAssayPosition::TYPE_NTC_WITHOUT_IC);
}
inline CAssayPosition Reserved()
{
    return CAssayPosition(QStringLiteral("empty"), CAssayPosition::TYPE_RESERVED);
}

inline CPatternParameters Pattern(const SPattern& entries)
{
    CPatternParameters pattern;
    for (const CAssayPosition& position : entries.initial)
        pattern.InitialPattern().AppendPosition(position);
    for (const CAssayPosition& position : entries.before)
        pattern.BeforeEluatePattern().AppendPosition(position);
    for (const CAssayPosition& position : entries.after)
        pattern.AfterEluatePattern().AppendPosition(position);
    for (const CAssayPosition& position : entries.final)
        pattern.FinalPattern().AppendPosition(position);
    pattern.SetEluatePatternSize(entries.block);
    return pattern;
}

// A pattern of initial 2, before 0, after 1, final 2 entries.
inline SPattern TwoZeroOneTwo(unsigned int block)
{
    return {{NtcWithIC(), NtcWithoutIC()}, {}, {Reserved()}, {Reserved(), Reserved()}, block};
}
// A pattern of initial 2, before 2, after 1, final 2 entries: 8 blocks of 8 on 96 positions.
inline SPattern TwoTwoOneTwo(unsigned int block)
{
    return {{NtcWithIC(), NtcWithoutIC()}, {Reserved(), Reserved()}, {Reserved()}, {Reserved(), Reserved()}, block};
}

class CPatternPageTest : public QuickPageFixture::CQuickPageTest
{
protected:
    static void SetUpTestSuite()
    {
        CQuickPageTest::SetUpTestSuite();
        CAssayDefinition definition = QuickPageFixture::MakeDefinition({"", true, 0, "PCR", false, true});
        definition.GetHeader().SetScriptName(kDefinition);
        CExternalControl control;
        control.m_strName = QStringLiteral("NC");
        control.m_bIsPositive = false;
        definition.GetExternalControlList().m_controls << control;
        definition.GetExternalControlList().m_nDefaultNumberOfReplicatesNegativeWithIC = 1;
        ASSERT_TRUE(s_files->Write(QStringLiteral("defNtc.xml"), definition));
    }

    void SetUp() override
    {
        CQuickPageTest::SetUp();
        if (!CLabwareManager::GetInstance().HasRackType(kRack))
            RackViewFixture::AddGridRack(LabwareTestFiles::MakeTestFolder(QStringLiteral("pattern-page-racks")), kRack,
                                         8, 12, 90, QPoint(144, 112), QSize(1278, 855));
        m_manager->SetAssayDefinitionName(kDefinition);
        ASSERT_TRUE(m_manager->SelectAssayDefinitionOfEditedSet());
        m_manager->SetOutputFormat(kRack);
        m_manager->SetNumberOfEluatesForPreview(1);
        m_page = new AcsEditor::CAPSPatternParametersEdit(AcsEditor::ProcessPageContext(m_host), &m_frame);
        m_host.m_pPage = m_page;
        m_frame.resize(700, 620);
        m_page->resize(653, 586);
    }
    void TearDown() override
    {
        m_host.m_pPage = nullptr;
        delete m_page;
        CQuickPageTest::TearDown();
    }

    void SetPattern(const SPattern& entries)
    {
        m_manager->GetEditedAssayParameterSet()->SetPatternParameters(Pattern(entries));
    }
    // Opens the page as the output page's Modify does.
    void Open()
    {
        m_page->Populate(AcsEditor::IPage::PopulateShow);
        QApplication::processEvents();
    }

    template<class TWidget = QWidget>
    TWidget* W(const char* name) const
    {
        auto* widget = m_page->findChild<TWidget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString Text(const char* name) const { return W<QLineEdit>(name)->text(); }
    bool Shown(const char* name) const { return W(name)->isVisibleTo(m_page); }
    AcsEditor::CRackVisualizationCtrl* Rack() const
    {
        return W<AcsEditor::CRackVisualizationCtrl>("RackVisualizationCtrl");
    }
    // The preview's positions of one content ("S" for the eluates).
    int Previewed(const QString& content) const
    {
        int count = 0;
        for (const auto& entry : Rack()->GetScene()->GetPositionMap())
            count += entry.second.GetContent() == content ? 1 : 0;
        return count;
    }
    // The user replaces the eluate count by typing.
    void TypeEluateCount(const QString& text)
    {
        auto* field = W<QLineEdit>("txtEluatesForPreview");
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // A click on the position of the preview.
    void ClickPosition(const QString& name)
    {
        QGraphicsView* view = Rack()->GetGraphicsView();
        for (QGraphicsItem* item : view->scene()->items()) {
            auto* position = dynamic_cast<AcsEditor::CContainerPositionGraphicsItem*>(item);
            if (position && position->GetPositionName() == name) {
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                  view->mapFromScene(position->sceneBoundingRect().center()));
                return;
            }
        }
        ADD_FAILURE() << "no position " << qPrintable(name);
    }

    CMessageBoxRecorder m_boxes;
    QuickPageFixture::CRefreshingHost m_host;
    QWidget m_frame;
    AcsEditor::CAPSPatternParametersEdit* m_page = nullptr;
};
} // namespace PatternPageRig
