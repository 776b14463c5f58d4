/*
 * Checks the style that CZELCheckBox objects share, partly through the widget and partly by
 * calling the style directly. Hints and text drawing are compared with a fresh Fusion style, so
 * the tests pin down the differences: shortcut underlines are on, and item text gets a slightly
 * wider rectangle. The last test confirms the underline in a rendered check box.
 */
#include "ZELGUIControls/CZELCheckBox.h"
#include "RenderedWidget.h"
#include "ZELGUIControls/CZELCheckBoxStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <memory>

using namespace RenderedWidget;

TEST(CZELCheckBoxTest, AllCheckBoxesShareOneStyleThatOutlivesThem)
{
    QWidget window1;
    QWidget window2;
    auto* pFirst = new CZELCheckBox(&window1);
    auto* pSecond = new CZELCheckBox(&window2);
    QStyle* pStyle = pFirst->style();
    EXPECT_EQ(pStyle, CZELCheckBox::SharedStyle());
    EXPECT_EQ(pSecond->style(), pStyle);
    // The style is used again after both boxes are gone. If a check box owned it, the pointer
    // would dangle from here on.
    delete pFirst;
    delete pSecond;
    CZELCheckBox third;
    EXPECT_EQ(third.style(), pStyle);
    EXPECT_EQ(pStyle->styleHint(QStyle::SH_UnderlineShortcut), 1);
}

TEST(CZELCheckBoxTest, StyleHintsAreTheBaseStylesButForShortcutUnderlines)
{
    std::unique_ptr<QStyle> pFusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyle* pStyle = CZELCheckBox::SharedStyle();
    EXPECT_EQ(pStyle->styleHint(QStyle::SH_UnderlineShortcut), 1);
    for (const QStyle::StyleHint hint : {QStyle::SH_Button_FocusPolicy, QStyle::SH_EtchDisabledText,
                                         QStyle::SH_DitherDisabledText, QStyle::SH_Widget_ShareActivation})
        EXPECT_EQ(pStyle->styleHint(hint), pFusion->styleHint(hint)) << int(hint);
}

TEST(CZELCheckBoxTest, ItemTextGetsOnePixelMoreOnBothSides)
{
    std::unique_ptr<QStyle> pFusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyle* pStyle = CZELCheckBox::SharedStyle();
    const QString text = QStringLiteral("Date created");
    QPalette palette;
    palette.setColor(QPalette::WindowText, Qt::black);
    // Each alignment reveals one side: left-aligned text moves with the left edge, from column 10
    // to 9, and right-aligned text with the right edge, from column 109 to 110.
    for (const int flags : {int(Qt::AlignLeft | Qt::AlignVCenter), int(Qt::AlignRight | Qt::AlignVCenter)}) {
        QImage ours(120, 20, QImage::Format_RGB32);
        QImage widened(120, 20, QImage::Format_RGB32);
        ours.fill(Qt::white);
        widened.fill(Qt::white);
        {
            // The inner block ends both painters before the images are compared.
            QPainter painter(&ours);
            pStyle->drawItemText(&painter, QRect(10, 0, 100, 20), flags, palette, true, text, QPalette::WindowText);
            QPainter reference(&widened);
            pFusion->drawItemText(&reference, QRect(9, 0, 102, 20), flags, palette, true, text, QPalette::WindowText);
        }
        EXPECT_EQ(ours, widened) << flags;
    }
}

TEST(CZELCheckBoxTest, MnemonicIsAlwaysUnderlined)
{
    CZELCheckBox plain;
    plain.setText(QStringLiteral("Date created"));
    CZELCheckBox mnemonic;
    mnemonic.setText(QStringLiteral("Date &created"));
    for (CZELCheckBox* pBox : {&plain, &mnemonic})
        pBox->resize(140, 20);
    const QImage plainImage = Render(plain, Qt::white);
    const QImage mnemonicImage = Render(mnemonic, Qt::white);
    SaveScreenshot(mnemonicImage, QStringLiteral("CZELCheckBox"));
    // These start values lie outside the 20 rows: without a differing pixel lastRow stays -1. The
    // ASSERT_GE has to come first, because the difference -1 - 100 would pass the check of the
    // underline's height.
    int firstRow = 100, lastRow = -1, columns = 0;
    for (int x = 0; x < 140; ++x) {
        bool bColumnDiffers = false;
        for (int y = 0; y < 20; ++y)
            if (plainImage.pixel(x, y) != mnemonicImage.pixel(x, y)) {
                firstRow = std::min(firstRow, y);
                lastRow = std::max(lastRow, y);
                bColumnDiffers = true;
            }
        columns += bColumnDiffers ? 1 : 0;
    }
    ASSERT_GE(lastRow, 0) << "the letter after the ampersand is underlined";
    EXPECT_LE(lastRow - firstRow, 1) << "only the underline differs";
    EXPECT_LE(columns, 10) << "one letter wide";
}
