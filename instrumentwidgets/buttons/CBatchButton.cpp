/*
 * Maps a batch's input mode, state and error flags to the picture of its button. The images live
 * in one static holder, filled by the first constructed button, with parallel carrier and plate
 * arrays indexed by look. The setters store a value and ask for a repaint; NormalPaintInfo then
 * combines the values, while the pressed and checked looks depend on the mode alone.
 */
#include "CBatchButton.h"

#include <QFont>

const QString TBatchButtonBitmapHolder::SubDirectory = QStringLiteral("04-batches/");
bool TBatchButtonBitmapHolder::s_bLoaded = false;
TBatchButtonBitmapHolder CBatchButton::m_Bitmaps;

void TBatchButtonBitmapHolder::Load()
{
    // The flag is shared by the class and set before reading, so the images are read in a single
    // pass for the process.
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    const QString prefix = GetBitmapRootPath() + SubDirectory;
    const QColor white(0xFF, 0xFF, 0xFF);
    m_Selected = LoadPaintInfo(prefix + QStringLiteral("00-batch_selected.png"), white);
    m_Active = LoadPaintInfo(prefix + QStringLiteral("19-batch_active.png"), white);
    m_RTL = LoadPaintInfo(prefix + QStringLiteral("01-batch_RTL.png"), QColor(0x8F, 0x8F, 0x8F));
    m_CarrierSelected = LoadPaintInfo(prefix + QStringLiteral("00-batch_carrier_selected.png"), white);
    m_PlateSelected = LoadPaintInfo(prefix + QStringLiteral("00-batch_plate_selected.png"), white);
    m_CarrierActive = LoadPaintInfo(prefix + QStringLiteral("19-batch_carrier_active.png"), white);
    m_PlateActive = LoadPaintInfo(prefix + QStringLiteral("19-batch_plate_active.png"), white);
    // Each row ties a look to its carrier and plate files and the text colour both use. The look
    // is the array index, so rows may be reordered, but a look without a row would keep an empty
    // picture.
    const struct
    {
        ELook look;
        const char* carrier;
        const char* plate;
        QColor text;
    } pairs[] = {
        {LookRTO, "02-batch_carrier-RTO.png", "03-batch_plate-RTO.png", QColor(0x1E, 0x32, 0x5F)},
        {LookV, "04-batch_carrier-V.png", "05-batch_plate-V.png", QColor(0x12, 0x39, 0x38)},
        {LookRTR, "06-batch_carrier-RTR.png", "07-batch_plate-RTR.png", QColor(0x21, 0x39, 0x19)},
        {LookR, "08-batch_carrier-R.png", "09-batch_plate-R.png", QColor(0x17, 0x45, 0x07)},
        {LookC, "10-batch_carrier-C.png", "11-batch_plate-C.png", QColor(0xFF, 0xFF, 0xFF)},
        {LookLWE, "12-batch_carrier-LWE.png", "13-batch_plate-LWE.png", QColor(0x4D, 0x44, 0x0B)},
        {LookP, "14-batch_carrier-P.png", "15-batch_plate-P.png", QColor(0xF7, 0xFA, 0xF1)},
        {LookS, "16-batch_carrier-S.png", "17-batch_plate-S.png", QColor(0xF9, 0xE2, 0xEC)},
    };
    for (const auto& pair : pairs) {
        m_Carrier[pair.look] = LoadPaintInfo(prefix + QLatin1String(pair.carrier), pair.text);
        m_Plate[pair.look] = LoadPaintInfo(prefix + QLatin1String(pair.plate), pair.text);
    }
    m_PlateStartWorkflow = LoadPaintInfo(prefix + QStringLiteral("18-batch_plate-StartWorkflow.png"),
                                         QColor(0x1E, 0x32, 0x5F));
}

CBatchButton::CBatchButton(QWidget* parent) : CBitmappedButton(parent)
{
    m_Bitmaps.Load();
    setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    SetTextAdjust(3, 3);
}

CBatchButton::CBatchButton(const QString& text, QWidget* parent) : CBitmappedButton(text, parent)
{
    m_Bitmaps.Load();
}

void CBatchButton::SetInputMode(EBatchMode mode)
{
    m_InputMode = mode;
    update();
}

// The flag is stored with the state and replaced on each call; while it is set, it outweighs the
// state in carrier and plate mode.
void CBatchButton::SetState(BatchInformation::EBatchState state, bool flag)
{
    m_State = state;
    m_bStateFlag = flag;
    update();
}

BatchInformation::EBatchState CBatchButton::GetState() const
{
    return m_State;
}

void CBatchButton::SetSampleError(bool error)
{
    m_bSampleError = error;
    update();
}

TPaintInfo CBatchButton::NormalPaintInfo() const
{
    // Plain mode ignores the state, the state flag and the sample error.
    if (m_InputMode == BatchModePlain)
        return m_Bitmaps.m_RTL;
    // Past this test the mode is carrier or plate, which the two-way choice of array below relies
    // on.
    if (m_InputMode != BatchModeCarrier && m_InputMode != BatchModePlate)
        return TPaintInfo();
    const TPaintInfo* pLooks = m_InputMode == BatchModeCarrier ? m_Bitmaps.m_Carrier : m_Bitmaps.m_Plate;
    using L = TBatchButtonBitmapHolder;
    // Must come before the switch, since it overrides even the states that would show the neutral
    // m_RTL picture.
    if (m_bStateFlag)
        return pLooks[L::LookLWE];
    // Several states share a look. State 5 in plate mode gives the plate picture of LookR; state 2
    // in carrier mode gives LookRTO, or LookLWE with a sample error. The sample error counts in
    // states 1 to 3 only, and a state outside 0 to 15 gets an empty look.
    switch (m_State) {
    case 0:
    case 12:
    case 13:
    case 14:
    case 15: return m_Bitmaps.m_RTL;
    case 1:
    case 2:
    case 3: return pLooks[m_bSampleError ? L::LookLWE : L::LookRTO];
    case 4: return pLooks[L::LookRTR];
    case 5: return pLooks[L::LookR];
    case 6:
    case 7:
    case 8: return pLooks[L::LookP];
    case 9:
    case 10: return pLooks[L::LookS];
    case 11: return pLooks[L::LookC];
    default: return TPaintInfo();
    }
}

// One picture for every mode and state, so a disabled button does not show what its batch is
// doing.
TPaintInfo CBatchButton::DisabledPaintInfo() const
{
    return m_Bitmaps.m_RTL;
}

// Any mode other than carrier or plate falls back to the plain pressed picture, unlike the normal
// and checked looks, which are empty for an unknown mode.
TPaintInfo CBatchButton::DownPaintInfo() const
{
    if (m_InputMode == BatchModeCarrier)
        return m_Bitmaps.m_CarrierSelected;
    if (m_InputMode == BatchModePlate)
        return m_Bitmaps.m_PlateSelected;
    return m_Bitmaps.m_Selected;
}

TPaintInfo CBatchButton::CheckedPaintInfo() const
{
    switch (m_InputMode) {
    case BatchModePlain: return m_Bitmaps.m_Active;
    case BatchModeCarrier: return m_Bitmaps.m_CarrierActive;
    case BatchModePlate: return m_Bitmaps.m_PlateActive;
    }
    return TPaintInfo();
}

// Neither blink method has a picture to offer; both answer an empty TPaintInfo whatever the phase.
TPaintInfo CBatchButton::ErrorBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}

TPaintInfo CBatchButton::AlternateBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}
