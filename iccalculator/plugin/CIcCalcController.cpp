/*
 * Turns the texts carried by the page's signals into values of one calculation record and answers
 * the page with signals of its own. An input goes from the page to its slot, into the record,
 * through the data model or calculator where needed, and back as changed data, a result or a
 * failure. Page, model and record stay null until EnsurePage runs, so the input slots check the
 * record first. Input changes also discard earlier results and decide anew whether Calculate is
 * available. Printing works on the record as the last calculation left it.
 */
#include "CIcCalcController.h"

#include "CIcCalcMainWidget.h"
#include "console/contract/ConsoleEvents.h"
#include "console/contract/IPlugin.h"
#include "console/contract/IPluginManager.h"
#include "console/contract/PluginIds.h"
#include "editor/managers/report/CReportTable.h"
#include "editor/managers/report/ReportFile.h"
#include "filetransfer/plugin/FileTransferOptions.h"
#include "iccalculator/calculation/CIcCalcData.h"
#include "iccalculator/calculation/CIcCalcDataModel.h"
#include "iccalculator/calculation/CIcCalculator.h"
#include "iccalculator/page/CDlgIcCalculator.h"
#include "iccalculator/report/CReportWriterPDF.h"
#include "platform/desktop/DesktopOpen.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/KSoftCheck.h"
#include "platform/sys/FileStatus.h"
#include "services/registry/CComponentService.h"
#include "services/resourcesmonitor/CResourcesMonitor.h"
#include "services/sysconfig/CSystemConfigurationManager.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace IcCalculator
{
namespace
{
// The file transfer plug-in names the local data folders.
const QUuid kFileTransferPlugin(PluginIds::kFileTransfer);
// Must differ from 0, the initial m_nCurrentPage: ShowPage ignores a request for the current page,
// so with 0 the first call would show nothing.
constexpr int kCalculatorPage = 1;

// Empty text and the exact word "select" both mean that nothing is chosen, so callers reset the
// value instead of storing it. The comparison is case-sensitive: "Select" would count as a choice.
bool IsNoChoice(const QString& text)
{
    return text.isEmpty() || text == QLatin1String("select");
}
} // namespace

// Only the main widget is made here; the parent is kept because Initialize later gives it to the
// page. No parent is passed to QObject, so Qt's parent ownership does not delete the controller.
CIcCalcController::CIcCalcController(IPlugin* pPlugin, IPluginManager* pManager, QWidget* pParent)
    : m_pPlugin(pPlugin), m_pManager(pManager), m_pParentWidget(pParent)
{
    m_pMainWidget = new CIcCalcMainWidget(this, pParent);
    CComponentService::Instance();
    CResourcesMonitor::CreateInstance();
    CSystemConfigurationManager::CreateInstance();
}

// Defined here because the header only forward-declares CIcCalcData, and the unique_ptr needs the
// complete type to delete it.
CIcCalcController::~CIcCalcController() = default;

const char* CIcCalcController::GetTracerCategory() const
{
    return "PluginICCalculator";
}

CIcCalcMainWidget* CIcCalcController::GetMainWidget() const
{
    return m_pMainWidget;
}

void CIcCalcController::EnsurePage()
{
    if (m_bPageMade)
        return;
    // Set before the work begins, so that a show event raised while the page is being added cannot
    // enter again and make a second model, record and page.
    m_bPageMade = true;
    // This only stores the folder names. The model gets them from LoadDirectories, which runs on
    // the first activation or after a changed folder option, not when the window is merely shown.
    SetDirectories();
    Initialize();
    ShowPage(kCalculatorPage);
}

void CIcCalcController::customEvent(QEvent* pEvent)
{
    if (pEvent->type() == kConsoleEventPluginActivated) {
        // The cast relies on the type test just above; the id then filters out activations of
        // other plug-ins.
        const auto* pActivated = static_cast<CPluginActivatedEvent*>(pEvent);
        if (!m_pPlugin || pActivated->GetId() != m_pPlugin->GetId())
            return;
        EnsurePage();
        // Kept apart from m_bPageMade because a show event may already have made the page. The
        // model still needs its folders at the first activation, and later ones only refresh it.
        if (m_bFirstActivation) {
            m_bFirstActivation = false;
            LoadDirectories();
        } else if (m_pDataModel) {
            // The console also announces the plug-in again when a file comes or goes in
            // a data folder (a report written by Print, a file copied in): a refresh that
            // found the chosen set unchanged keeps the user's inputs and result in view.
            m_pDataModel->RefreshData();
        }
        if (m_pPage && !m_pPage->IsResultShown())
            m_pPage->ClearResultSection();
    } else if (pEvent->type() == kConsoleEventOptionChanged) {
        // True only when a folder really changed, so unrelated options cause no reload. Before the
        // page exists the new names are just stored, and the first activation hands them to the
        // model.
        if (SetDirectories())
            LoadDirectories();
    }
}

void CIcCalcController::LoadDirectories()
{
    if (!m_pDataModel)
        return;
    m_pDataModel->SetBioScriptDirPath(m_protocolDirectory);
    m_pDataModel->SetAcsDirPath(m_acsDirectory);
}

// Reads the folder names from the file transfer plug-in's options and tells whether one of them
// differs from the stored ones. Without a manager all names are empty, and an empty report folder
// later makes OnPrintclicked report a failure.
bool CIcCalcController::SetDirectories()
{
    QString protocols;
    QString acs;
    if (m_pManager) {
        protocols =
            m_pManager->GetPluginOption(kFileTransferPlugin, QLatin1String(FileTransferOptions::SCRIPT)).toString();
        acs = m_pManager->GetPluginOption(kFileTransferPlugin, QLatin1String(FileTransferOptions::ASSAYSET)).toString();
    }
    QString reports;
    if (!acs.isEmpty()) {
        // Reports go beside the assay control set folder, not into it: with an existing /data/acs
        // they go to /data/ICCalculatorReports.
        QDir parent(acs);
        parent.cdUp();
        reports = parent.absolutePath() + QStringLiteral("/ICCalculatorReports");
    }
    if (reports == m_reportDirectory && protocols == m_protocolDirectory && acs == m_acsDirectory)
        return false;
    m_reportDirectory = reports;
    m_protocolDirectory = protocols;
    m_acsDirectory = acs;
    return true;
}

void CIcCalcController::Initialize()
{
    m_pDataModel = new CIcCalcDataModel(m_pMainWidget);
    m_pRecord = std::make_unique<CIcCalcData>();
    m_pPage = new CDlgIcCalculator(m_pParentWidget);
    if (m_pMainWidget) {
        m_pMainWidget->AddPage(kCalculatorPage, m_pPage);
        // Connected before the page gets its model, so that signals the page emits while taking it
        // reach the slots here. The record is made earlier for the same reason, as those slots
        // write to it.
        ConfigureHandlers(true);
    }
    m_pPage->SetDataModel(m_pDataModel);
}

void CIcCalcController::ConfigureHandlers(bool connectThem)
{
    if (!connectThem) {
        // Null for signal and slot matches all connections between the two objects, so a new
        // connection between these pairs needs no extra line here. The controller's connection to
        // itself is named separately below.
        disconnect(m_pMainWidget, nullptr, this, nullptr);
        if (m_pPage) {
            disconnect(m_pPage, nullptr, this, nullptr);
            disconnect(m_pPage, nullptr, m_pMainWidget, nullptr);
            disconnect(this, nullptr, m_pPage, nullptr);
        }
        disconnect(this, &CIcCalcController::ICPerSampleChanged, this, &CIcCalcController::IsCalculateButtonAvailable);
        return;
    }
    connect(m_pMainWidget, &CIcCalcMainWidget::Printclicked, this, &CIcCalcController::OnPrintclicked);
    // Slots of one signal run in the order in which they were connected. The On... slots therefore
    // come before IsCalculateButtonAvailable for the same signal; the other way round, the button
    // would be judged by the previous input.
    connect(m_pPage, &CDlgIcCalculator::AcsChanged, this, &CIcCalcController::OnAcsChanged);
    connect(m_pPage, &CDlgIcCalculator::NumberOFSamplesChanged, this, &CIcCalcController::OnNumberOfSamplesChanged);
    connect(m_pPage, &CDlgIcCalculator::InternalControlChanged, this,
            &CIcCalcController::OnInternalControlPerEluateChanged);
    connect(m_pPage, &CDlgIcCalculator::EluateVolumeChanged, this, &CIcCalcController::OnEluateVolumeChanged);
    connect(m_pPage, &CDlgIcCalculator::LabwareChanged, this, &CIcCalcController::OnLabwareChanged);
    connect(m_pPage, &CDlgIcCalculator::AcsChanged, this, &CIcCalcController::IsCalculateButtonAvailable);
    connect(m_pPage, &CDlgIcCalculator::NumberOFSamplesChanged, this, &CIcCalcController::IsCalculateButtonAvailable);
    connect(m_pPage, &CDlgIcCalculator::InternalControlChanged, this, &CIcCalcController::IsCalculateButtonAvailable);
    connect(m_pPage, &CDlgIcCalculator::EluateVolumeChanged, this, &CIcCalcController::IsCalculateButtonAvailable);
    connect(m_pPage, &CDlgIcCalculator::LabwareChanged, this, &CIcCalcController::IsCalculateButtonAvailable);
    connect(m_pPage, &CDlgIcCalculator::SpecifyIcPerSampleChanged, this,
            &CIcCalcController::OnSpecifyIcPerSampleChanged);
    connect(m_pPage, &CDlgIcCalculator::InternalControlPerSampleChanged, this,
            &CIcCalcController::OnInternalControlPerSampleChanged);
    connect(m_pPage, &CDlgIcCalculator::pageValidityChanged, m_pMainWidget, &CIcCalcMainWidget::pageValidity);
    connect(m_pPage, &CDlgIcCalculator::CalculatePressed, this, &CIcCalcController::CalculateICData);
    connect(this, &CIcCalcController::IcCalcResultsAvailable, m_pPage, &CDlgIcCalculator::OnIcCalcResultsAvailable);
    connect(this, &CIcCalcController::IcCalcInvalidResults, m_pPage, &CDlgIcCalculator::OnIcCalcInvalidResults);
    connect(this, &CIcCalcController::NotifyICDataChanged, m_pPage, &CDlgIcCalculator::OnICDataChanged);
    // The per-sample slots write the record first and then emit this signal, so the button check
    // sees the new amount.
    connect(this, &CIcCalcController::ICPerSampleChanged, this, &CIcCalcController::IsCalculateButtonAvailable);
    connect(this, &CIcCalcController::NotifyInvalidAcs, m_pPage, &CDlgIcCalculator::OnInvalidAcsSelected);
    connect(this, &CIcCalcController::NotifyCalculateButtonAvailability, m_pPage,
            &CDlgIcCalculator::UpdateCalculateButtonStatus);
    connect(this, &CIcCalcController::NotifyWritePDFFailure, m_pPage, &CDlgIcCalculator::OnWritePDFFailure);
    connect(this, &CIcCalcController::NotifyReportNotShown, m_pPage, &CDlgIcCalculator::OnReportNotShown);
}

void CIcCalcController::ShowPage(int page)
{
    if (page == m_nCurrentPage)
        return;
    m_nCurrentPage = page;
    if (m_pMainWidget)
        m_pMainWidget->ShowPage(page);
}

void CIcCalcController::OnPageChanged(int page)
{
    ShowPage(page);
}

void CIcCalcController::OnAcsChanged(const QString& name)
{
    if (!KSOFT_CHECK(m_pRecord))
        return;
    if (IsNoChoice(name)) {
        // The page gets no changed data in this case, but the button check connected to the same
        // signal still runs on the emptied record.
        m_pRecord->ResetAll();
        return;
    }
    m_pRecord->SetAcsName(name);
    if (!m_pDataModel)
        return;
    if (m_pDataModel->IsAcsMarkedInvalid(name)) {
        emit NotifyInvalidAcs();
        return;
    }
    // The calculator is given only the record, so the values of the chosen set are stored before
    // it is called. The page is notified last and receives the record after all these steps.
    m_pRecord->SetCarrierRnaPerSample(m_pDataModel->GetCarrierRnaPerSample(name));
    m_pRecord->SetAdditionalDispenseVolumePerTube(m_pDataModel->GetAdditionalDispenseVolumePerTube(name));
    m_pRecord->SetAddIcVolume(m_pDataModel->GetAddIcVolume(name));
    CIcCalculator().CalculateMaxVolumeInternalControlPerSample(m_pRecord.get());
    emit NotifyICDataChanged(*m_pRecord);
}

void CIcCalcController::OnNumberOfSamplesChanged(const QString& text)
{
    if (!KSOFT_CHECK(m_pRecord) || text == QLatin1String("select"))
        return;
    bool ok = false;
    const uint samples = text.toUInt(&ok);
    // A failed conversion resets the count instead of storing the 0 that toUInt returns, so "" and
    // "abc" leave it unset while "0" is stored as a real entry.
    if (text.isEmpty() || !ok)
        m_pRecord->ResetNumberOfSamples();
    else
        m_pRecord->SetNumberOfSamples(samples);
}

void CIcCalcController::OnInternalControlPerEluateChanged(const QString& text)
{
    if (!KSOFT_CHECK(m_pRecord) || text == QLatin1String("select"))
        return;
    bool ok = false;
    // The C locale expects a decimal point whatever the desktop's language. Failure must not end
    // up as 0, because the instructions let the user enter 0 when no internal control is required.
    const double value = QLocale::c().toDouble(text, &ok);
    if (text.isEmpty() || !ok)
        m_pRecord->ResetIcPerEluate();
    else
        m_pRecord->SetIcPerEluate(value);
}

void CIcCalcController::OnEluateVolumeChanged(const QString& text)
{
    if (!KSOFT_CHECK(m_pRecord))
        return;
    if (IsNoChoice(text)) {
        m_pRecord->ResetEluateVolume();
        return;
    }
    const quint32 volume = text.toUInt();
    m_pRecord->SetEluateVolume(volume);
    // The lookup takes the set name from the record, so the set must have been stored before a
    // volume arrives. The calculator runs afterwards, on the updated record.
    if (m_pDataModel)
        m_pRecord->SetInitialElutionVolume(m_pDataModel->GetInitialElutionVolume(m_pRecord->GetAcsName(), volume));
    CIcCalculator().CalculateMaxInternalControlPerEluate(m_pRecord.get());
    emit NotifyICDataChanged(*m_pRecord);
}

void CIcCalcController::OnLabwareChanged(const QString& text)
{
    if (!KSOFT_CHECK(m_pRecord))
        return;
    if (IsNoChoice(text)) {
        m_pRecord->ResetLabware();
        return;
    }
    m_pRecord->SetLabware(text);
    if (m_pDataModel) {
        // Both values belong to the pair of set and labware, so the set name must already be in
        // the record. This slot is the only place in the class that looks them up.
        m_pRecord->SetTotalVolumeCapacity(m_pDataModel->GetTotalVolumeCapacity(m_pRecord->GetAcsName(), text));
        m_pRecord->SetAdditionalTubeDependingVolume(
            m_pDataModel->GetAdditionalTubeDependingVolume(m_pRecord->GetAcsName(), text));
    }
}

void CIcCalcController::OnSpecifyIcPerSampleChanged(bool perSample)
{
    if (!KSOFT_CHECK(m_pRecord))
        return;
    m_pRecord->SetSpecifyIcPerSample(perSample);
    emit NotifyICDataChanged(*m_pRecord);
    // Leaving the per-sample mode clears its amount and has the button checked again. Entering it
    // does not emit ICPerSampleChanged; that follows when an amount comes in.
    if (!perSample) {
        m_pRecord->SetIcPerSample(CIcCalcData::kUnsetDouble);
        emit ICPerSampleChanged();
    }
}

void CIcCalcController::OnInternalControlPerSampleChanged(const QString& text)
{
    if (!KSOFT_CHECK(m_pRecord))
        return;
    // The argument only tells whether there is text; the value is read from the field itself.
    // Empty text keeps the stored amount, but the signal still goes out, so the page's
    // IsInputDataValid is asked again.
    if (!text.isEmpty() && m_pPage)
        m_pRecord->SetIcPerSample(QLocale::c().toDouble(m_pPage->m_txtInternalControlPerSample->text()));
    emit ICPerSampleChanged();
}

// Does not test the record, so the caller has to. In per-sample mode the amount is the user's
// input and must survive the reset; in the other mode it is cleared with the results.
void CIcCalcController::ResetResults()
{
    m_pRecord->ResetCalculatedData();
    if (!m_pRecord->GetSpecifyIcPerSample())
        m_pRecord->SetIcPerSample(CIcCalcData::kUnsetDouble);
}

// More than a query: it discards the calculated values before testing the record, so that a result
// never outlives the inputs it came from. The answer goes out as a signal.
void CIcCalcController::IsCalculateButtonAvailable()
{
    if (m_pRecord)
        ResetResults();
    const bool available = m_pRecord && m_pRecord->IsDataReadyForCalculation() && m_pPage
                           && m_pPage->IsInputDataValid();
    emit NotifyCalculateButtonAvailability(available);
}

void CIcCalcController::CalculateICData()
{
    if (!KSOFT_CHECK(m_pRecord))
        return;
    QString message;
    // The result signal passes the record by non-const reference, so a directly connected slot
    // works on the controller's own record, not on a copy.
    if (CIcCalculator().Calculate(m_pRecord.get(), message))
        emit IcCalcResultsAvailable(*m_pRecord);
    else
        emit IcCalcInvalidResults(message);
}

void CIcCalcController::OnPrintclicked()
{
    // A report is made of a calculated record only.
    if (!m_pRecord || CIcCalcData::IsUnset(m_pRecord->GetNumberOfTubes()) || m_reportDirectory.isEmpty()) {
        emit NotifyWritePDFFailure();
        return;
    }
    CReportTable table;
    CReportWriterPDF writer;
    writer.CreateReport(table, m_pRecord.get());
    // The name holds its time stamp once: the table is printed into the file named here.
    const QString path = CReportWriterPDF::GetReportFileName(m_reportDirectory);
    // No outcome is taken from this call, so success is judged by the file found afterwards.
    PrintReportTableToPdf(table, path);
    // The viewer gets the file only when it was written.
    platform::SFileStatus written;
    // The order matters: the status is filled by ReadFileStatus and may be looked at only after
    // that succeeded. An entry that is not a plain file, or one of 0 bytes, counts as not written.
    if (path.isEmpty() || !platform::ReadFileStatus(path, written) || !written.IsPlain() || written.size <= 0) {
        GetTracer().Error("The report %s was not written.", CKTracer::Printable(path).constData());
        emit NotifyWritePDFFailure();
        return;
    }
    if (DesktopOpen::OpenWithDesktop(path) != DesktopOpen::EResult::Opened) {
        // Without an application for PDF files the user learns where the report is.
        GetTracer().Warn("The report %s could not be opened.", CKTracer::Printable(path).constData());
        // Made absolute and cleaned so that the user can find the file: with /work as current
        // folder, "data/../reports/a.pdf" becomes "/work/reports/a.pdf".
        emit NotifyReportNotShown(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    }
}

} // namespace IcCalculator

#include "moc_CIcCalcController.cpp"
