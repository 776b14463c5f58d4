// The bitmapped button core: holders, stretching, painting, pending clicks,
// elision, the proxy and the descriptions.
#include "TestBitmaps.h"
#include "tests/widgets/RenderedWidget.h"

#include "instrumentwidgets/buttons/CActionButton.h"
#include "instrumentwidgets/buttons/CAssignRemoveButton.h"
#include "instrumentwidgets/buttons/CLightSwitchButton.h"
#include "instrumentwidgets/core/CBitmappedButtonProxy.h"

#include <QDialog>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace BitmappedButtonTests
{
const QString Normal = QStringLiteral("03-actions/h30b103_enabled.png");

// A holder of the tests' own: three files of "99-test/", one of them missing.
class TTestBitmapHolder : public TButtonBitmapHolder
{
public:
    // The guard belongs to the class but the looks belong to the object, so just the first holder
    // that loads gets its members filled; a later one returns at once and keeps empty images. The
    // flag is set before the files are read, so a file that was missing then is not tried again.
    void Load() override
    {
        if (s_bLoaded)
            return;
        s_bLoaded = true;
        ++s_nLoads;
        const QString prefix = GetBitmapRootPath() + QStringLiteral("99-test/");
        m_First = LoadPaintInfo(prefix + QStringLiteral("first.png"), QColor(1, 2, 3));
        m_Missing = LoadPaintInfo(prefix + QStringLiteral("missing.png"), QColor(4, 5, 6));
    }

    // Filled by the one Load that gets past the guard. For the missing file the image stays null
    // while the text colour is still set.
    TPaintInfo m_First;
    TPaintInfo m_Missing;
    static bool s_bLoaded;
    static int s_nLoads;
};
// Nothing resets these two, so the test below counts on being the first in the process to call
// Load on this class.
bool TTestBitmapHolder::s_bLoaded = false;
int TTestBitmapHolder::s_nLoads = 0;

// A button whose looks are whatever the test gives it.
class CTestButton : public CBitmappedButton
{
public:
    using CBitmappedButton::CBitmappedButton;
    // One look for all the states, so a test of sizes or frames need not care which state the
    // button is in. Left alone it holds a null image, which is the missing image case.
    TPaintInfo m_Look;
    TPaintInfo DisabledPaintInfo() const override { return m_Look; }
    TPaintInfo DownPaintInfo() const override { return m_Look; }
    TPaintInfo CheckedPaintInfo() const override { return m_Look; }
    TPaintInfo NormalPaintInfo() const override { return m_Look; }
    TPaintInfo ErrorBlinkPaintInfo(bool) const override { return m_Look; }
    TPaintInfo AlternateBlinkPaintInfo(bool) const override { return m_Look; }
    using CJovButton::GetButtonDescription;
};

class CTestProxy : public CBitmappedButtonProxy
{
public:
    using CBitmappedButtonProxy::CBitmappedButtonProxy;
    // Returned for all the states, as in CTestButton, but here it is painted onto a button that
    // the proxy does not own.
    TPaintInfo m_Look;
    TPaintInfo DisabledPaintInfo() const override { return m_Look; }
    TPaintInfo DownPaintInfo() const override { return m_Look; }
    TPaintInfo CheckedPaintInfo() const override { return m_Look; }
    TPaintInfo NormalPaintInfo() const override { return m_Look; }
    TPaintInfo ErrorBlinkPaintInfo(bool) const override { return m_Look; }
    TPaintInfo AlternateBlinkPaintInfo(bool) const override { return m_Look; }
};

// Has no Q_OBJECT on purpose. With the macro its meta object would carry its own class name, and
// the names expected in the Descriptions test would no longer match.
class CRunDialog : public QDialog
{};

QImage Solid(int w, int h, const QColor& colour)
{
    // A 32 bit format keeps the colour exact, which the comparisons with a tolerance of 0 depend
    // on.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

TEST(BitmapHolder, LoadsOnceAndKeepsTheColourOfAMissingFile)
{
    // The holder looks under GetBitmapRootPath(), so that root and TestBitmaps::Root() must be the
    // same folder for first.png to be found.
    const QString folder = TestBitmaps::Root() + QStringLiteral("99-test/");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(Solid(4, 3, QColor(10, 20, 30)).save(folder + QStringLiteral("first.png")));

    TTestBitmapHolder holder;
    holder.Load();
    EXPECT_EQ(holder.m_First.m_Image.size(), QSize(4, 3));
    EXPECT_EQ(holder.m_First.m_Image.pixelColor(0, 0), QColor(10, 20, 30));
    EXPECT_EQ(holder.m_First.m_TextColor, QColor(1, 2, 3));
    EXPECT_TRUE(holder.m_Missing.m_Image.isNull());
    EXPECT_EQ(holder.m_Missing.m_TextColor, QColor(4, 5, 6)) << "the colour is kept for a missing file";

    // The missing file now exists, so a holder that read again would pick it up. Neither the new
    // holder nor the second Load of the old one does: the counter stays at 1 and the image of the
    // second holder stays null.
    ASSERT_TRUE(Solid(4, 3, QColor(90, 90, 90)).save(folder + QStringLiteral("missing.png")));
    TTestBitmapHolder second;
    second.Load();
    holder.Load();
    EXPECT_EQ(TTestBitmapHolder::s_nLoads, 1) << "the class never reads its files again";
    EXPECT_TRUE(second.m_Missing.m_Image.isNull());
}

TEST(BitmapHolder, AControlClassReadsItsFileOnce)
{
    // Has to be made before the file is repainted, so that the class has read the true colours by
    // then. The second button is then drawn from what was read, not from the changed file.
    CActionButton first;
    const QColor original = TestBitmaps::ColourOf(Normal);
    TestBitmaps::Repaint(Normal, QColor(1, 1, 1));
    CActionButton second;
    second.setFixedSize(103, 30);
    const QImage image = RenderedWidget::Render(second);
    // Puts the file back before the check, so a failing expectation does not leave the wrong
    // colour for the tests that follow.
    TestBitmaps::Repaint(Normal, original);
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 50, 15, original, 0));
}

TEST(BitmapHolder, StretchKeepsTheEndsAndRepeatsTheMiddleColumn)
{
    // The marked columns tell where a pixel came from: 0 and 59 are the outer edges, and 30 is the
    // middle one, 60 / 2. The rest is blue and is not counted.
    QImage source(60, 5, QImage::Format_ARGB32);
    source.fill(QColor(0, 0, 200));
    for (int y = 0; y < 5; ++y) {
        source.setPixelColor(0, y, QColor(10, 0, 0));
        source.setPixelColor(30, y, QColor(0, 30, 0));
        source.setPixelColor(59, y, QColor(0, 0, 59));
    }
    struct
    {
        // Forty columns of the source are kept for the two ends and the rest is filled with copies
        // of the middle one: 41 - 40 = 1 and 151 - 40 = 111. At 40 wide there is no room for the
        // middle, and the image has become narrower than its source. The requested height of 500
        // plays no part.
        int width;
        int middleColumns;
    } cases[] = {{40, 0}, {41, 1}, {151, 111}};
    for (const auto& c : cases) {
        QImage image = source;
        StretchImageToWidth(image, QSize(c.width, 500));
        ASSERT_EQ(image.size(), QSize(c.width, 5)) << "the height stays";
        EXPECT_EQ(image.pixelColor(0, 2), QColor(10, 0, 0));
        EXPECT_EQ(image.pixelColor(c.width - 1, 2), QColor(0, 0, 59));
        int middle = 0;
        for (int x = 0; x < c.width; ++x)
            middle += image.pixelColor(x, 2) == QColor(0, 30, 0) ? 1 : 0;
        EXPECT_EQ(middle, c.middleColumns) << c.width;
    }
    // An image without pixels has no middle column to copy, so a null image must come back null.
    QImage empty;
    StretchImageToWidth(empty, QSize(80, 10));
    EXPECT_TRUE(empty.isNull());
}

TEST(BitmappedPainting, AMissingImageShowsThePlaceholderAndAWrongSizeTheRedFrame)
{
    CTestButton button;
    // No look has been set yet, so the button has a null image and has to draw the placeholder.
    button.resize(80, 40);
    QImage image = RenderedWidget::Render(button);
    EXPECT_GT(RenderedWidget::PixelsNear(image, image.rect(), QColor(255, 0, 0), 0), 100);
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 40, 0, QColor(255, 255, 0), 0)) << "yellow border";

    // The image is smaller than the 80 x 40 button: it is drawn in its own size, the backdrop
    // stays visible at (70, 30), and the red outline runs along the edge of the button, not of the
    // image.
    button.m_Look = {Solid(60, 20, QColor(0, 120, 0)), QColor(0, 0, 0)};
    image = RenderedWidget::Render(button);
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 30, 10, QColor(0, 120, 0), 0));
    EXPECT_TRUE(RenderedWidget::OutlineIs(image, image.rect(), QColor(255, 0, 0)));
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 70, 30, RenderedWidget::Backdrop, 0)) << "the image is not scaled";

    button.m_Look.m_Image = Solid(80, 40, QColor(0, 120, 0));
    image = RenderedWidget::Render(button);
    // All 3200 pixels are green, so neither a frame nor a gap is left once image and button have
    // the same size.
    EXPECT_EQ(RenderedWidget::PixelsNear(image, image.rect(), QColor(0, 120, 0), 0), 80 * 40) << "no frame";
}

TEST(BitmappedPainting, TheLookFollowsPressBlinkDisabledCheckedInThatOrder)
{
    struct CLooks : CBitmappedButton
    {
        // The red value names the state that was asked for, so one pixel tells which method the
        // painting chose. The tens stand for the state and, for the blinking looks, the last digit
        // for the phase. The image matches the fixed size below, which keeps the red frame out.
        TPaintInfo Of(int r) const { return {Solid(20, 10, QColor(r, 0, 0)), QColor()}; }
        TPaintInfo DisabledPaintInfo() const override { return Of(10); }
        TPaintInfo DownPaintInfo() const override { return Of(20); }
        TPaintInfo CheckedPaintInfo() const override { return Of(30); }
        TPaintInfo NormalPaintInfo() const override { return Of(40); }
        TPaintInfo ErrorBlinkPaintInfo(bool phase) const override { return Of(phase ? 51 : 50); }
        TPaintInfo AlternateBlinkPaintInfo(bool phase) const override { return Of(phase ? 61 : 60); }
    } button;
    button.setFixedSize(20, 10);
    // Renders anew at each call, so it shows the state at that moment.
    const auto shown = [&] { return RenderedWidget::Render(button).pixelColor(5, 5).red(); };
    EXPECT_EQ(shown(), 40);
    button.setCheckable(true);
    // The states pile up from here on: the button stays checked when it is disabled, and stays
    // both when it blinks. That is what makes each step prove that the new state beats the earlier
    // ones.
    button.setChecked(true);
    EXPECT_EQ(shown(), 30);
    button.setEnabled(false);
    EXPECT_EQ(shown(), 10);
    button.SetBlinkState(BlinkAlternateOff);
    EXPECT_EQ(shown(), 60) << "a blinking button shows its blink look while disabled";
    // The overload with a bool changes the phase alone. The button was in the alternate mode, so
    // it goes from 60 to 61 and not to the error look 51.
    button.SetBlinkState(true);
    EXPECT_EQ(shown(), 61) << "the phase keeps the alternate mode";
    button.SetBlinkState(BlinkErrorOff);
    EXPECT_EQ(shown(), 50);
    button.setDown(true);
    EXPECT_EQ(shown(), 20) << "pressed wins over everything";
}

TEST(PendingClick, ARejectedPressGivesNoClick)
{
    QWidget window;
    CTestButton button(QStringLiteral("Start"), &window);
    CTestButton other(QStringLiteral("Other"), &window);
    button.setGeometry(0, 0, 60, 30);
    other.setGeometry(0, 40, 60, 30);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);

    EXPECT_TRUE(CJovButton::RejectPendingClicks()) << "nothing pending";
    // A press without its release leaves the button down and registered as the pending one, which
    // is the state that RejectPendingClicks has to undo.
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(CJovButton::GetPendingPressButton(), &button);
    EXPECT_TRUE(button.isDown());
    EXPECT_TRUE(CJovButton::RejectPendingClicks());
    EXPECT_FALSE(button.isDown());
    // The release still arrives after the rejection, as it would from a real mouse, and must not
    // turn into a click.
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 0);

    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1) << "an ordinary click still clicks";
    EXPECT_EQ(CJovButton::GetPendingPressButton(), nullptr);

    // Made on the heap so that it can be destroyed between press and release. The pending pointer
    // has to be cleared by then, or it would point to a dead button.
    auto* pDoomed = new CTestButton(QStringLiteral("Doomed"), &window);
    pDoomed->setGeometry(0, 80, 60, 30);
    QTest::mousePress(pDoomed, Qt::LeftButton);
    delete pDoomed;
    EXPECT_EQ(CJovButton::GetPendingPressButton(), nullptr);
    QSignalSpy otherClicked(&other, &QAbstractButton::clicked);
    // Set down by hand because a QAbstractButton clicks when the mouse is released over it while
    // it is down. Without this the release would give no click anyway and the check would prove
    // nothing.
    other.setDown(true);
    QTest::mouseRelease(&other, Qt::LeftButton);
    EXPECT_EQ(otherClicked.count(), 0) << "the release after a destroyed press is dropped";
    EXPECT_FALSE(other.isDown());
}

TEST(Elision, ShortensTheWiderHalfAndStopsWhenNothingIsLeft)
{
    const QFont font(QStringLiteral("Arial"), 10);
    const QFontMetrics metrics(font);
    // The expected limits are measured with boundingRect, so they agree with the function under
    // test just as long as it measures the same way.
    const auto width = [&](const QString& s) { return metrics.boundingRect(s).width(); };
    const QString text = QStringLiteral("Sample preparation batch");
    EXPECT_EQ(GUIControls::ElideInTheMiddle(text, metrics, width(text)), text) << "a text that fits stays";

    const QString elided = GUIControls::ElideInTheMiddle(text, metrics, width(text) / 2);
    const qsizetype dots = elided.indexOf(QStringLiteral("..."));
    // The position also splits the result into its two halves below. The sample text has no dots
    // of its own, so the first "..." found is the inserted one.
    ASSERT_GT(dots, 0);
    EXPECT_TRUE(text.startsWith(elided.left(dots)));
    EXPECT_TRUE(text.endsWith(elided.mid(dots + 3)));
    // The pieces are measured one by one and added up, since the bounding width of a joined text
    // need not equal the sum of its parts.
    EXPECT_LE(width(elided.left(dots)) + width(elided.mid(dots + 3)) + width(QStringLiteral("...")), width(text) / 2);

    // Equal halves: the right one gives first, so an odd number of steps leaves it shorter.
    const QString n = QStringLiteral("n");
    const QString runs = n.repeated(40);
    // The 40 letters start as halves of 20 and 20. Shortening goes 20/19, 19/19, 19/18, and this
    // width is just enough for the last of them, so three steps are needed and the right half ends
    // one shorter.
    const int available = width(n.repeated(19)) + width(n.repeated(18)) + width(QStringLiteral("..."));
    ASSERT_GT(width(runs), available);
    EXPECT_EQ(GUIControls::ElideInTheMiddle(runs, metrics, available),
              n.repeated(19) + QStringLiteral("...") + n.repeated(18));
    // Even "..." does not fit: the halves run empty and the shortening ends.
    EXPECT_EQ(GUIControls::ElideInTheMiddle(text, metrics, 2), QStringLiteral("..."));
    // A negative width and a single letter must also end in the bare dots: the loop has to stop on
    // empty halves and not wait for a fit that cannot come.
    EXPECT_EQ(GUIControls::ElideInTheMiddle(QStringLiteral("x"), metrics, -5), QStringLiteral("..."));
}

TEST(Proxy, PaintsItsButtonUntilTheButtonIsGone)
{
    // On the heap because the test destroys it while the proxy is still alive.
    auto* pButton = new QPushButton(QStringLiteral("Form button"));
    pButton->setFixedSize(30, 20);
    CTestProxy proxy(pButton);
    proxy.m_Look = {Solid(30, 20, QColor(0, 0, 150)), QColor(255, 255, 255)};
    // The plain button itself is rendered, not the proxy, so the blue pixel shows that the proxy
    // took over its painting.
    const QImage image = RenderedWidget::Render(*pButton);
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 2, 2, QColor(0, 0, 150), 0));
    // Setting the button it already has must keep the link; the null pointer after the delete
    // shows that the link is still watched.
    proxy.SetButton(pButton);
    EXPECT_EQ(proxy.GetButton(), pButton);
    delete pButton;
    EXPECT_EQ(proxy.GetButton(), nullptr);
    // Has no expectation of its own: the point is that an update without a button returns without
    // touching the deleted one.
    proxy.Update();
}

TEST(Descriptions, NameTheDialogTheButtonLiesIn)
{
    CRunDialog dialog;
    // Lies between the button and the dialog, so the name is found only if the search goes up past
    // the direct parent.
    QWidget page(&dialog);
    CTestButton button(QStringLiteral("Start\nrun"), &page);
    button.setObjectName(QStringLiteral("btnStart"));
    // The meta object of a class without Q_OBJECT is QDialog's own.
    EXPECT_EQ(GUIControls::GetDialogName(&button), QStringLiteral("QDialog"));
    // The line break in the text becomes a space, which keeps the description on one line.
    EXPECT_EQ(button.GetButtonDescription(), QStringLiteral("\"Start run\" (QDialog::btnStart)"));

    QWidget plain;
    CTestButton lonely(QString(), &plain);
    lonely.setObjectName(QStringLiteral("btnNothing"));
    // No dialog among the parents gives an empty name, and the description then leaves out the
    // "::" too. With no text either, the object name stands alone without brackets.
    EXPECT_EQ(GUIControls::GetDialogName(&lonely), QString());
    EXPECT_EQ(lonely.GetButtonDescription(), QStringLiteral("btnNothing"));
    lonely.setText(QStringLiteral("Go"));
    EXPECT_EQ(lonely.GetButtonDescription(), QStringLiteral("\"Go\" (btnNothing)"));
    EXPECT_EQ(GUIControls::GetDialogName(nullptr), QString());
}

TEST(AssignRemoveButton, MirrorsItsInsideAndBackAgain)
{
    CAssignRemoveButton button;
    EXPECT_EQ(button.geometry(), QRect(0, 0, 49, 45));
    QImage picture(49, 45, QImage::Format_ARGB32);
    picture.fill(QColor(200, 200, 200));
    picture.setPixelColor(10, 20, QColor(0, 0, 0));
    picture.setPixelColor(2, 2, QColor(0, 90, 0));
    const TPaintInfo before = button.NormalPaintInfo();
    button.SetButtonOrientation(CAssignRemoveButton::OrientationAsDrawn);
    // Equal cache keys mean the very same image data, so the setter did not rebuild the looks.
    // Comparing pixels would not notice a needless mirroring done twice.
    EXPECT_EQ(button.NormalPaintInfo().m_Image.cacheKey(), before.m_Image.cacheKey())
        << "the same value changes nothing";

    // Makes the inherited helper callable from the test, which can then mirror a picture with
    // known pixels. It is called on the type, so no object is needed.
    struct CMirror : CAssignRemoveButton
    {
        using CAssignRemoveButton::TogglePaintInfoOrientation;
    };
    TPaintInfo info{picture, QColor(1, 2, 3)};
    CMirror::TogglePaintInfoOrientation(info);
    // The inside starts at x = 7 and is 35 wide, which leaves 7 columns of frame on either side of
    // the 49. The black pixel at x = 10 is 3 columns in, so it lands 3 columns before the inner
    // end, at 38.
    EXPECT_EQ(info.m_Image.pixelColor(38, 20), QColor(0, 0, 0)) << "inside mirrored: 7 + (35 - 1 - 3)";
    EXPECT_EQ(info.m_Image.pixelColor(2, 2), QColor(0, 90, 0)) << "the frame stays";
    EXPECT_EQ(info.m_TextColor, QColor(1, 2, 3));
    CMirror::TogglePaintInfoOrientation(info);
    // Mirroring twice is the identity. Both sides are brought to one format, as the mirroring may
    // return another one.
    EXPECT_EQ(info.m_Image.convertToFormat(QImage::Format_ARGB32), picture);

    button.SetButtonOrientation(CAssignRemoveButton::OrientationMirrored);
    // Here the pixels are compared and not the cache keys, because the looks may have been rebuilt
    // on the way there and back.
    button.SetButtonOrientation(CAssignRemoveButton::OrientationAsDrawn);
    EXPECT_EQ(button.NormalPaintInfo().m_Image.convertToFormat(QImage::Format_ARGB32),
              before.m_Image.convertToFormat(QImage::Format_ARGB32));
}

TEST(LightSwitchButton, CutsTheCornersOnLightGreyAndIgnoresUnknownBackgrounds)
{
    CLightSwitchButton button;
    EXPECT_EQ(button.size(), QSize(151, 30));
    button.SetBackground(SwitchBackgroundLightGrey);
    const QImage image = button.NormalPaintInfo().m_Image;
    const QColor corner(225, 229, 232);
    const QColor fill = TestBitmaps::ColourOf(QStringLiteral("17-switch/h30b151-light-switch_enabled.png"));
    int cut = 0;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            cut += image.pixelColor(x, y) == corner ? 1 : 0;
    // The corner colour fills the pixels with x + y < 4, that is 4 + 3 + 2 + 1 = 10 of the 25
    // looked at. The pixel at (4, 0) is the first in the top row to show the button again.
    EXPECT_EQ(cut, 10) << "a triangle with legs of 4 pixels";
    // The far corner of the 151 x 30 image, which shows that the cutting is not limited to the top
    // left.
    EXPECT_EQ(image.pixelColor(150, 29), corner);
    EXPECT_EQ(image.pixelColor(4, 0), fill);
    EXPECT_EQ(image.pixelColor(75, 15), fill);

    button.SetBackground(static_cast<ESwitchButtonBackground>(7));
    EXPECT_EQ(button.GetBackground(), SwitchBackgroundLightGrey) << "a value outside the table is ignored";
    // The rejected value must leave the looks alone as well as the stored background.
    EXPECT_EQ(button.NormalPaintInfo().m_Image, image);
}
}
