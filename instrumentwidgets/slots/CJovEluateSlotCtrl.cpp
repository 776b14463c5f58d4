/*
 * Builds three kinds of eluate slot on one another: a plain one, one with a processing-state icon
 * in the form's lower icon label, and one with a cooling toggle in the upper label. The icons sit
 * in one static holder shared by all slots and are loaded when the first editing slot is
 * constructed. The toggle itself keeps the cooling state, and its signal is passed on as
 * CoolingToggled.
 */
#include "CJovEluateSlotCtrl.h"

#include "JovSlotForm.h"
#include "instrumentwidgets/labels/CToggleButton.h"

#include <QLabel>

const QString TJovEluateSlotCtrlForEditingBitmapHolder::SubDirectory = QStringLiteral("31-jov-slot/");
bool TJovEluateSlotCtrlForEditingBitmapHolder::s_bLoaded = false;

void TJovEluateSlotCtrlForEditingBitmapHolder::Load()
{
    // The flag belongs to the class but the pixmaps to the object, so only the first holder to
    // load gets them.
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    const QString prefix = GetBitmapRootPath() + SubDirectory;
    m_pRemovable = LoadPixmap(prefix + QStringLiteral("icon-removable.png"));
    m_pLocked = LoadPixmap(prefix + QStringLiteral("icon-locked.png"));
}

CJovEluateSlotCtrl::CJovEluateSlotCtrl(QWidget* parent) : CJovSlotCtrlRackWithBatches(parent)
{
    SetEnabled(true);
}

TJovEluateSlotCtrlForEditingBitmapHolder CJovEluateSlotCtrlForEditing::Images;

CJovEluateSlotCtrlForEditing::CJovEluateSlotCtrlForEditing(QWidget* parent) : CJovEluateSlotCtrl(parent)
{
    // A QPixmap needs an existing QGuiApplication, so loading cannot happen when the static holder
    // is constructed.
    Images.Load();
}

void CJovEluateSlotCtrlForEditing::SetProcessingState(EProcessingState state)
{
    QLabel* pIcon = Form().lbLowerIcon;
    const QPixmap* pPixmap = state == ProcessingStateLocked      ? Images.m_pLocked
                             : state == ProcessingStateRemovable ? Images.m_pRemovable
                                                                 : nullptr;
    if (pPixmap)
        pIcon->setPixmap(*pPixmap);
    pIcon->setVisible(pPixmap != nullptr);
    UpdateView();
}

CJovCoolableEluateSlotCtrl::CJovCoolableEluateSlotCtrl(QWidget* parent) : CJovEluateSlotCtrlForEditing(parent)
{
    m_pCoolingButton = new CCoolingButton(Form().lbUpperIcon);
    m_pCoolingButton->setObjectName(QStringLiteral("CoolingButton"));
    connect(m_pCoolingButton, &CToggleButton::Toggled, this, &CJovCoolableEluateSlotCtrl::CoolingToggled);
    // The base constructor hides this label, and a child of a hidden widget stays invisible.
    Form().lbUpperIcon->show();
}

CJovCoolableEluateSlotCtrl::~CJovCoolableEluateSlotCtrl()
{
    // The labels are still alive here, as child widgets go only with the QWidget base, and the
    // deleted button leaves its parent's child list.
    delete m_pCoolingButton;
}

void CJovCoolableEluateSlotCtrl::SetCooled(bool cooled)
{
    m_pCoolingButton->SetChecked(cooled);
}

bool CJovCoolableEluateSlotCtrl::IsCooled() const
{
    return m_pCoolingButton->IsChecked();
}

CCoolingButton* CJovCoolableEluateSlotCtrl::GetCoolingButton() const
{
    return m_pCoolingButton;
}

#include "moc_CJovEluateSlotCtrl.cpp"
