#include "filetransfer/widgets/CProgressDlg.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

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
