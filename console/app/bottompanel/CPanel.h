#pragma once

#include <QColor>
#include <QWidget>

// A plain widget that fills its background with one colour, given before it is first shown.
class CPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor colour READ GetColour WRITE SetColour)

public:
    explicit CPanel(QWidget* parent = nullptr);

    QColor GetColour() const { return m_colour; }
    void SetColour(const QColor& colour) { m_colour = colour; }

protected:
    bool event(QEvent* event) override;

private:
    QColor m_colour;
};
