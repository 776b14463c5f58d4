#pragma once

#include "ZELGUIControlsExport.h"

#include <QPushButton>

// Size of a footer button: 79 x 25 (normal) or 121 x 25 (wide).
enum EFooterButtonSize : int
{
    FooterButtonNormal = 0,
    FooterButtonWide = 1
};

// Arrow of a footer button: none, pointing left at the left end, pointing right
// at the right end.
enum EFooterButtonType : int
{
    FooterButtonNoArrow = 0,
    FooterButtonArrowLeft = 1,
    FooterButtonArrowRight = 2
};

// The blue button of fixed size in the footer of windows and pages.
//
// setGeometry, resize and setStyleSheet hide the QWidget members so that the
// button keeps its look and size where it is held as a CFooterButton; layouts
// reach Qt's own members, which the fixed size still bounds.
class ZELGUICONTROLS_EXPORT CFooterButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CFooterButton(QWidget* parent = nullptr);
    explicit CFooterButton(const QString& text, QWidget* parent = nullptr);
    ~CFooterButton() override;

    void SetButtonSize(EFooterButtonSize size);
    EFooterButtonSize GetButtonSize() const;
    // Stores the arrow; it shows at the next paint.
    void SetButtonType(EFooterButtonType type);
    EFooterButtonType GetButtonType() const;

    // Moves the button to (x, y); the requested size is ignored.
    void setGeometry(int x, int y, int w, int h);
    void setGeometry(const QRect& rect);
    // Do nothing: the size is fixed.
    void resize(int w, int h);
    void resize(const QSize& size);
    // Does nothing: no style sheet reaches the button.
    void setStyleSheet(const QString& styleSheet);

    void paintEvent(QPaintEvent* pEvent) override;

private:
    void DrawButtonBGFrame(QPainter* pPainter, QRect rect, QColor lineColour, QColor cornerColour);
    void DrawButtonBG(QPainter* pPainter, QRect rect);
    void DrawButtonBGSunken(QPainter* pPainter, QRect rect);
    void DrawButtonBGDisabled(QPainter* pPainter, QRect rect);
    void DrawButtonArrowRight(QPainter* pPainter, QRect rect, QColor colour);
    void DrawButtonArrowLeft(QPainter* pPainter, QRect rect, QColor colour);

    EFooterButtonSize m_eSize = FooterButtonNormal;
    EFooterButtonType m_eType = FooterButtonNoArrow;
};
