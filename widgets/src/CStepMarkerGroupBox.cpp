/*
 * A group box whose empty paint handler leaves frame and title undrawn.
 */
#include "ZELGUIControls/CStepMarkerGroupBox.h"

CStepMarkerGroupBox::CStepMarkerGroupBox(QWidget* pParent) : QGroupBox(pParent) {}

CStepMarkerGroupBox::~CStepMarkerGroupBox() = default;

void CStepMarkerGroupBox::paintEvent(QPaintEvent*) {}
