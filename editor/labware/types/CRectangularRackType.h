#pragma once

#include "CHomogenousRackType.h"

// A homogeneous rack type whose positions form a grid of rows and columns.
// Positions run down the columns and are made on request.
class CRectangularRackType : public CHomogenousRackType
{
public:
    const char* GetClassName() const override { return "RectangularRackType"; }
    bool Serialize(ISerializer* serializer) override;

    CRackType* Clone() const override { return new CRectangularRackType(*this); }
    bool IsRectangular() const override { return true; }
    bool HasGrid() const override { return true; }
    int GetPositionCount() const override { return m_iNumberOfRows * m_iNumberOfCols; }
    bool FindPositionByName(const QString& name, CContainerPosOnRackType& position) const override;
    bool GetPosition(int index, CContainerPosOnRackType& position) const override;
    int GetRowCount() const override { return m_iNumberOfRows; }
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
