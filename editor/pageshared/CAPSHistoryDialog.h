#pragma once

#include "CHistoryTableModel.h"

#include "editor/model/acs/CHistoryItem.h"

#include <QDialog>
#include <QList>

#include <memory>

class CAssayParameterSet;

namespace Ui
{
class APSHistoryDialog;
}

namespace AcsEditor
{
// "APS History": the change history of an assay parameter set, read-only, one row per entry
// (version, author, date, comment) in the set's order. A snapshot taken at construction; the
// caller shows the dialog.
class CAPSHistoryDialog : public QDialog
{
    Q_OBJECT

public:
    // The history entries in a table of four columns, headers in the dialog's context.
    class CAPSHistoryItemTableModel : public CHistoryTableModel
    {
    public:
        // items: shared with the dialog (an implicitly shared copy).
        explicit CAPSHistoryItemTableModel(const QList<CHistoryItem>& items);
    };

    // set: read here only (not owned; may be null, which shows no entry).
    CAPSHistoryDialog(const CAssayParameterSet* set, QWidget* parent);
    ~CAPSHistoryDialog() override;

private:
    std::unique_ptr<Ui::APSHistoryDialog> m_pUi;
    QList<CHistoryItem> m_items;
    std::unique_ptr<CAPSHistoryItemTableModel> m_pModel;
};
} // namespace AcsEditor
