#pragma once

#include "editor/model/acs/CAssayControlSet.h"
#include "editor/model/acs/CHistoryItem.h"
#include "editor/model/aps/CProcess.h"

#include "platform/klog/CKTracerSupport.h"

#include <QString>

class ITextWidth;

namespace AcsEditor
{

// The assay control set being edited: the edited document, a copy of it as last loaded or saved,
// and the texts of the history entry that the next save appends (author, comment, date). It owns
// every rule of an assay control set and every message text the pages show for a broken rule.
//
// Rule codes of the name checks: 0 valid, 1 invalid characters, 2 to 5 too wide for the
// instrument's display (2 a text without blank, 3 the part before the first blank, 4 the part
// after it, 5 both), 6 no permission, 7 name in use (6 and 7 come from the manager).
class CAssayControlSetEDT : public CProcess, public CKTracerSupport
{
public:
    // Display widths in pixels ("arial", 10 points): the application package, and the names.
    static constexpr int NARROW_WIDTH = 120;
    static constexpr int WIDE_WIDTH = 130;
    // The longest comment and file name, the shortest and longest internal control ID.
    static constexpr int MAX_COMMENT_LENGTH = 200;
    static constexpr int MAX_FILE_NAME_LENGTH = 64;
    static constexpr int MIN_IC_ID_LENGTH = 4;
    static constexpr int MAX_IC_ID_LENGTH = 44;

    CAssayControlSetEDT();
    CAssayControlSetEDT(const CAssayControlSetEDT&) = delete;
    CAssayControlSetEDT& operator=(const CAssayControlSetEDT&) = delete;
    ~CAssayControlSetEDT() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.ACS"; }

    // The widths of the display checks; null (the default) measures with "arial" at 10 points.
    // The object must outlive this one.
    void SetTextWidth(const ITextWidth* width) { m_pTextWidth = width; }

    // CProcess: the application package and its rule (0, 1 for "\" or "/", else the display code
    // with the narrow width).
    const QString& GetProcessCategory() const override;
    void SetProcessCategory(const QString& category) override;
    int CheckProcessCategory() const override;
    // The application package's check gives 0.
    bool IsCategoryValid() const { return CheckProcessCategory() == 0; }

    // The documents.
    CAssayControlSet& GetAssayControlSet() { return m_edited; }
    const CAssayControlSet& GetAssayControlSet() const { return m_edited; }
    const CAssayControlSet& GetLoadedAssayControlSet() const { return m_loaded; }
    bool IsLoaded() const { return m_bLoaded; }

    // Version of the edited set: the version of its last history entry, 0 without history.
    int GetVersion() const;
    bool IsNameUnchanged() const;
    // Loaded, and the name differs from the loaded one: a save writes a copy under a new name.
    bool IsCopy() const;

    QString GetAuthor() const { return m_strAuthor; }
    void SetAuthor(const QString& author) { m_strAuthor = author; }
    QString GetComment() const { return m_strComment; }
    void SetComment(const QString& comment) { m_strComment = comment; }
    QString GetChangeDate() const { return m_strChangeDate; }
    int GetNextVersion() const { return m_nNextVersion; }
    void SetNextVersion(int version) { m_nNextVersion = version; }
    bool GetProtocolHasInternalControl() const { return m_bProtocolHasInternalControl; }
    void SetProtocolHasInternalControl(bool has) { m_bProtocolHasInternalControl = has; }

    void SetElutionVolume(double volume);
    void SetCanOverwriteElutionVolume(bool can);
    // Sets the protocol. Another protocol empties the elution volume and the internal control, and
    // gives a new set whose name came from the old protocol (or is empty) the new protocol's name.
    void SetScriptName(const QString& script);
    // The protocol name with "_" shown as blanks, trimmed.
    QString GetScriptDisplayName() const;

    // "ACS_" + the name with blanks as "_" + ".xml".
    QString GetDefaultFileName() const;
    QString GetFileName() const { return m_strFileName; }
    void ResetFileName();
    // Stores the file name, or the default one for an empty text.
    void SetFileName(const QString& fileName);
    // The same name keeps the given file name; another name is set with its default file name.
    void SetNameAndFileName(const QString& name, const QString& fileName);

    CHistoryItem GetLastHistoryItem() const { return m_edited.GetLastHistoryItem(); }

    // Rules; none of them changes anything.
    int CheckName() const;
    int CheckICName() const;
    bool IsICIDValid() const;
    bool IsICIDCarrierBarcode() const;
    bool IsInternalControlValid() const;
    bool IsCommentValid() const;
    // The pattern and length of the file name; whether a file of that name may be written is the
    // manager's question.
    bool IsFileNameValid() const;
    bool IsElutionVolumeValid() const;
    bool IsProtocolSelected() const;
    bool IsModified() const;
    bool IsUnchangedBySameAuthor() const;
    // Whether the set differs from what it was when it was made, opened or last saved in anything
    // a save writes: its changed items, its name, the independent run, the file name, the comment
    // of the next entry, and for an opened set an author other than both the stored one and the
    // one it was opened with (the editor empties the author of a set saved with the maker's
    // rights; a new set's author is the user's).
    bool HasUnsavedChanges() const;

    // Message texts of the pages.
    static QString GetNoProtocolsMessage();
    static QString GetSelectElutionVolumeMessage();
    static QString GetInvalidCommentMessage();
    static QString GetAuthorEmptyMessage();
    static QString GetInvalidFileNameMessage();
    static QString GetNameErrorMessage(int code);
    static QString GetICNameNotUniqueMessage();
    static QString GetICNameEmptyMessage();
    static QString GetICIDInUseMessage();
    static QString GetICNameErrorMessage(int code);
    static QString GetInvalidICIDMessage();
    static QString GetICIDCarrierBarcodeMessage();
    static QString GetUnknownProtocolMessage();

    // Change history. After a file was read into the edited set (or after a save, with an empty
    // path): the edited set becomes the loaded copy, and its author, comment and file name are
    // those it was opened with.
    void InitAfterLoad(const QString& path);
    // " Changed items: " and the changed items, or empty.
    QString GetModificationDescription() const;
    // The copy note of a save of a loaded set under a new name, or empty.
    QString GetChangeDescription() const;
    // Version of the history entry the next save appends.
    int GetNewVersion() const;
    // Appends that history entry (a copy or a new set starts its own history).
    void FinalizeHistory();

    // The display code of a text: 0 when it fits the width, 2 to 5 otherwise (see above).
    int DisplayLengthCode(const QString& text, int maxWidth) const;

private:
    static QString Today();
    int Width(const QString& text) const;
    bool HasOtherName() const;

    CAssayControlSet m_edited;
    CAssayControlSet m_loaded;
    bool m_bLoaded = false;
    int m_nNextVersion = 0;
    QString m_strAuthor;
    QString m_strChangeDate;
    QString m_strComment;
    QString m_strFileName;
    // The author, comment and file name as the set was opened or last saved.
    QString m_strOpenedAuthor;
    QString m_strOpenedComment;
    QString m_strOpenedFileName;
    bool m_bProtocolHasInternalControl = false;
    const ITextWidth* m_pTextWidth = nullptr;
    // The application package as GetProcessCategory hands it out by reference.
    mutable QString m_strCategory;
};

}
