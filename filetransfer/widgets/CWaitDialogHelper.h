#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QObject>
#include <QPointer>

class CInfoDlg;
class QTimer;
class QWidget;

// Shows a small "please wait" box while the window blocks in an instrument request: Show makes
// it visible at once, its text painted (CInfoDlg::ShowNow), and (re)starts the timer; the timer
// hides it when the event loop runs again after the interval, and the helper's end takes it
// down at the latest.
class CWaitDialogHelper : public QObject, public CKTracerSupport
{
    Q_OBJECT

public:
    CWaitDialogHelper(QWidget* pParent, const QString& text, int intervalMs);
    ~CWaitDialogHelper() override;

    void Show();
    bool IsShown() const;
    // What the box says it waits for; a shown box shows the new text at once.
    void SetText(const QString& text);
    QString Text() const;

    const char* GetTracerCategory() const override { return "ZEL.WaitDialog"; }

public slots:
    void OnTimeOut();

private:
    // Owned; its parent may take it down first.
    QPointer<CInfoDlg> m_pDialog;
    QTimer* m_pTimer;
};
