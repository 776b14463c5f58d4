#pragma once

#include "CJovButton.h"
#include "IButtonBitmapProvider.h"
#include "instrumentwidgets/KGUIControlsExport.h"

// A push button that is its own provider of looks and paints itself from them.
class KGUICONTROLS_EXPORT CBitmappedButton : public CJovButton, public IButtonBitmapProvider
{
public:
    // Prefix of every image path of the library; ends with "/". Initially "/".
    static QString BitmapRootPath;

    explicit CBitmappedButton(QWidget* parent = nullptr);
    explicit CBitmappedButton(const QString& text, QWidget* parent = nullptr);

    void Update() override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
};
