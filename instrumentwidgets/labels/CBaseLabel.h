#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"

#include <QLabel>

// Kinds of a self-painted label.
enum ELabel : int
{
    LabelWrappedText = 0,
    LabelBox = 1,
    LabelLine = 2,
    LabelLineAlt = 3
};

// A label that paints its own background (with transparency), text colour and
// text: wrapped text, an empty box, or one line of text. It paints its own
// text only, never QLabel's text or pixmap; the text is plain, never rich.
class KGUICONTROLS_EXPORT CBaseLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CBaseLabel(QWidget* parent = nullptr);
    CBaseLabel(QWidget* parent, ELabel kind);

    // Each value is clamped to 0..255.
    void setColor(int red, int green, int blue);
    void setFontColor(int red, int green, int blue);
    void setTransparency(int transparency);
    int transparency() const;
    QColor color() const;
    QColor fontColor() const;
    ELabel kind() const;

    virtual void setText(const QString& text);
    virtual QString getText() const;

private slots:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    ELabel m_LabelKind = LabelWrappedText;
    int m_Color[3] = {0, 0, 0};
    int m_Transparency = 255;
    int m_FontColor[3] = {32, 32, 32};
    QString m_Text;
};
