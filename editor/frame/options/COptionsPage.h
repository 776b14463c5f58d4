#pragma once

#include "editor/model/dyes/CDye.h"
#include "editor/model/dyes/CDyeList.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class CErrorButton;
class CZELGDPllusTableViewQItemDelegate;
class CZELGDPllusTableViewStyle;
class CZELLineEdit;
class IOption;
class QTableWidget;
class QTableWidgetItem;
class Ui_OptionWidget;

namespace AcsEditor
{
// The editor's tab in the console's options dialog: how new definitions are edited (guided tour or
// quick mode) and the two dye lists that the assay parameter set pages offer, predefined dyes (a
// name each) and ABI dyes (six texts each, at most ten of each kind). Edits live in the page until
// the dialog is confirmed; OnApply then hands "GuidedTour" and the "DyesList" XML text to the
// plug-in's options.
class COptionsPage : public QWidget, public CKTracerSupport
{
    Q_OBJECT

public:
    // At most this many dyes of each kind.
    static constexpr int MaxDyesOfAKind = 10;

    // The options (the plug-in object) are not owned.
    COptionsPage(IOption* pOptions, QWidget* pParent);
    ~COptionsPage() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.ACS"; }

public slots:
    // The console's options dialog was confirmed: the mode and the dye lists become options.
    void OnApply();

private slots:
    void on_btnAddDye_clicked(bool checked);
    void on_btnRemoveDye_clicked(bool checked);
    void on_btnChangeDye_clicked(bool checked);
    void on_btnAddABIDye_clicked(bool checked);
    void on_btnRemoveABIDye_clicked(bool checked);
    void on_btnChangeABIDye_clicked(bool checked);
    void on_txtDyes_textChanged(const QString& text);
    void on_txtDetector_textChanged(const QString& text);
    void on_txtReporter_textChanged(const QString& text);
    void on_txtDescription_textChanged(const QString& text);
    void on_txtComments_textChanged(const QString& text);
    void on_txtQuencher_textChanged(const QString& text);
    void on_txtSequence_textChanged(const QString& text);
    void on_btnWarnDye_clicked();
    void on_btnWarnDetector_clicked();
    void on_btnWarnReporter_clicked();
    void on_btnWarnDescription_clicked();
    void on_btnWarnComments_clicked();
    void on_btnWarnQuencher_clicked();
    void on_btnWarnSequence_clicked();
    void HandleSignalDyeListClicked(QTableWidgetItem* pItem);
    void HandleSignalABIDyeListClicked(QTableWidgetItem* pItem);

private:
    void InitPreDefinedDyesList();
    void InitABIDyesList();
    // Both tables from the dye list (after every change of it).
    void PopulateTables();
    void PopulateDyeList();
    void PopulateABIDyeList();
    // The dye of the six ABI fields, as entered.
    CDye GetABIDye() const;
    // Add (and Modify) of the ABI tab by the fields; false when a field keeps them disabled.
    bool UpdateButtonStatus();
    bool ChangeDye(const CDye& dye);
    bool ChangeABIDye(const CDye& dye);
    bool DeleteDye(const CDye& dye);
    bool DeleteABIDye(const CDye& dye);

    // Whether the user confirms the removal of the selected dye.
    bool ConfirmRemove();
    void ShowAlreadyPresent();
    // The Latin-only check of an ABI field, then the buttons.
    void CheckABIField(CErrorButton* pWarning, CZELLineEdit* pField);
    void ShowWarning(const QString& title);
    void ClearABIFields();
    void SetPredefinedButtons(bool add, bool remove, bool change);
    void SetABIButtons(bool add, bool change, bool remove);
    int CountDyes(bool abi) const;
    // A dye without details is a predefined dye; one with ABI details an ABI dye.
    static bool IsPredefinedDye(const CDye& dye);
    static bool IsABIDye(const CDye& dye);
    // The seven warning buttons, the Dyes tab's first.
    QList<CErrorButton*> WarningButtons() const;
    // The dye name that Add and Modify of the Dyes tab take from the name field.
    QString EnteredDyeName() const;
    // Base colour, header, selection and the shared style and delegate of a dye table.
    void PrepareTable(QTableWidget* pTable);

    std::unique_ptr<Ui_OptionWidget> m_pUi;
    IOption* m_pOptions;
    CDyeList m_dyeList;
    CDye m_selectedABIDye;
    QString m_strSelectedDyeName;
    QString m_strWarningText;
    std::unique_ptr<CZELGDPllusTableViewStyle> m_pTableStyle;
    std::unique_ptr<CZELGDPllusTableViewQItemDelegate> m_pTableDelegate;
};
} // namespace AcsEditor
