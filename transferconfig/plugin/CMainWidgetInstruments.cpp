// The page "Auto Transfer": the instruments of the configuration, added, removed and tested.

#include "CMainWidget.h"

#include "ConnectionTest.h"
#include "CoreModuleType.h"
#include "ZELGUIControls/CZELMessageBox.h"
#include "core/procevent/CProcEvent.h"
#include "filetransfer/shared/filemanager/FileNameCheck.h"
#include "filetransfer/widgets/CInfoDlg.h"
#include "filetransfer/widgets/WaitNoteTexts.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/process/CMiddlewareSettings.h"
#include "widgets/eventdisplay/ProcEventDisplay.h"
#include "widgets/textinput/TextInputChecks.h"

#include <algorithm>

namespace TransferConfig
{

// ---- Instruments -----------------------------------------------------------------------------

void CMainWidget::on_m_dfInstrument_textChanged()
{
    CMethodTrace trace(*this, "CMainWidget::on_m_dfInstrument_textChanged");
    // A passed check only takes the warning button away. The same check is given the button, the
    // field and m_strWarningText, which the warning button's slot shows when it is clicked.
    if (CheckLatinTextInput(pBtnWarnInstrument, m_dfInstrument, m_strWarningText))
        pBtnWarnInstrument->hide();
    UpdateAddButton();
}

void CMainWidget::on_m_dfPort_textChanged()
{
    CMethodTrace trace(*this, "CMainWidget::on_m_dfPort_textChanged");
    if (CheckLatinTextInput(pBtnWarnPort, m_dfPort, m_strWarningText))
        pBtnWarnPort->hide();
    UpdateAddButton();
}

void CMainWidget::UpdateAddButton()
{
    // Both fields must pass, so a change in either one evaluates both. The port's range and the
    // form of the name are not looked at here; on_m_pbAddInstrument_clicked checks them and
    // explains a refusal in a message.
    m_pbAddInstrument->setEnabled(IsLatinText(m_dfInstrument) && IsLatinText(m_dfPort));
}

void CMainWidget::on_pBtnWarnInstrument_clicked()
{
    CMethodTrace trace(*this, "CMainWidget::on_pBtnWarnInstrument_clicked");
    // The text is translated when it is shown, so m_strWarningText has to hold the untranslated
    // message.
    CZELMessageBox::warning(this, tr("Invalid Instrument Name"), CProcEvent::TranslateText(m_strWarningText, 1),
                            QMessageBox::Ok, QMessageBox::NoButton);
}

void CMainWidget::on_pBtnWarnPort_clicked()
{
    CMethodTrace trace(*this, "CMainWidget::on_pBtnWarnPort_clicked");
    CZELMessageBox::warning(this, tr("Invalid Port No."), CProcEvent::TranslateText(m_strWarningText, 1),
                            QMessageBox::Ok, QMessageBox::NoButton);
}

void CMainWidget::on_m_dfInstrument_returnPressed()
{
    // A direct call runs the slot even while the button is disabled, which a click could not do;
    // the slot therefore checks the button itself.
    on_m_pbAddInstrument_clicked();
}

void CMainWidget::on_m_dfPort_returnPressed()
{
    on_m_pbAddInstrument_clicked();
}

void CMainWidget::on_m_dfPassword_returnPressed()
{
    on_m_pbAddInstrument_clicked();
}

void CMainWidget::on_m_pbAddInstrument_clicked()
{
    // Return in a field adds as the button does, and only while the button may.
    if (!m_pbAddInstrument->isEnabled())
        return;
    // The fields are read once and cleared only after the instrument was added, so that after a
    // refusal the user can correct what was typed.
    const QString name = m_dfInstrument->text();
    QString port = m_dfPort->text();
    const QString password = m_dfPassword->text();
    if (port.isEmpty())
        port = QStringLiteral("80");
    if (name.isEmpty()) {
        CZELMessageBox::information(this, tr("Cannot add instrument"), tr("Please fill out the instrument field."),
                                    QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    // The name is also the instrument's folder below the base directory: one plain name only.
    if (!IsBareFileName(name)) {
        CZELMessageBox::information(this, tr("Cannot add instrument"),
                                    tr("The instrument name must not contain '/' or '\\' and must not be '.' or '..'."),
                                    QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    bool ok = false;
    const ushort number = port.toUShort(&ok, 10);
    // toUShort reports failure for text that is no number, for negative numbers and for anything
    // above 65535, so "65536" is caught by ok. "0" converts without failure and needs the second
    // test.
    if (!ok || number == 0) {
        CZELMessageBox::information(this, tr("Invalid port number"),
                                    tr("Please enter a numeric port number between 1 and 65535 (inclusive)."),
                                    QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    // The page asks for no user name: it is the fixed one of CoreModuleType, as is the instrument
    // type. The name typed goes into the instrument and into its credential.
    m_edited.AddInstrument(
        CInstrumentConfiguration(name, QString::fromLatin1(CoreModuleType::TYPE_NAME), number,
                                 CCredential(name, password, QString::fromLatin1(CoreModuleType::USER_NAME))));
    FillInstrumentList();
    // Clearing the name signals a text change, which runs UpdateAddButton again for the emptied
    // form.
    m_dfInstrument->clear();
    m_dfPort->clear();
    m_dfPassword->clear();
    UpdateButtons();
}

void CMainWidget::on_m_pbRemoveInstrument_clicked()
{
    // By index, highest first, so that every index still names the row it was selected as.
    std::vector<int> rows;
    for (const QModelIndex& index : m_lbInstruments->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    // Each index may be erased once only; a repeated one would remove the instrument that moved up
    // into its place.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // This is a reference into m_edited, so erasing here changes the edited configuration itself.
    // With rows 1 and 3 selected, 3 goes first and 1 still names the right instrument; the other
    // way round, 3 would by then name the former row 4.
    CFileTransferAgentConfiguration::InstrumentList& instruments = m_edited.GetInstruments();
    for (const int row : rows) {
        if (row >= 0 && row < int(instruments.size()))
            instruments.erase(instruments.begin() + row);
    }
    // The remaining instruments have moved up, so the table is rebuilt to make row i show
    // instrument i again.
    FillInstrumentList();
    UpdateButtons();
}

void CMainWidget::on_m_pbTestInstrument_pressed()
{
    // The instruments are copied, so the tests do not depend on the list in m_edited staying
    // unchanged while they run. Without a selection all of them are tested, otherwise the selected
    // ones.
    std::vector<CInstrumentConfiguration> instruments;
    const QModelIndexList selected = m_lbInstruments->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        if (m_edited.GetInstruments().empty()) {
            CZELMessageBox::information(this, tr("Test connection"), tr("no instruments to be checked"),
                                        QMessageBox::Ok, QMessageBox::NoButton);
            return;
        }
        instruments = m_edited.GetInstruments();
    } else {
        for (const QModelIndex& index : selected) {
            // Guards the list access below against a row that has no instrument behind it.
            if (index.row() < int(m_edited.GetInstruments().size()))
                instruments.push_back(m_edited.GetInstruments()[size_t(index.row())]);
        }
    }
    // The result is not used: a failed test does not stop the following ones, and each shows its
    // own message.
    for (const CInstrumentConfiguration& instrument : instruments)
        TestInstrument(instrument);
}

// All four values go into one arg() call, which replaces the placeholders in a single pass; a "%1"
// inside an instrument name is therefore not taken for a placeholder.
QString CMainWidget::TestWaitText(const CInstrumentConfiguration& instrument)
{
    // The test's calls wait as every call of the console does: by the console's read time-out.
    return tr("Testing connection to '%1', please wait...\nAsking the instrument %2:%3 (%4).")
        .arg(instrument.GetInstrumentName(), instrument.GetCredential().GetHostname(),
             QString::number(instrument.GetPort()),
             WaitNoteTexts::AnswerBound(CMiddlewareSettings::GetInstance().GetReadTimeout()));
}

bool CMainWidget::TestInstrument(const CInstrumentConfiguration& instrument)
{
    // Carries the cause of a failure out of the connection test; it is read only when the test did
    // not succeed.
    CProcEvent event;
    bool connected = false;
    {
        // The test logs in, lists and logs out: the note stands while any of it waits.
        CInfoDlg note(this, TestWaitText(instrument));
        // The note must be on screen before the test starts to wait. The inner block ends its life
        // right after the test, so it is gone before the result is shown.
        note.ShowNow();
        connected = TestInstrumentConnection(instrument, event);
    }
    const QString text = tr("Testing connection to '%1' %2")
                             .arg(instrument.GetInstrumentName(), connected ? tr("succeeded.") : tr("failed."));
    // Success needs one sentence; a failure puts the formatted event on a line of its own below it
    // and is shown as a warning.
    if (connected)
        CZELMessageBox::information(this, tr("Test connection"), text, QMessageBox::Ok, QMessageBox::NoButton);
    else
        ShowEventMessage(text + QLatin1Char('\n') + FormatProcEventMessage(event), WARNING, this,
                         tr("Test connection"));
    return connected;
}

} // namespace TransferConfig
