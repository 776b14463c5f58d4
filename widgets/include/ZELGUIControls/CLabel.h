#pragma once

#include "ZELGUIControlsExport.h"

#include <QFont>
#include <QLabel>

// Label that draws its plain text at a point computed from margins and
// paddings, in a font of its own. Rich text, images, word wrap and the
// label's alignment play no part.
class ZELGUICONTROLS_EXPORT CLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CLabel(QWidget* pParent);
    ~CLabel() override;

    // The font the text is drawn in; the widget's own font stays as it is.
    void SetFont(const QFont& font);
    QFont& GetFont();

    void SetLeftMargin(const int& nMargin);
    void SetRightMargin(const int& nMargin);
    void SetTopMargin(const int& nMargin);
    void SetBottomMargin(const int& nMargin);
    int GetLeftMargin() const;
    int GetRightMargin() const;
    int GetTopMargin() const;
    int GetBottomMargin() const;

    void SetLeftPadding(const int& nPadding);
    void SetRightPadding(const int& nPadding);
    void SetTopPadding(const int& nPadding);
    void SetBottomPadding(const int& nPadding);
    int GetLeftPadding() const;
    int GetRightPadding() const;
    int GetTopPadding() const;
    int GetBottomPadding() const;

    // The label keeps its own look: style sheets are ignored.
    void setStyleSheet(const QString& strStyleSheet);

    void paintEvent(QPaintEvent* pEvent) override;

protected:
    // Baseline start of the text for a paint of the given area.
    QPoint TextOrigin(const QRect& area) const;

private:
    QFont m_font;
    int m_nLeftMargin = 0;
    int m_nRightMargin = 0;
    int m_nTopMargin = 0;
    int m_nBottomMargin = 0;
    int m_nLeftPadding = 0;
    int m_nRightPadding = 0;
    int m_nTopPadding = 0;
    int m_nBottomPadding = 0;
};
