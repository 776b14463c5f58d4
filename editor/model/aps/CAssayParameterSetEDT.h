#pragma once

#include "CAssayParameterSet.h"
#include "CProcess.h"

#include <QMultiMap>
#include <QString>
#include <QStringList>

class ITextWidth;

// The assay parameter set as the editor holds it while editing: the file model
// plus the file name and its rules, the name it was last stored under, the
// lowest next revision, the panels page's bookkeeping, the messages the checks
// leave for the pages and the checks themselves. It is written and read
// exactly as the file model.
//
// Message codes of the checks: 0 passed, 1 invalid characters, 2 too wide,
// 3 too wide before the first blank, 4 after it, 5 both (see GetMessageText).
class CAssayParameterSetEDT : public CAssayParameterSet, public CProcess
{
public:
    // The display limits in pixels of "arial" at 10 points.
    static constexpr int NORMAL_WIDTH = 120;
    static constexpr int WIDE_WIDTH = 130;
    static constexpr int UID_WIDTH = 225;
    static constexpr int MAX_FILE_NAME_LENGTH = 63;

    // Not read-only, changed now. Widths are measured with the display font.
    CAssayParameterSetEDT();
    CAssayParameterSetEDT(const CAssayParameterSetEDT& other);
    CAssayParameterSetEDT& operator=(const CAssayParameterSetEDT& other);
    ~CAssayParameterSetEDT() override = default;

    // The measure of text widths (not owned; null restores the display font).
    void SetTextWidth(const ITextWidth* width);

    // CProcess: the GUI category.
    const QString& GetProcessCategory() const override { return GetGUICategory(); }
    void SetProcessCategory(const QString& category) override { SetGUICategory(category); }
    // 1 for a backslash or "/", else the display check with the normal width.
    int CheckProcessCategory() const override;

    // 1 for any of Ä Ö Ü ä ö ü, else the display check with the wide width.
    int CheckName(const QString& text) const;
    // The display check of a text with a width limit (codes 0, 2 to 5).
    int CheckDisplay(const QString& text, int limit) const;
    static QString GetMessageText(int code);
    static QString GetReplicateRangeMessage();

    // "APS_" (unless present) + the name with blanks as "_" + ".xml".
    QString BuildFileName() const;
    void UpdateFileName() { m_strFileName = BuildFileName(); }
    QString GetFileName() const { return m_strFileName; }
    void SetFileName(const QString& fileName) { m_strFileName = fileName; }
    // A new name rebuilds the file name; the same name takes the given file name.
    void SetName(const QString& name, const QString& fileName);
    // Characters, length, and no file of that name in the parameter-set
    // folder; a failure leaves its message in the file name message.
    bool IsFileNameValid(const QString& parameterSetDirectory);
    // The characters and the length alone; a failure leaves its message as above.
    bool IsFileNameWellFormed();
    // The UID fits 225 pixels; else false with the UID message.
    bool IsUIDDisplayable();

    void MarkStored();
    bool IsStored() const { return m_bStored; }
    QString GetStoredName() const { return m_strStoredName; }
    bool IsNameChanged() const { return m_bStored && GetAssayParameterSetName() != m_strStoredName; }
    bool HasStoredName() const { return GetAssayParameterSetName() == m_strStoredName; }
    int GetMinimumNextVersion() const { return m_nMinimumNextVersion; }
    void SetMinimumNextVersion(int version) { m_nMinimumNextVersion = version; }
    int GetNextVersion() const;
    // Appends the history entry of a save (a set saved under a new name starts a new history).
    void AddHistoryItem(const QString& text);

    // Messages: a setter keeps a message that is there; an empty text clears it.
    QString GetNameMessage() const { return m_strNameMessage; }
    void SetNameMessage(const QString& text) { SetMessage(m_strNameMessage, text); }
    QString GetFileNameMessage() const { return m_strFileNameMessage; }
    void SetFileNameMessage(const QString& text) { SetMessage(m_strFileNameMessage, text); }
    QString GetUIDMessage() const { return m_strUIDMessage; }
    void SetUIDMessage(const QString& text) { SetMessage(m_strUIDMessage, text); }
    QString GetPanelListMessage() const { return m_strPanelListMessage; }
    void SetPanelListMessage(const QString& text) { SetMessage(m_strPanelListMessage, text); }
    QString GetNewPanelMessage() const { return m_strNewPanelMessage; }
    void SetNewPanelMessage(const QString& text) { SetMessage(m_strNewPanelMessage, text); }
    QString GetCommentMessage() const { return m_strCommentMessage; }
    void SetCommentMessage(const QString& text) { SetMessage(m_strCommentMessage, text); }

    // Panels page
    QString GetNewPanelName() const { return m_strNewPanelName; }
    void SetNewPanelName(const QString& name) { m_strNewPanelName = name; }
    QStringList GetAvailablePanels() const { return m_availablePanels; }
    void SetAvailablePanels(const QStringList& panels) { m_availablePanels = panels; }
    QStringList GetFurtherPanelNames() const { return m_furtherPanelNames; }
    void SetFurtherPanelNames(const QStringList& names) { m_furtherPanelNames = names; }
    QStringList GetPanelsWithoutConflict() const { return m_panelsWithoutConflict; }
    void SetPanelsWithoutConflict(const QStringList& panels) { m_panelsWithoutConflict = panels; }
    void ClearIncompatibleSets() { m_incompatibleSets.clear(); }
    void AddIncompatibleSets(const QString& panel, const QStringList& names);
    // Appends the names stored for the panel, in the order they were added.
    void GetIncompatibleSets(const QString& panel, QStringList& names) const;
    QStringList GetPanelsWithIncompatibleSets() const { return m_incompatibleSets.uniqueKeys(); }

    int GetEluatesForPreview() const { return m_nEluatesForPreview; }
    void SetEluatesForPreview(int count) { m_nEluatesForPreview = count; }

private:
    static void SetMessage(QString& member, const QString& text);
    bool PartFits(const QString& part, int limit) const;
    int Width(const QString& text) const;

    const ITextWidth* m_pTextWidth = nullptr;
    QString m_strFileName;
    int m_nMinimumNextVersion = 0;
    QString m_strNewPanelName;
    QStringList m_availablePanels;
    QStringList m_furtherPanelNames;
    bool m_bStored = false;
    QString m_strStoredName;
    QStringList m_panelsWithoutConflict;
    QMultiMap<QString, QString> m_incompatibleSets;
    QString m_strNameMessage;
    QString m_strFileNameMessage;
    QString m_strUIDMessage;
    QString m_strPanelListMessage;
    QString m_strNewPanelMessage;
    QString m_strCommentMessage;
    int m_nEluatesForPreview = 20;
};
