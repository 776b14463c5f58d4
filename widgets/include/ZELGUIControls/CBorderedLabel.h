#pragma once

#include "ZELGUIControlsExport.h"

#include <QLabel>

// Label drawing its text in a grey-bordered light grey box.
class ZELGUICONTROLS_EXPORT CBorderedLabel : public QLabel
{
public:
    explicit CBorderedLabel(QWidget* pParent);
    ~CBorderedLabel() override;

    void paintEvent(QPaintEvent* pEvent) override;
};
