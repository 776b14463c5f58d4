#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"

#include <QAbstractTableModel>
#include <QMetaType>
#include <QString>
#include <QVector>

// What one cell of a rectangular rack hands to its delegate.
struct KGUICONTROLS_EXPORT tRectRackWidgetModelTransfer
{
    QString WellType;
    QString Id;
    QString Volume;
    bool IdEdited = false;
    int State = 0;
    bool Zoomed = false;

    // A copy of the record a variant holds; a default record for any other variant.
    static tRectRackWidgetModelTransfer FromVariant(const QVariant& value);
};
Q_DECLARE_METATYPE(tRectRackWidgetModelTransfer)

// The wells of a rectangular rack of R rows and C columns, one table cell per
// well: well type, id, volume, concentration, internal control name, whether
// the id was edited by hand, and a validity state. The rack widget owns it.
class KGUICONTROLS_EXPORT CRectRackWidgetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum ECellState : int
    {
        CellValid = 0,
        CellInvalid = 1,
        CellDefect = 2,
        CellUnclear = 3
    };

    CRectRackWidgetModel(int rows, int columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void SetDimensions(unsigned rows, unsigned columns);
    // Empties every well; concentrations and internal control names stay.
    void ResetCells();
    void SetZoomed(bool zoomed);
    bool IsZoomed() const;

    // A cell outside the rack is ignored by a setter and reads empty, 0.0 or false.
    QString GetWellType(unsigned row, unsigned column) const;
    QString GetId(unsigned row, unsigned column) const;
    QString GetVolume(unsigned row, unsigned column) const;
    QString GetInternalControlName(unsigned row, unsigned column) const;
    double GetConcentration(unsigned row, unsigned column) const;
    bool IsIdEdited(unsigned row, unsigned column) const;
    bool IsDefect(unsigned row, unsigned column) const;
    bool IsUnclear(unsigned row, unsigned column) const;
    int GetCellState(unsigned row, unsigned column) const;

    void SetWellType(unsigned row, unsigned column, const QString& type);
    void SetId(unsigned row, unsigned column, const QString& id);
    void SetVolume(unsigned row, unsigned column, const QString& volume);
    void SetInternalControlName(unsigned row, unsigned column, const QString& name);
    void SetConcentration(unsigned row, unsigned column, double concentration);
    void SetIdEdited(unsigned row, unsigned column, bool edited);
    void SetValidity(unsigned row, unsigned column, bool valid);
    void MarkDefect(unsigned row, unsigned column, bool defect);
    void MarkUnclear(unsigned row, unsigned column, bool unclear);
    void ClearCell(unsigned row, unsigned column);
    bool HasFilledPositions() const;

    // The background of a cell in each state.
    static QColor StateColour(int state);

private:
    // The flat index of a cell inside the rack, or -1.
    qsizetype Cell(unsigned row, unsigned column) const;
    void SetState(unsigned row, unsigned column, int state);

    QVector<QString> m_WellTypes;
    QVector<QString> m_Ids;
    QVector<QString> m_Volumes;
    QVector<double> m_Concentrations;
    QVector<QString> m_InternalControlNames;
    QVector<bool> m_IdEdited;
    QVector<int> m_CellStates;
    int m_nRows = 0;
    int m_nColumns = 0;
    bool m_bZoomed = false;
};
