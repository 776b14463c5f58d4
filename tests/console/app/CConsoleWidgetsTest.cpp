/*
 * Drives the validated spin box with simulated keys and clicks and checks the look of the small
 * info box. The interaction tests build an SDialog, attach a signal spy to the spin box and read
 * the reported validity through Reports. The dialog matters because its default button would take
 * any Return that the spin box lets through, so the dialog's result shows whether the key was held
 * back.
 */
#include "console/app/widgets/CValidatedSpinBox.h"
#include "filetransfer/widgets/CInfoDlg.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace
{
// Keeps the order of emission: last() is the state after the latest edit, and contains() also
// finds a wrong report in between.
QList<bool> Reports(const QSignalSpy& spy)
{
    QList<bool> reports;
    for (const QList<QVariant>& arguments : spy)
        reports << arguments.at(0).toBool();
    return reports;
}

// A dialog whose default button takes Return, with the spin box in it.
struct SDialog
{
    // Starts at 10 in a range of 1 to 24 with step 1; the tests rely on these numbers. The spin
    // box is given the focus so that it, not a button, is being edited.
    SDialog()
    {
        auto* layout = new QVBoxLayout(&dialog);
        spin = new CValidatedSpinBox(&dialog);
        spin->SetRangeAndValue(1, 24, 1, 10);
        layout->addWidget(spin);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        layout->addWidget(buttons);
        buttons->button(QDialogButtonBox::Ok)->setDefault(true);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        dialog.show();
        spin->setFocus();
        spin->activateWindow();
    }

    QDialog dialog;
    // Owned by the dialog as its child and deleted with it.
    CValidatedSpinBox* spin;
};
}

TEST(ValidatedSpinBox, SetsRangeStepAndValue)
{
    CValidatedSpinBox spin;
    // The arguments are minimum, maximum, step and value. 30 lies above the maximum, so the value
    // becomes 24.
    spin.SetRangeAndValue(1, 24, 2, 30);
    EXPECT_EQ(spin.minimum(), 1);
    EXPECT_EQ(spin.maximum(), 24);
    EXPECT_EQ(spin.singleStep(), 2);
    EXPECT_EQ(spin.value(), 24);
    EXPECT_TRUE(spin.IsTextValid());
}

TEST(ValidatedSpinBox, ReportsTheValidityOfEveryEdit)
{
    SDialog d;
    // The signature in the string picks the signal with the bool, as QSpinBox has a textChanged of
    // its own that carries the text.
    QSignalSpy spy(d.spin, SIGNAL(textChanged(bool)));
    d.spin->selectAll();
    QTest::keyClick(d.spin, Qt::Key_Backspace);
    EXPECT_FALSE(d.spin->IsTextValid());
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_FALSE(Reports(spy).last());
    // Selecting all and pressing Backspace empties the text in one edit, so no valid state may be
    // reported on the way.
    EXPECT_FALSE(Reports(spy).contains(true));

    spy.clear();
    QTest::keyClick(d.spin, Qt::Key_2);
    EXPECT_TRUE(d.spin->IsTextValid());
    EXPECT_TRUE(Reports(spy).last());
    QTest::keyClick(d.spin, Qt::Key_0);
    EXPECT_EQ(d.spin->text(), "20");
    EXPECT_TRUE(Reports(spy).last());
}

TEST(ValidatedSpinBox, ReturnWithAnInvalidTextRestoresTheValueAndKeepsTheDialogOpen)
{
    SDialog d;
    d.spin->selectAll();
    QTest::keyClick(d.spin, Qt::Key_Backspace);
    ASSERT_TRUE(d.spin->text().isEmpty());
    QSignalSpy spy(d.spin, SIGNAL(textChanged(bool)));
    // The empty text goes back to the last value, 10, and the key stops at the spin box; otherwise
    // the default button would accept the dialog.
    QTest::keyClick(d.spin, Qt::Key_Return);
    EXPECT_EQ(d.spin->text(), "10");
    EXPECT_TRUE(d.dialog.isVisible());
    EXPECT_EQ(d.dialog.result(), 0);
    EXPECT_TRUE(Reports(spy).last());

    // a valid text lets the key through to the default button
    QTest::keyClick(d.spin, Qt::Key_Enter);
    EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
}

TEST(ValidatedSpinBox, ClickingAnArrowReportsAValidText)
{
    SDialog d;
    QSignalSpy spy(d.spin, SIGNAL(textChanged(bool)));
    // The spin box's own initStyleOption is protected, so the option is filled by hand to ask the
    // style where the up arrow lies. One click steps from 10 to 11.
    QStyleOptionSpinBox option;
    option.initFrom(d.spin);
    option.subControls = QStyle::SC_SpinBoxUp;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect up = d.spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, d.spin);
    QTest::mouseClick(d.spin, Qt::LeftButton, {}, up.center());
    EXPECT_EQ(d.spin->value(), 11);
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_TRUE(Reports(spy).last());
}

TEST(InfoDlg, IsAWindowModalToolBoxTitledZel)
{
    QWidget parent;
    CInfoDlg box(&parent, "Loading plugins, please wait...");
    EXPECT_EQ(box.windowTitle(), "ZEL");
    EXPECT_EQ(box.windowModality(), Qt::WindowModal);
    EXPECT_TRUE(box.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(box.windowFlags().testFlag(Qt::WindowTitleHint));
    ASSERT_NE(box.GetLabel(), nullptr);
    EXPECT_EQ(box.GetLabel()->text(), "Loading plugins, please wait...");
    EXPECT_EQ(box.GetLabel()->alignment(),
              Qt::Alignment(parent.style()->styleHint(QStyle::SH_ProgressDialog_TextLabelAlignment, nullptr, &parent)));
    EXPECT_EQ(box.layout()->indexOf(box.GetLabel()), 0);
}

TEST(InfoDlg, WithoutParentCentresItsText)
{
    CInfoDlg box(nullptr, "Logging in, please wait...");
    // With no parent to take a style from, the text is centred both ways.
    EXPECT_EQ(box.GetLabel()->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
}
