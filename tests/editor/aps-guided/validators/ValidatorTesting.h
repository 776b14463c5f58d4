/*
 * Replaces the message boxes' answer hook for the recorder's lifetime, noting each box before
 * answering Ok.
 */
#pragma once

#include "ZELGUIControls/CZELMessageBox.h"

#include <QString>
#include <QWidget>

// Records the warning boxes a test opens and closes each with Ok.
class CShownBoxes
{
public:
    struct SBox
    {
        QString title;
        QString text;
        QWidget* pParent = nullptr;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };

    CShownBoxes()
    {
        // The hook captures this, so the recorder must stay at its address while installed.
        m_previous = CZELMessageBox::SetAnswerHook([this](CZELMessageBox& box) {
            m_boxes.append({box.windowTitle(), box.text(), box.parentWidget(), box.icon()});
            return QMessageBox::Ok;
        });
    }
    // Puts back the hook found at construction, so nested recorders must end in reverse order.
    ~CShownBoxes() { CZELMessageBox::SetAnswerHook(m_previous); }

    const QList<SBox>& Boxes() const { return m_boxes; }

private:
    QList<SBox> m_boxes;
    CZELMessageBox::AnswerHook m_previous;
};
