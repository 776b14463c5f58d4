/*
 * A combo box of fixed height that paints its closed face through state objects and its popup list
 * through its own item delegate. The constructor wires style, model and delegate into the list
 * view. Later, paintEvent chooses a state from the validity flag, the enabled state and
 * editability, passes it the current text and has it paint.
 */
#include "ZELGUIControls/CZELComboBox.h"

#include "DisabledComboState.h"
#include "EditableComboState.h"
#include "EnabledComboState.h"
#include "InvalidComboState.h"
#include "ZELDrawing.h"
#include "ZELGUIControls/CZELComboBoxListViewItemDelegate.h"

#include <QListView>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

namespace
{
constexpr int ComboHeight = 20;
}

CZELComboBox::CZELComboBox(QWidget* pParent)
    : QComboBox(pParent)
    , m_bValid(true)
    , m_pDelegate(std::make_unique<CZELComboBoxListViewItemDelegate>())
    , m_pStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    setFixedHeight(ComboHeight);
    // Neither setStyle() nor setItemDelegate() takes ownership, so the members must keep both
    // objects alive while the box and its list use them.
    QComboBox::setStyle(m_pStyle.get());

    // The cast fails for a view that is not a QListView, and such a view keeps its own settings.
    if (auto* pListView = qobject_cast<QListView*>(view())) {
        if (pListView->model() != model())
            pListView->setModel(model());
        pListView->setItemDelegate(m_pDelegate.get());
        pListView->setStyle(m_pStyle.get());
        pListView->setMidLineWidth(1);
        pListView->setFrameShape(QFrame::NoFrame);
    }
    setFont(ZELDrawing::LabelFont());
}

CZELComboBox::~CZELComboBox() = default;

bool CZELComboBox::IsComboValid() const
{
    return m_bValid;
}

void CZELComboBox::SetComboValidity(const bool& bValid)
{
    m_bValid = bValid;
    repaint();
}

QSize CZELComboBox::sizeHint() const
{
    // The hint repeats the present width, so it follows the box's size and not its contents.
    return {width(), ComboHeight};
}

// QWidget's setGeometry and resize are not virtual: these versions act on calls made through
// CZELComboBox, and the requested height is dropped. For calls through a base class, the fixed
// height from the constructor holds.
void CZELComboBox::setGeometry(const QRect& rect)
{
    QComboBox::setGeometry(rect.x(), rect.y(), rect.width(), ComboHeight);
}

void CZELComboBox::setGeometry(int x, int y, int w, int)
{
    QComboBox::setGeometry(x, y, w, ComboHeight);
}

void CZELComboBox::resize(const QSize& size)
{
    QComboBox::resize(size.width(), ComboHeight);
}

void CZELComboBox::setStyleSheet(const QString&) {}

void CZELComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);

    std::unique_ptr<IAbstractComboState> pState;
    // The order sets the priority: an invalid box looks invalid even when disabled, and a disabled
    // one looks disabled even when editable.
    if (!m_bValid)
        pState = std::make_unique<InvalidComboState>();
    else if (!(option.state & QStyle::State_Enabled))
        pState = std::make_unique<DisabledComboState>();
    else if (isEditable())
        pState = std::make_unique<EditableComboState>();
    else
        pState = std::make_unique<EnabledComboState>();

    pState->SetText(currentText());
    SwitchToState(pState.get(), &painter, rect());
    painter.end();
}

void CZELComboBox::SwitchToState(IState* pState, QPainter* pPainter, QRect rect)
{
    pState->Paint(pPainter, rect);
}
