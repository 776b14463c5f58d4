#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"

#include <QTableWidget>
#include <QTableWidgetItem>

// A cell that sorts its text in the natural order (NaturalLessThan).
class KGUICONTROLS_EXPORT CSmartSortableTableWidgetItem : public QTableWidgetItem
{
public:
    CSmartSortableTableWidgetItem(const QIcon& icon, const QString& text);

    bool operator<(const QTableWidgetItem& other) const override;
};

// A table whose one column fills what the others leave of the width, and
// whose rows follow the height of their contents.
class KGUICONTROLS_EXPORT CTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit CTableWidget(QWidget* parent = nullptr);

    // -1 is the last column.
    void SetColumnToFill(int column);
    int GetTableWidth() const;
    // Switching it on fits every row to its contents at once.
    void SetAutoRowHeightEnabled(bool enabled);
    bool IsAutoRowHeightEnabled() const;
    // Kept for callers; texts are wrapped by the control (CTableCtrl::SetTextWrappedToFit).
    void SetWordWrapEnabled(bool enabled, int column);

protected:
    int GetDefaultResizeColumn() const;
    void ResizeColumnToFill(int column);
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_ColumnToFill = -1;
    bool m_AutoRowHeight = true;
};
