/*
 * Runs a slot control whose icon toggles a checked state by touch, and a cooling slot with
 * temperature labels on top of it. A click reaches LabelClicked, which flips the flag through
 * Toggle; SetChecked sets the same flag from code, and both refresh the view before emitting
 * Toggled. UpdateView climbs the class chain: the cooling class styles its labels, the toggle
 * class fetches the icon through the virtual GetIconPixmap, and the base class finishes. The
 * cooling pictures are static, loaded by the first cooling control and shared by later ones.
 */
#include "CWuvSlotCtrlToggle.h"

#include "instrumentwidgets/labels/CClickableLabel.h"

#include <QCoreApplication>
#include <QLabel>

CWuvSlotCtrlToggle::CWuvSlotCtrlToggle(QWidget* parent) : CWuvSlotCtrl(parent)
{
    m_pIcon = new CClickableLabel(this);
    m_pIcon->setObjectName(QStringLiteral("lbIcon"));
    m_pIcon->setGeometry(3, 36, 37, 33);
    m_pIcon->setFrameStyle(QFrame::NoFrame | QFrame::Plain);
    connect(m_pIcon, qOverload<>(&CClickableLabel::LabelClicked), this, &CWuvSlotCtrlToggle::LabelClicked);
}

CWuvSlotCtrlToggle::~CWuvSlotCtrlToggle()
{
    // Deleting a child here is allowed because a QObject takes itself off its parent's list, so
    // the QWidget destructor does not delete it again.
    delete m_pIcon;
}

CClickableLabel* CWuvSlotCtrlToggle::GetIconLabel() const
{
    return m_pIcon;
}

void CWuvSlotCtrlToggle::SetCheckable(bool checkable)
{
    // The flag gates touches, not code: with it off, SetChecked still changes the state.
    m_bCheckable = checkable;
    UpdateView();
}

bool CWuvSlotCtrlToggle::IsCheckable() const
{
    return m_bCheckable;
}

void CWuvSlotCtrlToggle::SetChecked(bool checked)
{
    // Setting the value already held must not emit Toggled, so a receiver that writes the same
    // state back ends the exchange here instead of looping.
    if (checked == m_bChecked)
        return;
    m_bChecked = checked;
    UpdateView();
    emit Toggled(m_bChecked);
}

bool CWuvSlotCtrlToggle::IsChecked() const
{
    return m_bChecked;
}

void CWuvSlotCtrlToggle::SetButtonVisible(bool visible)
{
    m_pIcon->setVisible(visible);
    update();
}

void CWuvSlotCtrlToggle::LabelClicked()
{
    if (m_bCheckable)
        Toggle();
}

void CWuvSlotCtrlToggle::Toggle()
{
    m_bChecked = !m_bChecked;
    UpdateView();
    emit Toggled(m_bChecked);
}

void CWuvSlotCtrlToggle::UpdateView()
{
    // With no pixmap the label keeps its earlier picture, and the base refresh still runs.
    if (const QPixmap* pIcon = GetIconPixmap())
        m_pIcon->setPixmap(*pIcon);
    CWuvSlotCtrl::UpdateView();
}

// ---------------------------------------------------------------------------

const QString CWuvSlotCtrlCooling::CoolingImages = QStringLiteral("23-cooling/");
bool CWuvSlotCtrlCooling::IsInitialized = false;
TPaintInfo CWuvSlotCtrlCooling::PositionActive;
TPaintInfo CWuvSlotCtrlCooling::PositionActiveWarning;
TPaintInfo CWuvSlotCtrlCooling::PositionPassive;
TPaintInfo CWuvSlotCtrlCooling::PositionDisabled;
QPixmap* CWuvSlotCtrlCooling::CoolingOffSwitchIcon = nullptr;
QPixmap* CWuvSlotCtrlCooling::CoolingOnSwitchIcon = nullptr;

void CWuvSlotCtrlCooling::Initialize()
{
    // Runs from the constructor rather than during static initialization, because a QPixmap needs
    // an existing QGuiApplication. The flag makes later controls reuse the pictures.
    if (IsInitialized)
        return;
    IsInitialized = true;
    PositionActive = Img(CoolingImages + QStringLiteral("position-active-normal.png"));
    PositionActiveWarning = Img(CoolingImages + QStringLiteral("position-active-warning.png"));
    PositionPassive = Img(CoolingImages + QStringLiteral("position-passive-normal.png"));
    PositionDisabled = Img(CoolingImages + QStringLiteral("position-disabled.png"));
    CoolingOffSwitchIcon = Pxm(CoolingImages + QStringLiteral("toggle-cooling-active.png"));
    CoolingOnSwitchIcon = Pxm(CoolingImages + QStringLiteral("toggle-cooling-inactive.png"));
}

namespace
{
QLabel* CoolingLabel(QWidget* pOwner, const char* name, const QRect& geometry, const QString& text, bool big)
{
    auto* pLabel = new QLabel(pOwner);
    pLabel->setObjectName(QLatin1String(name));
    pLabel->setGeometry(geometry);
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setText(text);
    if (big)
        pLabel->setFont(QFont(QStringLiteral("Arial"), 18));
    return pLabel;
}
}

CWuvSlotCtrlCooling::CWuvSlotCtrlCooling(QWidget* parent) : CWuvSlotCtrlToggle(parent)
{
    // Must precede SetCheckable below, whose refresh asks GetIconPixmap for the pictures loaded
    // here.
    Initialize();
    const auto tr = [](const char* text) { return QCoreApplication::translate("CWuvSlotCtrlCooling", text); };
    lbCurrentText = CoolingLabel(this, "lbCurrentText", QRect(147, 45, 75, 24), tr("current"), false);
    lbCurrentTemperature = CoolingLabel(this, "lbCurrentTemperature", QRect(57, 45, 55, 24), QStringLiteral("-"), true);
    lbCurrentTemperature->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbCurrentC = CoolingLabel(this, "lbCurrentC", QRect(115, 45, 26, 24), QStringLiteral("\u00B0C"), true);
    lbTargetText = CoolingLabel(this, "lbTargetText", QRect(147, 88, 75, 24), tr("target"), false);
    lbTargetTemperature = CoolingLabel(this, "lbTargetTemperature", QRect(57, 88, 55, 24), QStringLiteral("-"), true);
    lbTargetTemperature->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbTargetC = CoolingLabel(this, "lbTargetC", QRect(115, 88, 26, 24), QStringLiteral("\u00B0C"), true);
    const QPalette gray = TextPalette(QColor(Qt::gray));
    for (QLabel* pLabel : {lbTargetText, lbTargetTemperature, lbTargetC})
        pLabel->setPalette(gray);
    // Comes last because it calls UpdateView, which in this constructor already resolves to the
    // cooling version and touches all six labels.
    SetCheckable(true);
}

CWuvSlotCtrlCooling::~CWuvSlotCtrlCooling()
{
    for (QLabel* pLabel :
         {lbCurrentText, lbCurrentTemperature, lbCurrentC, lbTargetText, lbTargetTemperature, lbTargetC})
        delete pLabel;
}

void CWuvSlotCtrlCooling::SetCooling(bool cooling)
{
    SetChecked(cooling);
}

bool CWuvSlotCtrlCooling::IsCooling() const
{
    return IsChecked();
}

void CWuvSlotCtrlCooling::SetCurrentTemperature(int tenths)
{
    m_CurrentTemperature = tenths;
    // Tenths become one decimal: 45 shows as "4.5" and 0 as "0.0", which keeps a real zero
    // distinct from the cleared "-".
    lbCurrentTemperature->setText(QString::number(tenths / 10.0, 'f', 1));
    UpdateView();
}

void CWuvSlotCtrlCooling::SetTargetTemperature(int tenths)
{
    m_TargetTemperature = tenths;
    lbTargetTemperature->setText(QString::number(tenths / 10.0, 'f', 1));
    UpdateView();
}

void CWuvSlotCtrlCooling::ClearCurrentTemperature()
{
    lbCurrentTemperature->setText(QStringLiteral("-"));
    m_CurrentTemperature = 0;
}

void CWuvSlotCtrlCooling::ClearTargetTemperature()
{
    lbTargetTemperature->setText(QStringLiteral("-"));
    m_TargetTemperature = 0;
}

int CWuvSlotCtrlCooling::GetCurrentTemperature(bool* valid) const
{
    // Zero is both a real reading and the cleared value, so the label text decides: 0 with "-" is
    // invalid, 0 with "0.0" is valid. Passing null skips the check.
    if (valid)
        *valid = !(m_CurrentTemperature == 0 && lbCurrentTemperature->text() == QLatin1String("-"));
    return m_CurrentTemperature;
}

int CWuvSlotCtrlCooling::GetTargetTemperature(bool* valid) const
{
    if (valid)
        *valid = !(m_TargetTemperature == 0 && lbTargetTemperature->text() == QLatin1String("-"));
    return m_TargetTemperature;
}

void CWuvSlotCtrlCooling::SetTemperatureRange(int tenths)
{
    m_TemperatureRange = tenths;
}

int CWuvSlotCtrlCooling::GetTemperatureRange() const
{
    return m_TemperatureRange;
}

bool CWuvSlotCtrlCooling::IsErroneous() const
{
    // The limit itself still passes: with the default range of 20, a target of 40 and a current
    // value of 60 give false, while 61 gives true.
    return std::abs(m_TargetTemperature - m_CurrentTemperature) > m_TemperatureRange;
}

const TPaintInfo& CWuvSlotCtrlCooling::GetPaintInfo() const
{
    // The order sets the priority: the disabled look wins over any cooling state, and the range
    // check counts only while cooling is on.
    if (!IsEnabled())
        return PositionDisabled;
    if (!IsCooling())
        return PositionPassive;
    return IsErroneous() ? PositionActiveWarning : PositionActive;
}

const QPixmap* CWuvSlotCtrlCooling::GetIconPixmap() const
{
    // While cooling, the control shows toggle-cooling-active.png, which Initialize stores in
    // CoolingOffSwitchIcon; otherwise it shows toggle-cooling-inactive.png.
    return IsCooling() ? CoolingOffSwitchIcon : CoolingOnSwitchIcon;
}

void CWuvSlotCtrlCooling::UpdateView()
{
    const QPalette current = TextPalette(IsOutlined() ? QColor(Qt::gray) : QColor(0x40, 0x44, 0x47));
    for (QLabel* pLabel : {lbCurrentText, lbCurrentTemperature, lbCurrentC})
        pLabel->setPalette(current);
    for (QLabel* pLabel : {lbTargetText, lbTargetTemperature, lbTargetC})
        pLabel->setVisible(IsCooling());
    CWuvSlotCtrlToggle::UpdateView();
}

#include "moc_CWuvSlotCtrlToggle.cpp"
