#pragma once

class ItemInfo;
class QPoint;

namespace FileTransfer
{
// Receives the right click on a list entry. Keep the operations in this order.
class IContextMenuHandler
{
public:
    virtual ~IContextMenuHandler() = default;
    // Shows the menu of the entry's file at the global position.
    virtual void DisplayMenu(const ItemInfo& item, const QPoint& globalPosition) = 0;
};
}
