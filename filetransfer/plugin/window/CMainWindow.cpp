/*
 * Runs the file transfer page: it fills the carrier, file type and file lists, keeps the buttons
 * in step with selection and permissions, and reacts to the console's events. Most triggers end in
 * RefreshAll, which brackets its work with BeginRefresh and EndRefresh so that refreshes do not
 * nest, asks the instrument for types and actions in InitFileTypes, and then loads both lists. An
 * instrument that fails is remembered by its session id, and CarrierInEffect treats it as absent
 * until another session comes. Missing folder trees are offered at once or after the window's next
 * Show event.
 */
#include "CMainWindow.h"
#include "ui_CMainWindow.h"

#include "ShowEvent.h"
#include "console/contract/ConsoleEvents.h"
#include "console/contract/IOption.h"
#include "console/contract/IPlugin.h"
#include "core/procevent/CProcEvent.h"
#include "filetransfer/plugin/FileTransferOptions.h"
#include "filetransfer/plugin/carriers/CCarrierComboBox.h"
#include "filetransfer/plugin/carriers/CCarrierModel.h"
#include "filetransfer/plugin/carriers/CUsbMonitor.h"
#include "filetransfer/plugin/lists/CItemDelegate.h"
#include "filetransfer/plugin/lists/CSqueezedLabel.h"
#include "filetransfer/plugin/lists/CTableWidget.h"
#include "filetransfer/plugin/transfer/TransferTexts.h"
#include "filetransfer/shared/filetypes/FileTypes.h"
#include "filetransfer/shared/filetypes/SubDir.h"
#include "filetransfer/shared/mru/IMruDirManager.h"
#include "filetransfer/widgets/CWaitDialogHelper.h"
#include "filetransfer/widgets/WaitNoteTexts.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/process/CMiddlewareSettings.h"
#include "widgets/eventdisplay/ProcEventDisplay.h"

#include "ZELGUIControls/CAdjustButton.h"
#include "ZELGUIControls/CDheaderWhite.h"
#include "ZELGUIControls/CZELComboBox.h"
#include "ZELGUIControls/CZELMessageBox.h"
#include "ZELGUIControls/ZELTransferButton.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <utility>

namespace FileTransfer
{

namespace
{
const QColor kListBackground(222, 222, 222);

// The refresh of a stale page once it is shown: posted at a low priority, so that an activation
// posted with the showing (which refreshes the page itself) comes first and leaves it nothing to do.
QEvent::Type StaleRefreshEventType()
{
    // Registered once on first use; the static keeps the number, so that showEvent and customEvent
    // compare the same type.
    static const auto s_type = QEvent::Type(QEvent::registerEventType());
    return s_type;
}
}

CMainWindow::CMainWindow(IOption* pConsoleOptions, IPlugin* pPlugin, IMruDirManager* pMruDirs,
                         IPluginManager* pPluginManager, QWidget* pParent)
    : CPluginBaseWidget(pParent)
    , m_pConsoleOptions(pConsoleOptions)
    , m_pPlugin(pPlugin)
    , m_pMruDirs(pMruDirs)
    , m_pPluginManager(pPluginManager)
    , m_transfers(*this, pPlugin, this, pConsoleOptions)
    , m_folderQuestion(Translate("Do you want to create the Ondrivo folder structure in %1 ?"))
{
    CMethodTrace trace(*this, "CMainWindow::CMainWindow");
    if (m_pConsoleOptions) {
        // Volume changes go to the console's main window, which passes them to every page.
        if (auto* pTarget = dynamic_cast<QObject*>(m_pConsoleOptions))
            CUsbMonitor::GetInstance().SetTarget(pTarget);
    }

    // The form object is just a set of pointers. The widgets belong to this window, so the
    // pointers copied below stay valid when ui goes out of scope.
    Ui::CMainWindowClass ui;
    ui.setupUi(this);
    m_pHeadLine = ui.ContainerHeadLine;
    m_pFileType = ui.m_pFileType;
    m_pEdit = ui.m_pEdit;
    m_pNew = ui.m_pNew;
    m_pRefreshList = ui.m_pRefreshList;
    m_pLocalSite = ui.groupBoxLocalSite;
    m_pRemoteSite = ui.groupBoxRemoteSite;
    m_pListLocal = ui.m_pListLocal;
    m_pListRemote = ui.m_pListRemote;
    m_pLocalDir = ui.m_pLocalDir;
    m_pCarrierType = ui.m_pCarrierType;
    m_pUpload = ui.m_pUpload;
    m_pDownload = ui.m_pDownload;
    m_pRemove = ui.m_pRemove;
    // The lists' grey ground goes over the table's own palette (its alternate row colour), which
    // a palette in the form would replace as a whole.
    for (CTableWidget* pList : {m_pListLocal, m_pListRemote}) {
        QPalette palette = pList->palette();
        palette.setColor(QPalette::Base, kListBackground);
        palette.setColor(QPalette::Window, kListBackground);
        pList->setPalette(palette);
    }
    // Must exist before the first refresh at the end of the constructor, since RefreshAll and
    // EndRefresh use it.
    m_pWaitDialog = std::make_unique<CWaitDialogHelper>(this, Translate("Refreshing, please wait..."), 500);

    // Links a colour option to its legend label by object name; a label that is not found is
    // passed on as null, which SetLegendColors ignores.
    const auto swatch = [this](const char* option, const char* label) {
        SetLegendColors(m_pPlugin->GetOption(QLatin1String(option)).value<QColor>(),
                        findChild<QLabel*>(QLatin1String(label)));
    };
    swatch(FileTransferOptions::kIdenticalColor, "lblLegendIdenticalFile");
    swatch(FileTransferOptions::kNewerColor, "lblLegendNewerFile");
    swatch(FileTransferOptions::kOlderColor, "lblLegendOlderFile");
    swatch(FileTransferOptions::kSingleColor, "lblLegendSingleFile");

    m_pRemove->setTransferButtonImage(QStringLiteral(":h31b35-delete_enabled.png"),
                                      QStringLiteral(":h31b35-delete_disabled.png"));
    m_pUpload->setTransferButtonImage(QStringLiteral(":h31b35-upload_enabled.png"),
                                      QStringLiteral(":h31b35-upload_disabled.png"));
    m_pDownload->setTransferButtonImage(QStringLiteral(":h31b35-download_enabled.png"),
                                        QStringLiteral(":h31b35-download_disabled.png"));
    m_pLocalSite->SetFrameDecorations(true);
    m_pRemoteSite->SetFrameDecorations(true);

    UpdateCallButtons();

    auto* pCarrierModel = new CCarrierModel(m_pCarrierType);
    {
        // Setting the model can change the current index; with the signals blocked this does not
        // start a refresh before the types and lists are set up.
        const QSignalBlocker blocker(m_pCarrierType);
        m_pCarrierType->SetCarrierModel(pCarrierModel);
    }
    connect(this, &CMainWindow::SessionChanged, m_pCarrierType, &CCarrierComboBox::OnSessionChanged);
    connect(this, &CMainWindow::DeviceChanged, m_pCarrierType, &CCarrierComboBox::OnDeviceChanged);

    // Types without a display name get no entry here, and the page then skips them even when the
    // instrument offers them.
    for (int type = 0; type < FILE_TYPE_COUNT; ++type) {
        const QString name = FileTypeDisplayName(EFileType(type));
        if (!name.isEmpty())
            m_fileTypes.insert(type, SFileTypeEntry{name, 0});
    }

    m_pListLocal->SetSibling(m_pListRemote);
    m_pListRemote->SetSibling(m_pListLocal);
    for (CTableWidget* pList : {m_pListLocal, m_pListRemote}) {
        pList->setItemDelegate(new CItemDelegate(pList));
        pList->SetHandler(this);
        pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }

    auto* pRefresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
    pRefresh->setContext(Qt::WindowShortcut);
    connect(pRefresh, &QShortcut::activated, this, &CMainWindow::OnRefreshAll);

    // Links the on_<object>_<signal> slots by name, so renaming a widget in the form or a slot
    // here breaks the link without a compile error.
    QMetaObject::connectSlotsByName(this);
    OnRefreshAll();
    // Cleared after the first refresh: while it is set, RefreshAll works although the page is not
    // visible, and EnsureDirectoryTree puts its question off.
    m_bMaking = false;
}

CMainWindow::~CMainWindow() = default;

QString CMainWindow::Translate(const char* text) const
{
    return TransferTexts::Translate(text);
}

void CMainWindow::SetLegendColors(const QColor& color, QLabel* pLabel)
{
    if (!pLabel)
        return;
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Both corners are inclusive, which makes the filled square 7 by 7 pixels. The one-pixel
    // outline reaches one further to the right and down and so just fits the 8 by 8 pixmap.
    const QRect square(QPoint(0, 0), QPoint(6, 6));
    painter.fillRect(square, QBrush(color, Qt::SolidPattern));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(square);
    // Painting has to end before the pixmap is handed over to the label.
    painter.end();
    pLabel->setPixmap(pixmap);
}

bool CMainWindow::PluginOption(const char* name) const
{
    return m_pPlugin->GetOption(QLatin1String(name)).toBool();
}

// ------------------------------------------------------------------ accessors

int CMainWindow::GetFileType(int index) const
{
    // An index of -1 (nothing selected) gives an invalid variant and so the result -1, which is no
    // key of m_fileTypes, as its keys start at 0.
    const QVariant type = m_pFileType->itemData(index, Qt::UserRole);
    return type.isValid() ? type.toInt() : -1;
}

int CMainWindow::GetCurrentFileType() const
{
    return GetFileType(m_pFileType->currentIndex());
}

int CMainWindow::GetCarrierType(int index) const
{
    const QVariant type = m_pCarrierType->itemData(index, CCarrierModel::CarrierTypeRole);
    return type.isValid() ? type.toInt() : -1;
}

int CMainWindow::GetCurrentCarrierType() const
{
    // Unlike GetCarrierType, this tells what the page may use now, which can be CARRIER_NONE while
    // the selector still shows the instrument.
    return CarrierInEffect(GetCarrierType(m_pCarrierType->currentIndex()));
}

// Reduces the instrument to CARRIER_NONE when it cannot be asked and returns other carriers
// unchanged. Since the lost session is compared by its id, a login with a new id makes the
// instrument usable again without any further reset.
int CMainWindow::CarrierInEffect(int carrierType) const
{
    // Between the console's logout and its session event the selector may still show the
    // instrument: without a session there is nobody to ask, nor in a session whose instrument
    // could not be reached.
    if (carrierType == CARRIER_REMOTE
        && (!m_transfers.Instrument().HasSession()
            || (!m_lostSessionId.isEmpty() && m_transfers.Instrument().SessionId() == m_lostSessionId)))
        return CARRIER_NONE;
    return carrierType;
}

QString CMainWindow::GetCarrierDir(int index) const
{
    return m_pCarrierType->itemText(index);
}

QString CMainWindow::GetCurrentCarrierDir() const
{
    return GetCarrierDir(m_pCarrierType->currentIndex());
}

void CMainWindow::GetFileTypes(QList<int>& types) const
{
    types = m_fileTypes.keys();
}

int CMainWindow::GetAllowedRemoteAction() const
{
    // Despite the name it covers a drive as well: InitFileTypes stores ACTION_ALL for a drive, the
    // instrument's answer for a session, and 0 without a carrier.
    return m_fileTypes.value(GetCurrentFileType()).allowedActions;
}

// ------------------------------------------------------------------ console events

void CMainWindow::showEvent(QShowEvent* pEvent)
{
    CPluginBaseWidget::showEvent(pEvent);
    if (m_bStale)
        QCoreApplication::postEvent(this, new QEvent(StaleRefreshEventType()), Qt::LowEventPriority);
}

void CMainWindow::customEvent(QEvent* pEvent)
{
    if (pEvent->type() == StaleRefreshEventType()) {
        // Both conditions are tested again on delivery. A refresh may have run since the event was
        // posted, and a page hidden again stays stale until its next showing.
        if (m_bStale && isVisible()) {
            GetTracer().Debug("Shown again - refreshing the stale page");
            OnRefreshAll();
        }
        return;
    }
    switch (int(pEvent->type())) {
    case kConsoleEventOptionChanged:
        m_pMruDirs->AddDir(m_pPlugin->GetOption(QLatin1String(FileTransferOptions::kDir)).toString());
        GetTracer().Debug("OPTIONCHANGED event called");
        OnRefreshAll();
        break;
    case kConsoleEventSessionChanged:
        GetTracer().Debug("SESSIONCHANGED event called");
        // A new session is a new chance for the instrument: the note of the lost one goes at once,
        // before the new session's first listing, which may take a while.
        if (m_transfers.Instrument().SessionIdSet() && m_transfers.Instrument().SessionId() != m_lostSessionId) {
            // An emptied id makes CarrierInEffect accept the instrument again. After a mere logout
            // no session id is set, so this branch is skipped and the note about the lost
            // instrument stays readable.
            m_lostSessionId.clear();
            m_lostInstrumentNote.clear();
            m_pListRemote->SetPlaceholderText(QString());
        }
        // The carrier selector hears of the session first, because the refresh that follows takes
        // the carrier from it.
        emit SessionChanged(m_transfers.Instrument().SessionIdSet());
        OnRefreshAll();
        break;
    case kConsoleEventPluginActivated:
        GetTracer().Debug("PLUGINACTIVATED event called");
        OnRefreshAll();
        break;
    case kConsoleEventDeviceChanged: {
        GetTracer().Debug("DEVICECHANGED event called");
        // The cast relies on the event type alone: whoever sends this type must send a
        // CDeviceChangedEvent.
        const auto* pDevice = static_cast<CDeviceChangedEvent*>(pEvent);
        emit DeviceChanged(pDevice->IsArrival(), pDevice->GetRoot());
        break;
    }
    case kConsoleEventPluginAccepted:
        GetTracer().Debug("PLUGINACCEPTED event called");
        UpdateCallButtons();
        break;
    default: CPluginBaseWidget::customEvent(pEvent); break;
    }
}

// ------------------------------------------------------------------ refresh

void CMainWindow::OnRefreshAll()
{
    QElapsedTimer timer;
    timer.start();
    RefreshAll(GetCurrentCarrierType());
    GetTracer().Debug("[###][ID: 2,3,6,7,13][###][%d ms] FileTransfer refresh.", int(timer.elapsed()));
}

void CMainWindow::on_m_pRefreshList_clicked()
{
    OnRefreshAll();
}

void CMainWindow::on_m_pCarrierType_currentIndexChanged(int index)
{
    // The raw type is enough here, as RefreshAll passes it through CarrierInEffect itself.
    RefreshAll(GetCarrierType(index));
}

// Reloads types, headers and lists for the carrier, unless one of four checks turns the call away.
// A hidden page is marked stale and a call during another refresh sets m_bRefreshAgain, so both
// are made up for later; during a transfer or while stopping the request is dropped here.
void CMainWindow::RefreshAll(int carrierType)
{
    CMethodTrace trace(*this, "CMainWindow::RefreshAll");
    if (m_bTransferInProgress) {
        GetTracer().Debug("File transfer in progress - suppressing refresh");
        return;
    }
    // Asked to stop, the page calls the instrument no more.
    if (CFileTransfers::IsStopping())
        return;
    // A page not shown asks nobody and puts no note over the page that is: it refreshes once it is
    // shown again. The page being made fills its selectors and lists once, from what there is.
    if (!m_bMaking && !isVisible()) {
        GetTracer().Debug("Page not shown - refreshing once it is shown");
        m_bStale = true;
        return;
    }
    if (!BeginRefresh())
        return;
    // Cleared before the work starts, so that a request arriving meanwhile on a hidden page can
    // set it again.
    m_bStale = false;
    carrierType = CarrierInEffect(carrierType);
    // The instrument is asked for its types and the actions it allows before the lists are read:
    // the wait note says so from the first question on.
    if (carrierType == CARRIER_REMOTE) {
        m_pWaitDialog->SetText(WaitText(carrierType));
        m_pWaitDialog->Show();
    }
    InitFileTypes(carrierType);
    InitListHeader(m_pListLocal);
    InitListHeader(m_pListRemote);
    m_pListLocal->UpdateAttributes(m_pPlugin);
    m_pListRemote->UpdateAttributes(m_pPlugin);
    // The file type is read after InitFileTypes has refilled the selector. That refill blocks the
    // selector's signals, so the lists are loaded once, from here.
    UpdateLists(GetCurrentFileType(), carrierType);
    EndRefresh();
}

// Message boxes shown during a refresh run their own event loop, so a second refresh can arrive in
// the middle of the first. It is refused and noted instead of nested, and several such requests
// end up as one. Each true must be matched by a call of EndRefresh, or every later refresh is
// refused.
bool CMainWindow::BeginRefresh()
{
    if (m_nRefreshDepth > 0) {
        GetTracer().Debug("Refresh in progress - refreshing once it has ended");
        m_bRefreshAgain = true;
        return false;
    }
    ++m_nRefreshDepth;
    return true;
}

void CMainWindow::EndRefresh()
{
    if (--m_nRefreshDepth > 0)
        return;
    // The note goes with the refresh: what the user clicked meanwhile reaches the page, not a note
    // that stays a moment longer.
    m_pWaitDialog->OnTimeOut();
    // The exchange reads and clears the flag in one step, so one noted request leads to one
    // further refresh.
    if (!std::exchange(m_bRefreshAgain, false))
        return;
    // Queued, so that it starts from the event loop after the current call has returned.
    // OnRefreshAll then takes the carrier selected at that time, not the one of the refused call.
    QMetaObject::invokeMethod(this, &CMainWindow::OnRefreshAll, Qt::QueuedConnection);
}

QString CMainWindow::WaitText(int carrierType) const
{
    switch (carrierType) {
    case CARRIER_REMOTE: {
        const SConsoleSession session = m_transfers.Instrument().Session();
        const int timeoutMs = CMiddlewareSettings::GetInstance().GetReadTimeout();
        return Translate("Refreshing, please wait...\nAsking the instrument %1:%2 for its file types and files "
                         "(%3).")
            .arg(session.host, QString::number(session.port), WaitNoteTexts::AnswerBound(timeoutMs));
    }
    case CARRIER_DRIVE:
        return Translate("Refreshing, please wait...\nReading the drive %1.")
            .arg(QDir::toNativeSeparators(GetCurrentCarrierDir()));
    default: return Translate("Refreshing, please wait...");
    }
}

void CMainWindow::on_m_pFileType_currentIndexChanged(int index)
{
    QElapsedTimer timer;
    timer.start();
    // The lists of the new type are a refresh of their own: one asked for meanwhile waits for them.
    if (!BeginRefresh())
        return;
    // A change of type rereads the lists alone; the offered types and their allowed actions stay
    // as the last InitFileTypes left them.
    UpdateLists(GetFileType(index), GetCurrentCarrierType());
    UpdateCallButtons();
    EndRefresh();
    GetTracer().Debug("[###][ID: 2,3,6,7,13][###][%d ms] FileType changed handling.", int(timer.elapsed()));
}

bool CMainWindow::CheckRemoteConnection(const QString& host, int port, CProcEvent& event)
{
    return CInstrumentAccess::CheckConnection(host, port, event);
}

bool CMainWindow::VerifyRemoteConnection(const QString& host, int port, const QString& actionText,
                                         const QString& noteOnError)
{
    GetTracer().Debug("host is %s, port is %d", CKTracer::Printable(host).constData(), port);
    CProcEvent event;
    const bool result = CheckRemoteConnection(host, port, event);
    // The note is added for an ERROR only, so that a lesser message does not announce a logout.
    return ShowRefreshEvent(result, event, actionText, event.GetType() == ERROR ? noteOnError : QString());
}

bool CMainWindow::GetFileTypes(const QString& host, int port, const QString& sessionId, std::vector<EFileType>& types,
                               IProcEvent& event)
{
    // The trace gets the first eight characters of the session id, not the whole id.
    GetTracer().Debug("host is %s, port is %d, session id is %s", CKTracer::Printable(host).constData(), port,
                      CKTracer::Printable(sessionId.left(8)).constData());
    return CInstrumentAccess::GetFileTypes(host, port, sessionId, types, event);
}

// Questions the instrument in three steps: does it answer, which types does it offer, and what
// does it allow for each. False means that it cannot be used, and InitFileTypes then gives it up
// through LoseInstrument. On false, types and allowedActions may be partly filled, so the caller
// must not use them.
bool CMainWindow::ReadInstrumentFileTypes(const SConsoleSession& session, QList<int>& types,
                                          QMap<int, int>& allowedActions)
{
    const QString action = Translate("Retrieving possible file types");
    const QString unreachable = Translate("The instrument %1:%2 cannot be reached. Log in again once it is back.")
                                    .arg(session.host, QString::number(session.port));
    // Set before the first question and cleared only after the last, so that each early return
    // leaves a note that tells why the remote side is empty.
    m_lostInstrumentNote = unreachable;
    // A message that ends in the console's logout says so.
    if (!VerifyRemoteConnection(session.host, session.port, action, LogoutNote(session)))
        return false;
    // Shown again because a message of the previous step may have closed it.
    m_pWaitDialog->Show();
    CProcEvent event;
    std::vector<EFileType> offered;
    const bool result = GetFileTypes(session.host, session.port, session.sessionId, offered, event);
    // Without the list of its types the instrument cannot be used at all.
    ShowRefreshEvent(result, event, action, result ? QString() : LogoutNote(session));
    if (!result) {
        m_lostInstrumentNote = Translate("The instrument %1:%2 gave no list of its file types. Log in again.")
                                   .arg(session.host, QString::number(session.port));
        return false;
    }
    for (EFileType type : offered) {
        // Types the page does not know are skipped, and so are repeated ones, for which
        // allowedActions serves as the record. If the instrument offers A, B and A again, it is
        // asked about two types.
        const auto entry = m_fileTypes.constFind(int(type));
        if (entry == m_fileTypes.constEnd() || allowedActions.contains(int(type)))
            continue;
        types.append(int(type));
        CProcEvent refusal;
        EActionType allowed = ACTION_NONE;
        m_pWaitDialog->Show();
        const bool answered = CInstrumentAccess::GetAllowedAction(session.host, session.port, type, allowed,
                                                                  session.sessionId, refusal);
        // A type whose question was refused stays in the selector with no action allowed, so one
        // refusal does not hide its files.
        allowedActions.insert(int(type), answered ? int(allowed) : 0);
        // An instrument that went away meanwhile is told of once, not once for every type.
        const bool gone = !answered && CInstrumentAccess::IsConnectionFailure(refusal.GetCode());
        ShowRefreshEvent(answered, refusal,
                         Translate("Retrieving allowed actions for file type '%1' from %2:%3")
                             .arg(entry->displayName, session.host, QString::number(session.port)),
                         gone ? LogoutNote(session) : QString());
        // Only a broken connection ends the loop; after any other refusal the next type is asked.
        if (gone)
            return false;
    }
    m_lostInstrumentNote.clear();
    return true;
}

QString CMainWindow::LogoutNote(const SConsoleSession& session) const
{
    return Translate("The console logs out of the instrument %1:%2.").arg(session.host, QString::number(session.port));
}

bool CMainWindow::ShowRefreshEvent(bool ok, IProcEvent& event, const QString& context, const QString& note)
{
    // The wait note goes before the message, and comes back with the next question asked.
    if (event.IsSet())
        m_pWaitDialog->OnTimeOut();
    return ShowEvent(this, ok, event, context, true, note);
}

void CMainWindow::LoseInstrument(const SConsoleSession& session)
{
    GetTracer().Warn("The instrument %s:%d cannot be used: the page goes on without it",
                     CKTracer::Printable(session.host).constData(), session.port);
    // Noted before the logout, which is delivered synchronously: if the console's reaction leads
    // back into this page, CarrierInEffect must already rule this session out.
    m_lostSessionId = session.sessionId;
    // The console closes the session, so that what it shows is what the page can do.
    NotifyLogout();
}

// Rebuilds the type selector and the permissions for the carrier while trying to keep the selected
// type. A failing instrument is handled as if there were no carrier, so the local side remains
// usable with all known types.
void CMainWindow::InitFileTypes(int carrierType)
{
    CMethodTrace trace(*this, "CMainWindow::InitFileTypes");
    QList<int> types;
    QMap<int, int> instrumentActions;
    // One snapshot serves all questions of this pass and also LoseInstrument, which must record
    // the very session that failed.
    const SConsoleSession session = m_transfers.Instrument().Session();
    if (carrierType == CARRIER_REMOTE && !ReadInstrumentFileTypes(session, types, instrumentActions)) {
        // The local side stays as without a carrier.
        LoseInstrument(session);
        // Drops what was gathered before the failure, so that the branch for CARRIER_NONE below
        // supplies the full set of known types.
        types.clear();
        carrierType = CARRIER_NONE;
    }
    if (carrierType == CARRIER_NONE || carrierType == CARRIER_DRIVE)
        GetFileTypes(types);

    // Read before the selector is cleared, as it is needed further down to select the same type
    // again.
    const int previous = GetCurrentFileType();
    {
        const QSignalBlocker blocker(m_pFileType);
        m_pFileType->clear();
    }
    QList<QPair<QString, int>> entries;
    // Starting from 0, a type that is no longer offered keeps no permission from an earlier
    // carrier.
    for (auto entry = m_fileTypes.begin(); entry != m_fileTypes.end(); ++entry)
        entry->allowedActions = 0;
    for (int type : types) {
        auto entry = m_fileTypes.find(type);
        if (entry == m_fileTypes.end())
            continue;
        // Without a carrier neither branch applies and the value stays 0, which blocks uploads but
        // not the removal of local files.
        if (carrierType == CARRIER_DRIVE)
            entry->allowedActions = ACTION_ALL;
        else if (carrierType == CARRIER_REMOTE)
            entry->allowedActions = instrumentActions.value(type, 0);
        if (!entries.contains(qMakePair(entry->displayName, type)))
            entries.append({entry->displayName, type});
    }
    // By code units of the captions (upper case before lower case), equal captions by type.
    std::sort(entries.begin(), entries.end(), [](const QPair<QString, int>& a, const QPair<QString, int>& b) {
        const int order = QString::compare(a.first, b.first, Qt::CaseSensitive);
        return order != 0 ? order < 0 : a.second < b.second;
    });
    {
        // The first item added to an empty selector becomes current; unblocked, that would load
        // the lists before the right type is selected.
        const QSignalBlocker blocker(m_pFileType);
        for (const auto& entry : entries)
            m_pFileType->addItem(QIcon(), entry.first, entry.second);
        m_pFileType->setMaxVisibleItems(37);
        // If the former type is gone, or nothing was selected before (-1), the first entry is
        // taken.
        const int found = m_pFileType->findData(previous, Qt::UserRole, Qt::MatchExactly);
        m_pFileType->setCurrentIndex(found >= 0 ? found : 0);
    }
    // The blocked signals also kept the slot for a type change from running, so the buttons are
    // brought up to date here.
    UpdateCallButtons();
    UpdateActionButtons();
}

// ------------------------------------------------------------------ buttons and selection

void CMainWindow::on_m_pListLocal_itemSelectionChanged()
{
    {
        // Keeps the selection on one side at a time. The blocker stops the other list from
        // reporting its cleared selection, which would call its slot and clear this list in turn.
        // It silences the table but not its selection model, so the view still follows the change.
        const QSignalBlocker blocker(m_pListRemote);
        m_pListRemote->selectionModel()->clearSelection();
    }
    UpdateActionButtons();
    UpdateCallButtons();
}

void CMainWindow::on_m_pListRemote_itemSelectionChanged()
{
    {
        const QSignalBlocker blocker(m_pListLocal);
        m_pListLocal->selectionModel()->clearSelection();
    }
    UpdateActionButtons();
    UpdateCallButtons();
}

void CMainWindow::UpdateActionButtons()
{
    const int allowed = GetAllowedRemoteAction();
    bool upload = false, download = false, remove = false;
    // False asks about the local list, true about the remote one. With a remote selection and
    // ACTION_DOWNLOAD as the only allowed action, just the download button is enabled; with no
    // selection all three stay disabled.
    if (HasSolidItemInfos(false)) {
        upload = allowed & ACTION_UPLOAD;
        // Removing local files is never restricted.
        remove = true;
    } else if (HasSolidItemInfos(true)) {
        download = allowed & ACTION_DOWNLOAD;
        remove = allowed & ACTION_REMOVE;
    }
    m_pUpload->setEnabled(upload);
    m_pDownload->setEnabled(download);
    m_pRemove->setEnabled(remove);
}

// ------------------------------------------------------------------ directory trees

QStringList CMainWindow::MissingSubDirs(const QDir& root)
{
    QStringList missing;
    for (const SubDir& subDir : SubDirTable()) {
        const QString path = subDir.GetPath();
        // Types without a directory of their own are passed over, since there is nothing to create
        // for them.
        if (!path.isEmpty() && !root.exists(path))
            missing << path;
    }
    return missing;
}

// Makes sure that the user is offered the folders missing below root, now or once the window is
// shown. False means only that root itself does not exist; true does not promise a complete tree,
// as the offer may be declined or still pending.
bool CMainWindow::EnsureDirectoryTree(const QDir& root)
{
    GetTracer().Debug("Directory is %s", CKTracer::Printable(root.absolutePath()).constData());
    if (!root.exists())
        return false;
    const QStringList missing = MissingSubDirs(root);
    if (missing.isEmpty())
        return true;
    QWidget* pTop = window();
    if (pTop->isVisible() && !m_bMaking) {
        // Taken off the waiting list, so that the same root is not asked about a second time
        // later.
        m_deferredRoots.removeAll(root.absolutePath());
        OfferDirectoryTree(root, missing);
        return true;
    }
    // Asked once the window is shown (the Show event comes before the window is on the screen,
    // so the offer is posted from there): the window that holds this one, or this one itself
    // while it is made in a window on the screen.
    if (!m_deferredRoots.contains(root.absolutePath()))
        m_deferredRoots << root.absolutePath();
    QWidget* pWatched = pTop->isVisible() ? this : pTop;
    // One window is watched at a time: when the choice changes, the filter moves along, and on the
    // same window it is not installed twice.
    if (m_pShowWatched != pWatched) {
        if (m_pShowWatched)
            m_pShowWatched->removeEventFilter(this);
        m_pShowWatched = pWatched;
        pWatched->installEventFilter(this);
    }
    return true;
}

// Returns true when the user agreed, which tells OfferDeferredDirectoryTrees that a refresh is
// due.
bool CMainWindow::OfferDirectoryTree(const QDir& root, const QStringList& missing)
{
    const QString question = m_folderQuestion.arg(QDir::toNativeSeparators(root.absolutePath()));
    const QMessageBox::StandardButton answer = CZELMessageBox::question(
        this, Translate("ZEL"), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return false;
    // mkpath also creates the parent directories in between, so the order of the missing paths
    // does not matter.
    for (const QString& path : missing)
        root.mkpath(path);
    return true;
}

bool CMainWindow::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pShowWatched && pEvent->type() == QEvent::Show) {
        // The filter serves for a single Show event. EnsureDirectoryTree installs it again when
        // another root has to wait.
        m_pShowWatched->removeEventFilter(this);
        m_pShowWatched = nullptr;
        QMetaObject::invokeMethod(this, &CMainWindow::OfferDeferredDirectoryTrees, Qt::QueuedConnection);
    }
    // The event is passed on, so the watched window still handles its own Show.
    return CPluginBaseWidget::eventFilter(pWatched, pEvent);
}

void CMainWindow::OfferDeferredDirectoryTrees()
{
    bool made = false;
    // The list is emptied before the first question, because the message box runs an event loop in
    // which new roots can be added; those then wait for their own turn.
    const QStringList roots = std::exchange(m_deferredRoots, {});
    for (const QString& path : roots) {
        const QDir root(path);
        // What is still missing now: the folders may have been made meanwhile.
        const QStringList missing = root.exists() ? MissingSubDirs(root) : QStringList();
        if (!missing.isEmpty() && OfferDirectoryTree(root, missing))
            made = true;
    }
    // One refresh after all the answers, and none when every offer was declined or no longer
    // needed.
    if (made)
        OnRefreshAll();
}

bool CMainWindow::EnsureLocalDirectoryTree()
{
    return EnsureDirectoryTree(QDir(m_pPlugin->GetOption(QLatin1String(FileTransferOptions::kDir)).toString()));
}

bool CMainWindow::EnsureCarrierDirectoryTree()
{
    // The instrument and an empty selection have no local tree to look after, so they count as
    // done.
    if (GetCurrentCarrierType() != CARRIER_DRIVE)
        return true;
    return EnsureDirectoryTree(QDir(GetCurrentCarrierDir()));
}

void CMainWindow::NotifyLogout()
{
    // The console is reached through its options object, which has to be a QObject as well;
    // otherwise, or without options, no logout is sent.
    auto* pConsole = dynamic_cast<QObject*>(m_pConsoleOptions);
    if (!pConsole)
        return;
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    CLogoutEvent logout;
    QCoreApplication::sendEvent(pConsole, &logout);
}

// The trace is set up before the box appears, since the call to warning returns only after the
// user has closed it.
void CMainWindow::Warn(const QString& text)
{
    // What the user is shown can be read in the trace afterwards.
    TraceShownMessageBoxes();
    CZELMessageBox::warning(this, QCoreApplication::applicationName(), text, QMessageBox::Ok, QMessageBox::NoButton);
}

} // namespace FileTransfer

#include "moc_CMainWindow.cpp"
