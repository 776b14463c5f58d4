#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class CIcCalcData;
class CIcCalcDataModel;
class IPlugin;
class IPluginManager;
class QEvent;
class QWidget;

namespace IcCalculator
{
class CDlgIcCalculator;
class CIcCalcMainWidget;

// Drives the calculator: owns the calculation record, creates the data model and
// the page when the user first comes to the calculator (EnsurePage), follows the protocol and assay control
// set folders the file transfer plug-in names, turns the page's input texts into
// record values, calculates and writes and opens the report.
class CIcCalcController : public QObject, public CKTracerSupport
{
    Q_OBJECT

public:
    CIcCalcController(IPlugin* pPlugin, IPluginManager* pManager, QWidget* pParent);
    ~CIcCalcController() override;

    CIcCalcMainWidget* GetMainWidget() const;
    CIcCalcData* GetRecord() const { return m_pRecord.get(); }
    CIcCalcDataModel* GetDataModel() const { return m_pDataModel; }
    CDlgIcCalculator* GetPage() const { return m_pPage; }
    QString GetReportDirectory() const { return m_reportDirectory; }

    // Makes the calculator page with the folders named now and shows it, the first time only:
    // on the plug-in's first activation or when its window is first shown, whichever comes
    // first (the console's start makes no page of the calculator's).
    void EnsurePage();

    void customEvent(QEvent* pEvent) override;

    const char* GetTracerCategory() const override;

signals:
    void IcCalcResultsAvailable(CIcCalcData& data);
    void IcCalcInvalidResults(QString message);
    void NotifyICDataChanged(const CIcCalcData& data);
    void ICPerSampleChanged();
    void NotifyInvalidAcs();
    void NotifyCalculateButtonAvailability(bool available);
    void NotifyWritePDFFailure();
    // The report was written to the path, but the desktop has no application to show it.
    void NotifyReportNotShown(const QString& path);

public slots:
    void OnPageChanged(int page);
    void OnPrintclicked();
    void OnAcsChanged(const QString& name);
    void OnNumberOfSamplesChanged(const QString& text);
    void OnInternalControlPerEluateChanged(const QString& text);
    void OnEluateVolumeChanged(const QString& text);
    void OnLabwareChanged(const QString& text);
    void IsCalculateButtonAvailable();
    void OnSpecifyIcPerSampleChanged(bool perSample);
    void OnInternalControlPerSampleChanged(const QString& text);
    void CalculateICData();

private:
    void Initialize();
    bool SetDirectories();
    void ConfigureHandlers(bool connectThem);
    void ShowPage(int page);
    void ResetResults();
    void LoadDirectories();

    IPlugin* m_pPlugin = nullptr;
    IPluginManager* m_pManager = nullptr;
    QWidget* m_pParentWidget = nullptr;
    QString m_reportDirectory;
    QString m_protocolDirectory;
    QString m_acsDirectory;
    QPointer<CIcCalcMainWidget> m_pMainWidget;
    int m_nCurrentPage = 0;
    std::unique_ptr<CIcCalcData> m_pRecord;
    CIcCalcDataModel* m_pDataModel = nullptr;
    CDlgIcCalculator* m_pPage = nullptr;
    bool m_bPageMade = false;
    bool m_bFirstActivation = true;
};

} // namespace IcCalculator
