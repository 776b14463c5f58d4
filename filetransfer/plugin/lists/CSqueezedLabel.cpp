/*
 * Shows a shortened copy of a text and keeps the full one, so that each resize can shorten it anew
 * from the original.
 */
#include "CSqueezedLabel.h"

#include <QFontMetrics>
#include <QResizeEvent>

namespace FileTransfer
{
CSqueezedLabel::CSqueezedLabel(QWidget* pParent) : CBorderedLabel(pParent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

CSqueezedLabel::~CSqueezedLabel() = default;

void CSqueezedLabel::setText(const QString& text)
{
    int available = width();
    if (frameWidth() > 0) {
        const int indentation = indent() < 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : indent();
        available -= indentation;
    }
    // With a frame, width 100 and indent 4, the text gets 100 - 4 - 2 = 94 pixels; a negative
    // indent counts as half an "x".
    const QString shown = fontMetrics().elidedText(text, m_eMode, qMax(0, available - 2));
    m_fullText = text;
    QLabel::setText(shown);
    setToolTip(text);
}

void CSqueezedLabel::resizeEvent(QResizeEvent* pEvent)
{
    CBorderedLabel::resizeEvent(pEvent);
    setText(m_fullText);
}

QSize CSqueezedLabel::minimumSizeHint() const
{
    QSize hint = CBorderedLabel::minimumSizeHint();
    // A negative width sets no minimum, so layouts may shrink the label.
    hint.setWidth(-1);
    return hint;
}

QSize CSqueezedLabel::sizeHint() const
{
    return QSize(contentsRect().width(), CBorderedLabel::sizeHint().height());
}

} // namespace FileTransfer

#include "moc_CSqueezedLabel.cpp"
