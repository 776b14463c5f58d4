#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QObject>
#include <QString>

class CErrorButton;
class CZELLineEdit;
class QTextEdit;

namespace AcsEditor
{
class CAssayControlSetEDT;
class IAssayControlSetManager;

// The basic information of an assay control set (date and version, read-only; author, name, file
// name and comment) over widgets a page hands in: fills them, writes them back, applies the four
// field rules and says why a name or file name is refused. The basic information page and the
// quick page each own one over their own fields of the same names.
class CSixthDialogHelper : public QObject, public CKTracerSupport
{
    Q_OBJECT

public:
    // mainWidget: its palette is the fields' base; manager: the page's assay control set manager
    // (neither owned; both outlive the helper). The fields
    // belong to the page.
    CSixthDialogHelper(CZELLineEdit* dateEdit, CZELLineEdit* versionEdit, QTextEdit* commentEdit,
                       CZELLineEdit* acsNameEdit, CZELLineEdit* fileNameEdit, CZELLineEdit* authorEdit,
                       CErrorButton* warningButtonComment, CErrorButton* warningButtonFileName,
                       CErrorButton* warningButtonACSName, CErrorButton* warningButtonAuthor, QWidget* mainWidget,
                       IAssayControlSetManager& manager);

    const char* GetTracerCategory() const override { return "ProcessDefinition.ACS"; }

    // Fills the fields (mode 0) or rewrites the version (mode 1), then UpdateWarningLabels. The
    // edited set is never changed while the fields are filled.
    virtual void Populate(int mode);
    // The edited set's name, comment, file name and author are acceptable (the message texts play
    // no part).
    virtual bool IsValid();
    // Writes the fields into the edited set; always true.
    virtual bool SaveDataToModel();

    // Marks the four fields and shows or hides their warning buttons.
    void UpdateWarningLabels();
    // Copies the page's message texts; a non-empty one marks its field invalid.
    void SetWarningMessages(const QString& comment, const QString& acsName, const QString& fileName,
                            const QString& author);
    // The fields whose warning buttons ExplainField answers.
    enum EField
    {
        FieldComment,
        FieldAuthor,
        FieldFileName,
        FieldACSName,
    };
    // The box of a field's warning button, parent the main widget. An empty message is first
    // filled with the field's rule and stays set (the page's copy). traceRule: the comment and
    // author rules are also written as a warning trace.
    void ExplainField(EField field, QString& message, bool traceRule);

    // Why the file name, or the name, is refused.
    QString on_WarningButtonFileName_clicked();
    QString on_WarningButtonACSName_clicked();

private:
    CAssayControlSetEDT* Edited();
    QString VersionText();
    static void ShowChangedElsewhere(CZELLineEdit* field, const QString& value, const QString& seen);

    CZELLineEdit* m_pDateEdit;
    CZELLineEdit* m_pVersionEdit;
    QTextEdit* m_pCommentEdit;
    CZELLineEdit* m_pACSNameEdit;
    CZELLineEdit* m_pFileNameEdit;
    CZELLineEdit* m_pAuthorEdit;
    CErrorButton* m_pWarningButtonComment;
    CErrorButton* m_pWarningButtonFileName;
    CErrorButton* m_pWarningButtonACSName;
    CErrorButton* m_pWarningButtonAuthor;
    QWidget* m_pMainWidget;
    IAssayControlSetManager& m_manager;
    QString m_strCommentMessage;
    QString m_strACSNameMessage;
    QString m_strFileNameMessage;
    QString m_strAuthorMessage;
    bool m_bReady = true;
    // The set's name and file name when the fields last showed them: a refresh shows what another
    // field changed (a protocol names a new set) and leaves what is being typed alone.
    QString m_strSeenName;
    QString m_strSeenFileName;
};
} // namespace AcsEditor
