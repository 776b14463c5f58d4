#pragma once

#include "editor/model/aps/CAssayParameterSetEDT.h"

#include <QString>

#include <memory>

namespace AcsEditor
{
// The assay parameter set being edited, the snapshot of it taken when editing began (created,
// loaded or saved), the name of the file it came from or went to, and the change tracking that
// compares the three. The editing manager decides when a set is made; every operation here but
// Get, Has and Replace needs a set. GUI thread only.
class CApsEditedSet
{
public:
    CApsEditedSet() = default;
    CApsEditedSet(const CApsEditedSet&) = delete;
    CApsEditedSet& operator=(const CApsEditedSet&) = delete;

    // The edited set, or null.
    CAssayParameterSetEDT* Get() const { return m_set.get(); }
    bool Has() const { return m_set != nullptr; }
    // The set becomes the edited set.
    CAssayParameterSetEDT& Replace(std::unique_ptr<CAssayParameterSetEDT> set);

    // The reference of change tracking.
    const CAssayParameterSetEDT& GetSnapshot() const { return m_snapshot; }
    // The snapshot becomes a full copy of the edited set, history included; the set's Author is
    // the one it was opened with.
    void TakeSnapshot();
    // The set's Author now is the one it was opened with (the editor emptied it after the
    // snapshot).
    void NoteAuthorAsOpened() { m_openedAuthor = m_set->GetAuthor(); }

    QString GetCurrentFileName() const { return m_currentFileName; }
    void SetCurrentFileName(const QString& fileName) { m_currentFileName = fileName; }

    // The labels of the items that differ from the snapshot, after "Changed items:\n", one per
    // line, and "FileName" when the set's file name is not the current file name; empty when
    // nothing differs. With stopAtFirst only the first.
    QString GetChangeDescription(bool stopAtFirst) const;
    // "Changed items:\n" + item for the first item (the flag is then cleared), else "\n" + item.
    static QString AppendChangedItem(bool& first, const QString& item);
    // True for a set not loaded from a file; for a loaded set, whether its name or an item that
    // counts as content differs from the snapshot.
    bool HasContentChanges() const;
    // The name, an item of the change description or the file name differs from the snapshot; the
    // Author only when it is neither the snapshot's nor the one the set was opened with.
    bool HasUnsavedChanges() const;
    bool IsUIDChanged() const;
    // The set's Panels and the snapshot's differ as sets of names.
    bool ArePanelsChanged() const;
    // The text of the set's next history entry (see the editing manager's GetHistoryText).
    QString GetHistoryText(bool shortForm) const;
    void AddHistoryEntry();

private:
    std::unique_ptr<CAssayParameterSetEDT> m_set;
    CAssayParameterSetEDT m_snapshot;
    QString m_currentFileName;
    QString m_openedAuthor;
};
} // namespace AcsEditor
