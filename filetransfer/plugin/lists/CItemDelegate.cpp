/*
 * Draws a coloured comparison mark over the first column of a transfer list. UpdateAttributes
 * loads the colours from the options, and GetStateColor picks one by the entry's state. An invalid
 * colour is the signal for no mark, both for a state without one and for an option that gives no
 * colour.
 */
#include "CItemDelegate.h"

#include "ItemInfo.h"
#include "console/contract/IOption.h"
#include "filetransfer/plugin/FileTransferOptions.h"

#include <QPainter>

namespace FileTransfer
{
namespace
{
QColor ColorOption(const IOption* pOptions, const char* name)
{
    const QVariant value = pOptions->GetOption(QLatin1String(name));
    if (value.metaType().id() == QMetaType::QColor)
        return value.value<QColor>();
    // Accepts options stored in another form, such as the text "#ff0000".
    if (value.canConvert<QColor>())
        return value.value<QColor>();
    return QColor();
}
}

CItemDelegate::CItemDelegate(QObject* pParent) : CZELGDPllusTableViewQItemDelegate(pParent) {}

CItemDelegate::~CItemDelegate() = default;

void CItemDelegate::UpdateAttributes(const IOption* pOptions)
{
    m_bColorMode = pOptions->GetOption(QLatin1String(FileTransferOptions::kColorMode)).toBool();
    m_identicalColor = ColorOption(pOptions, FileTransferOptions::kIdenticalColor);
    m_newerColor = ColorOption(pOptions, FileTransferOptions::kNewerColor);
    m_olderColor = ColorOption(pOptions, FileTransferOptions::kOlderColor);
    m_singleColor = ColorOption(pOptions, FileTransferOptions::kSingleColor);
    m_highlightColor = ColorOption(pOptions, FileTransferOptions::kHighlightColor);
}

QColor CItemDelegate::GetStateColor(int state) const
{
    switch (state) {
    case ITEM_IDENTICAL: return m_identicalColor;
    case ITEM_NEWER: return m_newerColor;
    case ITEM_OLDER: return m_olderColor;
    case ITEM_SINGLE: return m_singleColor;
    default: return QColor();
    }
}

void CItemDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The base class paints first, so cells without a mark keep their normal look and the mark
    // covers the rest.
    CZELGDPllusTableViewQItemDelegate::paint(pPainter, option, index);
    if (index.column() != 0)
        return;
    const ItemInfo item = ItemInfo::FromVariant(index.siblingAtColumn(0).data(Qt::UserRole));
    const QColor color = GetStateColor(item.m_nState);
    if (!color.isValid())
        return;
    pPainter->save();
    pPainter->fillRect(option.rect, Qt::white);
    // The insets leave the white border: a cell 20 wide and 10 high gets a block of 17 by 8,
    // starting at 2, 1.
    pPainter->fillRect(option.rect.adjusted(2, 1, -1, -1), QBrush(color, Qt::SolidPattern));
    pPainter->restore();
}

} // namespace FileTransfer

#include "moc_CItemDelegate.cpp"
