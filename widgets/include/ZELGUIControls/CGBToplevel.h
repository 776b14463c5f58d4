#pragma once

#include "CAbstractZELGroupBox.h"

// Group box with a bold dark title line above a light grey rounded frame.
class ZELGUICONTROLS_EXPORT CGBToplevel : public CAbstractZELGroupBox
{
    Q_OBJECT

public:
    enum EDisplayMode
    {
        DisplayModeFramed = 0,
        DisplayModeFlat = 1
    };

    explicit CGBToplevel(QWidget* parent = nullptr);
    ~CGBToplevel() override;

    // Position of the title inside the box; shows at the next paint.
    void SetTitleMargin(int left, int top);
    // Whatever the mode: no frame lines, a plain face in #E3E3E3.
    void SetDisplayMode(EDisplayMode mode);

    void SetTitle(QPainter* pPainter, QRect& rect) override;
    void DrawFrame(QPainter* pPainter, QRect& rect) override;

private:
    int m_nTitleLeftMargin = 5;
    int m_nTitleTopMargin = 0;
    bool m_bFrame = true;
    bool m_bRoundedFill = false;
};
