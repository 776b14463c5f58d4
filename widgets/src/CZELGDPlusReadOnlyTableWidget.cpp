/*
 * A table whose look is fixed at construction by its own style, delegate and base colour.
 */
#include "ZELGUIControls/CZELGDPlusReadOnlyTableWidget.h"

#include "ZELGUIControls/CZELGDPllusTableViewStyle.h"
#include "ZELGUIControls/CZELGDPlusReadOnlyTableViewQItemDelegate.h"

CZELGDPlusReadOnlyTableWidget::CZELGDPlusReadOnlyTableWidget(QWidget* pParent)
    : QTableWidget(pParent)
    , m_pTableStyle(std::make_unique<CZELGDPllusTableViewStyle>())
    , m_pItemDelegate(std::make_unique<CZELGDPlusReadOnlyTableViewQItemDelegate>())
{
    // Neither setter takes ownership: the unique_ptr members keep both objects.
    setStyle(m_pTableStyle.get());
    setItemDelegate(m_pItemDelegate.get());
    QPalette ground = palette();
    // The same grey as the delegate's cell face, so the area beyond the cells matches.
    ground.setColor(QPalette::All, QPalette::Base, QColor(222, 222, 222));
    setPalette(ground);
}

CZELGDPlusReadOnlyTableWidget::~CZELGDPlusReadOnlyTableWidget() = default;

void CZELGDPlusReadOnlyTableWidget::setHorizontalHeaderLabels(const QStringList& labels)
{
    QTableWidget::setHorizontalHeaderLabels(labels);
    for (int column = 0; column < columnCount(); ++column) {
        // With fewer labels than columns, a column may have no header item.
        if (QTableWidgetItem* pItem = horizontalHeaderItem(column))
            pItem->setFont(QFont(QStringLiteral("Arial"), 8));
    }
}
