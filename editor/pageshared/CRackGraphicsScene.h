#pragma once

#include "CRackPositionData.h"

#include <QGraphicsScene>
#include <QString>

#include <vector>

class CContainerPosOnRackType;
class CContainerType;
class CRackType;
class ILabwareCatalog;

namespace AcsEditor
{
class CColorPicker;
class CContainerPositionGraphicsItem;

// The picture of one rack type of the labware catalog: a circle per container position at its
// place on the rack (catalog units divided by 3), the rack's outline behind them and, around
// racks with a row and column grid, row letters and column numbers. Positions listed in the
// position map are coloured by the picker and selectable; the others are grey. The rack types
// come from the catalog its view is given; without one every rack type is unknown.
class CRackGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    // picker: borrowed from the view, which keeps it alive while the scene uses it.
    explicit CRackGraphicsScene(const CColorPicker* picker, QObject* parent = nullptr);
    ~CRackGraphicsScene() override;

    // Draws the rack type with the positions of the map. The rack drawn already is kept and only
    // its positions' contents, states and selectability change; the selection is cleared either way.
    void SetRack(const QString& rackTypeName, const CRackPositionMap& positions);
    const QString& GetRackTypeName() const { return m_strRackTypeName; }
    const CRackPositionMap& GetPositionMap() const { return m_positions; }
    // Removes every item and draws the rack anew.
    void UpdateScene();

    void SetColorPicker(const CColorPicker* picker) { m_pPicker = picker; }
    // The catalog the rack types are looked up in (null: none); borrowed, it outlives the scene.
    // Takes effect with the next drawing.
    void SetCatalog(const ILabwareCatalog* catalog) { m_pCatalog = catalog; }
    void SetShowPositionNames(bool show) { m_bShowPositionNames = show; }
    bool IsShowPositionNames() const { return m_bShowPositionNames; }
    void SetShowContentNames(bool show) { m_bShowContentNames = show; }
    bool IsShowContentNames() const { return m_bShowContentNames; }
    // Whether the drawn rack has a row and column grid (true when no rack is drawn).
    bool IsRectangularRack() const { return m_bRectangular; }

    // Selects the selectable position of that name (the selection is cleared in any case).
    void SelectPosition(const QString& name);
    // The name of the first selected position; empty when none is selected.
    QString GetSelectedPosition() const;
    // The map's record of a position; false when the map has none.
    bool GetPositionData(const QString& name, CRackPositionData& data) const;
    // The container type of a position: the one attached to it, else the one of its container
    // type id, else the first of its compatible types the catalog knows; null when none.
    const CContainerType* GetContainerType(const CContainerPosOnRackType& position) const;

    // The text shown when no rack type is set.
    const QString& GetNoRackText() const { return m_strNoRackText; }

signals:
    void ContainerPositionSelected(const QString& positionName);

public slots:
    void OnSelectionChanged();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Whether the catalog's rack type of the name is the one drawn, with as many positions.
    bool IsDrawnRackCurrent() const;
    // Shows the map's entries on the drawn position items.
    void UpdatePositions();
    // The map's content and state of the item's position, selectable when the map lists it.
    void ShowPositionEntry(CContainerPositionGraphicsItem& item) const;
    void ShowMessage(const QString& html);
    void FinishScene();
    // Adds the position items; answers the rectangle they cover.
    QRectF AddPositions(const CRackType& rackType);
    void AddOutline(const CRackType& rackType, const QRectF& positionsRect);
    void AddLabels(const CRackType& rackType);
    void AddLabel(const QString& text, const QPointF& centre);

    const CColorPicker* m_pPicker;
    const ILabwareCatalog* m_pCatalog = nullptr;
    QString m_strRackTypeName;
    CRackPositionMap m_positions;
    bool m_bShowPositionNames = false;
    bool m_bShowContentNames = false;
    bool m_bRectangular = true;
    QString m_strNoRackText;
    // Set while the outline of the drawn rack exists (the labels are placed beside it).
    QGraphicsItem* m_pOutline = nullptr;
    // The drawn rack type and its position items, in the rack's order; empty while none is drawn.
    const CRackType* m_pDrawnRackType = nullptr;
    int m_nDrawnPositionCount = 0;
    std::vector<CContainerPositionGraphicsItem*> m_positionItems;
};
} // namespace AcsEditor
