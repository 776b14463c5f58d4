#pragma once

#include "ZELGUIControlsExport.h"

#include <QBrush>
#include <QWidget>

// A plain panel that fills itself with one brush (white until set).
class ZELGUICONTROLS_EXPORT CBackGroundWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CBackGroundWidget(QWidget* parent = nullptr);
    ~CBackGroundWidget() override;

    // Copies the brush; it shows at the next paint.
    void SetBackGroundWidgetBrush(const QBrush& brush);

    void paintEvent(QPaintEvent* pEvent) override;

private:
    QBrush m_brush;
};
