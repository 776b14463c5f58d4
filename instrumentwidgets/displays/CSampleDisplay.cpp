/*
 * Draws one sample position as a bitmap and hands out the icons and text colour that go with it.
 * The first instance loads the images into a static holder that all instances share; each instance
 * then points its table at those looks. Changes of state or selection pick the current entry
 * through TakeCurrent. Painting, GetColor and GetCurrentPaintInfo read that one pointer, so
 * picture and colour come from the same look.
 */
#include "CSampleDisplay.h"

#include <QPainter>

const QString TSampleDisplayBitmapHolder::SubDirectory = QStringLiteral("05-samples/");
bool TSampleDisplayBitmapHolder::s_bLoaded = false;
TSampleDisplayBitmapHolder CSampleDisplay::m_Bitmaps;

// Called from the widget constructor rather than at static initialisation, because a QPixmap needs
// an existing QGuiApplication.
void TSampleDisplayBitmapHolder::Load()
{
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    const QString p = GetBitmapRootPath() + SubDirectory;
    const QColor white(255, 255, 255);
    const QColor blue(0, 77, 159);
    const QColor brown(104, 84, 19);
    for (int size = 0; size < 2; ++size) {
        const QString base = p + (size == 0 ? QStringLiteral("h45b151-sample-") : QStringLiteral("h45b155-sample-"));
        const TPaintInfo empty = LoadPaintInfo(base + QStringLiteral("empty.png"), white);
        // The empty look is the same whether selected or not.
        m_Looks[size][0][0] = m_Looks[size][0][1] = empty;
        m_Looks[size][1][0] = LoadPaintInfo(base + QStringLiteral("enabled.png"), blue);
        m_Looks[size][1][1] = LoadPaintInfo(base + QStringLiteral("active.png"), blue);
        m_Looks[size][2][0] = LoadPaintInfo(base + QStringLiteral("error_passive.png"), brown);
        m_Looks[size][2][1] = LoadPaintInfo(base + QStringLiteral("error_active.png"), brown);
    }
    // The narrow size reads no picture of its own for the assigned state and reuses its empty
    // look, white text included.
    m_Looks[0][3][0] = m_Looks[0][3][1] = m_Looks[0][0][0];
    m_Looks[1][3][0] = LoadPaintInfo(p + QStringLiteral("h45b155-sample-passive_assigned.png"), blue);
    m_Looks[1][3][1] = LoadPaintInfo(p + QStringLiteral("h45b155-sample-active_assigned.png"), blue);

    m_pBarcode1 = LoadPixmap(p + QStringLiteral("icon-barcode_line1.png"));
    m_pBarcode2 = LoadPixmap(p + QStringLiteral("icon-barcode_line2.png"));
    m_pHandDefault = LoadPixmap(p + QStringLiteral("icon-hand_default.png"));
    m_pHandError = LoadPixmap(p + QStringLiteral("icon-hand_error.png"));
    m_pTubeDefault = LoadPixmap(p + QStringLiteral("icon-tube_default.png"));
    m_pTubeError = LoadPixmap(p + QStringLiteral("icon-tube_error.png"));
    m_pIcDefault = LoadPixmap(p + QStringLiteral("icon-ic_default.png"));
    m_pIcError = LoadPixmap(p + QStringLiteral("icon-ic_error.png"));
    m_pScriptDefault = LoadPixmap(p + QStringLiteral("icon-script_default.png"));
    m_pNoType = new QPixmap();
    // The locked sign is drawn here, not read.
    m_pLocked = new QPixmap(14, 16);
    // A new pixmap has undefined content until it is filled.
    m_pLocked->fill(Qt::transparent);
    QPainter painter(m_pLocked);
    painter.setPen(QColor(171, 175, 178));
    painter.setBrush(QColor(171, 175, 178));
    // With the one-pixel outline this covers x 2 to 10 and y 4 to 14, so the white lines from x 3
    // to 9 stay inside.
    painter.drawRect(2, 4, 8, 10);
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(3, 5, 9, 5);
    painter.drawLine(3, 7, 9, 7);
    painter.drawLine(3, 9, 9, 9);
    painter.drawLine(3, 11, 7, 11);
}

CSampleDisplay::CSampleDisplay(QWidget* parent) : QFrame(parent)
{
    m_Bitmaps.Load();
    for (int size = 0; size < 2; ++size)
        for (int state = 0; state < 4; ++state)
            for (int selected = 0; selected < 2; ++selected)
                m_Table[(state + 4 * size) * 2 + selected] = &m_Bitmaps.m_Looks[size][state][selected];
    TakeCurrent();
}

void CSampleDisplay::TakeCurrent()
{
    // Wide, error and selected gives (2 + 4) * 2 + 1 = 13; the highest index is 15. The
    // constructor fills the table in the same order, so both formulas must change together.
    m_pCurrent = m_Table[(m_State + 4 * m_Size) * 2 + (m_bSelected ? 1 : 0)];
}

void CSampleDisplay::SetType(EType type)
{
    // No repaint is needed: the type affects only GetIconType, and this class does not draw the
    // icons itself.
    m_Type = type;
}

CSampleDisplay::EType CSampleDisplay::GetType() const
{
    return m_Type;
}

void CSampleDisplay::SetSize(ESampleSize size)
{
    if (size == SampleSizeNarrow || size == SampleSizeWide)
        m_Size = size;
}

CSampleDisplay::ESampleSize CSampleDisplay::GetSize()
{
    return m_Size;
}

void CSampleDisplay::SetState(ESampleState state)
{
    if (state < SampleStateEmpty || state > SampleStateAssigned)
        return;
    m_State = state;
    // Done even when the state is unchanged, so setting the same state again brings a new size to
    // the screen. SetSelection returns early on an equal value and does not.
    TakeCurrent();
    update();
}

CSampleDisplay::ESampleState CSampleDisplay::GetState() const
{
    return m_State;
}

void CSampleDisplay::SetSelection(bool selected)
{
    if (selected == m_bSelected)
        return;
    m_bSelected = selected;
    TakeCurrent();
    update();
}

bool CSampleDisplay::IsSelected() const
{
    return m_bSelected;
}

const QColor& CSampleDisplay::GetColor() const
{
    return m_pCurrent->m_TextColor;
}

const QPixmap& CSampleDisplay::GetBarcode1() const
{
    return *m_Bitmaps.m_pBarcode1;
}

const QPixmap& CSampleDisplay::GetBarcode2() const
{
    return *m_Bitmaps.m_pBarcode2;
}

const QPixmap& CSampleDisplay::GetIconIdEdited() const
{
    // Every state other than valid, including empty and assigned, gives the error icon.
    return m_State == SampleStateValid ? *m_Bitmaps.m_pHandDefault : *m_Bitmaps.m_pHandError;
}

const QPixmap& CSampleDisplay::GetIconLocked() const
{
    return *m_Bitmaps.m_pLocked;
}

const QPixmap* CSampleDisplay::GetIconType() const
{
    const bool valid = m_State == SampleStateValid;
    switch (m_Type) {
    case TypeTube: return valid ? m_Bitmaps.m_pTubeDefault : m_Bitmaps.m_pTubeError;
    case TypeInternalControl: return valid ? m_Bitmaps.m_pIcDefault : m_Bitmaps.m_pIcError;
    case TypeScript: return m_Bitmaps.m_pScriptDefault;
    // TypeNone yields a null pixmap, not a null pointer. All returned pixmaps belong to the shared
    // holder and must not be deleted.
    default: return m_Bitmaps.m_pNoType;
    }
}

const TPaintInfo& CSampleDisplay::GetCurrentPaintInfo() const
{
    return *m_pCurrent;
}

void CSampleDisplay::paintEvent(QPaintEvent*)
{
    // Without an image nothing is painted. QFrame's own painting is not called either, so a frame
    // style would not show.
    if (m_pCurrent->m_Image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_pCurrent->m_Image);
}

#include "moc_CSampleDisplay.cpp"
