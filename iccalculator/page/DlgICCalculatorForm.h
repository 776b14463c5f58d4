/*
 * Declares a plain holder of public widget pointers for the calculator page, with one function to
 * build the tree and one to set its texts. Every pointer starts as null, so setupUi has to run
 * before code reads a widget through an instance. The class has no destructor and deletes nothing,
 * which leaves the widgets' lifetime to Qt's parent and child ownership. The members are public,
 * so a rename here reaches all code that uses the widget by name.
 */
#pragma once

#include "ZELGUIControls/CBackGroundWidget.h"
#include "ZELGUIControls/CDheaderWhite.h"
#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CFooterButton.h"
#include "ZELGUIControls/CGBToplevel.h"
#include "ZELGUIControls/CRadioButton.h"
#include "ZELGUIControls/CZELComboBox.h"
#include "ZELGUIControls/CZELGDPlusReadOnlyTableWidget.h"
#include "ZELGUIControls/CZELLineEdit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

// The widget tree of the calculator page: the "Input" column (assay control
// set, labware, number of samples, elution volume, IC mode and amount,
// Calculate and the calculation data) beside the "Result" column (pipetting
// scheme, remark, dispense table, number of tubes, disclaimer). Holds no
// behaviour; every visible text is set by RetranslateUi in the context
// "DlgICCalculator".
namespace Ui
{
class DlgICCalculator
{
public:
    QGridLayout* gridLayout = nullptr;
    CDheaderWhite* InputGroupBox = nullptr;
    QFrame* frame_4 = nullptr;
    QLabel* label_17 = nullptr;
    QLabel* m_lblACS = nullptr;
    CErrorButton* m_btnACSError = nullptr;
    CZELComboBox* m_cmbACS = nullptr;
    QLabel* label_18 = nullptr;
    QLabel* m_lblLabware = nullptr;
    CErrorButton* m_btnLabwareError = nullptr;
    CZELComboBox* m_cmbLabware = nullptr;
    QLabel* label_19 = nullptr;
    QLabel* m_lblNumberOfSamples = nullptr;
    CErrorButton* m_btnNumberOfSamplesError = nullptr;
    // The controller takes the number of samples as text and converts it with toUInt, so "12"
    // becomes 12 while "1.5" counts as no number.
    CZELLineEdit* m_txtNumberOFSamples = nullptr;
    QLabel* lblNoOfSamplesRange = nullptr;
    QLabel* label_20 = nullptr;
    QLabel* m_lblEluateVolume = nullptr;
    CErrorButton* m_btnEluateVolumeError = nullptr;
    CZELComboBox* m_cmbEluateVolume = nullptr;
    QLabel* m_lblEluateVolumeUnit = nullptr;
    CGBToplevel* InternalContolModeGroupbox = nullptr;
    // The controller receives the choice between the two modes as one bool, perSample; when it
    // turns false, the per-sample amount in the record is cleared.
    CRadioButton* m_rbtnInternalControlPerEluate = nullptr;
    CRadioButton* m_rbtnInternalControlPerSample = nullptr;
    QFrame* frame_3 = nullptr;
    CErrorButton* m_btnInternalControlError = nullptr;
    CZELLineEdit* m_txtInternalControl = nullptr;
    QLabel* m_lblInternalControlUnit_2 = nullptr;
    QLabel* m_lblIcPerEluateRange = nullptr;
    QFrame* frame_2 = nullptr;
    CErrorButton* m_btnInternalControlPerSampleError = nullptr;
    // The controller reads the text of the page's member of this name directly and parses it in
    // the C locale, so the decimal separator must be a point, as in "2.5".
    CZELLineEdit* m_txtInternalControlPerSample = nullptr;
    QLabel* m_lblInternalControlUnit = nullptr;
    QLabel* m_lblIcPerSampleRange = nullptr;
    CFooterButton* m_btnCalculate = nullptr;
    CGBToplevel* CalculationDataGroupbox = nullptr;
    QLabel* m_lblInfoSymbol = nullptr;
    // A stacked widget shows one of its pages at a time, so what is placed on page and what is
    // placed on page_2 are never in view together.
    QStackedWidget* CalculationDataStackedWidget = nullptr;
    QWidget* page = nullptr;
    QLabel* m_lblInitialEluationVolume = nullptr;
    CZELLineEdit* m_txtInitialEluationVolume = nullptr;
    QLabel* m_lblInitialEluationVolumeUnit = nullptr;
    QLabel* m_lblVolumeInternalControlPerSample = nullptr;
    CZELLineEdit* m_txtVolumeInternalControlPerSample = nullptr;
    QLabel* m_lblVolumeInternalControlPerSampleUnit = nullptr;
    QLabel* m_lblCarrierRNAPerSample = nullptr;
    CZELLineEdit* m_txtCarrierRNAPerSample = nullptr;
    QLabel* m_lblCarrierRNAPerSampleUnit = nullptr;
    QWidget* page_2 = nullptr;
    QLabel* label = nullptr;
    CDheaderWhite* ResultsGroupBox = nullptr;
    QStackedWidget* ResultsStackedWidget = nullptr;
    QWidget* page_3 = nullptr;
    QLabel* m_lblPipettingScheme = nullptr;
    CZELGDPlusReadOnlyTableWidget* m_tblPipettingScheme = nullptr;
    QLabel* m_lblRemark = nullptr;
    QLineEdit* m_txtRemark = nullptr;
    QLabel* m_lblTotalDispenseVolumePerSingleTube = nullptr;
    CZELGDPlusReadOnlyTableWidget* m_tblTotalDispenseVolumePerSingleTube = nullptr;
    QLabel* m_lblNumberOfTubes = nullptr;
    CZELLineEdit* m_txtNumberOfTubes = nullptr;
    QLabel* label_2 = nullptr;
    QWidget* page_4 = nullptr;
    QLabel* label_3 = nullptr;
    CBackGroundWidget* DisclaimerFrame = nullptr;
    QLabel* m_lblInfoSymbolForDisclaimer = nullptr;
    QTextEdit* m_txtlDisclaimer = nullptr;

    void setupUi(QWidget* pPage);
    // Separate from setupUi, so that the texts can be set again after a language change without
    // building the widgets anew; the widgets must exist by then.
    void retranslateUi(QWidget* pPage);
};
} // namespace Ui
