#pragma once

// What a rack view's scene shows, read from its items: the position circles, the message shown in
// place of a rack, and whether the rack of the position map is drawn. The rack view tests and the
// rack view benchmark look at a scene through these.

#include "editor/pageshared/CContainerPositionGraphicsItem.h"
#include "editor/pageshared/CRackGraphicsScene.h"

#include <QGraphicsTextItem>
#include <QList>
#include <QString>

#include <map>

namespace RackSceneItems
{
// Position name to selectability, of every position item of the scene.
inline std::map<QString, bool> DrawnPositions(const AcsEditor::CRackGraphicsScene& scene)
{
    std::map<QString, bool> positions;
    const QList<QGraphicsItem*> all = scene.items();
    for (QGraphicsItem* item : all)
        if (auto* position = qgraphicsitem_cast<AcsEditor::CContainerPositionGraphicsItem*>(item))
            positions[position->GetPositionName()] = position->IsSelectable();
    return positions;
}

// The text the scene shows in place of a rack; empty when it shows none.
inline QString MessageText(const AcsEditor::CRackGraphicsScene& scene)
{
    const QList<QGraphicsItem*> all = scene.items();
    for (QGraphicsItem* item : all)
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            return text->toPlainText();
    return QString();
}

// Whether the scene shows a rack, no message, and every position of its map drawn and selectable.
inline bool DrawsTheRackOfItsMap(const AcsEditor::CRackGraphicsScene& scene)
{
    if (!MessageText(scene).isEmpty() || scene.GetPositionMap().empty())
        return false;
    const std::map<QString, bool> drawn = DrawnPositions(scene);
    for (const auto& entry : scene.GetPositionMap()) {
        const auto found = drawn.find(entry.first);
        if (found == drawn.end() || !found->second)
            return false;
    }
    return true;
}
} // namespace RackSceneItems
