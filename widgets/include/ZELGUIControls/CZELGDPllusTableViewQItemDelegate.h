#pragma once

#include "ZELGUIControlsExport.h"

#include <QBrush>
#include <QColor>
#include <QItemDelegate>
#include <QList>

// General cell painter of the library's tables: selected cells in light blue
// with dark blue text, small check boxes with a green tick in the declared
// columns, and, with custom drawing on, every non-empty cell in the model's
// background colour with text placed by the library's cell margins.
class ZELGUICONTROLS_EXPORT CZELGDPllusTableViewQItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit CZELGDPllusTableViewQItemDelegate(QObject* pParent = nullptr);
    ~CZELGDPllusTableViewQItemDelegate() override;

    void SetCustomeDrawingRequired(const bool& bRequired);
    void SetCustomeForegroundRoleRequired(const bool& bRequired);
    void SetSelectedCellForeGroundColor(const QColor& color);
    void SetSelectedCellBackGroundBrush(const QBrush& brush);

    // Declares a column whose cells show a check box; false when it is listed already.
    bool AddToCheckBoxList(const int& nColumn);
    bool HasCheckBox(const int& nColumn) const;

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    enum class CheckBoxLook
    {
        Selected,
        Enabled,
        Disabled
    };
    static void DrawCheckBox(QPainter* pPainter, const QRect& cell, bool bChecked, CheckBoxLook look);

    QList<int> m_checkBoxColumns;
    QBrush m_selectedCellBackGroundBrush;
    QColor m_selectedCellForeGroundColor;
    bool m_bCustomDrawing;
    bool m_bCustomForegroundRole;
};
