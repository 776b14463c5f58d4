#pragma once

#include "editor/model/acs/CHistoryItem.h"
#include "editor/pageshared/CHistoryTableModel.h"

#include <QDialog>
#include <QList>

#include <memory>

namespace Ui
{
class HistoryDialog;
}

namespace AcsEditor
{
class CAssayControlSetEDT;

// "ACS History": the change history of the edited assay control set, read-only, one row per
// entry (version, author, date, comment), oldest first. A snapshot taken at construction; the
// caller runs it with exec.
class CHistoryDialog : public QDialog
{
    Q_OBJECT

public:
    // The history entries in a table of four columns, headers in the dialog's context.
    class CHistoryItemTableModel : public CHistoryTableModel
    {
    public:
        explicit CHistoryItemTableModel(const QList<CHistoryItem>& items);
    };

    // edited: read here only (not owned).
    CHistoryDialog(const CAssayControlSetEDT* edited, QWidget* parent);
    ~CHistoryDialog() override;

private:
    std::unique_ptr<Ui::HistoryDialog> m_pUi;
    std::unique_ptr<CHistoryItemTableModel> m_pModel;
};
} // namespace AcsEditor
