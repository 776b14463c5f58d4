/*
 * A table view that owns its style and item delegate and installs both on construction. Check box
 * columns are registered here but kept and drawn by the delegate.
 */
#include "ZELGUIControls/CZELGDPllusTableView.h"

#include "ZELGUIControls/CZELGDPllusTableViewQItemDelegate.h"
#include "ZELGUIControls/CZELGDPllusTableViewStyle.h"
#include "ZELGUIControls/CZELGDPllusWindowsXPTableViewStyle.h"

CZELGDPllusTableView::CZELGDPllusTableView(QWidget* pParent)
    : QTableView(pParent)
    , m_pTableStyle(std::make_unique<CZELGDPllusTableViewStyle>())
    , m_pItemDelegate(std::make_unique<CZELGDPllusTableViewQItemDelegate>())
{
    setStyle(m_pTableStyle.get());
    setItemDelegate(m_pItemDelegate.get());
    QPalette ground = palette();
    // The delegate falls back to this Base colour for cells that have no background of their own.
    ground.setColor(QPalette::All, QPalette::Base, QColor(222, 222, 222));
    setPalette(ground);
}

CZELGDPllusTableView::~CZELGDPllusTableView() = default;

void CZELGDPllusTableView::SetXPStyle()
{
    auto pXPStyle = std::make_unique<CZELGDPllusWindowsXPTableViewStyle>();
    // The new style is installed before the old one is destroyed, so the view does not point to a
    // deleted style. Moving the unique_ptr afterwards leaves the object's address unchanged.
    setStyle(pXPStyle.get());
    m_pTableStyle.reset();
    m_pXPTableStyle = std::move(pXPStyle);
}

bool CZELGDPllusTableView::AddToCheckBoxList(const int& nColumn)
{
    return m_pItemDelegate ? m_pItemDelegate->AddToCheckBoxList(nColumn) : false;
}
