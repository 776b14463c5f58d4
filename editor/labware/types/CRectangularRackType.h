#pragma once

#include "CHomogenousRackType.h"

#include <QtGlobal>

// A homogeneous rack type whose positions form a grid of rows and columns.
// Positions run down the columns and are made on request.
class CRectangularRackType : public CHomogenousRackType
{
public:
    // The most rows and the most columns a rack type may have: the largest plates the
    // instruments carry (1536 wells, 32 x 48) with room to spare. A rack type outside 1 to this
    // number fails its check and offers no positions.
    static constexpr int MaxRowsOrColumns = 100;

    const char* GetClassName() const override { return "RectangularRackType"; }
    bool Serialize(ISerializer* serializer) override;

    CRackType* Clone() const override { return new CRectangularRackType(*this); }
    bool IsRectangular() const override { return true; }
    bool HasGrid() const override { return true; }
    int GetPositionCount() const override;
    bool FindPositionByName(const QString& name, CContainerPosOnRackType& position) const override;
    bool GetPosition(int index, CContainerPosOnRackType& position) const override;
    int GetRowCount() const override { return m_iNumberOfRows; }
    // Rows times columns in 64 bits, whatever the file said.
    qint64 GetGridSize() const { return qint64(m_iNumberOfRows) * qint64(m_iNumberOfCols); }
    // Both within 1 to MaxRowsOrColumns.
    bool HasPlausibleSize() const;
    int GetColumnCount() const override { return m_iNumberOfCols; }
    bool GetRowAndColumn(int index, int& row, int& column) const override;
    int GetIndex(int row, int column) const override { return row + column * m_iNumberOfRows; }
    bool Check(QString& errors) override;
    const CHomogenousRackType* AsHomogenousRackType() const override { return this; }
    const CRectangularRackType* AsRectangularRackType() const override { return this; }

    // The name of a position within the rack ("B:3", "12", ...).
    QString GetPositionName(int index) const;

    int GetPos1OffsetX() const { return m_iPos1OffsetX; }
    int GetPos1OffsetY() const { return m_iPos1OffsetY; }
    int GetRowDistance() const { return m_iRowDistance; }
    int GetColDistance() const { return m_iColDistance; }
    int GetRowLabeling() const { return m_eRowLabeling; }
    int GetColLabeling() const { return m_eColLabeling; }

private:
    int m_iPos1OffsetX = 0;
    int m_iPos1OffsetY = 0;
    int m_iNumberOfRows = 0;
    int m_iNumberOfCols = 0;
    int m_iRowDistance = 0;
    int m_iColDistance = 0;
    std::int32_t m_eRowLabeling = eLabelingUndefined;
    std::int32_t m_eColLabeling = eLabelingUndefined;
};
