/*
 * Turns key clicks into steps of a navigation object and keeps the keys in line with the coupled
 * rack view. Clicks go straight to the navigation object; its UpdateControls signal comes back to
 * OnUpdateControls, which refreshes it from the view and picks the arrows or the Minus and Plus
 * pair. Coupling a view runs the same update.
 */
#include "CAPSDirectionCtrl.h"

#include "CDirectionCntrlImpl.h"
#include "ui_CAPSDirectionCtrl.h"

#include "editor/contract/StyleSheets.h"

#include <QIcon>

namespace AcsEditor
{
namespace
{
constexpr int kKnobSize = 20;
} // namespace

CAPSDirectionCtrl::CAPSDirectionCtrl(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::APSDirectionCntrl>())
{
    m_pUi->setupUi(this);
    const QIcon knob(QStringLiteral(":/Round.png"));
    m_pUi->lblRoundImage->setPixmap(knob.pixmap(QSize(kKnobSize, kKnobSize)));
    setStyleSheet(LoadStyleSheet(QStringLiteral("APSDirectionCtrlStyle")));
    SetButtonMode(true, true);

    m_pNavigation = std::make_unique<CDirectionCntrlImpl>();
    CDirectionCntrlImpl* navigation = m_pNavigation.get();
    connect(m_pUi->BtnUp, &QPushButton::clicked, navigation, &CDirectionCntrlImpl::onBtnUpclicked);
    connect(m_pUi->BtnDown, &QPushButton::clicked, navigation, &CDirectionCntrlImpl::onBtnDownclicked);
    connect(m_pUi->BtnLeft, &QPushButton::clicked, navigation, &CDirectionCntrlImpl::onBtnLeftclicked);
    connect(m_pUi->BtnRight, &QPushButton::clicked, navigation, &CDirectionCntrlImpl::onBtnRightclicked);
    // Racks without a grid are walked with these two.
    connect(m_pUi->BtnMinus, &QPushButton::clicked, navigation, &CDirectionCntrlImpl::onBtnMinusclicked);
    connect(m_pUi->BtnPlus, &QPushButton::clicked, navigation, &CDirectionCntrlImpl::onBtnPlusclicked);
    connect(navigation, &CDirectionCntrlImpl::UpdateControls, this, &CAPSDirectionCtrl::OnUpdateControls);
    // No view is coupled yet: the keys wait disabled.
    OnUpdateControls();
}

// Defined here because the header only declares the two classes held by unique_ptr, and deleting
// them needs their full definitions.
CAPSDirectionCtrl::~CAPSDirectionCtrl()
{
    // The navigation object goes first; none of its reports may reach the pad on the way.
    m_pNavigation->disconnect(this);
}

bool CAPSDirectionCtrl::SetRackVisualizationCtrl(CRackVisualizationCtrl* view)
{
    m_pNavigation->SetRackVisualizationCtrl(view);
    // Called directly, so the keys fit the new view without waiting for its first report. A null
    // view brings back the disabled arrows.
    OnUpdateControls();
    return true;
}

void CAPSDirectionCtrl::OnUpdateControls()
{
    // Without a view there is no rack to ask for its shape, so the arrows are shown, disabled, and
    // the refresh below is not reached.
    if (!m_pNavigation->GetRackVisualizationCtrl()) {
        SetButtonMode(false, true);
        return;
    }
    // Refreshed before the shape is asked for, so that the answer can follow the rack now in the
    // view.
    m_pNavigation->RefreshFromRackView();
    SetButtonMode(true, m_pNavigation->IsRectangularRack());
}

void CAPSDirectionCtrl::SetButtonMode(bool enabled, bool rectangular)
{
    // One group is visible at a time, but both get the enabled state: (true, false) hides the
    // arrows, still enabled, and shows Minus and Plus.
    for (QPushButton* arrow : {m_pUi->BtnUp, m_pUi->BtnDown, m_pUi->BtnLeft, m_pUi->BtnRight}) {
        arrow->setVisible(rectangular);
        arrow->setEnabled(enabled);
    }
    for (QPushButton* step : {m_pUi->BtnMinus, m_pUi->BtnPlus}) {
        step->setVisible(!rectangular);
        step->setEnabled(enabled);
    }
}
} // namespace AcsEditor

#include "moc_CAPSDirectionCtrl.cpp"
