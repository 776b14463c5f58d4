/*
 * Sets up a window-modal progress dialog whose minimum width is derived from its title.
 */
#include "CProgressDlg.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <algorithm>

CProgressDlg::CProgressDlg(QWidget* pParent, const QString& label, int minimum, int maximum)
    : QProgressDialog(pParent, Qt::Tool | Qt::WindowTitleHint)
{
    setWindowTitle(QCoreApplication::applicationName());
    setWindowModality(Qt::WindowModal);
    setLabelText(label);
    setRange(minimum, maximum);
    // A dialog as narrow as a short label would have the window system cut the title.
    setMinimumWidth(std::max(minimumWidth(), TitleBarWidth(windowTitle(), font())));
}

CProgressDlg::~CProgressDlg() = default;

int CProgressDlg::TitleBarWidth(const QString& title, const QFont& font)
{
    QFont titleFont(font);
    titleFont.setBold(true);
    // pointSizeF is -1 for a font sized in pixels, so such a font gets 11 points too; an 8-point
    // font is raised to 11, a 14-point one stays.
    if (titleFont.pointSizeF() < kTitlePointSize)
        titleFont.setPointSizeF(kTitlePointSize);
    return QFontMetrics(titleFont).horizontalAdvance(title) + kTitleBarRoom;
}

#include "moc_CProgressDlg.cpp"
