#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"

#include <QPushButton>

// Base of every push button of the instrument widget library. It remembers the
// one button of the process whose press is pending (pressed, not yet
// released), so that an application can cancel that click before the release.
class KGUICONTROLS_EXPORT CJovButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CJovButton(QWidget* parent = nullptr);
    explicit CJovButton(const QString& text, QWidget* parent = nullptr);
    ~CJovButton() override;

    // Shows a pending press released and drops its click; true in every case.
    static bool RejectPendingClicks();
    static void setLoggingDisabled(bool disabled);
    // The button whose press is pending; null when none.
    static const CJovButton* GetPendingPressButton();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

    // The text on one line in quotes, with the dialog and object name:
    // "Start" (CRunDialog::btnStart); the object name when there is no text.
    virtual QString GetButtonDescription() const;
    // The class name of the dialog the button lies in.
    virtual QString GetDialogName() const;

    static bool m_bLoggingDisabled;

private:
    static CJovButton* m_MousePressButton;
};

namespace GUIControls
{
// The class name of the first object, from object up its parent chain, whose
// class name contains "Dialog"; empty when there is none.
KGUICONTROLS_EXPORT QString GetDialogName(const QObject* object);
}
