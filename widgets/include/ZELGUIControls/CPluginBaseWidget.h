#pragma once

#include "ZELGUIControlsExport.h"

#include <QPainterPath>
#include <QWidget>

// Base of every plug-in's main page: a light grey page with, inset by six
// pixels, a rounded panel of a white header band over a grey body. Editor mode
// darkens the body.
class ZELGUICONTROLS_EXPORT CPluginBaseWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CPluginBaseWidget(QWidget* parent = nullptr);
    ~CPluginBaseWidget() override;

    // Stores the mode and repaints at once.
    void SetEditorMode(bool bEditorMode);
    bool GetEditorMode() const;

    void paintEvent(QPaintEvent* pEvent) override;

    // Does nothing: no style sheet reaches the page.
    void setStyleSheet(const QString& styleSheet);

private:
    QPainterPath GetHeaderPath(const QRect& r) const;
    QPainterPath GetBodyPath(const QRect& r) const;
    void DrawFrame(QPainter* pPainter, const QRect& r) const;

    bool m_bEditorMode = false;
};
