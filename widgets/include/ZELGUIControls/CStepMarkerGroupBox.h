#pragma once

#include "ZELGUIControlsExport.h"

#include <QGroupBox>

// Holder of the step markers: paints neither frame nor title; the markers
// paint themselves.
class ZELGUICONTROLS_EXPORT CStepMarkerGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit CStepMarkerGroupBox(QWidget* pParent);
    ~CStepMarkerGroupBox() override;

    void paintEvent(QPaintEvent* pEvent) override;
};
