#pragma once

#include "ZELGUIControlsExport.h"

#include <QCheckBox>

// Check box of the console look: one shared style gives its text a pixel of
// extra room on both sides and always underlines mnemonic letters.
class ZELGUICONTROLS_EXPORT CZELCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    class CZELCheckBoxStyle;

    explicit CZELCheckBox(QWidget* parent = nullptr);
    ~CZELCheckBox() override;

    // The style that every check box of the process shares (created on first
    // use, kept to the end of the process).
    static CZELCheckBoxStyle* SharedStyle();
};
