#pragma once

#include "CRectRackWidget.h"
#include "CRectRackWidgetCheckableDelegate.h"
#include "CRectRackWidgetCheckableModel.h"
#include "instrumentwidgets/KGUIControlsExport.h"

#include "platform/klog/CKTracerSupport.h"

#include <QItemSelection>
#include <QTableView>

// A rectangular rack whose typed positions are selected and marked as assigned
// to the current assay. Each position shows its type, how many assays it
// already has and whether it is on a work list; zoomed also its sample id and
// concentration.
class KGUICONTROLS_EXPORT CRectRackWidgetCheckable : public QTableView, public CKTracerSupport
{
    Q_OBJECT

public:
    using ERackFormat = CRectRackWidget::ERackFormat;

    // The parent gives the rack its background and must not be null.
    explicit CRectRackWidgetCheckable(QWidget* parent, unsigned rows = 8, unsigned columns = 12);
    ~CRectRackWidgetCheckable() override;

    const char* GetTracerCategory() const override;

    ERackFormat GetRackFormat() const;
    unsigned GetRowCount() const;
    unsigned GetColumnCount() const;
    void SetupLayout();
    void ResizeGrid();
    // An unsupported format is traced and still applied; every position is emptied.
    void SetRackFormat(unsigned rows, unsigned columns);
    void SetZoomed(bool zoomed);
    bool IsZoomed() const;

    bool SetType(unsigned row, unsigned column, const QString& type);
    bool GetType(unsigned row, unsigned column, QString& type) const;
    bool SetNumberOfAssignedAssays(unsigned row, unsigned column, unsigned count);
    unsigned GetNumberOfAssignedAssays(unsigned row, unsigned column) const;
    // Every count becomes 0 without a repaint; answers false.
    bool ResetNumberOfAssignedAssays();
    // False, and nothing changes, on a position without type.
    bool SetAssigned(unsigned row, unsigned column, bool assigned);
    bool IsAssigned(unsigned row, unsigned column) const;
    bool SetWorklisted(unsigned row, unsigned column, bool worklisted);
    bool IsWorklisted(unsigned row, unsigned column) const;
    void SetValidationError(unsigned row, unsigned column, bool error);
    void SetValidationErrorForAll(bool error);
    bool HasValidationErrors() const;
    void SetAssayInfoId(const QString& id);
    QString GetAssayInfoId() const;
    void MarkValid(unsigned row, unsigned column);
    void MarkDefect(unsigned row, unsigned column);
    void MarkUnclear(unsigned row, unsigned column);
    bool IsCellDefect(unsigned row, unsigned column) const;
    bool IsCellUnclear(unsigned row, unsigned column) const;
    bool SetSampleId(unsigned row, unsigned column, QString id);
    bool GetSampleId(unsigned row, unsigned column, QString& id) const;
    bool SetConcentration(unsigned row, unsigned column, double concentration);

    bool GetSelectionState(unsigned row, unsigned column) const;
    void SetSelectionState(unsigned row, unsigned column, bool selected);
    bool IsAnItemSelected() const;
    // Selects every typed position and reports the change once.
    bool SelectAll();
    bool DeselectAll();
    bool SetSelectedAssigned(bool assigned);
    bool ClearSelectedCells();
    bool ClearAll();

    const CRectRackWidgetCheckableModel& GetModel() const;

signals:
    void CurrentSelectionChanged();

public slots:
    void horizontalHeaderSectionPressed(int column);
    void verticalHeaderSectionPressed(int row);
    void OnCurrentSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

protected slots:
    void EmitSelectionChanged();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void SetRowCount(unsigned rows);
    void SetColumnCount(unsigned columns);
    void SetRowAndColumnCount(unsigned rows, unsigned columns);
    void UpdateCell(unsigned row, unsigned column);

    ERackFormat m_RackFormat = CRectRackWidget::Format8x12;
    CRectRackWidgetCheckableDelegate m_Delegate;
    CRectRackWidgetCheckableModel m_Model;
    bool m_bSelectionSignal = true;
};
