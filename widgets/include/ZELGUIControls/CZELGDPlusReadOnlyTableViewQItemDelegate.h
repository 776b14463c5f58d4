#pragma once

#include "ZELGUIControlsExport.h"

#include <QItemDelegate>

// Cell painter of read-only tables: every cell flat grey with black text,
// without any selection look.
class ZELGUICONTROLS_EXPORT CZELGDPlusReadOnlyTableViewQItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit CZELGDPlusReadOnlyTableViewQItemDelegate(QObject* pParent = nullptr);
    ~CZELGDPlusReadOnlyTableViewQItemDelegate() override;

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
