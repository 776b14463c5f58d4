#pragma once

#include "CFifthDialogHelper.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <memory>

namespace AcsEditor
{
class IPageHost;

// The overview controls of a form: the overview page's and the quick page's forms carry them under
// the same object names.

// The checks over the form's overview controls.
template<class TForm>
std::unique_ptr<CFifthDialogHelper> MakeOverviewChecks(TForm& ui, IPageHost& host, QWidget* mainWidget,
                                                       IAssayControlSetManager& manager)
{
    return std::make_unique<CFifthDialogHelper>(
        ui.m_cmApplication, ui.m_dfApplicationName, ui.m_cmProtocol, ui.m_cmEluate, ui.m_cbOvrEluate,
        ui.m_cmInternalCtrl, ui.m_dfICName, ui.m_dfICID, ui.StackedWidgetICName, ui.m_warnBtnICName,
        ui.StackedWidgetICID, ui.m_warnBtnICID, ui.StackedWidgetApplication, ui.m_warnBtnAppName,
        ui.StackedWidgetICinProtocol, ui.m_indicatorBtnICinProtocol, ui.StackedWidgetProtocolWarning,
        ui.m_warnBtnProtocol, ui.m_cbIsAllowedInIndependentRun, ui.StackedWidgetEluateVolume, ui.m_warnBtnEluateVolume,
        ui.m_lblICName, ui.m_lblICID, ui.m_lblIC, ui.m_lblArrowICName, ui.m_lblArrowICID, ui.m_lblArrowApplication,
        host, mainWidget, manager);
}

// Every change a user makes to the overview controls reaches the page's slot: a choice in a list,
// a typed text, a click on a check box.
template<class TForm, class TPage>
void ConnectOverviewChanges(TForm& ui, TPage* page, void (TPage::*slot)())
{
    for (QComboBox* combo : {static_cast<QComboBox*>(ui.m_cmApplication), static_cast<QComboBox*>(ui.m_cmProtocol),
                             static_cast<QComboBox*>(ui.m_cmEluate), static_cast<QComboBox*>(ui.m_cmInternalCtrl)})
        QObject::connect(combo, &QComboBox::activated, page, slot);
    for (QLineEdit* edit : {static_cast<QLineEdit*>(ui.m_dfApplicationName), static_cast<QLineEdit*>(ui.m_dfICName),
                            static_cast<QLineEdit*>(ui.m_dfICID)})
        QObject::connect(edit, &QLineEdit::textEdited, page, slot);
    for (QAbstractButton* box : {static_cast<QAbstractButton*>(ui.m_cbOvrEluate),
                                 static_cast<QAbstractButton*>(ui.m_cbIsAllowedInIndependentRun)})
        QObject::connect(box, &QAbstractButton::clicked, page, slot);
}
} // namespace AcsEditor
