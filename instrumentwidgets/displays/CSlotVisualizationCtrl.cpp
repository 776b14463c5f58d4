/*
 * Shows named slots as labels in a grid and highlights one of them as active. Each name is both
 * the label's text and its key in m_Indicators, through which adding, removing and activating find
 * the widget. Only the name of the active slot is remembered, and the highlight itself is a style
 * sheet swapped on the label. The spacing methods read and write the layout directly, so no second
 * copy of those values has to be kept in step.
 */
#include "CSlotVisualizationCtrl.h"

#include <QLabel>

const QString CSlotVisualizationCtrl::ActiveStyleSheet = QStringLiteral(
    "QLabel{border: 1px solid #75797C; border-radius: 3px; font-family: \"Arial\"; font-size: 9pt; font-style: "
    "normal; font-weight: 50; background: #75797C; color: #FFFFFF;}");
const QString CSlotVisualizationCtrl::InactiveStyleSheet = QStringLiteral(
    "QLabel{border: 1px solid #B8BCBF; border-radius: 3px; font-family: \"Arial\"; font-size: 9pt; font-style: "
    "normal; font-weight: 50; background: #B8BCBF; color: #75797C;}");

CSlotVisualizationCtrl::CSlotVisualizationCtrl(QWidget* parent) : QWidget(parent)
{
    setLayout(&m_Layout);
    ContentMargins margins = GetContentMargins();
    // Layouts normally take their margins from the style, so any non-zero margin is replaced by
    // the default-constructed ContentMargins.
    if (margins.left || margins.right || margins.top || margins.bottom) {
        margins = ContentMargins();
        SetContentMargins(margins);
    }
    if (m_Layout.horizontalSpacing() != 2)
        m_Layout.setHorizontalSpacing(2);
    if (m_Layout.verticalSpacing() != 2)
        m_Layout.setVerticalSpacing(2);
}

CSlotVisualizationCtrl::~CSlotVisualizationCtrl()
{
    // Runs while the layout and the indicator container still exist, since members are destroyed
    // only after this body.
    Clear();
    // The layout member takes itself off the widget when it is destroyed.
}

void CSlotVisualizationCtrl::AddSlotVisualIndicator(int row, int column, QString name, int rowSpan, int columnSpan)
{
    // A name already in use is ignored: the existing label keeps its cell and spans. To move a
    // slot, remove it first.
    if (m_Indicators.contains(name))
        return;
    QWidget* pIndicator = GetSlotIndicator(name);
    m_Layout.addWidget(pIndicator, row, column, rowSpan, columnSpan);
    m_Indicators.insert(name, pIndicator);
}

void CSlotVisualizationCtrl::RemoveSlotVisualIndicator(QString name)
{
    QWidget* pIndicator = m_Indicators.value(name);
    if (!pIndicator)
        return;
    // Taken out of the layout before deletion, and out of the container afterwards, so no entry is
    // left pointing to a deleted label.
    m_Layout.removeWidget(pIndicator);
    m_Layout.update();
    delete pIndicator;
    m_Indicators.remove(name);
}

void CSlotVisualizationCtrl::SetActiveSlotIndicator(QString name)
{
    // An empty or unknown name leaves the present highlight as it is.
    if (name.isEmpty() || !m_Indicators.contains(name))
        return;
    // Removing a slot does not reset m_ActiveName, so the old name may no longer have a label.
    // Switching off comes before switching on, so choosing the active slot again leaves it
    // highlighted.
    if (!m_ActiveName.isEmpty() && m_Indicators.contains(m_ActiveName))
        ChangeActiveState(m_Indicators.value(m_ActiveName), false);
    m_ActiveName = name;
    ChangeActiveState(m_Indicators.value(name), true);
}

QString CSlotVisualizationCtrl::GetActiveSlotIndicator()
{
    return m_ActiveName;
}

void CSlotVisualizationCtrl::Clear()
{
    // keys() returns a separate list, so removing entries inside the loop does not disturb the
    // iteration.
    const QStringList names = m_Indicators.keys();
    for (const QString& name : names)
        RemoveSlotVisualIndicator(name);
}

QWidget* CSlotVisualizationCtrl::GetIndicator(const QString& name) const
{
    return m_Indicators.value(name);
}

// Creates a new label on every call, owned by this widget and in the inactive look; looking up an
// existing one is GetIndicator's job.
QWidget* CSlotVisualizationCtrl::GetSlotIndicator(const QString& name)
{
    auto* pLabel = new QLabel(name, this);
    // Keeps a name that contains markup from being interpreted as rich text.
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    pLabel->setStyleSheet(InactiveStyleSheet);
    return pLabel;
}

void CSlotVisualizationCtrl::ChangeActiveState(QWidget* pWidget, bool active)
{
    // The cast gives null for a null pointer or a widget that is not a label, and then nothing
    // happens.
    if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
        pLabel->setStyleSheet(active ? ActiveStyleSheet : InactiveStyleSheet);
}

CSlotVisualizationCtrl::ContentMargins CSlotVisualizationCtrl::GetContentMargins() const
{
    const QMargins m = m_Layout.contentsMargins();
    ContentMargins margins;
    margins.left = m.left();
    margins.right = m.right();
    margins.top = m.top();
    margins.bottom = m.bottom();
    return margins;
}

void CSlotVisualizationCtrl::SetContentMargins(ContentMargins& margins)
{
    // Qt expects the order left, top, right, bottom.
    m_Layout.setContentsMargins(margins.left, margins.top, margins.right, margins.bottom);
}

int CSlotVisualizationCtrl::GetColumnCount() const
{
    // The grid does not shrink when indicators are removed: after a one-column slot at column 4
    // the count is at least 5 and stays so. It is therefore not the number of occupied columns.
    return m_Layout.columnCount();
}

int CSlotVisualizationCtrl::GetRowCount() const
{
    return m_Layout.rowCount();
}

int CSlotVisualizationCtrl::GetLeftSpacing() const
{
    return GetContentMargins().left;
}

void CSlotVisualizationCtrl::SetLeftSpacing(int spacing)
{
    // The layout sets its four margins together, so the other three are read first and written
    // back unchanged. With all margins 0, a spacing of 4 results in 4, 0, 0, 0. The other three
    // side setters work the same way.
    ContentMargins margins = GetContentMargins();
    if (margins.left == spacing)
        return;
    margins.left = spacing;
    SetContentMargins(margins);
}

int CSlotVisualizationCtrl::GetRightSpacing() const
{
    return GetContentMargins().right;
}

void CSlotVisualizationCtrl::SetRightSpacing(int spacing)
{
    ContentMargins margins = GetContentMargins();
    if (margins.right == spacing)
        return;
    margins.right = spacing;
    SetContentMargins(margins);
}

int CSlotVisualizationCtrl::GetTopSpacing() const
{
    return GetContentMargins().top;
}

void CSlotVisualizationCtrl::SetTopSpacing(int spacing)
{
    ContentMargins margins = GetContentMargins();
    if (margins.top == spacing)
        return;
    margins.top = spacing;
    SetContentMargins(margins);
}

int CSlotVisualizationCtrl::GetBottomSpacing() const
{
    return GetContentMargins().bottom;
}

void CSlotVisualizationCtrl::SetBottomSpacing(int spacing)
{
    ContentMargins margins = GetContentMargins();
    if (margins.bottom == spacing)
        return;
    margins.bottom = spacing;
    SetContentMargins(margins);
}

int CSlotVisualizationCtrl::GetSlotHSpacing() const
{
    return m_Layout.horizontalSpacing();
}

void CSlotVisualizationCtrl::SetSlotHSpacing(int spacing)
{
    // An equal value is skipped, which spares the layout a needless recalculation.
    if (m_Layout.horizontalSpacing() != spacing)
        m_Layout.setHorizontalSpacing(spacing);
}

int CSlotVisualizationCtrl::GetSlotVSpacing() const
{
    return m_Layout.verticalSpacing();
}

void CSlotVisualizationCtrl::SetSlotVSpacing(int spacing)
{
    if (m_Layout.verticalSpacing() != spacing)
        m_Layout.setVerticalSpacing(spacing);
}

#include "moc_CSlotVisualizationCtrl.cpp"
