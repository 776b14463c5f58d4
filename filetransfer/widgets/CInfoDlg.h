#pragma once

#include <QDialog>

class QLabel;

// The small window-modal "please wait" box, titled "ZEL", of the console and the plug-ins. The
// caller shows it without a modal loop while the work runs, then hides and deletes it.
class CInfoDlg : public QDialog
{
    Q_OBJECT

public:
    CInfoDlg(QWidget* parent, const QString& text);

    QLabel* GetLabel() const { return m_pLabel; }

private:
    QLabel* m_pLabel;
};
