#pragma once

#include "editor/admodel/properties/IPropertyChangedNotification.h"

#include <QList>

namespace AcsEditor
{
// The interface of a list property over an item class: whole lists are read,
// written, compared and validated. A list has no text form and no value type code.
template<typename Item>
class CListTypeProperty : public IPropertyChangedNotification
{
public:
    using List = QList<Item>;

    explicit CListTypeProperty(const QString& name) : IPropertyChangedNotification(name) {}

    // The list the owner holds afterwards.
    virtual List SetList(const List& list) = 0;
    virtual List GetList() const = 0;
    // Equal items with equal multiplicities, in any order.
    virtual bool IsSameList(const List& list) const = 0;
    virtual QList<CValidationResult> Validate(const List& list) const = 0;
};
}
