/*
 * Gives drawer slots that hold a rack their pictures, label texts and format icon. The rack
 * setters store or show a value and then call UpdateView, which works from the look that
 * GetPaintInfo picks by state and completeness. The bitmap holders are static and shared by the
 * slots; the constructor loads them, so pixmaps are created when the GUI application already
 * exists. The derived classes use the form's lower line for batches or for a sample count, and the
 * sample slots also set their own starting state.
 */
#include "CJovSlotCtrlRack.h"

#include "JovSlotForm.h"
#include "instrumentwidgets/labels/CLabelValueBatch.h"

#include <QLabel>
#include <QStackedWidget>

TJovSlotRackStateBitmapHolder::TJovSlotRackStateBitmapHolder(const QString& name) : m_Name(name) {}

// Has no loaded flag of its own and relies on TJovSlotRackBitmapHolder::Load to run it once per
// state. Both looks share one text colour, so completeness changes the picture but not the labels.
void TJovSlotRackStateBitmapHolder::Load()
{
    const QString prefix = GetBitmapRootPath() + TJovSlotRackBitmapHolder::SubDirectory + QStringLiteral("slot_");
    const QColor text(0x1B, 0x30, 0x67);
    m_Valid = LoadPaintInfo(prefix + m_Name + QStringLiteral(".png"), text);
    m_Incomplete = LoadPaintInfo(prefix + QStringLiteral("incomplete-") + m_Name + QStringLiteral(".png"), text);
}

const QString TJovSlotRackBitmapHolder::SubDirectory = QStringLiteral("31-jov-slot/");
bool TJovSlotRackBitmapHolder::s_bLoaded = false;

TJovSlotRackBitmapHolder::TJovSlotRackBitmapHolder()
    : m_Enabled(QStringLiteral("enabled")), m_Selected(QStringLiteral("selected"))
{}

void TJovSlotRackBitmapHolder::Load()
{
    // The flag belongs to the class, not the object: once one holder has loaded, another would
    // return here with its pictures unset. CJovSlotCtrlRack therefore shares a single static
    // holder.
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    m_Enabled.Load();
    m_Selected.Load();
    m_pPrompt = LoadPixmap(GetBitmapRootPath() + SubDirectory + QStringLiteral("prompt.png"));
}

const QString TJovSlotRackFormatBitmapHolder::SubDirectory = QStringLiteral("21-input_format/");
bool TJovSlotRackFormatBitmapHolder::s_bLoaded = false;

void TJovSlotRackFormatBitmapHolder::Load()
{
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    const QString prefix = GetBitmapRootPath() + SubDirectory;
    m_pUndefined = LoadPixmap(prefix + QStringLiteral("icon-undefined.png"));
    m_p24Well = LoadPixmap(prefix + QStringLiteral("icon-24well.png"));
    m_p96Well = LoadPixmap(prefix + QStringLiteral("icon-96well.png"));
}

// Also returns null before Load has run, because the pointers start unset. SetRackFormat takes
// null as the order to hide the icon.
const QPixmap* TJovSlotRackFormatBitmapHolder::GetIcon(int format) const
{
    switch (format) {
    case GUIControls::Slots::FormatUndefined: return m_pUndefined;
    case GUIControls::Slots::Format24Well: return m_p24Well;
    case GUIControls::Slots::Format96Well: return m_p96Well;
    default: return nullptr;
    }
}

// ---------------------------------------------------------------------------

TJovSlotRackBitmapHolder CJovSlotCtrlRack::Images;
TJovSlotRackFormatBitmapHolder CJovSlotCtrlRack::RackFormats;

CJovSlotCtrlRack::CJovSlotCtrlRack(QWidget* parent) : CJovSlotCtrl(parent)
{
    // Images is the rack holder here; it hides the base class member of the same name.
    Images.Load();
    if (Images.m_pPrompt) {
        Form().lbRackIDPrompt->setPixmap(*Images.m_pPrompt);
        Form().lbRackTypePrompt->setPixmap(*Images.m_pPrompt);
    }
    RackFormats.Load();
}

void CJovSlotCtrlRack::SetPassive(bool passive)
{
    m_bPassive = passive;
    UpdateView();
}

bool CJovSlotCtrlRack::IsPassive() const
{
    return m_bPassive;
}

void CJovSlotCtrlRack::SetValid(bool valid)
{
    m_bValid = valid;
    UpdateView();
}

bool CJovSlotCtrlRack::IsValid() const
{
    return m_bValid;
}

void CJovSlotCtrlRack::SetRackID(const QString& id)
{
    m_RackID = id;
    Form().lbRackID->setText(id);
    UpdateView();
}

const QString& CJovSlotCtrlRack::GetRackID() const
{
    return m_RackID;
}

void CJovSlotCtrlRack::SetRackType(const QString& type)
{
    m_RackType = type;
    Form().lbRackType->setText(type);
    UpdateView();
}

const QString& CJovSlotCtrlRack::GetRackType() const
{
    return m_RackType;
}

// Only the visible page changes. The stored ID and its label keep their values, so clearing the
// flag brings the last ID back.
void CJovSlotCtrlRack::SetRackIDMissing(bool missing)
{
    m_bRackIDMissing = missing;
    Form().RackIDStack->setCurrentWidget(missing ? Form().EnterRackID : Form().DisplayRackID);
    UpdateView();
}

// Clearing the flag does not restore an icon, so call SetRackFormat afterwards to replace the
// undefined one.
void CJovSlotCtrlRack::SetRackTypeMissing(bool missing)
{
    m_bRackTypeMissing = missing;
    Form().RackTypeStack->setCurrentWidget(missing ? Form().DefineRackType : Form().DisplayRackType);
    if (missing)
        SetRackFormat(GUIControls::Slots::FormatUndefined);
    UpdateView();
}

void CJovSlotCtrlRack::SetRackFormat(GUIControls::Slots::ERackFormat format)
{
    QLabel* pIcon = Form().lbRackTypeIcon;
    if (const QPixmap* pPixmap = RackFormats.GetIcon(format)) {
        pIcon->setPixmap(*pPixmap);
        pIcon->show();
    } else {
        pIcon->hide();
    }
    UpdateView();
}

// Disabled or passive wins over everything else and falls back to the looks of a slot without a
// rack. Otherwise selection picks the set and validity the picture in it: enabled, selected and
// not valid gives m_Selected.m_Incomplete.
const TPaintInfo& CJovSlotCtrlRack::GetPaintInfo() const
{
    if (!IsEnabled() || m_bPassive)
        return CJovSlotCtrl::GetPaintInfo();
    const TJovSlotRackStateBitmapHolder& set = IsSelected() ? Images.m_Selected : Images.m_Enabled;
    return m_bValid ? set.m_Valid : set.m_Incomplete;
}

// ---------------------------------------------------------------------------

CJovSlotCtrlRackWithBatches::CJovSlotCtrlRackWithBatches(QWidget* parent) : CJovSlotCtrlRack(parent) {}

void CJovSlotCtrlRackWithBatches::ClearBatches()
{
    Form().lbBatch->clearBatchNo();
}

void CJovSlotCtrlRackWithBatches::AddBatch(int batch, bool displayed)
{
    Form().lbBatch->addBatchNo(batch, displayed);
}

// The form carries both a batch and a sample page; this class has to bring the sample page to the
// front.
CJovSlotCtrlRackWithNoOfSamples::CJovSlotCtrlRackWithNoOfSamples(QWidget* parent) : CJovSlotCtrlRack(parent)
{
    Form().BatchAndSamplesStack->setCurrentWidget(Form().DisplaySamples);
    Form().lbSamples->clear();
}

void CJovSlotCtrlRackWithNoOfSamples::SetNoOfSamples(int count)
{
    m_NoOfSamples = count;
    if (count == 0)
        Form().lbSamples->clear();
    else
        Form().lbSamples->setText(QString::number(count));
    UpdateView();
}

int CJovSlotCtrlRackWithNoOfSamples::GetNoOfSamples() const
{
    return m_NoOfSamples;
}

// ---------------------------------------------------------------------------

CJovSampleSlotCtrl::CJovSampleSlotCtrl(QWidget* parent) : CJovSlotCtrlRackWithBatches(parent)
{
    SetEnabled(true);
    SetSelectable(true);
}

// Starts passive to match the initial count of 0, since SetNoOfSamples is not called here.
CJovSampleSlotCtrlOrderAll::CJovSampleSlotCtrlOrderAll(QWidget* parent) : CJovSlotCtrlRackWithNoOfSamples(parent)
{
    SetEnabled(true);
    SetSelectable(false);
    SetPassive(true);
}

// Derives the state from the count: 5 shows "5", ends passive and asks for selection, while 0
// clears the label, makes the slot passive and deselects it.
void CJovSampleSlotCtrlOrderAll::SetNoOfSamples(int count)
{
    CJovSlotCtrlRackWithNoOfSamples::SetNoOfSamples(count);
    SetPassive(count <= 0);
    SetSelected(count > 0);
}

#include "moc_CJovSlotCtrlRack.cpp"
