/*
 * Renders the transfer button at 25 x 25 in its enabled, pressed and disabled states and compares
 * single pixels with the resource images and the face colours. Two points carry most checks:
 * Centre, where the image is opaque, and FaceOnly, where the face or the backdrop shows through.
 * RenderButton builds a fresh button for one combination of states; tests that also save a
 * screenshot or change a button between two paints build their own.
 */
#include "ZELGUIControls/ZELTransferButton.h"

#include "RenderedWidget.h"

#include <QPixmap>

using namespace RenderedWidget;

namespace
{
// Equal to the size of the images, so a point has the same coordinates in the button and in the
// image.
constexpr int Side = 25;
const QString Enabled = QStringLiteral(":h31b35-upload_enabled.png");
const QString Disabled = QStringLiteral(":h31b35-upload_disabled.png");
// A point inside the rounded face where the upload image is transparent.
const QPoint FaceOnly(1, 12);
const QPoint Centre(12, 16); // on the image's arrow shaft

QImage RenderButton(bool bEnabled, bool bDown, bool bImages, const QString& text = {})
{
    ZELTransferButton button(nullptr);
    button.resize(Side, Side);
    if (bImages)
        button.setTransferButtonImage(Enabled, Disabled);
    button.setText(text);
    button.setEnabled(bEnabled);
    // Comes after setEnabled because Qt releases a button when it is disabled; in the other order
    // the disabled and pressed combination would not be pressed.
    button.setDown(bDown);
    return Render(button);
}
}

TEST(ZELTransferButtonTest, ImageNamesWithoutSlashResolveFromTheRoot)
{
    for (const char* name :
         {":h31b35-upload_enabled.png", ":h31b35-upload_disabled.png", ":h31b35-download_enabled.png",
          ":h31b35-download_disabled.png", ":h31b35-delete_enabled.png", ":h31b35-delete_disabled.png"}) {
        // A name that does not resolve gives a null pixmap of size 0 x 0, so the size check also
        // catches a failed load.
        const QPixmap image(QString::fromLatin1(name));
        EXPECT_EQ(image.size(), QSize(25, 25)) << name;
    }
}

TEST(ZELTransferButtonTest, EnabledShowsTheImageOnALightRoundedFace)
{
    ZELTransferButton button(nullptr);
    button.resize(Side, Side);
    button.setTransferButtonImage(Enabled, Disabled);
    const QImage image = Render(button);
    SaveScreenshot(Snapshot(button), QStringLiteral("ZELTransferButton-enabled"));

    const QImage expected = QPixmap(Enabled).toImage();
    EXPECT_TRUE(PixelIs(image, Centre.x(), Centre.y(), expected.pixelColor(Centre)));
    // The face gradient runs from top to bottom. Row 12 has its centre at 12.5 / 25 = 0.5, halfway
    // between 242 and 217.
    EXPECT_TRUE(
        PixelIs(image, FaceOnly.x(), FaceOnly.y(), Between(QColor(242, 242, 242), QColor(217, 217, 217), 0.5), 4));
    EXPECT_TRUE(PixelIs(image, 0, 0, Backdrop)) << "rounded corner";
}

TEST(ZELTransferButtonTest, PressedShowsTheEnabledImageOnTheDarkerFace)
{
    const QImage image = RenderButton(true, true, true);
    const QImage expected = QPixmap(Enabled).toImage();
    EXPECT_TRUE(PixelIs(image, Centre.x(), Centre.y(), expected.pixelColor(Centre)));
    // The pressed face is one flat grey, so no position enters into the expected colour.
    EXPECT_TRUE(PixelIs(image, FaceOnly.x(), FaceOnly.y(), QColor(204, 204, 204)));
}

TEST(ZELTransferButtonTest, DisabledShowsOnlyTheDisabledImage)
{
    ZELTransferButton button(nullptr);
    button.resize(Side, Side);
    button.setTransferButtonImage(Enabled, Disabled);
    button.setEnabled(false);
    const QImage image = Render(button);
    SaveScreenshot(Snapshot(button), QStringLiteral("ZELTransferButton-disabled"));

    const QImage expected = QPixmap(Disabled).toImage();
    EXPECT_TRUE(PixelIs(image, Centre.x(), Centre.y(), expected.pixelColor(Centre)));
    // A disabled button has no face, so the backdrop shows wherever the image is transparent.
    EXPECT_TRUE(PixelIs(image, FaceOnly.x(), FaceOnly.y(), Backdrop));
}

TEST(ZELTransferButtonTest, WithoutImagesOnlyTheFaceShows)
{
    const QImage enabled = RenderButton(true, false, false);
    // Without an image the same point shows the face: row 16 gives 16.5 / 25 = 0.66, so about 242
    // - 0.66 * 25 = 225.5.
    EXPECT_TRUE(PixelIs(enabled, Centre.x(), Centre.y(),
                        Between(QColor(242, 242, 242), QColor(217, 217, 217), (Centre.y() + 0.5) / Side), 4));
    const QImage pressed = RenderButton(true, true, false);
    EXPECT_TRUE(PixelIs(pressed, Centre.x(), Centre.y(), QColor(204, 204, 204)));
    const QImage disabled = RenderButton(false, false, false);
    // With neither face nor image nothing may be painted, so not one pixel may differ from the
    // backdrop.
    EXPECT_EQ(PixelsOtherThan(disabled, disabled.rect(), Backdrop, 0), 0);
}

TEST(ZELTransferButtonTest, TextIsNeverShown)
{
    // All four combinations of enabled and pressed are compared as whole images with a button that
    // has no text.
    for (const bool bEnabled : {true, false})
        for (const bool bDown : {true, false})
            EXPECT_EQ(RenderButton(bEnabled, bDown, true, QStringLiteral("Upload")),
                      RenderButton(bEnabled, bDown, true));
}

TEST(ZELTransferButtonTest, NewImagesShowAtTheNextPaintAndStyleSheetsAreIgnored)
{
    ZELTransferButton button(nullptr);
    button.resize(Side, Side);
    button.setTransferButtonImage(Enabled, Disabled);
    // This paint comes before the images are replaced, so pixmaps kept from it would make the
    // second picture equal to the first.
    const QImage upload = Render(button);
    button.setTransferButtonImage(QStringLiteral(":h31b35-delete_enabled.png"),
                                  QStringLiteral(":h31b35-delete_disabled.png"));
    button.setStyleSheet(QStringLiteral("QPushButton { background: red; }"));
    EXPECT_TRUE(button.styleSheet().isEmpty());
    const QImage remove = Render(button);
    EXPECT_NE(remove, upload);
    SaveScreenshot(Snapshot(button), QStringLiteral("ZELTransferButton-delete"));
}
