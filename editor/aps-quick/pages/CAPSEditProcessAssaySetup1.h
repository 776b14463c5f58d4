#pragma once

#include "editor/contract/IPage.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QStringListModel;

namespace Ui
{
class DlgAPSEditProcessAssaySetup1;
}

namespace AcsEditor
{
class IApsChanges;
class IApsDocument;
class IApsFlags;
class IApsPanels;
class IPageHost;
struct CPageContext;

// The file information page, last of both assay parameter set work flows (step 14): the edited
// set's optional unique ID, its name and file name, its panels (changed on the additional
// information page in update mode), the read-only flag, the version the next save gives, the
// change date, the author, the comment and, for a set stored in a file, its history. Every input
// is written into the edited set at once through the editing manager and the page is read again
// from it; the manager holds the rules and the warnings, the page shows them.
class CAPSEditProcessAssaySetup1 : public QWidget, public IPage
{
    Q_OBJECT

public:
    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt
    // parent, the frame's main widget, which also parents the page's message boxes.
    CAPSEditProcessAssaySetup1(const CPageContext& context, QWidget* parent);
    ~CAPSEditProcessAssaySetup1() override;

    // Writes the page's inputs into the edited set; true.
    virtual bool SaveDataToModel();

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // Writes the file information saved by "Modify" back into the edited set (update-mode
    // Cancel): the file name exactly as it was, also when the name was changed meanwhile.
    void RestoreDataFromBackup();
    // The five checks in order (comment, name, file name, UID, panels): flags, marks and warning
    // buttons.
    void UpdateValidity();

    // The first warning of a field stays until an empty text clears it.
    void SetNameWarning(const QString& text);
    void SetFileNameWarning(const QString& text);
    void SetUIDWarning(const QString& text);
    void SetPanelWarning(const QString& text);

public slots:
    void on_DataChanged();
    void HandleSignalbtnWarnUIDClicked();
    void HandleSignalbtnWarnCommentClicked();
    void HandleSignalbtnWarnAPSNameClicked();
    void HandleSignalbtnWarnFileNameClicked();
    void HandleSignalbtnWarnInvalidPanelsClicked();
    void ChangeButtonClicked();
    void on_btnHistory_clicked();

private:
    void ConnectSignals();
    void DisconnectSignals();
    // The field's mark and its warning button, shown and enabled exactly while it is invalid.
    void MarkField(QWidget* field, QWidget* button, bool valid);
    // The warning goes to the manager only when none is recorded for the field or it is empty.
    void OfferWarning(QString (IApsFlags::*recorded)(), void (IApsFlags::*record)(const QString&), const QString& text);
    // A manager's warning in the page's language (looked up by its Latin-1 form).
    QString Translated(const QString& warning) const;
    void ShowWarning(const QString& title, const QString& text);

    std::unique_ptr<Ui::DlgAPSEditProcessAssaySetup1> m_pUi;
    QStringList m_panels;
    QStringListModel* m_pPanelModel = nullptr;

    // Taken by "Modify", written back by a cancelled update.
    QString m_strBackupUID;
    QString m_strBackupName;
    QString m_strBackupFileName;
    QStringList m_backupPanels;
    bool m_bBackupReadOnly = false;
    QString m_strBackupVersion;
    QDateTime m_backupChangeDate;
    QString m_strBackupAuthor;
    QString m_strBackupComment;

    IPageHost& m_host;
    // The frame's main widget, the page's parent at construction (the page stack takes it later).
    QWidget* m_pMainWidget;
    // The faces of the assay parameter set editing manager that the page uses.
    IApsDocument& m_apsDocument;
    IApsFlags& m_apsFlags;
    IApsChanges& m_apsChanges;
    IApsPanels& m_apsPanels;

    bool m_bCommentValid = false;
    bool m_bNameValid = false;
    bool m_bFileNameValid = false;
    bool m_bUIDValid = false;
    bool m_bPanelsValid = false;

    QList<QMetaObject::Connection> m_connections;
};
} // namespace AcsEditor
