#pragma once

#include <QProgressDialog>

// The progress dialog of the transfers and of the small plug-ins' lists: a
// window-modal tool window titled with the application's name. Everything
// else is QProgressDialog's (its Cancel button, the delay before it appears,
// reset and close at the maximum); callers use setValue and wasCanceled.
class CProgressDlg : public QProgressDialog
{
    Q_OBJECT

public:
    CProgressDlg(QWidget* pParent, const QString& label, int minimum, int maximum);
    ~CProgressDlg() override;
};
