/*
 * Shows either a number of samples or a row of batch tiles, and m_NoOfSamples alone decides which.
 * Any value but 0 hands the painting to QLabel, which draws the text set by addNoOfSamples; 0
 * draws the tiles from left to right, with x carried from one paint helper to the next. The tile
 * images sit in one static holder that the labels share.
 */
#include "CLabelValueBatch.h"

#include <QPainter>

const QString TSlotAssignLabelBitmapHolder::SubDirectory = QStringLiteral("11-slots/");
bool TSlotAssignLabelBitmapHolder::s_bLoaded = false;
TSlotAssignLabelBitmapHolder CLabelValueBatch::m_bitmapHolder;

void TSlotAssignLabelBitmapHolder::Load()
{
    if (s_bLoaded)
        return;
    // Set before the images are read, so the files are tried once per process and later labels
    // reuse the result.
    s_bLoaded = true;
    const QString prefix = GetBitmapRootPath() + SubDirectory;
    m_BatchNumber = LoadImage(prefix + QStringLiteral("batch-number.png"));
    m_BatchGap = LoadImage(prefix + QStringLiteral("batch-gap.png"));
}

QImage TSlotAssignLabelBitmapHolder::GetImage(int index) const
{
    if (index == 1)
        return m_BatchNumber;
    if (index == 2)
        return m_BatchGap;
    return QImage();
}

CLabelValueBatch::CLabelValueBatch(QWidget* parent) : QLabel(parent)
{
    m_bitmapHolder.Load();
    setTextFormat(Qt::PlainText);
    show();
}

void CLabelValueBatch::addNoOfSamples(int n)
{
    m_NoOfSamples = n;
    setText(QString::number(n));
}

void CLabelValueBatch::clearNoOfSamples()
{
    clear();
}

void CLabelValueBatch::addBatchNo(int number, bool displayed)
{
    m_BatchNumbers.append({QString::number(number), displayed});
    update();
}

void CLabelValueBatch::clearBatchNo()
{
    m_BatchNumbers.clear();
}

QVector<std::pair<QString, bool>> CLabelValueBatch::getBatchNoDisplayed() const
{
    return m_BatchNumbers;
}

void CLabelValueBatch::paintEvent(QPaintEvent* pEvent)
{
    if (m_NoOfSamples != 0) {
        QLabel::paintEvent(pEvent);
        return;
    }
    QPainter painter(this);
    int x = 5;
    for (int i = 0; i < m_BatchNumbers.size(); ++i) {
        // Hidden numbers shrink only from seven entries on; a shorter row shows them all. With
        // seven entries of which only the first and last are displayed, entry 1 draws the gap
        // tile, entries 2 to 5 draw nothing, and the last number follows.
        if (m_BatchNumbers[i].second || m_BatchNumbers.size() < 7)
            PaintBatchIcon(painter, i, x);
        else if (i == 0 || m_BatchNumbers[i - 1].second)
            PaintPlaceholder(painter, x);
    }
}

void CLabelValueBatch::PaintBatchIcon(QPainter& painter, int index, int& x)
{
    const QImage image = m_bitmapHolder.GetImage(1);
    // Without an image nothing is drawn and x stays put, so no hole is left in the row.
    if (image.isNull())
        return;
    const int y = (height() - image.height()) / 2;
    painter.drawImage(x, y, image);
    painter.setFont(QFont(QStringLiteral("Helvetica"), 10, QFont::Normal));
    painter.setPen(QColor(0, 0, 0));
    painter.drawText(QRect(QPoint(x, y), image.size()), Qt::AlignCenter, m_BatchNumbers[index].first);
    x += image.width() + 5;
}

void CLabelValueBatch::PaintPlaceholder(QPainter& painter, int& x)
{
    const QImage image = m_bitmapHolder.GetImage(2);
    if (image.isNull())
        return;
    painter.drawImage(x, (height() - image.height()) / 2, image);
    x += image.width() + 5;
}

#include "moc_CLabelValueBatch.cpp"
