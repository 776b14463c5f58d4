#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"

#include <QFrame>

// A frame with rounded light-blue corners drawn around a group of buttons.
class KGUICONTROLS_EXPORT CButtonGroupFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CButtonGroupFrame(QWidget* parent);

private:
    CButtonGroupFrame();

private slots:
    void paintEvent(QPaintEvent* pEvent) override;
};
