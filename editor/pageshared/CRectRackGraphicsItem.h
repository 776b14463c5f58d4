#pragma once

#include <QBrush>
#include <QGraphicsItem>
#include <QPen>
#include <QSizeF>

namespace AcsEditor
{
// The outline of a drawn rack: a rounded rectangle of the rack's size centred on the item's
// position, behind the positions.
class CRectRackGraphicsItem : public QGraphicsItem
{
public:
    enum
    {
        Type = UserType + 109
    };

    explicit CRectRackGraphicsItem(QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }

    void SetSize(const QSizeF& size);
    const QSizeF& GetSize() const { return m_size; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF OutlineRect() const;

    QSizeF m_size;
    QPen m_pen;
    QBrush m_brush;
};
} // namespace AcsEditor
