#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"

#include "platform/klog/CKTracerSupport.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <vector>

class CTableWidget;
class QFrame;
class QTableWidgetItem;
class QVBoxLayout;

// A framed table with cell setters for texts, icons, colours and fonts, one
// column filling the width, texts wrapped to their column, and sorting by a
// click on a column header in the natural order.
class KGUICONTROLS_EXPORT CTableCtrl : public QWidget, public CKTracerSupport
{
    Q_OBJECT

public:
    static const int TableScrollBarWidth = 40;

    explicit CTableCtrl(QWidget* parent = nullptr);
    ~CTableCtrl() override;

    const char* GetTracerCategory() const override;

    CTableWidget* GetTableWidget();
    const CTableWidget* GetTableWidget() const;

    void SetRowCount(unsigned count);
    // Every column's next sort is ascending again.
    void SetColumnCount(unsigned count);
    void SetHorizontalHeaders(const QStringList& headers);
    void SetHeaderHeight(int height);
    void SetColumnWidths(const QList<unsigned>& widths);
    void SetColumnToFill(int column);

    // A row beyond the last adds rows; a column beyond the last changes nothing.
    void SetText(unsigned row, unsigned column, const QString& text, int alignment);
    void SetTextWrappedToFit(unsigned row, unsigned column, const QString& text, int alignment);
    void SetIcon(unsigned row, unsigned column, const QIcon& icon);
    void SetColumns(int row, const QStringList& texts);
    void AddRow(const QStringList& texts);

    void SetItemColor(unsigned row, unsigned column, const QColor& color);
    void SetRowColor(unsigned row, const QColor& color);
    void SetColumnColor(unsigned column, const QColor& color);
    void SetRowFont(unsigned row, const QFont& font);
    void SetColumnFont(unsigned column, const QFont& font);
    void SetTableFont(const QFont& font);
    void SetTextColor(const QColor& color);
    void ClearTable();

    void SetVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy);
    void SetHorizontalScrollBarPolicy(Qt::ScrollBarPolicy policy);
    void SetSortingDisabled();
    void SetAutoRowHeight(int row);
    void SetAutoRowHeight();
    void SetAutoRowHeightEnabled(bool enabled);
    void SetRowHeight(int row, int height);

public slots:
    // Sorts by the column, ascending and descending by turns. A column
    // without a direction (not counted by SetColumnCount) is not sorted.
    void SortTableBy(int iColumn);

protected:
    void Initialize();

private:
    // The cell's item, or a new plain one put into the cell.
    QTableWidgetItem* ItemAt(unsigned row, unsigned column, bool defaultFlags);
    bool IsCell(unsigned row, unsigned column) const;

    QVBoxLayout* vboxLayout = nullptr;
    QFrame* m_pFrame = nullptr;
    QVBoxLayout* vboxLayout1 = nullptr;
    CTableWidget* m_pTable = nullptr;
    std::vector<bool> m_SortAscending;
};
