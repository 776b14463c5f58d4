#include "filetransfer/widgets/CProgressDlg.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

TEST(ProgressDlg, IsAWindowModalToolWindowOfTheApplication)
{
    QApplication::setApplicationName(QStringLiteral("Checksum Validator Host"));
    QWidget window;
    CProgressDlg dialog(&window, QStringLiteral("Updating filelist."), 0, 12);
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowTitleHint));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Checksum Validator Host"));
    EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog.labelText(), QStringLiteral("Updating filelist."));
    EXPECT_EQ(dialog.minimum(), 0);
    EXPECT_EQ(dialog.maximum(), 12);
    EXPECT_EQ(dialog.parentWidget(), &window);
    // QProgressDialog's own behaviour stays: a Cancel button and reset at the maximum.
    EXPECT_TRUE(dialog.autoReset());
    dialog.setValue(5);
    EXPECT_EQ(dialog.value(), 5);
    EXPECT_FALSE(dialog.wasCanceled());
    dialog.cancel();
    EXPECT_TRUE(dialog.wasCanceled());
}

TEST(ProgressDlg, AnEmptyRangeAcceptsTheValueZero)
{
    CProgressDlg dialog(nullptr, QStringLiteral("Transfering... <b>'empty.xml'</b>."), 0, 0);
    dialog.setValue(0);
    EXPECT_FALSE(dialog.wasCanceled());
    EXPECT_EQ(dialog.maximum(), 0);
}

// The window system shows the title of a transfer's progress whole ("Ondrivo Desk Suite", not
// "Ondriv... Suite"): the dialog is at least as wide as the title bar needs, however short its
// label, and a long label widens it further.
TEST(ProgressDlg, IsWideEnoughForItsTitle)
{
    QApplication::setApplicationName(QStringLiteral("Ondrivo Desk Suite"));
    QWidget window;
    window.show();
    for (const char* label : {"Transfering... <b>'a.lua'</b>.", "Transfering... <b>'"
                                                                "Worklist_Morning_Shift_Laboratory_7"
                                                                "_Instrument_A.csv'</b>."}) {
        SCOPED_TRACE(label);
        CProgressDlg dialog(&window, QString::fromUtf8(label), 0, 12);
        dialog.show();
        const QFont font = dialog.font();
        QFont title(font);
        title.setBold(true);
        title.setPointSizeF(std::max(font.pointSizeF(), CProgressDlg::kTitlePointSize));
        // The title in a bold title font, beside the bar's icon and buttons.
        EXPECT_GE(dialog.width(), QFontMetrics(title).horizontalAdvance(dialog.windowTitle()) + 100);
        EXPECT_EQ(CProgressDlg::TitleBarWidth(dialog.windowTitle(), font),
                  QFontMetrics(title).horizontalAdvance(dialog.windowTitle()) + CProgressDlg::kTitleBarRoom);
        EXPECT_GE(dialog.width(), dialog.sizeHint().width());
        dialog.hide();
    }
}
