#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"

#include <QAbstractTableModel>
#include <QMetaType>
#include <QString>
#include <QVector>

// One position of a rack to which assays are assigned; also what the model
// hands to its delegate.
struct KGUICONTROLS_EXPORT tModelTransfer
{
    QString Type;
    bool Assigned = false;
    int State = 0;
    unsigned NumberOfAssignedAssays = 0;
    bool Worklisted = false;
    bool ValidationError = false;
    QString SampleId;
    bool Zoomed = false;
    double Concentration = -1.0;

    // A copy of the record a variant holds; a default record for any other variant.
    static tModelTransfer FromVariant(const QVariant& value);
};
Q_DECLARE_METATYPE(tModelTransfer)

// The positions of the checkable rack: typed positions that are not defect can
// be selected, and the colours tell assigned, unclear, defect and failed ones apart.
class KGUICONTROLS_EXPORT CRectRackWidgetCheckableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum ECellState : int
    {
        CellValid = 0,
        CellDefect = 1,
        CellUnclear = 2
    };

    CRectRackWidgetCheckableModel(int rows, int columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void SetDimensions(unsigned rows, unsigned columns);
    void ResetCells();
    void ClearCell(unsigned row, unsigned column);
    void SetZoomed(bool zoomed);
    bool IsZoomed() const;

    // A position outside the rack is ignored by a setter and reads as a default record.
    void SetType(unsigned row, unsigned column, const QString& type);
    void SetSampleId(unsigned row, unsigned column, const QString& id);
    void SetConcentration(unsigned row, unsigned column, double concentration);
    void SetNumberOfAssignedAssays(unsigned row, unsigned column, unsigned count);
    void SetAssigned(unsigned row, unsigned column, bool assigned);
    void SetWorklisted(unsigned row, unsigned column, bool worklisted);
    void SetValidationError(unsigned row, unsigned column, bool error);
    void MarkValid(unsigned row, unsigned column);
    void MarkDefect(unsigned row, unsigned column);
    void MarkUnclear(unsigned row, unsigned column);

    QString GetType(unsigned row, unsigned column) const;
    QString GetSampleId(unsigned row, unsigned column) const;
    double GetConcentration(unsigned row, unsigned column) const;
    unsigned GetNumberOfAssignedAssays(unsigned row, unsigned column) const;
    bool IsAssigned(unsigned row, unsigned column) const;
    bool IsWorklisted(unsigned row, unsigned column) const;
    bool HasValidationError(unsigned row, unsigned column) const;
    bool IsDefect(unsigned row, unsigned column) const;
    bool IsUnclear(unsigned row, unsigned column) const;

    void SetAssayInfoId(const QString& id);
    QString GetAssayInfoId() const;

    // The background of a position with the given record.
    static QColor BackgroundOf(const tModelTransfer& cell);

private:
    tModelTransfer* Cell(unsigned row, unsigned column);
    const tModelTransfer& CellOrDefault(unsigned row, unsigned column) const;

    QVector<tModelTransfer> m_Cells;
    QString m_AssayInfoId;
    int m_nRows = 0;
    int m_nColumns = 0;
    bool m_bZoomed = false;
};
