/*
 * Adds a two-way switch to the reaction slot and builds the rack, input, reagent and loading
 * information slots on it. State changes run through the virtual UpdateView, which asks the
 * derived class for switch icons before the base recolours the labels and repaints. For the
 * background, the base picks plate or spindisc by height, and the rack overrides then choose by
 * enabled, erroneous and selected state. Pictures are static per class and loaded by the first
 * constructor, so each constructor calls its Initialize before any setter that might use them.
 */
#include "CWuvSlotCtrlSwitch.h"

#include "instrumentwidgets/labels/CClickableLabel.h"

#include <QCoreApplication>
#include <QLabel>

// Both icons are 37 pixels wide and fit left of the picture, which starts at x = 43. The lower one
// ends at 94 + 33 = 127, the default height of the slot. Only the checked label is hidden,
// matching the initial unchecked, non-checkable state.
CWuvSlotCtrlSwitch::CWuvSlotCtrlSwitch(QWidget* parent) : CWuvSlotCtrl(parent)
{
    m_pChecked = new CClickableLabel(this);
    m_pChecked->setObjectName(QStringLiteral("lbChecked"));
    m_pChecked->setGeometry(0, 59, 37, 33);
    m_pChecked->setFrameShape(QFrame::NoFrame);
    m_pChecked->hide();
    m_pUnchecked = new CClickableLabel(this);
    m_pUnchecked->setObjectName(QStringLiteral("lbUnchecked"));
    m_pUnchecked->setGeometry(0, 94, 37, 33);
    m_pUnchecked->setFrameShape(QFrame::NoFrame);
    // LabelClicked is overloaded in CClickableLabel, so qOverload picks the version without
    // arguments. Both labels share one slot, which tells them apart by sender().
    connect(m_pChecked, qOverload<>(&CClickableLabel::LabelClicked), this, &CWuvSlotCtrlSwitch::LabelClicked);
    connect(m_pUnchecked, qOverload<>(&CClickableLabel::LabelClicked), this, &CWuvSlotCtrlSwitch::LabelClicked);
}

// The labels are also children of this widget. Deleting them here removes them from the parent's
// child list, so QWidget does not delete them a second time.
CWuvSlotCtrlSwitch::~CWuvSlotCtrlSwitch()
{
    delete m_pChecked;
    delete m_pUnchecked;
}

CClickableLabel* CWuvSlotCtrlSwitch::GetCheckedLabel() const
{
    return m_pChecked;
}

CClickableLabel* CWuvSlotCtrlSwitch::GetUncheckedLabel() const
{
    return m_pUnchecked;
}

void CWuvSlotCtrlSwitch::SetCheckable(bool checkable)
{
    m_bCheckable = checkable;
    UpdateView();
}

bool CWuvSlotCtrlSwitch::IsCheckable() const
{
    return m_bCheckable;
}

// Works on a non-checkable switch too, since that flag limits touch alone. Setting the current
// value emits nothing, which stops two controls that set each other from looping.
void CWuvSlotCtrlSwitch::SetChecked(bool checked)
{
    if (checked == m_bChecked)
        return;
    m_bChecked = checked;
    UpdateView();
    emit Toggled(m_bChecked);
}

bool CWuvSlotCtrlSwitch::IsChecked() const
{
    return m_bChecked;
}

const QPixmap* CWuvSlotCtrlSwitch::GetCheckedPixmap(bool) const
{
    return nullptr;
}

const QPixmap* CWuvSlotCtrlSwitch::GetUncheckedPixmap(bool) const
{
    return nullptr;
}

void CWuvSlotCtrlSwitch::LabelClicked()
{
    if (!m_bCheckable)
        return;
    // The touched icon names the wanted choice; it does not flip the state. With the switch
    // checked, touching the lower icon gives false and emits Toggled(false), while touching the
    // upper one changes nothing. sender() is valid only during a signal, so this must not be
    // called directly.
    const bool checked = sender() == m_pChecked;
    if (checked == m_bChecked)
        return;
    m_bChecked = checked;
    UpdateView();
    emit Toggled(m_bChecked);
}

// The argument tells whether that choice is the current one, hence the negation for the unchecked
// icon. If checked and not checkable, the upper label shows and the lower one is hidden; if
// checkable, both show. The base version comes last to recolour the text and schedule the repaint.
void CWuvSlotCtrlSwitch::UpdateView()
{
    if (const QPixmap* pPixmap = GetCheckedPixmap(m_bChecked))
        m_pChecked->setPixmap(*pPixmap);
    m_pChecked->setVisible(m_bCheckable || m_bChecked);
    if (const QPixmap* pPixmap = GetUncheckedPixmap(!m_bChecked))
        m_pUnchecked->setPixmap(*pPixmap);
    m_pUnchecked->setVisible(m_bCheckable || !m_bChecked);
    CWuvSlotCtrl::UpdateView();
}

// ---------------------------------------------------------------------------

bool CWuvSlotCtrlRack::IsInitialized = false;
TPaintInfo CWuvSlotCtrlRack::SlotNormalDeselected;
TPaintInfo CWuvSlotCtrlRack::SlotNormalSelected;
TPaintInfo CWuvSlotCtrlRack::SlotErrorDeselected;
TPaintInfo CWuvSlotCtrlRack::SlotErrorSelected;
TPaintInfo CWuvSlotCtrlRack::SpindiscNormalDeselected;
TPaintInfo CWuvSlotCtrlRack::SpindiscNormalSelected;
TPaintInfo CWuvSlotCtrlRack::SpindiscErrorDeselected;
TPaintInfo CWuvSlotCtrlRack::SpindiscErrorSelected;
QPixmap* CWuvSlotCtrlRack::RackFormatUnknown = nullptr;
QPixmap* CWuvSlotCtrlRack::RackFormat24Well = nullptr;
QPixmap* CWuvSlotCtrlRack::RackFormat96Well = nullptr;

// Must run before a slot can have an editable rack type, because SetRackType dereferences
// RackFormatUnknown without testing it.
void CWuvSlotCtrlRack::Initialize()
{
    if (IsInitialized)
        return;
    IsInitialized = true;
    const QString& d = WuvSlotCtrlImages;
    SlotNormalDeselected = Img(d + QStringLiteral("plate_enabled.png"));
    SlotNormalSelected = Img(d + QStringLiteral("plate_selected.png"));
    SlotErrorDeselected = Img(d + QStringLiteral("plate_incomplete-enabled.png"));
    SlotErrorSelected = Img(d + QStringLiteral("plate_incomplete-selected.png"));
    SpindiscNormalDeselected = Img(d + QStringLiteral("spindisc_enabled.png"));
    SpindiscNormalSelected = Img(d + QStringLiteral("spindisc_selected.png"));
    SpindiscErrorDeselected = Img(d + QStringLiteral("spindisc_incomplete-enabled.png"));
    SpindiscErrorSelected = Img(d + QStringLiteral("spindisc_incomplete-selected.png"));
    RackFormatUnknown = Pxm(d + QStringLiteral("icon-undefined.png"));
    RackFormat24Well = Pxm(d + QStringLiteral("icon-24well.png"));
    RackFormat96Well = Pxm(d + QStringLiteral("icon-96well.png"));
}

CWuvSlotCtrlRack::CWuvSlotCtrlRack(QWidget* parent) : CWuvSlotCtrlSwitch(parent)
{
    Initialize();
    // Neither value is editable yet, so these calls leave both labels empty and the format icon
    // hidden instead of showing prompts.
    SetRackId(QString());
    SetRackType(QString(), GUIControls::Slots::FormatUndefined);
    UpdateView();
}

// The prompt goes to the label alone. m_RackId stays empty, so GetRackId never returns the prompt
// and IsErroneous still sees that the ID is absent.
void CWuvSlotCtrlRack::SetRackId(const QString& id)
{
    m_RackId = id;
    if (m_bRackIdEditable && id.isEmpty())
        RackIDLabel()->setText(QCoreApplication::translate("CWuvSlotCtrlRack", "> Define rack ID"));
    else
        RackIDLabel()->setText(id);
    UpdateView();
}

QString CWuvSlotCtrlRack::GetRackId() const
{
    return m_RackId;
}

void CWuvSlotCtrlRack::SetId(const QString& id)
{
    SetRackId(id);
}

QString CWuvSlotCtrlRack::GetId() const
{
    return GetRackId();
}

// With an empty editable type the format is ignored and the undefined icon accompanies the prompt.
// Otherwise the format decides, even for an empty type: 24 and 96 wells show their icon, and
// FormatUndefined hides it.
void CWuvSlotCtrlRack::SetRackType(const QString& type, GUIControls::Slots::ERackFormat format)
{
    m_RackType = type;
    QLabel* pIcon = RackTypeIconLabel();
    if (m_bRackTypeEditable && type.isEmpty()) {
        RackTypeLabel()->setText(QCoreApplication::translate("CWuvSlotCtrlRack", "> Define rack type ..."));
        pIcon->setPixmap(*RackFormatUnknown);
        pIcon->show();
    } else {
        RackTypeLabel()->setText(type);
        const QPixmap* pPixmap = format == GUIControls::Slots::Format24Well   ? RackFormat24Well
                                 : format == GUIControls::Slots::Format96Well ? RackFormat96Well
                                                                              : nullptr;
        if (pPixmap)
            pIcon->setPixmap(*pPixmap);
        pIcon->setVisible(pPixmap != nullptr);
    }
    UpdateView();
}

QString CWuvSlotCtrlRack::GetRackType() const
{
    return m_RackType;
}

void CWuvSlotCtrlRack::SetRackIdEditable(bool editable)
{
    m_bRackIdEditable = editable;
    // Setting the same ID again swaps the label between the prompt and the empty text when no ID
    // is known.
    SetRackId(m_RackId);
}

// The earlier format is not stored, so the type is set again with FormatUndefined, which hides the
// icon of a known type. Call SetRackType with the format after this, not before.
void CWuvSlotCtrlRack::SetRackTypeEditable(bool editable)
{
    m_bRackTypeEditable = editable;
    SetRackType(m_RackType, GUIControls::Slots::FormatUndefined);
}

// An empty value counts only if it is editable: a slot with no ID and a fixed ID field is not
// erroneous.
bool CWuvSlotCtrlRack::IsErroneous() const
{
    return (m_bRackTypeEditable && m_RackType.isEmpty()) || (m_bRackIdEditable && m_RackId.isEmpty());
}

// The outline picture appears only while the slot is disabled, through the base version. An
// enabled slot that is outlined keeps its rack picture and gets gray text. IsErroneous is virtual,
// so a derived class can supply its own test.
const TPaintInfo& CWuvSlotCtrlRack::GetNormalPaintInfo() const
{
    if (!IsEnabled())
        return CWuvSlotCtrl::GetNormalPaintInfo();
    if (IsErroneous())
        return IsSelected() ? SlotErrorSelected : SlotErrorDeselected;
    return IsSelected() ? SlotNormalSelected : SlotNormalDeselected;
}

// Same choice as for the plate, made when the slot is at least 194 pixels high.
const TPaintInfo& CWuvSlotCtrlRack::GetSpindiscPaintInfo() const
{
    if (!IsEnabled())
        return CWuvSlotCtrl::GetSpindiscPaintInfo();
    if (IsErroneous())
        return IsSelected() ? SpindiscErrorSelected : SpindiscErrorDeselected;
    return IsSelected() ? SpindiscNormalSelected : SpindiscNormalDeselected;
}

// ---------------------------------------------------------------------------

bool CWuvSlotCtrlInput::IsInitialized = false;

// Loads no pictures, as an input slot uses the looks of CWuvSlotCtrlRack.
void CWuvSlotCtrlInput::Initialize()
{
    IsInitialized = true;
}

CWuvSlotCtrlInput::CWuvSlotCtrlInput(QWidget* parent) : CWuvSlotCtrlRack(parent)
{
    Initialize();
}

bool CWuvSlotCtrlReagent::IsInitialized = false;

void CWuvSlotCtrlReagent::Initialize()
{
    IsInitialized = true;
}

CWuvSlotCtrlReagent::CWuvSlotCtrlReagent(QWidget* parent) : CWuvSlotCtrlRack(parent)
{
    Initialize();
}

// ---------------------------------------------------------------------------

bool CWuvSlotCtrlInputOrReagent::IsInitialized = false;
TPaintInfo CWuvSlotCtrlInputOrReagent::SlotDeactivated;
QPixmap* CWuvSlotCtrlInputOrReagent::InputActiveIcon = nullptr;
QPixmap* CWuvSlotCtrlInputOrReagent::InputSwitchIcon = nullptr;
QPixmap* CWuvSlotCtrlInputOrReagent::ReagentActiveIcon = nullptr;
QPixmap* CWuvSlotCtrlInputOrReagent::ReagentSwitchIcon = nullptr;

void CWuvSlotCtrlInputOrReagent::Initialize()
{
    if (IsInitialized)
        return;
    IsInitialized = true;
    const QString& d = WuvSlotCtrlImages;
    SlotDeactivated = Img(d + QStringLiteral("plate_passive.png"));
    InputActiveIcon = Pxm(d + QStringLiteral("switch-to-input_active.png"));
    InputSwitchIcon = Pxm(d + QStringLiteral("switch-to-input_enabled.png"));
    ReagentActiveIcon = Pxm(d + QStringLiteral("switch-to-reagent_active.png"));
    ReagentSwitchIcon = Pxm(d + QStringLiteral("switch-to-reagent_enabled.png"));
}

CWuvSlotCtrlInputOrReagent::CWuvSlotCtrlInputOrReagent(QWidget* parent) : CWuvSlotCtrlRack(parent)
{
    // SetCheckable triggers UpdateView, which fetches the switch icons. With the order reversed,
    // the first slot created would get null icons and keep blank labels until its next update.
    Initialize();
    SetCheckable(true);
}

// A disabled plate gets the passive picture even when outlined. The spindisc version is not
// overridden, so a tall slot still follows the outline flag.
const TPaintInfo& CWuvSlotCtrlInputOrReagent::GetNormalPaintInfo() const
{
    if (!IsEnabled())
        return SlotDeactivated;
    return CWuvSlotCtrlRack::GetNormalPaintInfo();
}

// Checked stands for input and unchecked for reagent. The active icon marks the current choice,
// and the switch icon offers the other one.
const QPixmap* CWuvSlotCtrlInputOrReagent::GetCheckedPixmap(bool active) const
{
    return active ? InputActiveIcon : InputSwitchIcon;
}

const QPixmap* CWuvSlotCtrlInputOrReagent::GetUncheckedPixmap(bool active) const
{
    return active ? ReagentActiveIcon : ReagentSwitchIcon;
}

// ---------------------------------------------------------------------------

CWuvSlotCtrlLoadingInformation::CWuvSlotCtrlLoadingInformation(QWidget* parent) : CWuvSlotCtrlRack(parent)
{
    m_pLabelSegmentationInformation = new QLabel(this);
    m_pLabelSegmentationInformation->setObjectName(QStringLiteral("m_pLabelSegmentationInformation"));
    // Sits directly below the rack type label, which ends at 66 + 36 = 102, and uses the same left
    // edge and width.
    m_pLabelSegmentationInformation->setGeometry(54, 102, 170, 20);
    m_pLabelSegmentationInformation->setFont(RackTypeLabel()->font());
    m_pLabelSegmentationInformation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pLabelSegmentationInformation->setWordWrap(true);
    m_pLabelSegmentationInformation->setTextFormat(Qt::PlainText);
    m_pLabelSegmentationInformation->hide();
}

CWuvSlotCtrlLoadingInformation::~CWuvSlotCtrlLoadingInformation()
{
    delete m_pLabelSegmentationInformation;
}

QLabel* CWuvSlotCtrlLoadingInformation::GetSegmentationLabel() const
{
    return m_pLabelSegmentationInformation;
}

// Does not call UpdateView, as the label repaints itself and its colour does not depend on the
// text.
void CWuvSlotCtrlLoadingInformation::SetSegmentationInformation(const QString& text)
{
    m_pLabelSegmentationInformation->setText(text);
    m_pLabelSegmentationInformation->setVisible(!text.isEmpty());
}

// Stores the flag without calling UpdateView; a later setter that does so brings the new picture
// up.
void CWuvSlotCtrlLoadingInformation::SetErroneous(bool erroneous)
{
    m_bErroneous = erroneous;
}

// Replaces the rack's test, so an empty editable ID or type still prompts but no longer selects
// the error picture. The owner's flag alone decides.
bool CWuvSlotCtrlLoadingInformation::IsErroneous() const
{
    return m_bErroneous;
}

// The base knows nothing of the extra label, so its colour is set here; the null test covers a
// call before the constructor has created it. Control then goes straight to CWuvSlotCtrl, past the
// switch's version, so the two switch labels are not refreshed from here.
void CWuvSlotCtrlLoadingInformation::UpdateView()
{
    if (m_pLabelSegmentationInformation)
        m_pLabelSegmentationInformation->setPalette(GetPalette());
    CWuvSlotCtrl::UpdateView();
}

#include "moc_CWuvSlotCtrlSwitch.cpp"
