#pragma once

#include "CLabel.h"

// Heading label: placed like CLabel, drawn in a bold blue 9-point font.
class ZELGUICONTROLS_EXPORT CHeaderLabel : public CLabel
{
    Q_OBJECT

public:
    explicit CHeaderLabel(QWidget* pParent);
    ~CHeaderLabel() override;

    void paintEvent(QPaintEvent* pEvent) override;
};
