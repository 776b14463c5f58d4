#include "CProgressDlg.h"

#include <QCoreApplication>

CProgressDlg::CProgressDlg(QWidget* pParent, const QString& label, int minimum, int maximum)
    : QProgressDialog(pParent, Qt::Tool | Qt::WindowTitleHint)
{
    setWindowTitle(QCoreApplication::applicationName());
    setWindowModality(Qt::WindowModal);
    setLabelText(label);
    setRange(minimum, maximum);
}

CProgressDlg::~CProgressDlg() = default;

#include "moc_CProgressDlg.cpp"
