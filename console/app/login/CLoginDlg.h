#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class CFocusMark;
class IMruManager;
class QValidator;

namespace Ui
{
class CLoginDlgClass;
}

// The modal "Single Sign On - Login" dialog: the user picks a recent connection or types host,
// port, user id and password. OK is offered only while host, port (1 to 65535) and user id are
// valid. It opens with the focus on the first field that still needs typing: the password when a
// recent connection filled host, port and user id. Enter sends the login only with a password
// typed: with none it takes the user to the password field (a click on a recent connection
// leaves the focus in the table). OK, Cancel and the table show the keyboard focus with a mark.
class CLoginDlg : public QDialog
{
    Q_OBJECT

public:
    // The recent connections come from the manager (not owned).
    CLoginDlg(IMruManager* mru, QWidget* parent);
    ~CLoginDlg() override;

    // The trimmed texts of the fields; the port as a decimal number (0 when empty or no number).
    void GetLoginData(QString& host, int& port, QString& user, QString& password) const;

    // Whether host, port and user id are complete and valid (OK is enabled then).
    bool IsInputValid() const;

    // The validators of the host and the port field.
    static std::unique_ptr<QValidator> CreateHostValidator(QObject* parent = nullptr);
    static std::unique_ptr<QValidator> CreatePortValidator(QObject* parent = nullptr);

public slots:
    void on_m_pRecentConnections_itemSelectionChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void UpdateOkButton();

private:
    // Gives the focus to the first of host, port, user id and password that still needs typing.
    void FocusFirstMissingField();
    void InitRecentConnections();
    void FillRecentConnections();
    void GetSelectedConnection(QString& host, QString& port, QString& user) const;

    std::unique_ptr<Ui::CLoginDlgClass> m_pUi;
    IMruManager* m_pMru;
    CFocusMark* m_pFocusMark;
};
