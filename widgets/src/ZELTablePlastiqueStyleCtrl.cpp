/*
 * Shows a table in the shared table style and ignores any style sheet set through this class.
 */
#include "ZELGUIControls/ZELTablePlastiqueStyleCtrl.h"

#include "ZELGUIControls/ZELTablePlastiqueStyle.h"

ZELTablePlastiqueStyleCtrl::ZELTablePlastiqueStyleCtrl(QWidget* pParent) : QTableWidget(pParent)
{
    setStyle(ZELTablePlastiqueStyle::Shared());
}

ZELTablePlastiqueStyleCtrl::~ZELTablePlastiqueStyleCtrl() = default;

void ZELTablePlastiqueStyleCtrl::setStyleSheet(const QString&) {}
