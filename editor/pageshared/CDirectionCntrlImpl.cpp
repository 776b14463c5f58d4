/*
 * Turns the slots of the direction pad into names of neighbouring positions and hands them to the
 * coupled rack view. A slot derives a candidate name from the stored position, Select drops it
 * unless the stored list holds it, and a signal carries it to the view. Position, grid flag and
 * name list are copies taken by RefreshFromRackView, so it has to run after coupling and again
 * when the view's rack changes.
 */
#include "CDirectionCntrlImpl.h"

#include "CRackVisualizationCtrl.h"

namespace AcsEditor
{
CDirectionCntrlImpl::CDirectionCntrlImpl(QWidget* parent) : QWidget(parent) {}

CDirectionCntrlImpl::~CDirectionCntrlImpl()
{
    Disconnect();
}

void CDirectionCntrlImpl::Disconnect()
{
    disconnect(m_fromView);
    disconnect(m_toView);
}

void CDirectionCntrlImpl::SetRackVisualizationCtrl(CRackVisualizationCtrl* view)
{
    // Dropping the old connections first keeps a repeated coupling from delivering each selection
    // twice. With a null view the method ends decoupled.
    Disconnect();
    m_pView = view;
    if (!view)
        return;
    m_fromView = connect(view, qOverload<const QString&>(&CRackVisualizationCtrl::ContainerPositionSelected), this,
                         &CDirectionCntrlImpl::OnContainerPositionSelected);
    m_toView = connect(this, &CDirectionCntrlImpl::ContainerPositionSelected, view,
                       &CRackVisualizationCtrl::OnContainerPositionSelectedFromExternal);
}

void CDirectionCntrlImpl::RefreshFromRackView()
{
    if (!m_pView)
        return;
    m_strCurrentPosition = m_pView->GetSelectedPosition();
    m_bRectangular = m_pView->IsRectangularRack();
    m_pView->GetPositionNames(m_positionNames);
}

void CDirectionCntrlImpl::OnContainerPositionSelected(const QString& positionName)
{
    if (!m_pView)
        return;
    m_strCurrentPosition = positionName;
    emit UpdateControls();
}

void CDirectionCntrlImpl::onBtnUpclicked(bool)
{
    // On a grid, up means a smaller row letter; in a name list it means a higher index, hence the
    // opposite signs.
    if (m_bRectangular)
        StepRow(-1);
    else
        StepList(1);
}

void CDirectionCntrlImpl::onBtnPlusclicked(bool checked)
{
    onBtnUpclicked(checked);
}

void CDirectionCntrlImpl::onBtnDownclicked(bool)
{
    if (m_bRectangular)
        StepRow(1);
    else
        StepList(-1);
}

void CDirectionCntrlImpl::onBtnMinusclicked(bool checked)
{
    onBtnDownclicked(checked);
}

void CDirectionCntrlImpl::onBtnLeftclicked(bool)
{
    StepColumn(-1);
}

void CDirectionCntrlImpl::onBtnRightclicked(bool)
{
    StepColumn(1);
}

void CDirectionCntrlImpl::StepRow(int delta)
{
    if (m_strCurrentPosition.isEmpty())
        return;
    // Grid names are row label, ":", column label: the row is the first character.
    const QChar row(static_cast<char16_t>(m_strCurrentPosition.at(0).unicode() + delta));
    // Stepping up from "A:3" gives "@:3", which Select ignores unless the view lists it.
    Select(row + m_strCurrentPosition.mid(1));
}

void CDirectionCntrlImpl::StepList(int delta)
{
    if (m_strCurrentPosition.isEmpty())
        return;
    const qsizetype index = m_positionNames.indexOf(m_strCurrentPosition);
    if (index < 0) {
        // A position outside the list: forward starts at the first name.
        if (delta > 0 && !m_positionNames.isEmpty())
            Select(m_positionNames.first());
        return;
    }
    const qsizetype next = index + delta;
    if (next < 0 || next >= m_positionNames.size())
        return;
    Select(m_positionNames.at(next));
}

void CDirectionCntrlImpl::StepColumn(int delta)
{
    if (!m_bRectangular || m_strCurrentPosition.isEmpty())
        return;
    // The column starts after the one-character row and the colon: "B:12" yields 12, and a step
    // right asks for "B:13".
    const int column = m_strCurrentPosition.mid(2).toInt();
    Select(m_strCurrentPosition.at(0) + QStringLiteral(":") + QString::number(column + delta));
}

void CDirectionCntrlImpl::Select(const QString& name)
{
    // The stored position stays as it is here; it changes when the view reports a selection or on
    // a refresh.
    if (m_positionNames.contains(name))
        emit ContainerPositionSelected(name);
}
} // namespace AcsEditor

#include "moc_CDirectionCntrlImpl.cpp"
