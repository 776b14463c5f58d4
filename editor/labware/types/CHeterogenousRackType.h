#pragma once

#include "CRackType.h"
#include "ContainerPosLists.h"

// A rack type whose positions are listed one by one, single or in groups,
// with the liquid container types they use. Position indexes run over the
// single positions first, then over the groups' positions.
class CHeterogenousRackType : public CRackType
{
public:
    CHeterogenousRackType() = default;
    // A copy's positions refer to the copy's own container types.
    CHeterogenousRackType(const CHeterogenousRackType& other);
    CHeterogenousRackType& operator=(const CHeterogenousRackType& other);

    const char* GetClassName() const override { return "HeterogenousRackType"; }
    bool Serialize(ISerializer* serializer) override;

    CRackType* Clone() const override { return new CHeterogenousRackType(*this); }
    bool IsHomogenous() const override { return false; }
    bool IsRectangular() const override { return false; }
    bool HasSelectableContainerTypes() const override;
    bool HasGrid() const override { return m_bHasGrid; }
    int GetPositionCount() const override;
    bool FindPositionByName(const QString& name, CContainerPosOnRackType& position) const override;
    bool GetPosition(int index, CContainerPosOnRackType& position) const override;
    int GetRowCount() const override { return m_iGridRows; }
    int GetColumnCount() const override { return m_iGridColumns; }
    bool GetRowAndColumn(int index, int& row, int& column) const override;
    int GetIndex(int row, int column) const override;
    bool IsCompatibleContainerType(const QString& containerTypeId) const override;
    bool Check(QString& errors) override;
    const CHeterogenousRackType* AsHeterogenousRackType() const override { return this; }
    CHeterogenousRackType* AsHeterogenousRackType() override { return this; }

    virtual bool GetPosition(int index, CContainerPosOnRackType& position, bool& inGroup,
                             CContainerPosGroupOnRackType& group, int& groupStart) const; // slot 32
    virtual bool GetPosition(int index, CContainerPosOnRackType& position, bool& inGroup,
                             CContainerPosGroupOnRackType& group) const; // slot 33
    virtual int GetLiquidContainerTypeCount() const { return static_cast<int>(m_containerTypes.m_types.size()); } // 34

    // Gives every position with a container type id the rack's liquid
    // container type of that identification.
    bool ResolveContainerTypes(QString& errors);
    // Whether the single positions form a regular grid of rows and columns.
    void DetectGrid();
    bool CheckGrid(QString& errors) const;

    const CContainerPosOnRackTypeList& GetSinglePositions() const { return m_positions; }
    const CContainerPosGroupOnRackTypeList& GetGroups() const { return m_groups; }
    const CLiquidContainerTypeList& GetLiquidContainerTypes() const { return m_containerTypes; }

private:
    void RepointContainerTypes(const CHeterogenousRackType& source);

    bool m_bHasGrid = false;
    int m_iGridRows = -1;
    int m_iGridColumns = -1;
    CContainerPosOnRackTypeList m_positions;
    CContainerPosGroupOnRackTypeList m_groups;
    CLiquidContainerTypeList m_containerTypes;
};
