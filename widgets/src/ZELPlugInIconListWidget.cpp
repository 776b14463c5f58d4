/*
 * Gives an icon list a fixed look: the constructor passes the default palette through setPalette,
 * which overrides four roles, and puts one shared style on the list and its vertical scroll bar.
 */
#include "ZELGUIControls/ZELPlugInIconListWidget.h"

#include "ZELGUIControls/CZELPlugInIconListWidgetStyle.h"

#include <QScrollBar>

namespace
{
const QColor kGround(27, 48, 103);
const QColor kText(138, 176, 214);
const QColor kHighlightedText(255, 255, 255);
}

ZELPlugInIconListWidget::ZELPlugInIconListWidget(QWidget* parent) : QListWidget(parent)
{
    setPalette(palette());
    // QWidget::setStyle takes no ownership, so one style object can serve many lists.
    setStyle(SharedStyle());
    verticalScrollBar()->setStyle(SharedStyle());
}

ZELPlugInIconListWidget::~ZELPlugInIconListWidget() = default;

void ZELPlugInIconListWidget::setPalette(const QPalette& palette)
{
    QPalette forced = palette;
    forced.setBrush(QPalette::Base, QBrush(kGround));
    // Same colour as Base, so by these roles a selected entry stands out through its white text
    // alone.
    forced.setBrush(QPalette::Highlight, QBrush(kGround));
    forced.setBrush(QPalette::Text, QBrush(kText));
    forced.setBrush(QPalette::HighlightedText, QBrush(kHighlightedText));
    QWidget::setPalette(forced);
}

// The sheet is dropped.
void ZELPlugInIconListWidget::setStyleSheet(const QString&) {}

ZELPlugInIconListWidget::CZELPlugInIconListWidgetStyle* ZELPlugInIconListWidget::SharedStyle()
{
    // Deliberately never deleted: it serves every icon list to the end of the process.
    static CZELPlugInIconListWidgetStyle* const s_pStyle = new CZELPlugInIconListWidgetStyle();
    return s_pStyle;
}
