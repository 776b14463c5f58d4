/*
 * Lays out a headline and four fixed places, and puts the slot controls it is given into these
 * places as child widgets. The places exist from construction on, while the list of controls grows
 * when a slot is first set. Slot numbers count from 1 and both arrays from 0, hence the "slot - 1"
 * in the lookups.
 */
#include "CJovRackDrawerCtrl.h"

#include "CJovSlotCtrl.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMetaObject>

struct CJovRackDrawerCtrl::Ui
{
    QWidget* SlotCtrl[4] = {};
    QLabel* HeadlineLabel = nullptr;

    void setupUi(QWidget* pOwner)
    {
        if (pOwner->objectName().isEmpty())
            pOwner->setObjectName(QStringLiteral("CJovRackDrawerCtrlClass"));
        pOwner->resize(262, 425);
        for (int i = 0; i < 4; ++i) {
            SlotCtrl[i] = new QWidget(pOwner);
            SlotCtrl[i]->setObjectName(QStringLiteral("SlotCtrl%1").arg(i + 1));
            // Places are 94 high and 100 apart, so the fourth runs from 330 to 424 in the widget's
            // 425.
            SlotCtrl[i]->setGeometry(0, 30 + 100 * i, 262, 94);
        }
        HeadlineLabel = new QLabel(pOwner);
        HeadlineLabel->setObjectName(QStringLiteral("HeadlineLabel"));
        HeadlineLabel->setGeometry(55, 10, 101, 20);
        QFont font(QStringLiteral("Arial"), 10, QFont::Normal);
        font.setItalic(false);
        font.setUnderline(false);
        font.setStrikeOut(false);
        HeadlineLabel->setFont(font);
        HeadlineLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        retranslateUi(pOwner);
        QMetaObject::connectSlotsByName(pOwner);
    }

    void retranslateUi(QWidget* pOwner)
    {
        pOwner->setWindowTitle(QStringLiteral("CJovRackDrawerCtrl"));
        HeadlineLabel->setText(QCoreApplication::translate("CJovRackDrawerCtrlClass", "Slots"));
    }
};

CJovRackDrawerCtrl::CJovRackDrawerCtrl(QWidget* parent) : QWidget(parent), m_pUi(std::make_unique<Ui>())
{
    m_pUi->setupUi(this);
}

// Ui is only declared in the header, and unique_ptr needs the complete type to delete it.
CJovRackDrawerCtrl::~CJovRackDrawerCtrl() = default;

QLabel* CJovRackDrawerCtrl::GetHeadline() const
{
    return m_pUi->HeadlineLabel;
}

QWidget* CJovRackDrawerCtrl::GetParentWidgetForSlot(unsigned int slot) const
{
    return slot >= 1 && slot <= 4 ? m_pUi->SlotCtrl[slot - 1] : nullptr;
}

void CJovRackDrawerCtrl::SetSlotCtrl(unsigned int slot, CJovSlotCtrl* ctrl)
{
    QWidget* pPlace = GetParentWidgetForSlot(slot);
    if (!pPlace)
        return;
    CJovSlotCtrl* pOld = GetSlotCtrl(slot);
    // Without this check the control would be deleted and then placed again.
    if (pOld == ctrl && ctrl)
        return;
    delete pOld;
    if (ctrl) {
        ctrl->setParent(pPlace);
        ctrl->move(0, 0);
        ctrl->resize(pPlace->size());
        // Changing a widget's parent hides it, so it has to be shown again.
        ctrl->show();
    }
    // Setting slot 3 first makes the list 3 long, with slots 1 and 2 null.
    if (m_SlotCtrls.size() < qsizetype(slot))
        m_SlotCtrls.resize(slot);
    m_SlotCtrls[slot - 1] = ctrl;
}

CJovSlotCtrl* CJovRackDrawerCtrl::GetSlotCtrl(unsigned int slot)
{
    if (slot < 1 || qsizetype(slot) > m_SlotCtrls.size())
        return nullptr;
    return m_SlotCtrls[slot - 1];
}

const CJovSlotCtrl* CJovRackDrawerCtrl::GetSlotCtrl(unsigned int slot) const
{
    // The cast only lets both overloads share one lookup; nothing is changed.
    return const_cast<CJovRackDrawerCtrl*>(this)->GetSlotCtrl(slot);
}

#include "moc_CJovRackDrawerCtrl.cpp"
