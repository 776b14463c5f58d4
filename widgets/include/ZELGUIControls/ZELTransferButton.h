#pragma once

#include "ZELGUIControlsExport.h"

#include <QPushButton>

class IState;

// Image button (upload, download, delete and the like): the enabled image on a
// light rounded face, on a darker face while pressed, and the disabled image
// without face while disabled. Its text is never drawn.
class ZELGUICONTROLS_EXPORT ZELTransferButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ZELTransferButton(QWidget* pParent);
    ~ZELTransferButton() override;

    // Resource names of the two images; they show at the next paint.
    void setTransferButtonImage(QString strEnabledImage, QString strDisabledImage);

    // The button keeps its own look: style sheets are ignored.
    void setStyleSheet(const QString& strStyleSheet);

    void paintEvent(QPaintEvent* pEvent) override;

private:
    void SwitchToState(IState* pState, QPainter* pPainter, QRect rect);

    QString m_strCurrentImage;
    QString m_strEnabledImage;
    QString m_strDisabledImage;
};
