#include "CHistoryTableView.h"

#include "ZELGUIControls/CZELGDPllusTableViewStyle.h"

namespace AcsEditor
{
namespace
{
// Widths of the version, author and date columns; the comment column takes the rest.
constexpr int kFixedColumnWidths[] = {40, 85, 85};
constexpr int kFixedColumnsWidth = 40 + 85 + 85;
} // namespace

CHistoryTableView::CHistoryTableView(QWidget* parent)
    : QTableView(parent), m_pStyle(std::make_unique<CZELGDPllusTableViewStyle>())
{
    setStyle(m_pStyle.get());
}

CHistoryTableView::~CHistoryTableView()
{
    // The style must outlive its use by the view.
    setStyle(nullptr);
}

void CHistoryTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    for (int column = 0; column < 3; ++column)
        setColumnWidth(column, kFixedColumnWidths[column]);
    setColumnWidth(3, width() - kFixedColumnsWidth);
}
} // namespace AcsEditor

#include "moc_CHistoryTableView.cpp"
