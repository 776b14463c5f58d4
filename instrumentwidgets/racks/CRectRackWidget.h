#pragma once

#include "CRectRackWidgetDelegate.h"
#include "CRectRackWidgetModel.h"
#include "instrumentwidgets/KGUIControlsExport.h"

#include <QItemSelection>
#include <QList>
#include <QStringList>
#include <QTableView>

// A rectangular rack of 4 x 6 or 8 x 12 wells on the touch screen: row letters
// on the left, column numbers on top, one cell per well. The application fills
// the wells; the widget keeps every well's validity up to date (a typed well
// needs an id and a volume, an untyped one has neither) and colours them by state.
class KGUICONTROLS_EXPORT CRectRackWidget : public QTableView
{
    Q_OBJECT

public:
    enum ERackFormat : int
    {
        Format4x6 = 0,
        Format8x12 = 1,
        FormatUnsupported = 2
    };

    // The parent gives the rack its background and must not be null.
    CRectRackWidget(const QString& name, QWidget* parent, unsigned rows = 8, unsigned columns = 12);
    ~CRectRackWidget() override;

    ERackFormat GetRackFormat() const;
    unsigned GetRowCount() const;
    unsigned GetColumnCount() const;
    void SetupLayout();
    // An unsupported format is traced and still applied.
    void SetRackFormat(unsigned rows, unsigned columns);
    void SetZoomed(bool zoomed);
    bool IsZoomed() const;

    bool GetWellType(unsigned row, unsigned column, QString& type) const;
    QString GetVolume(unsigned row, unsigned column) const;
    QString GetId(unsigned row, unsigned column) const;
    QString GetInternalControlName(unsigned row, unsigned column) const;
    double GetConcentration(unsigned row, unsigned column) const;
    bool IsIdEdited(unsigned row, unsigned column) const;
    bool IsCellDefect(unsigned row, unsigned column) const;
    bool IsCellUnclear(unsigned row, unsigned column) const;

    bool SetWellType(unsigned row, unsigned column, const QString& type);
    bool SetVolume(unsigned row, unsigned column, QString volume);
    bool SetConcentration(unsigned row, unsigned column, double concentration);
    bool SetInternalControlName(unsigned row, unsigned column, QString name);
    // Without overwrite an id already there stays.
    bool SetId(unsigned row, unsigned column, QString id, bool overwrite);
    bool SetIdEdited(unsigned row, unsigned column, bool edited);

    void MarkValid(unsigned row, unsigned column);
    void MarkInvalid(unsigned row, unsigned column);
    // Defect and unclear marks stay through content changes.
    void MarkDefect(unsigned row, unsigned column);
    void MarkUnclear(unsigned row, unsigned column);
    bool IsCellValid(unsigned row, unsigned column) const;
    bool IsContentValid() const;
    void MarkInvalidCells();
    bool HasFilledPositions() const;
    bool ClearAll();

    bool GetSelectionState(unsigned row, unsigned column) const;
    void SetSelectionState(unsigned row, unsigned column, bool selected);
    bool IsAnItemSelected() const;
    bool SelectAll();
    bool DeselectAll();
    bool SelectAllFilledPositions();
    QList<QModelIndex> GetSelectedCells() const;
    bool SetSelectedWellsToType(const QString& type);
    bool SetSelectedCellsVolume(QString volume);
    bool SetSelectedCellsId(QString id);
    bool SetSelectedCellsIdEdited(bool edited);
    bool AllSelectedWellsWithoutType() const;
    bool ClearSelectedCells();

    QStringList GetWellTypesOfAllCells() const;
    // The numbers n > 0 of the well types "<prefix>n", in row order.
    QList<unsigned> GetIndicesInUse(const QString& prefix) const;
    unsigned GetFirstFreeIndex(const QString& prefix) const;

    const CRectRackWidgetModel& GetModel() const;

signals:
    void CurrentSelectionChanged();

public slots:
    void horizontalHeaderSectionPressed(int column);
    void verticalHeaderSectionPressed(int row);
    void OnCurrentSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void ResizeGrid();
    void SetRowCount(unsigned rows);
    void SetColumnCount(unsigned columns);
    void SetRowAndColumnCount(unsigned rows, unsigned columns);

private:
    void UpdateCell(unsigned row, unsigned column);
    // Applies set to every selected cell.
    template<typename Set>
    void ForSelectedCells(Set set);

    ERackFormat m_RackFormat = Format8x12;
    CRectRackWidgetDelegate m_Delegate;
    CRectRackWidgetModel m_Model;
    QString m_Name;
};
