/*
 * Draws a rack type from the labware catalog as circles for its positions over an outline, with
 * row and column labels for rectangular racks, and lets the user select a position. SetRack either
 * refreshes the existing items or rebuilds the scene; both paths fill each circle from the
 * position map through ShowPositionEntry. A rebuild adds positions, outline and labels in that
 * order, since each step uses the geometry of the one before. Selection changes, by mouse or by
 * SelectPosition, reach listeners through OnSelectionChanged as a position name, empty when
 * nothing is selected.
 */
#include "CRackGraphicsScene.h"

#include "CColorPicker.h"
#include "CContainerPositionGraphicsItem.h"
#include "CRectRackGraphicsItem.h"

#include "editor/labware/catalog/ILabwareCatalog.h"
#include "editor/labware/types/CContainerPosOnRackType.h"
#include "editor/labware/types/CContainerType.h"
#include "editor/labware/types/CRackType.h"
#include "platform/klog/KFileTrace.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>

#include <cmath>
#include <numbers>

KLOG_FILE_CATEGORY("Gui.Rack.Scene")

namespace AcsEditor
{
namespace
{
// Catalog units per scene unit.
constexpr double kCatalogUnitsPerSceneUnit = 3.0;
// What the circles of a grid keep free between them, in catalog units.
constexpr double kGridGap = 3.0;
// The base diameter of racks without a grid, in catalog units.
constexpr double kLooseBaseDiameter = 40.0;
// A press selects the nearest selectable position closer than this (squared scene units).
constexpr double kSelectDistanceSquared = 20000.0;
// Half the side of the square searched around a press. Its corners lie at 100² + 100² = 20000,
// exactly the squared distance limit above.
constexpr double kPressSearchHalfSize = 100.0;
constexpr double kLabelDistance = 10.0;
constexpr int kTextPointSize = 14;
const QColor kSceneBackground(211, 215, 218);

QFont SceneTextFont()
{
    QFont font(QStringLiteral("Helvetica"));
    font.setPointSize(kTextPointSize);
    return font;
}

// Converts a catalog offset to scene units: (90, 45) becomes (30, 15).
QPointF SceneOffset(const CContainerPosOnRackType& position)
{
    return QPointF(position.GetOffset().GetX() / kCatalogUnitsPerSceneUnit,
                   position.GetOffset().GetY() / kCatalogUnitsPerSceneUnit);
}

// Position index of the rack type, or a position with all offsets 0 when there is none.
CContainerPosOnRackType PositionOrOrigin(const CRackType& rackType, int index)
{
    CContainerPosOnRackType position;
    if (!rackType.GetPosition(index, position))
        return CContainerPosOnRackType();
    return position;
}
} // namespace

CRackGraphicsScene::CRackGraphicsScene(const CColorPicker* picker, QObject* parent)
    : QGraphicsScene(parent), m_pPicker(picker), m_strNoRackText(tr("<p align=\"center\">No rack defined.</p>"))
{
    setBackgroundBrush(QBrush(kSceneBackground));
    connect(this, &QGraphicsScene::selectionChanged, this, &CRackGraphicsScene::OnSelectionChanged);
}

// The base destructor deletes the items after this class's members are gone, and removing a
// selected item can emit selectionChanged, which must no longer reach the slot.
CRackGraphicsScene::~CRackGraphicsScene()
{
    // The items go before the scene's signals do.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &CRackGraphicsScene::OnSelectionChanged);
}

void CRackGraphicsScene::SetRack(const QString& rackTypeName, const CRackPositionMap& positions)
{
    // The same rack drawn again keeps its items: only what the map says of each position changes.
    const bool sameRack = rackTypeName == m_strRackTypeName && IsDrawnRackCurrent();
    m_strRackTypeName = rackTypeName;
    m_positions = positions;
    if (sameRack)
        UpdatePositions();
    else
        UpdateScene();
}

// Compares the catalog's present answer with what was drawn, by pointer and position count, so a
// replaced or resized rack type forces a rebuild. After a message nothing counts as drawn, and the
// next SetRack builds the scene anew.
bool CRackGraphicsScene::IsDrawnRackCurrent() const
{
    if (!m_pDrawnRackType || m_positionItems.empty())
        return false;
    const CRackType* rackType = m_pCatalog ? m_pCatalog->FindRackType(m_strRackTypeName) : nullptr;
    return rackType == m_pDrawnRackType && rackType->GetPositionCount() == m_nDrawnPositionCount;
}

void CRackGraphicsScene::UpdatePositions()
{
    const CMethodTrace trace(KLOG_FILE_TRACER(), "CRackGraphicsScene::UpdatePositions");
    // As a new drawing would, the redraw ends without a selection.
    clearSelection();
    for (CContainerPositionGraphicsItem* item : m_positionItems)
        ShowPositionEntry(*item);
    // Sent even if nothing was selected before, when clearSelection alone would cause no signal.
    emit ContainerPositionSelected(QString());
}

// Positions the map does not list stay visible but cannot be selected, and they lose any state and
// content left from an earlier map.
void CRackGraphicsScene::ShowPositionEntry(CContainerPositionGraphicsItem& item) const
{
    const auto entry = m_positions.find(item.GetPositionName());
    const bool listed = entry != m_positions.end();
    item.SetSelectable(listed);
    item.SetState(listed ? entry->second.GetState() : 0);
    item.SetContentName(listed ? entry->second.GetContent() : QString());
}

void CRackGraphicsScene::UpdateScene()
{
    const CMethodTrace trace(KLOG_FILE_TRACER(), "CRackGraphicsScene::UpdateScene");
    // clear() deletes the items, so the pointers to them are dropped first. The drawn rack type
    // stays null if a message is shown instead of a rack.
    m_pOutline = nullptr;
    m_pDrawnRackType = nullptr;
    m_positionItems.clear();
    clear();

    if (m_strRackTypeName.isEmpty()) {
        ShowMessage(m_strNoRackText);
        return;
    }
    // Without a catalog the rack is as unknown as one the catalog does not list.
    const CRackType* rackType = m_pCatalog ? m_pCatalog->FindRackType(m_strRackTypeName) : nullptr;
    if (!rackType) {
        if (!m_pCatalog)
            KLOG_FILE_TRACER().Warn("No labware catalog to draw the rack type '%s'",
                                    CKTracer::Printable(m_strRackTypeName).constData());
        // The name is placed inside HTML, so characters such as "<" must be escaped to appear as
        // text.
        ShowMessage(tr("<p align=\"center\">unknown Rack Type: '%1'</p>").arg(m_strRackTypeName.toHtmlEscaped()));
        return;
    }

    // Set before AddPositions, which reads it to choose between the grid diameter and the
    // container-based one.
    m_bRectangular = rackType->IsRectangular();
    KLOG_FILE_TRACER().Debug("adding items");
    const QRectF positionsRect = AddPositions(*rackType);
    m_pDrawnRackType = rackType;
    m_nDrawnPositionCount = rackType->GetPositionCount();
    KLOG_FILE_TRACER().Debug("adding borders");
    AddOutline(*rackType, positionsRect);
    if (m_bRectangular)
        AddLabels(*rackType);
    FinishScene();
    emit ContainerPositionSelected(QString());
}

void CRackGraphicsScene::ShowMessage(const QString& html)
{
    QGraphicsTextItem* item = addText(QString(), SceneTextFont());
    // Centred paragraphs need a text width to be centred in.
    item->setTextWidth(400);
    item->setHtml(html);
    m_bRectangular = true;
    FinishScene();
}

void CRackGraphicsScene::FinishScene()
{
    setBackgroundBrush(QBrush(kSceneBackground));
    // Set explicitly because an unset scene rectangle grows with the items but never shrinks,
    // which would leave a smaller rack off centre. It has to follow the last item added.
    setSceneRect(itemsBoundingRect());
}

// Creates one item per readable position and returns the rectangle they cover in scene units,
// which places the outline. The scene owns the items; m_positionItems only refers to them.
QRectF CRackGraphicsScene::AddPositions(const CRackType& rackType)
{
    double baseDiameter = kLooseBaseDiameter;
    if (m_bRectangular) {
        CContainerPosOnRackType first;
        CContainerPosOnRackType second;
        if (rackType.GetPosition(0, first))
            second = PositionOrOrigin(rackType, 1);
        // The gap is taken from both axes before the length is formed: an offset of (0, 90)
        // between the first two positions gives (-3, 87) and a diameter of about 87.05 catalog
        // units, or 29 in the scene.
        const double dx = second.GetOffset().GetX() - first.GetOffset().GetX() - kGridGap;
        const double dy = second.GetOffset().GetY() - first.GetOffset().GetY() - kGridGap;
        baseDiameter = std::sqrt(dx * dx + dy * dy);
    }

    QRectF covered;
    const int count = rackType.GetPositionCount();
    for (int index = 0; index < count; ++index) {
        CContainerPosOnRackType position;
        if (!rackType.GetPosition(index, position))
            continue;
        auto* item = new CContainerPositionGraphicsItem(m_pPicker);
        item->SetShowPositionName(m_bShowPositionNames);
        item->SetShowContentName(m_bShowContentNames);
        item->SetPositionName(position.GetPositionName());
        ShowPositionEntry(*item);
        item->setPos(SceneOffset(position));

        double diameter = baseDiameter;
        if (!m_bRectangular) {
            // The circle's area follows the container's cross-section; a type without a height
            // or a capacity keeps the base diameter.
            if (const CContainerType* type = GetContainerType(position)) {
                // Capacity divided by height is the area of a cylinder's cross-section, and 2 *
                // sqrt(area / pi) its diameter, used as a factor on the base. Capacity 50 and
                // height 50 give 1.128 * 40, about 45.1 catalog units.
                const double height = type->GetHeight(1);
                const double capacity = type->GetLiquidCapacity(1).GetValue();
                if (height > 0 && capacity > 0)
                    diameter = 2.0 * std::sqrt(capacity / (height * std::numbers::pi)) * baseDiameter;
            }
        }
        item->SetDiameter(diameter / kCatalogUnitsPerSceneUnit);
        addItem(item);
        m_positionItems.push_back(item);
        // Read after position and diameter are set, as both determine the scene rectangle.
        covered = covered.united(item->sceneBoundingRect());
    }
    return covered;
}

void CRackGraphicsScene::AddOutline(const CRackType& rackType, const QRectF& positionsRect)
{
    auto* outline = new CRectRackGraphicsItem();
    outline->SetSize(QSizeF(rackType.GetDimensionX() / kCatalogUnitsPerSceneUnit,
                            rackType.GetDimensionY() / kCatalogUnitsPerSceneUnit));
    // Keeps the outline behind the position circles, which stay at the default level 0.
    outline->setZValue(-1);
    outline->setPos(positionsRect.center());
    addItem(outline);
    m_pOutline = outline;
}

void CRackGraphicsScene::AddLabels(const CRackType& rackType)
{
    if (!m_pOutline)
        return;
    // A grid has no more rows or columns than positions.
    const int count = rackType.GetPositionCount();
    const int rows = qBound(0, rackType.GetRowCount(), count);
    const int columns = qBound(0, rackType.GetColumnCount(), count);
    // Positions run down each column: index 1 is the second row, index rows the second column.
    CContainerPosOnRackType first;
    CContainerPosOnRackType nextRow;
    CContainerPosOnRackType nextColumn;
    // With 8 rows, index 8 is the top of the second column. A rack of one column has no such
    // position and falls back to offset 0, which does no harm because the pitch is then only
    // multiplied by column 0.
    if (rackType.GetPosition(0, first) && rackType.GetPosition(1, nextRow))
        nextColumn = PositionOrOrigin(rackType, rows);
    const QPointF origin = SceneOffset(first);
    const double columnPitch = SceneOffset(nextColumn).x() - origin.x();
    const double rowPitch = SceneOffset(nextRow).y() - origin.y();
    // Top left corner of the outline in scene coordinates; letters go 10 units to its left and
    // numbers 10 units above it.
    const QPointF corner = m_pOutline->pos() + m_pOutline->boundingRect().topLeft();

    for (int row = 0; row < rows; ++row)
        AddLabel(QString(QChar(u'A' + row)), QPointF(corner.x() - kLabelDistance, row * rowPitch + origin.y()));
    for (int column = 0; column < columns; ++column)
        AddLabel(QString::number(column + 1), QPointF(column * columnPitch + origin.x(), corner.y() - kLabelDistance));
}

void CRackGraphicsScene::AddLabel(const QString& text, const QPointF& centre)
{
    QGraphicsSimpleTextItem* label = addSimpleText(text, SceneTextFont());
    label->setBrush(QBrush(QColor(RackColors::DarkGrey)));
    label->setZValue(-1);
    // An item is placed by its origin, not its middle, so the centre of the text's own rectangle
    // is subtracted.
    label->setPos(centre - label->boundingRect().center());
}

// Looks for a container type in order of precision: the one attached to the position, the one
// named by its id, then the first compatible id the catalog knows. Null makes the caller keep the
// base diameter.
const CContainerType* CRackGraphicsScene::GetContainerType(const CContainerPosOnRackType& position) const
{
    if (const CContainerType* attached = position.GetContainerType())
        return attached;
    if (!m_pCatalog)
        return nullptr;
    if (!position.GetContainerTypeId().isEmpty()) {
        if (const CContainerType* type = m_pCatalog->FindContainerType(position.GetContainerTypeId()))
            return type;
    }
    for (const QString& id : position.GetCompatibleContainerTypeIds()) {
        if (id.isEmpty())
            continue;
        if (const CContainerType* type = m_pCatalog->FindContainerType(id))
            return type;
    }
    return nullptr;
}

// Clears the old selection first, so listeners can receive an empty name before the new one. An
// unknown name leaves nothing selected. Whether the position is selectable is not checked here;
// mousePressEvent does that before calling.
void CRackGraphicsScene::SelectPosition(const QString& name)
{
    CContainerPositionGraphicsItem* found = nullptr;
    const QList<QGraphicsItem*> all = items();
    for (QGraphicsItem* item : all) {
        auto* position = qgraphicsitem_cast<CContainerPositionGraphicsItem*>(item);
        if (position && position->GetPositionName() == name)
            found = position;
    }
    clearSelection();
    if (found)
        found->SetSelected(true);
    update();
}

QString CRackGraphicsScene::GetSelectedPosition() const
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty())
        return QString();
    const auto* position = qgraphicsitem_cast<const CContainerPositionGraphicsItem*>(selected.first());
    return position ? position->GetPositionName() : QString();
}

// Leaves data untouched and returns false when the map has no entry of that name, even if the rack
// has such a position.
bool CRackGraphicsScene::GetPositionData(const QString& name, CRackPositionData& data) const
{
    const auto entry = m_positions.find(name);
    if (entry == m_positions.end())
        return false;
    data = CRackPositionData(entry->second.GetPositionName(), entry->second.GetContent(), entry->second.GetState());
    return true;
}

void CRackGraphicsScene::OnSelectionChanged()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty()) {
        emit ContainerPositionSelected(QString());
        return;
    }
    if (const auto* position = qgraphicsitem_cast<const CContainerPositionGraphicsItem*>(selected.first()))
        emit ContainerPositionSelected(position->GetPositionName());
}

// Selects the nearest selectable position even when the press misses its circle. Of two centres 30
// and 40 units away, the squares 900 and 1600 decide for the first.
void CRackGraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF pressed = event->scenePos();
    const QRectF around(pressed.x() - kPressSearchHalfSize, pressed.y() - kPressSearchHalfSize,
                        2 * kPressSearchHalfSize, 2 * kPressSearchHalfSize);
    const CContainerPositionGraphicsItem* nearest = nullptr;
    double nearestDistance = kSelectDistanceSquared;
    const QList<QGraphicsItem*> candidates = items(around, Qt::IntersectsItemShape);
    for (QGraphicsItem* item : candidates) {
        const auto* position = qgraphicsitem_cast<const CContainerPositionGraphicsItem*>(item);
        if (!position || !position->IsSelectable())
            continue;
        const QPointF delta = position->pos() - pressed;
        const double distance = delta.x() * delta.x() + delta.y() * delta.y();
        // The limit is still needed after the area search, because a large circle can reach into
        // the square while its centre lies far outside. On equal distances the item found first
        // stays.
        if (distance < nearestDistance) {
            nearest = position;
            nearestDistance = distance;
        }
    }
    if (nearest) {
        SelectPosition(nearest->GetPositionName());
        // Returning here keeps the base class from applying its own selection handling to the same
        // press, which could undo the choice just made.
        event->accept();
        return;
    }
    QGraphicsScene::mousePressEvent(event);
}
} // namespace AcsEditor

#include "moc_CRackGraphicsScene.cpp"
