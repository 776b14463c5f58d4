#pragma once

#include "ZELGUIControlsExport.h"

#include <QTableWidget>

// Plain table widget in the light shared table style.
class ZELGUICONTROLS_EXPORT ZELTablePlastiqueStyleCtrl : public QTableWidget
{
    Q_OBJECT

public:
    explicit ZELTablePlastiqueStyleCtrl(QWidget* pParent);
    ~ZELTablePlastiqueStyleCtrl() override;

    // The table keeps its own look: style sheets are ignored.
    void setStyleSheet(const QString& strStyleSheet);
};
