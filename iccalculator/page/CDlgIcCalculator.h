#pragma once

#include "IPage.h"
#include "iccalculator/calculation/CIcCalcData.h"
#include "platform/klog/CKTracerSupport.h"
#include "ui_DlgICCalculator.h"

#include <QDialog>

class CIcCalcDataModel;
class QDoubleValidator;
class QTableWidgetItem;
class QValidator;

namespace validators_calc
{
class CZELValidator;
}

namespace IcCalculator
{
// The calculator's page: the user chooses an assay control set, the IC tube
// labware, the number of samples and the elution volume, gives the internal
// control per µl of eluate or per sample, presses Calculate and reads the
// calculation data, the pipetting scheme, the dispense table and a disclaimer.
// The page calculates nothing: it validates and passes every input on as a
// text signal (the "Select" placeholder as an empty text), and shows what the
// controller sends. It reports itself valid only while a result of valid
// inputs is shown, which is what enables Print.
class CDlgIcCalculator : public QDialog, public Ui::DlgICCalculator, public IPage, public CKTracerSupport
{
    Q_OBJECT

public:
    explicit CDlgIcCalculator(QWidget* pParent);
    ~CDlgIcCalculator() override;

    // IPage
    void Populate(int reason) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() const override;
    bool IsButtonShown(int button) const override;

    void SetDataModel(CIcCalcDataModel* pModel);
    bool IsInputDataValid() const;
    bool IsDataValid() const;
    void ClearResultSection();
    // A calculated result of the current inputs is shown.
    bool IsResultShown() const { return m_bResultsShown; }

    const char* GetTracerCategory() const override;

signals:
    void AcsChanged(QString text);
    void NumberOFSamplesChanged(QString text);
    void InternalControlChanged(QString text);
    void EluateVolumeChanged(QString text);
    void LabwareChanged(QString text);
    void InternalControlPerSampleChanged(QString text);
    void SpecifyIcPerSampleChanged(bool perSample);
    void pageValidityChanged(bool valid);
    void CalculatePressed();

public slots:
    void OnAcsChanged(const QString& text);
    void OnNumberOfSamplesChangedChanged(const QString& text);
    void OnInternalControlChanged(const QString& text);
    void OnEluateVolumeChanged(const QString& text);
    void OnLabwareChanged(const QString& text);
    void OnInternalControlPerSampleChanged(const QString& text);
    void OnVolumeInternalControlPerSampleChanged(const QString& text);
    void OnInternalControlPerEluateClicked(bool checked);
    void OnInternalControlPerSampleClicked(bool checked);
    void OnbtnCalculateClicked();
    void OnDatachanged();
    void OnICDataChanged(const CIcCalcData& data);
    void OnIcCalcResultsAvailable(CIcCalcData& data);
    void OnIcCalcInvalidResults(const QString& message);
    void OnInvalidAcsSelected();
    void UpdateCalculateButtonStatus(bool available);
    void OnWritePDFFailure();
    // The report was written to the path, but no application shows it.
    void OnReportNotShown(const QString& path);

private slots:
    void OnAcsIndexChanged(int index);
    void OnEluateVolumeIndexChanged(int index);
    void OnLabwareIndexChanged(int index);

private:
    void ConfigureUi();
    void ConfigureHandlers(bool connectThem);
    void ClearData();
    void ClearTableWigetItems();
    void SetValidity(bool valid);
    void SetErrorStyle(QWidget* pWidget, bool error);
    void AddDataToTable(const CIcCalcData& data);
    void ShowEvent(int code, int type, const QVariant& parameter = QVariant());
    bool Validate(validators_calc::CZELValidator* pValidator, const QString& text) const;
    // The text a list passes on: empty for its placeholder.
    static QString ChoiceText(const QComboBox* pCombo, int index);
    static void Reannounce(QLineEdit* pEdit);
    void FillChoiceList(QComboBox* pCombo, const QStringList& items);
    void FixDispenseTableHeight();

    bool m_bValidity = false;
    bool m_bAcsValid = false;
    bool m_bNumberOfSamplesValid = false;
    bool m_bInternalControlValid = false;
    bool m_bEluateVolumeValid = false;
    bool m_bLabwareValid = false;
    bool m_bInternalControlPerSampleValid = false;
    bool m_bSpecifyIcPerSample = false;
    bool m_bVolumeInternalControlPerSampleValid = false;
    bool m_bResultsShown = false;
    CIcCalcDataModel* m_pDataModel = nullptr;
    QTableWidgetItem* m_pPipettingCells[4] = {};
    QTableWidgetItem* m_pTubeCells[4] = {};
    validators_calc::CZELValidator* m_pAcsValidator = nullptr;
    validators_calc::CZELValidator* m_pNumberOfSamplesValidator = nullptr;
    validators_calc::CZELValidator* m_pInternalControlValidator = nullptr;
    validators_calc::CZELValidator* m_pEluateVolumeValidator = nullptr;
    validators_calc::CZELValidator* m_pLabwareValidator = nullptr;
    validators_calc::CZELValidator* m_pInternalControlPerSampleValidator = nullptr;
    validators_calc::CZELValidator* m_pVolumeInternalControlPerSampleValidator = nullptr;
    QDoubleValidator* m_pIcPerEluateRange = nullptr;
    QDoubleValidator* m_pIcPerSampleRange = nullptr;
    double m_dMaxVolumeInternalControlPerSample = 0.0;
    double m_dMaxInternalControlPerEluate = 0.0;
};

} // namespace IcCalculator
