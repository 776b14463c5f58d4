#pragma once

#include "ZELGUIControls/CZELGDPllusTableViewQItemDelegate.h"

namespace AcsEditor
{
// Cell painter of the standards and controls tables: besides the usual cell it paints, in one column,
// a colour swatch from the cell's decoration value, the colour that stands for the row in the rack
// preview.
class CTableLegendPainter : public CZELGDPllusTableViewQItemDelegate
{
    Q_OBJECT

public:
    // colorColumn: the column whose cells carry the swatch.
    CTableLegendPainter(QObject* parent, int colorColumn);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // True for a valid index of a model (row and column not negative).
    static bool IsPaintable(const QModelIndex& index);

private:
    int m_nColorColumn;
};
} // namespace AcsEditor
