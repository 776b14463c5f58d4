#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QProxyStyle>

#include <memory>

class QStyleOptionSlider;

// The application style of the console: Fusion with the console's own menus and menu bar,
// header sections, scroll bars (geometry and drawing), spin boxes, focus rectangles and a few
// metrics and hints. Everything else is Fusion's. Widgets that set a style of their own keep it.
// Used on the GUI thread only, as every style.
class ZELStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ZELStyle();
    ~ZELStyle() override;

    // The console's font: "Arial" (on Linux a face metric-compatible with it) at 8 points, the
    // font the fixed layouts of the console and its plug-ins were measured with.
    static QFont ConsoleFont();
    // Makes a new ZELStyle the application style, its standard palette the application palette
    // and the console font the application font: the look of the console and all it hosts.
    static void Install();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    void DrawMenuBarItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawMenuItem(const QStyleOption* option, QPainter* painter) const;
    void DrawHeaderSection(const QStyleOption* option, QPainter* painter) const;
    void DrawScrollBarPart(ControlElement element, const QStyleOptionSlider& option, QPainter* painter,
                           const QWidget* widget) const;
    void DrawSpinBox(const QStyleOptionComplex* option, QPainter* painter) const;

    // The arrow images, read from the resources when first drawn.
    struct SImages
    {
        SImages();
        QPixmap leftArrowEnabled;
        QPixmap leftArrowDisabled;
        QPixmap rightArrowEnabled;
        QPixmap rightArrowDisabled;
        QPixmap upArrowEnabled;
        QPixmap upArrowDisabled;
        QPixmap downArrowEnabled;
        QPixmap downArrowDisabled;
        QPixmap spinUp;
        QPixmap spinDown;
    };
    const SImages& Images() const;

    mutable std::unique_ptr<SImages> m_pImages;
    QFont m_menuFont;

    QColor m_menuBarFill;
    QColor m_menuBarItemOutline;
    QColor m_menuBarSunkenTop;
    QColor m_menuBarSunkenBottom;
    QColor m_menuBarSunkenLeft;
    QColor m_menuBarSunkenRight;
    QColor m_menuBarSunkenTopEdge;
    QColor m_menuBarSunkenBottomEdge;
    QColor m_menuFill;
    QColor m_menuFrame;
    QColor m_menuSeparator;
    QColor m_menuSelectedFill;
    QColor m_menuSelectedOutline;
    QColor m_menuIconLine;
    QColor m_menuText;
    QColor m_menuTextDisabled;
    QColor m_headerTop;
    QColor m_headerBottom;
    QColor m_headerLine;
    QColor m_spinFrame;
    QColor m_spinFace;
    QColor m_spinCorner1;
    QColor m_spinCorner2;
    QColor m_spinCorner3;
    QColor m_spinCorner4;
    QColor m_spinSeparator;
};
