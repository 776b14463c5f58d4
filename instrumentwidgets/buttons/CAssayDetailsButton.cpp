/*
 * Supplies the looks of a batch's details button from one static image holder that the first
 * constructed button fills. SetState stores the batch state, which matters for the disabled look
 * only. SetError works through the blink state of the base class, and the error look comes back
 * from ErrorBlinkPaintInfo.
 */
#include "CAssayDetailsButton.h"

#include <QFont>

const QString TAssayDetailsButtonBitmapHolder::SubDirectory = QStringLiteral("03-actions/");
bool TAssayDetailsButtonBitmapHolder::s_bLoaded = false;
TAssayDetailsButtonBitmapHolder CAssayDetailsButton::m_Bitmaps;

void TAssayDetailsButtonBitmapHolder::Load()
{
    // One flag for the whole class: the shared holder is read once, and a second holder object
    // would stay empty.
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    const QString prefix = GetBitmapRootPath() + SubDirectory;
    const QColor dark(0x20, 0x20, 0x20);
    const QColor grey(0x90, 0x94, 0x97);
    m_Normal = LoadPaintInfo(prefix + QStringLiteral("h30b56-batch_loaded_details_enabled.png"), dark);
    m_Error = LoadPaintInfo(prefix + QStringLiteral("h30b56-batch_loaded_details_error.png"), dark);
    m_Selected = LoadPaintInfo(prefix + QStringLiteral("h30b56-batch_loaded_details_selected.png"),
                               QColor(0xFF, 0xFF, 0xFF));
    m_EmptyDisabled = LoadPaintInfo(prefix + QStringLiteral("h30b56-batch_empty_details_disabled.png"), grey);
    m_LoadedDisabled = LoadPaintInfo(prefix + QStringLiteral("h30b56-batch_loaded_details_disabled.png"), grey);
}

CAssayDetailsButton::CAssayDetailsButton(QWidget* parent) : CBitmappedButton(parent)
{
    Init();
}

CAssayDetailsButton::CAssayDetailsButton(const QString& text, QWidget* parent) : CBitmappedButton(text, parent)
{
    Init();
}

// Can be called again: the images are not read twice, but alignment and font return to these
// values.
void CAssayDetailsButton::Init()
{
    SetTextAlignment(Qt::AlignCenter);
    m_Bitmaps.Load();
    setFont(QFont(QStringLiteral("Arial"), 8, QFont::Normal));
}

void CAssayDetailsButton::SetState(BatchInformation::EBatchState state)
{
    m_State = state;
    update();
}

BatchInformation::EBatchState CAssayDetailsButton::GetState() const
{
    return m_State;
}

void CAssayDetailsButton::SetError(bool error)
{
    SetBlinkState(error ? BlinkErrorOn : BlinkNone);
}

// Empty, unloaded and removed batches count as empty; any other state gets the loaded picture.
TPaintInfo CAssayDetailsButton::DisabledPaintInfo() const
{
    using namespace BatchInformation;
    if (m_State == BatchStateEmpty || m_State == BatchStateUnloaded || m_State == BatchStateRemoved)
        return m_Bitmaps.m_EmptyDisabled;
    return m_Bitmaps.m_LoadedDisabled;
}

TPaintInfo CAssayDetailsButton::DownPaintInfo() const
{
    return m_Bitmaps.m_Selected;
}

TPaintInfo CAssayDetailsButton::CheckedPaintInfo() const
{
    return TPaintInfo();
}

TPaintInfo CAssayDetailsButton::NormalPaintInfo() const
{
    return m_Bitmaps.m_Normal;
}

// The phase is ignored, so both halves of a blink cycle show the same picture and the error look
// stays steady.
TPaintInfo CAssayDetailsButton::ErrorBlinkPaintInfo(bool) const
{
    return m_Bitmaps.m_Error;
}

TPaintInfo CAssayDetailsButton::AlternateBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}
