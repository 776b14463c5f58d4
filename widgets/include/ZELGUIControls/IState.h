#pragma once

#include "ZELGUIControlsExport.h"

#include <QRect>
#include <QString>

class QPainter;

// Painting interface of every state-painted control of the library. A control
// creates one state object per paint, chosen from its flags, lets it paint in
// fixed steps (frame, background, icon, text) and deletes it afterwards.
//
// The rectangle is passed by reference to every step; a step may shrink it in
// place for the steps that follow.
class ZELGUICONTROLS_EXPORT IState
{
public:
    IState() = default;
    IState(const IState&) = default;
    IState& operator=(const IState&) = default;

    virtual void DrawFrame(QPainter* pPainter, QRect& rect);
    virtual void FillBackground(QPainter* pPainter, QRect& rect) = 0;
    // Draws the icon named by the caller.
    virtual void DrawIcon(QPainter* pPainter, QRect& rect, const QString& strImage);
    // Draws the state's own icon.
    virtual void DrawIcon(QPainter* pPainter, QRect& rect);
    virtual void DrawText(QPainter* pPainter, QRect& rect);
    virtual bool HasIcon() const = 0;
    virtual bool HasText() const = 0;
    // Frame, background, the icon named by strImage (when HasIcon), text (when HasText).
    virtual void Paint(QPainter* pPainter, QRect& rect, QString strImage);
    // Frame, background, the state's own icon (when HasIcon), text (when HasText).
    virtual void Paint(QPainter* pPainter, QRect& rect);

    virtual ~IState();
};
