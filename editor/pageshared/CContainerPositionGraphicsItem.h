#pragma once

#include <QBrush>
#include <QGraphicsItem>
#include <QPen>
#include <QString>

namespace AcsEditor
{
class CColorPicker;

// One container position of a drawn rack: a circle of the diameter centred on the item's position,
// coloured by the picker from the position's state and content, with the position name or the
// content inside when the circle is large enough for them.
class CContainerPositionGraphicsItem : public QGraphicsItem
{
public:
    enum
    {
        Type = UserType + 108
    };

    // picker: borrowed; it outlives the item.
    explicit CContainerPositionGraphicsItem(const CColorPicker* picker, QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }

    void SetPositionName(const QString& name);
    const QString& GetPositionName() const { return m_strPositionName; }
    void SetContentName(const QString& content);
    const QString& GetContentName() const { return m_strContentName; }
    void SetState(int state);
    int GetState() const { return m_iState; }
    void SetShowPositionName(bool show);
    bool IsShowPositionName() const { return m_bShowPositionName; }
    void SetShowContentName(bool show);
    bool IsShowContentName() const { return m_bShowContentName; }
    void SetSelectable(bool selectable);
    bool IsSelectable() const;
    // Stores the diameter (scene units) and fits the font size to it.
    void SetDiameter(double diameter);
    double GetDiameter() const { return m_dDiameter; }
    // Font size in points of the texts; 0 when no text is drawn.
    int GetFontSize() const { return m_iFontSize; }
    // Selects or deselects the item and repaints it.
    virtual void SetSelected(bool selected);

    QPen GetOutlinePen() const;
    QPen GetTextPen() const;
    QBrush GetFillBrush() const;

    // The font size at which "EC+", the widest expected content, meets the box of a circle of
    // that diameter (80 % of its width, 90 % of its height): the first size from 4 points up at
    // which the text no longer fits strictly inside (at most 48), or 0 when it does not fit
    // already at 4 points.
    static int FitFontSize(double diameter);
    // The font of the texts at a size.
    static QFont TextFont(int pointSize);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF CircleRect() const;

    const CColorPicker* m_pPicker;
    double m_dDiameter = 0.0;
    QString m_strPositionName;
    QString m_strContentName;
    bool m_bShowPositionName = true;
    bool m_bShowContentName = false;
    int m_iState = 0;
    int m_iFontSize = 0;
};
} // namespace AcsEditor
