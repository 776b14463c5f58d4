#pragma once

#include "editor/model/acs/CBioInternalControl.h"
#include "platform/klog/CKTracerSupport.h"

#include <QObject>
#include <QString>

class CErrorButton;
class CZELCheckBox;
class CZELComboBox;
class CZELLineEdit;
class QLabel;
class QStackedWidget;
class ZELTransferButton;

namespace AcsEditor
{
class CAssayControlSetEDT;
class IAssayControlSetManager;
class IPageHost;

// The overview controls of an assay control set (package, protocol, elution volume, the two flags
// and the internal control) over widgets a page hands in: fills them from the edited set, writes
// them back, checks every field, marks the invalid ones, shows a warning button beside each
// problem and explains it in a message box on a click. The overview page and the quick page each
// own one over their own controls of the same names.
class CFifthDialogHelper : public QObject, public CKTracerSupport
{
    Q_OBJECT

public:
    // host: the frame that refreshes the page and marks combo boxes; mainWidget: the parent of the
    // message boxes; manager: the page's assay control set manager. None is owned; all outlive the
    // helper. The controls belong to the page.
    CFifthDialogHelper(CZELComboBox* cmApplication, CZELLineEdit* dfApplicationName, CZELComboBox* cmProtocol,
                       CZELComboBox* cmEluate, CZELCheckBox* cbOvrEluate, CZELComboBox* cmInternalCtrl,
                       CZELLineEdit* dfICName, CZELLineEdit* dfICID, QStackedWidget* stackedWidgetICName,
                       CErrorButton* warnBtnICName, QStackedWidget* stackedWidgetICID, CErrorButton* warnBtnICID,
                       QStackedWidget* stackedWidgetApplication, CErrorButton* warnBtnAppName,
                       QStackedWidget* stackedWidgetICinProtocol, ZELTransferButton* indicatorBtnICinProtocol,
                       QStackedWidget* stackedWidgetProtocolWarning, CErrorButton* warnBtnProtocol,
                       CZELCheckBox* cbIsAllowedInIndependentRun, QStackedWidget* stackedWidgetEluateVolume,
                       CErrorButton* warnBtnEluateVolume, QLabel* lblICName, QLabel* lblICID, QLabel* lblIC,
                       ZELTransferButton* lblArrowICName, ZELTransferButton* lblArrowICID,
                       ZELTransferButton* lblArrowApplication, IPageHost& host, QWidget* mainWidget,
                       IAssayControlSetManager& manager);

    const char* GetTracerCategory() const override { return "ProcessDefinition.ACS"; }

    // Fills the controls from the edited set (mode 0 refills every list, mode 1 only the protocol
    // and elution volume lists) and recomputes every mark and warning button.
    void Populate(int mode);
    // Writes the controls into the edited set; always true.
    bool SaveDataToModel();
    // Every field is acceptable.
    bool IsValid();

    // The message boxes of the protocol, elution volume, IC name and IC ID warning buttons.
    void on_WarningButtonProtocol_clicked();
    void on_WarningButtonEluate_clicked();
    void on_m_warnBtnICName_clicked();
    void on_m_warnBtnICID_clicked();

    // After a change on the page: the Latin-only check of a typed package name, then the keyword
    // check, fill the page's package message, or empty it. A package the rules refuse stays
    // marked invalid (the check alone would mark a passing text valid).
    void CheckTypedPackageName(QString& message);

    // The box of the package warning button, parent the main widget: an edited set without
    // package asks for one, a keyword is refused with its message; otherwise an empty message is
    // filled with the package rule. The message is the page's own (the Latin-only check of the
    // page's package field sets it).
    void ExplainPackage(QString& message);

    // What the controls say, as SaveDataToModel writes it.
    QString GetPackageName() const;
    double GetElutionVolume();
    CBioInternalControl GetInternalControl() const;

private:
    CAssayControlSetEDT* Edited();
    void populateCategoryCombo(int mode);
    void populateProtocolCombo();
    void populateEluateVolumeList();
    void populateICInfo(int mode);
    void ShowICInfo();
    void HideICInfo();
    void SetICInfoVisible(bool visible);
    void UpdateWarningLabel();
    void UpdateWarningLabelForEluate();
    void UpdateWarningLabelForProtocol();
    void UpdateWarningLabelForICName();
    void UpdateWarningLabelForICID();
    void UpdateWarningLabelForPackage();
    bool IsNewICNameInUse() const;
    bool IsNewICIDInUse() const;
    // The "Other" item closes the package list.
    bool IsOtherPackageSelected() const;
    // The package the item "Other" stands for: a package "Other" the set has or was opened with
    // (a set stored under it keeps it), else none.
    QString OtherItemPackage() const;
    // The keyword message of a name typed for a new package; empty for a known package or the
    // item "Other".
    QString TypedPackageRefusal() const;
    void ShowWarning(const char* title, const QString& text, bool trace);

    CZELComboBox* m_cmApplication;
    CZELLineEdit* m_dfApplicationName;
    CZELComboBox* m_cmProtocol;
    CZELComboBox* m_cmEluate;
    CZELCheckBox* m_cbOvrEluate;
    CZELComboBox* m_cmInternalCtrl;
    CZELLineEdit* m_dfICName;
    CZELLineEdit* m_dfICID;
    CErrorButton* m_warnBtnICName;
    CErrorButton* m_warnBtnICID;
    CErrorButton* m_warnBtnAppName;
    ZELTransferButton* m_indicatorBtnICinProtocol;
    CErrorButton* m_warnBtnProtocol;
    CZELCheckBox* m_cbIsAllowedInIndependentRun;
    CErrorButton* m_warnBtnEluateVolume;
    QLabel* m_lblICName;
    QLabel* m_lblICID;
    QLabel* m_lblIC;
    ZELTransferButton* m_lblArrowICName;
    ZELTransferButton* m_lblArrowICID;
    ZELTransferButton* m_lblArrowApplication;
    IPageHost& m_host;
    QWidget* m_pMainWidget;
    IAssayControlSetManager& m_manager;
    QString m_strICNameMessage;
    QString m_strICIDMessage;
    QString m_strPackageMessage;
};
} // namespace AcsEditor
