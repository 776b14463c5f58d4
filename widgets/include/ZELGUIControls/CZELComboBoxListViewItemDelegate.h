#pragma once

#include "ZELGUIControlsExport.h"

#include <QItemDelegate>

// Item painter of the combo box's drop-down list: selected entries in the
// console's highlight blue with white Arial 8 text.
class ZELGUICONTROLS_EXPORT CZELComboBoxListViewItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit CZELComboBoxListViewItemDelegate(QObject* pParent = nullptr);
    ~CZELComboBoxListViewItemDelegate() override;

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
