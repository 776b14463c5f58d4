#pragma once

#include <QProgressDialog>

// The progress dialog of the transfers and of the small plug-ins' lists: a
// window-modal tool window titled with the application's name, wide enough for
// the window system to show that title whole. Everything else is
// QProgressDialog's (its Cancel button, the delay before it appears, reset and
// close at the maximum); callers use setValue and wasCanceled.
class CProgressDlg : public QProgressDialog
{
    Q_OBJECT

public:
    CProgressDlg(QWidget* pParent, const QString& label, int minimum, int maximum);
    ~CProgressDlg() override;

    // The width a window needs for its title bar to show the title whole: the title in a bold
    // font of at least kTitlePointSize points (window systems draw titles larger than the
    // console's 8 points) and kTitleBarRoom pixels for the bar's icon and buttons.
    static int TitleBarWidth(const QString& title, const QFont& font);
    static constexpr double kTitlePointSize = 11.0;
    static constexpr int kTitleBarRoom = 120;
};
