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

    // Replaces the text; a shown box fits it and paints it at once.
    void SetText(const QString& text);

    // Shows the box with its text painted before it returns, for a caller that blocks next (a
    // box that stands while the program waits for an instrument): nothing else would paint it,
    // and the window system would show an empty box for the whole wait. Waits at most
    // maxWaitMs for the window system to put the box on the screen, handling no user input
    // meanwhile. Over a window that is not shown yet it only shows the box.
    void ShowNow(int maxWaitMs = kShowWaitMs);

    // The longest ShowNow waits for the box to be on the screen.
    static constexpr int kShowWaitMs = 300;

private:
    QLabel* m_pLabel;
};
