#pragma once

#include "CConfigurationFiles.h"
#include "CZELServiceController.h"
#include "ZELGUIControls/CPluginBaseWidget.h"
#include "platform/klog/CKTracerSupport.h"
#include "transferconfig/model/CFileTransferAgentConfiguration.h"
#include "ui_CMainWidget.h"

#include <QString>
#include <QTime>

#include <memory>

class CZELGDPllusTableViewQItemDelegate;
class IMruDirManager;
class IOption;
class IPluginManager;
class IProcEvent;
class QCloseEvent;
class QEvent;
class QTimer;

namespace TransferConfig
{
// The page "Auto Transfer": edits the configuration of the automatic transfer service (the
// transfer and printing switches, the printer, the polling interval and the instruments),
// loads it at the first activation, repairs what the page does not let the user edit, saves
// it with every directory it names, and installs, starts, stops and restarts the service.
//
// The page holds two configurations: the one shown and edited, and the one last loaded or
// saved; it holds unsaved changes while they differ.
class CMainWidget : public CPluginBaseWidget,
                    public Ui::CFileTransferConfigurationMainWindowClass,
                    public CKTracerSupport
{
    Q_OBJECT

public:
    CMainWidget(IOption* consoleOptions, IOption* pluginOptions, IMruDirManager* mruDirs, IPluginManager* pluginManager,
                QWidget* parent);
    ~CMainWidget() override;

    const char* GetTracerCategory() const override;
    // The text translated in the context "CMainWidget".
    virtual QString TranslateText(const char* text) const;

    // The program folder the page looks for the service program in (the console's by default).
    void SetProgramDirectory(const QString& directory);

    const CFileTransferAgentConfiguration& GetEditedConfiguration() const { return m_edited; }
    const CFileTransferAgentConfiguration& GetSavedConfiguration() const { return m_saved; }
    bool HasUnsavedChanges() const { return m_edited != m_saved; }
    // Whether the root directory is still to be recorded for the service: its last recording was
    // refused ("Saved in part"). "Save" stays offered meanwhile, so that it can be recorded again.
    bool IsRootDirectoryUnsaved() const { return m_bRootDirectoryUnsaved; }
    QString GetApplicationDirectory() const { return m_strApplicationDirectory; }
    QString GetHomeDirectory() const { return m_strHomeDirectory; }
    QString GetDataDirectory() const { return m_strDataDirectory; }
    QString GetConfigurationFilePath() const;
    QString GetSchemaFilePath() const;
    QString GetInstrumentDirectory(const QString& instrumentName) const;
    QString GetServiceProgram() const { return m_strServiceProgram; }
    bool IsServiceInstalledFlag() const { return m_bServiceInstalled; }

    // Paths and logging (every activation): true when the home directory changed.
    bool SetDirectories();
    bool SetHomeDirectory();
    void SetReadTimeoutFromNetConfig();
    bool IsConfigurationFilePresent() const;

    // The first activation loads and repairs the configuration and checks the installation.
    bool Initialize();
    void OnOptionChanged();
    void OnRootDirectoryChanged();
    // Fills the controls from the edited configuration without writing anything back.
    void ShowConfiguration();

    bool LoadConfiguration(const QString& path);
    bool ReloadConfiguration();
    bool StoreConfiguration();
    // Asks before a service action while there are unsaved changes; true when it may go on.
    bool ConfirmAutomaticSave(const QString& text);
    // Records the root directory for the service. savedConfiguration names the configuration
    // file a save wrote just before (empty when it wrote none), so that a refusal says what was
    // saved and what was not.
    bool SaveRootDirectory(const QString& savedConfiguration = QString());
    // The values the page does not let the user edit, and "CoreModule" rebuilt.
    void FixConfiguration();

    void CheckServiceInstalled();
    // What starting the service is called in the saving question.
    QString StartingText() const;
    // Starts the service; every refusal and failure is shown with its cause. True when it runs.
    bool StartService();
    // Whether the last StartService failed in the start itself (not refused before it was tried):
    // only then may the account's rights be the cause.
    bool HasStartItselfFailed() const { return m_bStartItselfFailed; }
    bool StopService();
    bool RestartService();

    // Shows the event in the event's box under the title and writes it to the plug-in log
    // (successes and hints as information lines, everything else as error lines).
    void ShowAndLogEvent(const IProcEvent& event, const QString& title);
    void ShowAdministratorHint();
    // The note that stands while the connection test of the instrument waits for it: the
    // instrument, its address and how long each answer is waited for.
    static QString TestWaitText(const CInstrumentConfiguration& instrument);

    static QString OrientationText(int orientation);
    static int OrientationFromText(const QString& text);

public slots:
    void on_m_cbServiceStartupOption_toggled(bool checked);
    void on_m_cbTransferRackfilesFromPCToInstrument_toggled(bool checked);
    void on_m_cbTransferRackfilesFromInstrumentToPC_toggled(bool checked);
    void on_m_cbPrintingResultfilesEnabled_toggled(bool checked);
    void on_m_comboOrientationResultfiles_currentIndexChanged(int index);
    void on_m_cbPrintingLoadingInformationEnabled_toggled(bool checked);
    void on_m_comboOrientationLoadingfiles_currentIndexChanged(int index);
    void on_m_pBtnPrinterSettings_clicked();
    void on_m_pBtnPrintTestPage_clicked();
    void on_m_dtServiceSleep_timeChanged(const QTime& time);
    void on_m_dfInstrument_returnPressed();
    void on_m_dfPort_returnPressed();
    void on_m_dfPassword_returnPressed();
    void on_m_pbAddInstrument_clicked();
    void on_m_pbTestInstrument_pressed();
    void on_m_pbRemoveInstrument_clicked();
    void on_RestartServiceButton_clicked();
    void on_ServiceButton_clicked();
    void on_m_pbSaveConfiguration_clicked();
    void UpdateButtons();
    void on_m_dfInstrument_textChanged();
    void on_m_dfPort_textChanged();
    void on_pBtnWarnInstrument_clicked();
    void on_pBtnWarnPort_clicked();

protected:
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void InitInstrumentList();
    void FillInstrumentList();
    void AddInstrumentRow(const QString& text);
    void InitInfoText();
    void UpdateAddButton();
    void ShowDeletionOfRecords();
    bool TestInstrument(const CInstrumentConfiguration& instrument);
    bool IsServiceRunning() const;
    // While the footer names an agent run apart from the service, the page looks again now and
    // then, so that the footer follows when that agent ends.
    void WatchNamedAgent(bool named);
    void OnAgentWatch();
    // The process id of the transfer agent that works on the root directory (it holds the root's
    // lock file): the installed service's, or one run apart from it with -e; 0 when none does.
    qint64 DataRootAgent() const;
    // The name of the automatic transfer service.
    static QString ServiceName();
    // The plug-in log's folder: the file transfer plug-in's LOG folder, or the application's
    // log folder without that plug-in; both with "/PluginFileTransferConfiguration".
    QString PluginLogDirectory() const;

    IPluginManager* m_pPluginManager;
    IOption* m_pConsoleOptions;
    IOption* m_pPluginOptions;
    IMruDirManager* m_pMruDirs;
    QString m_strProgramDirectory;
    QString m_strApplicationDirectory;
    QString m_strHomeDirectory;
    QString m_strDataDirectory;
    QString m_strWarningText;
    CFileTransferAgentConfiguration m_edited;
    CFileTransferAgentConfiguration m_saved;
    CZELServiceController m_serviceController;
    QString m_strServiceProgram;
    CConfigurationFiles m_files;
    bool m_bServiceInstalled = true;
    bool m_bInitialized = false;
    bool m_bRootDirectoryUnsaved = false;
    bool m_bStartItselfFailed = false;
    // Looks again at the agent the footer names; runs only while it names one.
    QTimer* m_pAgentWatch = nullptr;
    std::unique_ptr<CZELGDPllusTableViewQItemDelegate> m_pListDelegate;
};

} // namespace TransferConfig
