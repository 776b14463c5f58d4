#pragma once

#include "ZELGUIControlsExport.h"

#include <QListWidget>

// The list of plug-in icons of the console's main window: console colours
// (dark blue ground, light blue text, white selected text) and a narrow
// vertical scroll bar drawn by one shared style.
class ZELGUICONTROLS_EXPORT ZELPlugInIconListWidget : public QListWidget
{
    Q_OBJECT

public:
    class CZELPlugInIconListWidgetStyle;

    explicit ZELPlugInIconListWidget(QWidget* parent);
    ~ZELPlugInIconListWidget() override;

    // Applies a copy of the palette with Base, Highlight, Text and
    // HighlightedText forced to the console colours.
    void setPalette(const QPalette& palette);
    // Does nothing: no style sheet reaches the list.
    void setStyleSheet(const QString& styleSheet);

    // The style that every icon list of the process shares (created on first
    // use, kept to the end of the process).
    static CZELPlugInIconListWidgetStyle* SharedStyle();
};
