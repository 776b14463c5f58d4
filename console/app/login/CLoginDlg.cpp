/*
 * Collects host, port, user id and password for a login and enables OK only while the first three
 * are acceptable. Selecting a recent connection looks its id up in the MRU manager and writes the
 * three fields, whose text changes lead to UpdateOkButton. In the constructor the validators and
 * connections come first, then the table is filled, which selects its first row, and the focus is
 * chosen last from what the fields then hold. GetLoginData hands out the trimmed values.
 */
#include "CLoginDlg.h"

#include "ZELGUIControls/CFocusMark.h"
#include "console/app/mru/IMruManager.h"
#include "ui_CLoginDlg.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace
{
// A port: 1 to 65535, decimal digits without a leading zero.
class CPortValidator : public QValidator
{
public:
    using QValidator::QValidator;

    // Invalid makes the line edit refuse the keystroke, while Intermediate lets the field be
    // emptied during editing.
    State validate(QString& input, int&) const override
    {
        if (input.isEmpty())
            return Intermediate;
        for (const QChar c : input) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
        }
        // So 8080 and 65535 pass; 0, 080, 65536 and 123456 do not. The length test keeps toInt
        // well within range.
        if (input.startsWith(QLatin1Char('0')) || input.size() > 5 || input.toInt() > 65535)
            return Invalid;
        return Acceptable;
    }
};

// A field without a validator answers false here, so callers must test for one where it is
// optional. validate takes its text by non-const reference, hence the copy.
bool IsAcceptable(const QLineEdit* edit)
{
    QString text = edit->text();
    int position = 0;
    return edit->validator() && edit->validator()->validate(text, position) == QValidator::Acceptable;
}
}

std::unique_ptr<QValidator> CLoginDlg::CreateHostValidator(QObject* parent)
{
    // QRegularExpressionValidator matches the whole text, so the pattern needs no anchors:
    // lab-pc_1.local passes, -lab does not.
    return std::make_unique<QRegularExpressionValidator>(
        QRegularExpression(QStringLiteral("[A-Za-z0-9][a-zA-Z0-9_.-]*")), parent);
}

std::unique_ptr<QValidator> CLoginDlg::CreatePortValidator(QObject* parent)
{
    return std::make_unique<CPortValidator>(parent);
}

CLoginDlg::CLoginDlg(IMruManager* mru, QWidget* parent)
    : QDialog(parent), m_pUi(std::make_unique<Ui::CLoginDlgClass>()), m_pMru(mru), m_pFocusMark(new CFocusMark(this))
{
    m_pUi->setupUi(this);
    for (CGBToplevel* box : {m_pUi->groupBox, m_pUi->groupBox_1, m_pUi->groupBox_2})
        box->SetFillBoxColor(QColor(217, 217, 217));

    // Parented to their line edits, which own them from here on.
    m_pUi->m_pHost->setValidator(CreateHostValidator(m_pUi->m_pHost).release());
    m_pUi->m_pPort->setValidator(CreatePortValidator(m_pUi->m_pPort).release());

    for (QLineEdit* edit : {static_cast<QLineEdit*>(m_pUi->m_pHost), static_cast<QLineEdit*>(m_pUi->m_pPort),
                            static_cast<QLineEdit*>(m_pUi->m_pUserId)})
        connect(edit, &QLineEdit::textChanged, this, &CLoginDlg::UpdateOkButton);

    InitRecentConnections();
    FillRecentConnections();
    UpdateOkButton();
    // The line edits show the focus with their cursor; the buttons and the table paint none.
    m_pFocusMark->SetMarkedWidgets({m_pUi->m_pRecentConnections, m_pUi->okButton, m_pUi->cancelButton});
    FocusFirstMissingField();
}

CLoginDlg::~CLoginDlg() = default;

void CLoginDlg::FocusFirstMissingField()
{
    // The user types what is missing: with host, port and user id of a recent connection that is
    // the password, so that Enter never sends an empty one unasked.
    CZELLineEdit* fields[] = {m_pUi->m_pHost, m_pUi->m_pPort, m_pUi->m_pUserId};
    CZELLineEdit* missing = m_pUi->m_pPassword;
    for (CZELLineEdit* field : fields) {
        // The user id gets no validator here, and IsAcceptable would answer false for it; testing
        // for a validator first keeps a filled user id from counting as missing.
        if (field->text().trimmed().isEmpty() || (field->validator() && !IsAcceptable(field))) {
            missing = field;
            break;
        }
    }
    missing->setFocus(Qt::OtherFocusReason);
}

void CLoginDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter (which reaches the dialog from the fields and the table) presses OK; without a
    // password it goes to the password field instead, so that a login is never sent with an
    // empty one unasked. A click on OK still sends what is there.
    const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    // Enter on the number pad carries KeypadModifier, which is masked out above so that it counts
    // too; with Shift or Ctrl held the key goes on to QDialog.
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && others == Qt::NoModifier;
    if (enter && m_pUi->okButton->isEnabled() && m_pUi->m_pPassword->text().trimmed().isEmpty()) {
        m_pUi->m_pPassword->setFocus(Qt::OtherFocusReason);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CLoginDlg::InitRecentConnections()
{
    CZELTableCtrl* table = m_pUi->m_pRecentConnections;
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setIconSize(QSize(32, 32));
    table->setWordWrap(false);
    table->setCornerButtonEnabled(false);
    table->setColumnCount(1);
    table->setHorizontalHeaderLabels({tr("Connection")});
    QHeaderView* header = table->horizontalHeader();
    header->setSortIndicatorShown(false);
    header->setSectionResizeMode(0, QHeaderView::Interactive);
    header->setStretchLastSection(true);
    table->verticalHeader()->hide();
}

void CLoginDlg::FillRecentConnections()
{
    CZELTableCtrl* table = m_pUi->m_pRecentConnections;
    table->clearSelection();
    // Dropping the rows deletes their old items; setItem below hands each new one to the table.
    table->setRowCount(0);
    const QStringList ids = m_pMru ? m_pMru->GetIds() : QStringList();
    for (const QString& id : ids) {
        const int row = table->rowCount();
        table->setRowCount(row + 1);
        auto* item = new QTableWidgetItem(id);
        item->setData(Qt::UserRole, id);
        table->setItem(row, 0, item);
    }
    // Selecting the first row fills the fields from it through the selection slot, so the dialog
    // opens with the first connection of the list.
    if (table->rowCount() > 0)
        table->item(0, 0)->setSelected(true);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

void CLoginDlg::GetSelectedConnection(QString& host, QString& port, QString& user) const
{
    // Cleared first, so that no selection, no manager or an unknown id all leave three empty
    // strings.
    host.clear();
    port.clear();
    user.clear();
    const QList<QTableWidgetItem*> selected = m_pUi->m_pRecentConnections->selectedItems();
    if (selected.isEmpty() || !m_pMru)
        return;
    const QString id = selected.front()->data(Qt::UserRole).toString();
    QString knownHost;
    int knownPort = 0;
    QString knownUser;
    if (!m_pMru->GetInfo(knownHost, knownPort, knownUser, id))
        return;
    host = knownHost;
    port = QString::number(knownPort);
    user = knownUser;
}

// setupUi connects this slot by its name, which is built from the table's object name and the
// signal, so renaming either breaks the link without a compile error. An empty selection clears
// the three fields.
void CLoginDlg::on_m_pRecentConnections_itemSelectionChanged()
{
    QString host;
    QString port;
    QString user;
    GetSelectedConnection(host, port, user);
    m_pUi->m_pHost->setText(host);
    m_pUi->m_pPort->setText(port);
    m_pUi->m_pUserId->setText(user);
}

void CLoginDlg::GetLoginData(QString& host, int& port, QString& user, QString& password) const
{
    host = m_pUi->m_pHost->text().trimmed();
    bool ok = false;
    port = m_pUi->m_pPort->text().trimmed().toInt(&ok, 10);
    // Text that is no number gives port 0, which the validator never accepts.
    if (!ok)
        port = 0;
    user = m_pUi->m_pUserId->text().trimmed();
    password = m_pUi->m_pPassword->text().trimmed();
}

bool CLoginDlg::IsInputValid() const
{
    return IsAcceptable(m_pUi->m_pHost) && IsAcceptable(m_pUi->m_pPort)
           && !m_pUi->m_pUserId->text().trimmed().isEmpty();
}

void CLoginDlg::UpdateOkButton()
{
    // An empty field is not marked as wrong, although it keeps OK disabled.
    m_pUi->m_pHost->SetValidity(m_pUi->m_pHost->text().isEmpty() || IsAcceptable(m_pUi->m_pHost));
    m_pUi->m_pPort->SetValidity(m_pUi->m_pPort->text().isEmpty() || IsAcceptable(m_pUi->m_pPort));
    m_pUi->okButton->setEnabled(IsInputValid());
}

#include "moc_CLoginDlg.cpp"
