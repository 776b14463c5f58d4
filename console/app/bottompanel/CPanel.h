#pragma once

#include <QColor>
#include <QWidget>

// A plain widget that fills its background with one colour.
class CPanel : public QWidget
{
    Q_OBJECT

public:
    CPanel(QWidget* parent, Qt::WindowFlags flags, const QColor& colour);

    QColor GetColour() const { return m_colour; }

protected:
    bool event(QEvent* event) override;

private:
    QColor m_colour;
};
