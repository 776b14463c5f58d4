#pragma once

#include "ZELGUIControlsExport.h"

#include "CInfoText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPixmap>
#include <QSpacerItem>

// Information panel beside a page's controls: a light grey rounded panel with
// an "i" symbol in its top-left corner and, below it, a read-only text area
// in dark grey Arial.
class ZELGUICONTROLS_EXPORT CInfoBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit CInfoBox(QWidget* pParent);
    ~CInfoBox() override;

    // Shows a help text of the suite's own translation catalogues as rich
    // text. Texts from anywhere else go through setPlainText.
    void setHtml(const QString& strHtml);
    // Shows text of outside origin literally: markup is escaped, line breaks
    // are kept.
    void setPlainText(const QString& strText);

    int GetVerticalTextSpacingDepth() const;
    void SetVerticalTextSpacingDepth(const int& nDepth);

    void paintEvent(QPaintEvent* pEvent) override;

private:
    void PlaceText();

    QPixmap m_pixInfoSymbol;
    CInfoText m_textArea;
    int m_nVerticalTextSpacingDepth;
    QGridLayout m_gridLayout;
    QSpacerItem m_spacer;
};
