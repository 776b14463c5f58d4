#pragma once

#include "ZELGUIControlsExport.h"

#include <QTextEdit>

#include <memory>

class CTextBoxStyle;

// Read-only rich-text area of the info box, in the panel's grey, drawn (with
// its vertical scroll bar) by the text box style.
class ZELGUICONTROLS_EXPORT CInfoText : public QTextEdit
{
    Q_OBJECT

public:
    explicit CInfoText(QWidget* pParent = nullptr);
    ~CInfoText() override;

private:
    // One style for the text area, one for its vertical scroll bar; both live
    // as long as the text area.
    std::unique_ptr<CTextBoxStyle> m_pStyle;
    std::unique_ptr<CTextBoxStyle> m_pScrollBarStyle;
};
