#pragma once

#include "CBitmappedButton.h"
#include "instrumentwidgets/KGUIControlsExport.h"

#include <QColor>
#include <QImage>

// The colour behind a button, whose image corners take it.
enum ESwitchButtonBackground : int
{
    SwitchBackgroundWhite = 0,
    SwitchBackgroundLightGrey = 1,
    SwitchBackgroundDarkGrey = 2
};

// Base of the buttons whose image corners are masked with the colour of the
// background they sit on.
class KGUICONTROLS_EXPORT CBitmappedButtonWithBackground : public CBitmappedButton
{
public:
    // Stores the background and repaints.
    virtual void SetBackground(ESwitchButtonBackground background);
    ESwitchButtonBackground GetBackground() const;

    // #FFFFFF, #E1E5E8, #75797C; an invalid colour for other values.
    static QColor BackgroundColor(ESwitchButtonBackground background);
    // Cuts each corner of image by a right triangle with legs of size pixels.
    static void PaintBackgroundCorners(QImage& image, QColor color, int size);

protected:
    explicit CBitmappedButtonWithBackground(QWidget* parent = nullptr);
    explicit CBitmappedButtonWithBackground(const QString& text, QWidget* parent = nullptr);

    ESwitchButtonBackground m_Background = SwitchBackgroundDarkGrey;
};
