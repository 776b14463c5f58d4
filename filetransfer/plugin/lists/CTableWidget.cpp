/*
 * Shows one transfer list, coupled to a sibling through scroll bar signals. SetSibling connects
 * one direction only, so two lists that follow each other need a call on each. Whether a list
 * moves is decided by the receiver, from the flag that UpdateAttributes reads. Right clicks are
 * resolved to the entry in the row's first column.
 */
#include "CTableWidget.h"

#include "CItemDelegate.h"
#include "IContextMenuHandler.h"
#include "ItemInfo.h"
#include "console/contract/IOption.h"
#include "filetransfer/plugin/FileTransferOptions.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QScrollBar>

namespace FileTransfer
{
CTableWidget::CTableWidget(QWidget* pParent) : CZELTableCtrl(pParent)
{
    ItemInfo::MetaTypeId();
}

CTableWidget::~CTableWidget() = default;

void CTableWidget::SetSibling(CTableWidget* pSibling)
{
    // The old connections go first; otherwise the former sibling would keep following.
    if (m_pSibling) {
        disconnect(verticalScrollBar(), &QScrollBar::valueChanged, m_pSibling, &CTableWidget::SiblingVScrollbarChanged);
        disconnect(horizontalScrollBar(), &QScrollBar::valueChanged, m_pSibling,
                   &CTableWidget::SiblingHScrollbarChanged);
    }
    m_pSibling = pSibling;
    if (m_pSibling) {
        connect(verticalScrollBar(), &QScrollBar::valueChanged, m_pSibling, &CTableWidget::SiblingVScrollbarChanged);
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_pSibling, &CTableWidget::SiblingHScrollbarChanged);
    }
}

void CTableWidget::SetPlaceholderText(const QString& text)
{
    if (text == m_placeholder)
        return;
    m_placeholder = text;
    // The note is drawn on the viewport, so that is the widget to repaint.
    viewport()->update();
}

void CTableWidget::paintEvent(QPaintEvent* pEvent)
{
    CZELTableCtrl::paintEvent(pEvent);
    if (m_placeholder.isEmpty() || rowCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const int margin = 12;
    painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin), Qt::AlignCenter | Qt::TextWordWrap,
                     m_placeholder);
}

void CTableWidget::SetHandler(IContextMenuHandler* pHandler)
{
    m_pHandler = pHandler;
}

void CTableWidget::UpdateAttributes(const IOption* pOptions)
{
    m_bFollowSibling = pOptions->GetOption(QLatin1String(FileTransferOptions::kColorMode)).toBool();
    if (auto* pDelegate = qobject_cast<CItemDelegate*>(itemDelegate()))
        pDelegate->UpdateAttributes(pOptions);
}

ItemInfo CTableWidget::GetItemInfo(int row) const
{
    const QTableWidgetItem* pItem = item(row, 0);
    return pItem ? ItemInfo::FromVariant(pItem->data(Qt::UserRole)) : ItemInfo();
}

void CTableWidget::SiblingVScrollbarChanged(int value)
{
    if (!m_bFollowSibling)
        return;
    // This silences the table's signals, not the scroll bar's, which the view needs to move its
    // contents. Between two lists following each other the echo ends once the values agree, as an
    // unchanged value emits nothing.
    const bool blocked = blockSignals(true);
    verticalScrollBar()->setSliderPosition(value);
    blockSignals(blocked);
}

void CTableWidget::SiblingHScrollbarChanged(int value)
{
    if (!m_bFollowSibling)
        return;
    const bool blocked = blockSignals(true);
    horizontalScrollBar()->setSliderPosition(value);
    blockSignals(blocked);
}

void CTableWidget::contextMenuEvent(QContextMenuEvent* pEvent)
{
    if (!m_pHandler)
        return;
    const int row = rowAt(pEvent->pos().y());
    // Below the last row rowAt gives -1. A row without a first item stops here too, before
    // GetItemInfo would return a default entry.
    if (row < 0 || !item(row, 0))
        return;
    const ItemInfo entry = GetItemInfo(row);
    if (!entry.IsEmpty())
        m_pHandler->DisplayMenu(entry, pEvent->globalPos());
}

void CTableWidget::focusInEvent(QFocusEvent* pEvent)
{
    // Calls QWidget directly because the item view's own handler would choose a current cell when
    // there is none.
    QWidget::focusInEvent(pEvent);
}

} // namespace FileTransfer

#include "moc_CTableWidget.cpp"
