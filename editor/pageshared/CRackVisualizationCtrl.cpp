/*
 * Hosts the rack scene in a graphics view and adds fitting, zooming and selection reports around
 * it. Drawing and selection are passed on to the scene, whose selection signal comes back through
 * OnContainerPositionSelected and leaves as two signals, one with the name and one with the full
 * record. Each change of scale made here ends in UpdateZoomState, which keeps the two zoom flags
 * and their signals in step with the view's transform. A new rack or a resize fits the rack again
 * and so discards the user's zoom.
 */
#include "CRackVisualizationCtrl.h"

#include "CColorPickerByState.h"
#include "CRackGraphicsScene.h"
#include "ui_CRackVisualizationCtrl.h"

#include "platform/klog/CMethodTrace.h"

#include <QGraphicsView>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace AcsEditor
{
namespace
{
// The factors are not inverse to each other: zooming in and then out from 100 % gives 120 % and
// then 96 %. Only ResetTransformation restores the exact fit.
constexpr double kZoomInFactor = 1.2;
constexpr double kZoomOutFactor = 0.8;
} // namespace

CRackVisualizationCtrl::CRackVisualizationCtrl(QWidget* parent)
    : QFrame(parent)
    , m_pUi(std::make_unique<Ui::RackVisualizationCtrlClass>())
    , m_pColorPicker(std::make_unique<CColorPickerByState>())
{
    CRackPositionData::RegisterMetaType();
    m_pUi->setupUi(this);
    m_pScene = std::make_unique<CRackGraphicsScene>(m_pColorPicker.get());
    m_pUi->m_pGraphicsView->setScene(m_pScene.get());
    connect(m_pScene.get(), &CRackGraphicsScene::ContainerPositionSelected, this,
            &CRackVisualizationCtrl::OnContainerPositionSelected);
    ResetTransformation();
}

CRackVisualizationCtrl::~CRackVisualizationCtrl()
{
    // The scene's last selection report must not reach a view that is going away.
    m_pScene->disconnect(this);
    // The graphics view is a child widget and is destroyed after the scene member, so it is
    // detached while both still exist.
    m_pUi->m_pGraphicsView->setScene(nullptr);
}

QGraphicsView* CRackVisualizationCtrl::GetGraphicsView() const
{
    return m_pUi->m_pGraphicsView;
}

void CRackVisualizationCtrl::SetCatalog(const ILabwareCatalog& catalog)
{
    m_pScene->SetCatalog(&catalog);
}

void CRackVisualizationCtrl::SetRack(const QString& rackTypeName, const CRackPositionMap& positions)
{
    const CMethodTrace trace(*this, "CRackVisualizationCtrl::SetRack");
    m_pScene->SetRack(rackTypeName, positions);
    // The fit has to follow the drawing, because it measures the items now in the scene.
    ResetTransformation();
}

void CRackVisualizationCtrl::SetShowPositionNames(bool show)
{
    m_pScene->SetShowPositionNames(show);
    // The flag takes effect only when items are drawn, hence the rebuild. The view's transform is
    // not reset, so the current zoom stays.
    m_pScene->UpdateScene();
}

void CRackVisualizationCtrl::SetShowContentNames(bool show)
{
    m_pScene->SetShowContentNames(show);
    m_pScene->UpdateScene();
}

void CRackVisualizationCtrl::SetColorPicker(CColorPicker* picker)
{
    // The picker already held must be turned away: taking it again would give it two owners, and
    // the one going out of scope would delete the picker still in use.
    if (!picker || picker == m_pColorPicker.get())
        return;
    // The old picker goes only after the scene no longer draws with it.
    std::unique_ptr<CColorPicker> previous = std::exchange(m_pColorPicker, std::unique_ptr<CColorPicker>(picker));
    m_pScene->SetColorPicker(m_pColorPicker.get());
    m_pScene->UpdateScene();
}

void CRackVisualizationCtrl::SetBackgroundColor(const QColor& color)
{
    m_pUi->m_pGraphicsView->setBackgroundBrush(QBrush(color));
}

void CRackVisualizationCtrl::SetScrollBarPolicy(Qt::ScrollBarPolicy policy)
{
    m_pUi->m_pGraphicsView->setHorizontalScrollBarPolicy(policy);
    m_pUi->m_pGraphicsView->setVerticalScrollBarPolicy(policy);
}

void CRackVisualizationCtrl::SelectFirstPosition()
{
    const CRackPositionMap& positions = m_pScene->GetPositionMap();
    if (positions.empty())
        return;
    // A copy of the key, so that the name stays valid even if a slot reached by the selection
    // replaces the map.
    const QString first = positions.begin()->first;
    m_pScene->SelectPosition(first);
    OnContainerPositionSelected(first);
}

void CRackVisualizationCtrl::GetPositionNames(QStringList& names) const
{
    names.clear();
    for (const auto& entry : m_pScene->GetPositionMap())
        names.append(entry.first);
}

bool CRackVisualizationCtrl::IsRectangularRack() const
{
    return m_pScene->IsRectangularRack();
}

QString CRackVisualizationCtrl::GetSelectedPosition() const
{
    return m_pScene->GetSelectedPosition();
}

void CRackVisualizationCtrl::ZoomIn()
{
    // The flag was set by the last UpdateZoomState, so a step starts only within the limit but may
    // end beyond it: 100, 120, 144, then stop.
    if (!m_bCanZoomIn)
        return;
    m_pUi->m_pGraphicsView->scale(kZoomInFactor, kZoomInFactor);
    UpdateZoomState();
}

void CRackVisualizationCtrl::ZoomOut()
{
    // Going down from 100 gives 80, 64 and 51; 64 still allows a step because the limit is 60.
    if (!m_bCanZoomOut)
        return;
    m_pUi->m_pGraphicsView->scale(kZoomOutFactor, kZoomOutFactor);
    UpdateZoomState();
}

void CRackVisualizationCtrl::ResetTransformation()
{
    const CMethodTrace trace(*this, "CRackVisualizationCtrl::ResetTransformation");
    QGraphicsView* view = m_pUi->m_pGraphicsView;
    const QRectF rect = m_pScene->itemsBoundingRect();
    const double width = view->width();
    const double height = view->height();
    QTransform transform;
    // An empty scene or a view without room keeps the plain scale.
    if (rect.width() > 0 && rect.height() > 0 && width > 0 && height > 0) {
        // The smaller ratio lets the whole rack fit. The transforms apply from left to right: move
        // the rack's corner to the origin, scale, then centre. A 200 by 100 rack in a 400 by 300
        // view gets min(2, 3) = 2 and is shifted down by (300 - 200) / 2 = 50.
        const double scale = std::min(width / rect.width(), height / rect.height());
        transform = QTransform::fromTranslate(-rect.x(), -rect.y()) * QTransform::fromScale(scale, scale)
                    * QTransform::fromTranslate((width - rect.width() * scale) / 2.0,
                                                (height - rect.height() * scale) / 2.0);
    }
    view->setTransform(transform);
    UpdateZoomState();
}

int CRackVisualizationCtrl::GetZoomPercent() const
{
    const QTransform& transform = m_pUi->m_pGraphicsView->transform();
    // A hair above the product, so that 1.2 * 1.2 counts as the 144 % it stands for.
    constexpr double kRoundingAllowance = 1e-9;
    // The percentage refers to scene units, not to the fitted size. A rack fitted at scale 2
    // counts as 200 %, which is above the zoom-in limit of 140 from the start.
    return static_cast<int>(std::min(transform.m11(), transform.m22()) * 100.0 + kRoundingAllowance);
}

void CRackVisualizationCtrl::UpdateZoomState()
{
    const int percent = GetZoomPercent();
    const bool canZoomIn = percent <= m_iZoomInLimit;
    const bool canZoomOut = percent >= m_iZoomOutLimit;
    if (canZoomIn != m_bCanZoomIn) {
        // The flag is stored before the signal goes out, so a slot that asks CanZoomInNow gets the
        // new value. Signals are sent only on a change.
        m_bCanZoomIn = canZoomIn;
        emit CanZoomIn(canZoomIn);
    }
    if (canZoomOut != m_bCanZoomOut) {
        m_bCanZoomOut = canZoomOut;
        emit CanZoomOut(canZoomOut);
    }
}

void CRackVisualizationCtrl::OnContainerPositionSelected(const QString& positionName)
{
    // The name is reported in any case; the record follows only if the position map lists that
    // name.
    emit ContainerPositionSelected(positionName);
    CRackPositionData data;
    if (m_pScene->GetPositionData(positionName, data))
        emit ContainerPositionSelected(data);
}

void CRackVisualizationCtrl::OnContainerPositionSelectedFromExternal(const QString& positionName)
{
    m_pScene->SelectPosition(positionName);
}

void CRackVisualizationCtrl::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    ResetTransformation();
}
} // namespace AcsEditor

#include "moc_CRackVisualizationCtrl.cpp"
