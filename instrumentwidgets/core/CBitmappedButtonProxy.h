#pragma once

#include "IButtonBitmapProvider.h"
#include "instrumentwidgets/KGUIControlsExport.h"

#include <QObject>

class QPushButton;

// Paints an existing push button (one placed on a form, say) with the
// proxy's looks, without subclassing it. A derived class supplies the looks.
class KGUICONTROLS_EXPORT CBitmappedButtonProxy : public QObject, public IButtonBitmapProvider
{
    Q_OBJECT

public:
    explicit CBitmappedButtonProxy(QPushButton* button = nullptr);
    ~CBitmappedButtonProxy() override;

    // Binds button (null unbinds); the same button again changes nothing.
    void SetButton(QPushButton* button);
    QPushButton* GetButton() const;
    void Update() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

protected slots:
    void OnButtonDestroyed(QObject* object);

private:
    void Unbind();

    QPushButton* m_pButton = nullptr;
};
