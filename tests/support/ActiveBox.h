#pragma once

#include "ZELGUIControls/CFocusMark.h"
#include "ZELGUIControls/CZELMessageBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QThread>

// How long a box may take to become the active window: the window system of a busy machine
// answers late.
constexpr int kBoxActivationMs = 5000;

// Makes the box the active window and lets its activation (its focus, the mark of its focused
// button) be handled. Whether it became active.
inline bool ActivateBox(QWidget& box)
{
    box.activateWindow();
    QElapsedTimer clock;
    clock.start();
    while (!box.isActiveWindow() && clock.elapsed() < kBoxActivationMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!box.isActiveWindow())
            QThread::msleep(1);
    }
    QCoreApplication::processEvents();
    return box.isActiveWindow();
}

// The text of the button the box's focus mark marks once it is active; empty where it marks none.
inline QString MarkedButtonText(CZELMessageBox& box)
{
    ActivateBox(box);
    QElapsedTimer clock;
    clock.start();
    auto marked = [&] { return qobject_cast<QAbstractButton*>(box.FocusMark()->MarkedWidget()); };
    while (!marked() && clock.elapsed() < kBoxActivationMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    QAbstractButton* pMarked = marked();
    return pMarked ? pMarked->text() : QString();
}
