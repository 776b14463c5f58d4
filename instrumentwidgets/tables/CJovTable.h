#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/core/BatchInformation.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QMap>
#include <QStringList>
#include <QWidget>

#include <vector>

class CBaseLabel;
class CUpDownScrollButton;
class QFrame;
class QHBoxLayout;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QVBoxLayout;

// The paged table of the touch screens: an "up" button, a strip of painted
// column headers, a table of 14-pixel rows showing one page at a time, and a
// "down" button. Rows can take the colour of a batch state.
class KGUICONTROLS_EXPORT CJovTable : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(
        int visibleRowCount READ visibleRowCount WRITE setVisibleRowCount DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int columnCount READ columnCount WRITE setColumnCount DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(
        bool buttonsVisible READ buttonsVisible WRITE setButtonsVisible DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int width READ width WRITE setWidth DESIGNABLE true SCRIPTABLE true STORED true)

public:
    static const QColor m_COLOR_DEFAULT;
    static const QColor m_COLOR_HEADER_DEFAULT;
    static const QColor m_COLOR_HEADER_ERROR;
    static const int m_iHEADER_HEIGHT = 17;
    static const int m_iROW_HEIGHT = 14;
    static const int m_FIXHEIGHT_WITHOUT_TABLE = 104;

    explicit CJovTable(QWidget* parent = nullptr);
    ~CJovTable() override;

    int rowCount() const;
    int columnCount() const;
    int columnWidth(int column) const;
    int width() const;
    void setWidth(int width);
    int visibleRowCount() const;
    // The page size; values below 1 are refused.
    void setVisibleRowCount(int count);
    bool buttonsVisible() const;
    void setButtonsVisible(bool visible);
    // Rounded up to whole pages.
    void setRowCount(int count);
    void setColumnCount(int count);
    // The last column (or the one before it) takes up the difference.
    void setColumnWidth(int column, int width);

    // The table takes the item over.
    void setItem(int row, int column, QTableWidgetItem* pItem);
    void setItem(int row, int column, const QString& text, QFont::Weight weight = QFont::Normal);
    void setItem(int row, int column, const QIcon& icon);
    void clearContents();
    void setRowColor(int row, const QColor& color) const;
    void setRowState(int row, BatchInformation::EBatchState state);
    void setHeaderText(int column, const QString& text);
    QString HeaderText(int column) const;
    void signalRowError();
    void resetRowError();
    QStringList DumpTable() const;

    QPushButton* GetUpButton() const;
    QPushButton* GetDownButton() const;
    // The first row of the shown page.
    int firstVisibleRow() const;

public slots:
    void on_pBtnDown_clicked();
    void on_pBtnUp_clicked();

private:
    void SetupForm();
    static QString GetItemString(const QTableWidgetItem* pItem);
    void showTable();
    void updateButtons();
    void setTableHeight();
    static void FixSize(QWidget* pWidget, int width, int height);

    int m_FirstVisibleRow = 0;
    bool m_ButtonsVisible = true;
    int m_VisibleRowCount = 1;

    QWidget* verticalLayout = nullptr;
    QVBoxLayout* vboxLayout = nullptr;
    CUpDownScrollButton* pBtnUp = nullptr;
    CBaseLabel* UpperSepLabel = nullptr;
    QFrame* frameHeader = nullptr;
    CBaseLabel* MiddleSepLabel = nullptr;
    QTableWidget* tblWidget = nullptr;
    CBaseLabel* LowerSepLabel = nullptr;
    CUpDownScrollButton* pBtnDown = nullptr;
    QHBoxLayout* m_pHeaderLayout = nullptr;

    std::vector<CBaseLabel*> m_HeaderLabels;
    QMap<int, QColor> m_RowStateColors;
};
