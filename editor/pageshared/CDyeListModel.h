#pragma once

#include <QAbstractTableModel>

class CDye;

namespace AcsEditor
{
struct SDyeTable;

// The plain dyes of the output page's dye list: the dyes without details, in list order, with
// their check box in column 0 and their name in column 1. The list (the editing manager's page
// dye table) holds plain and ABI dyes side by side with a check flag and an editable flag each;
// the model reads and changes it in place and shows only its own kind of dye.
//
// The page sets the selected row when a row of its table is clicked; ChangeDye and
// RemoveSelectedDye act on that row. GUI thread only.
class CDyeListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using DyeTable = SDyeTable;

    // The two kinds of dye a table shows.
    enum EDyeKind
    {
        PlainDye = 0, // no details
        ABIDye = 1,   // ABI details
    };

    // pTable: the page dye table (not owned; it outlives the model).
    CDyeListModel(QObject* pParent, DyeTable* pTable);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The check role of any column sets the check flag of the row's dye.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The dye of that kind at that row, or null; pPosition (when given) gets its place in the
    // whole list, -1 without a dye.
    const CDye* GetDyeAtRow(int row, EDyeKind kind, int* pPosition = nullptr) const;
    // The check flag of the dye of that kind at that row; nothing when there is none.
    void SetDyeChecked(int row, EDyeKind kind, bool checked);
    // The editable flag of the dye of the model's kind at that row; false without a dye.
    bool IsDyeEditable(int row) const;

    // Appends a copy of the dye with both flags set, unless an equal dye is listed (then false,
    // nothing changed).
    bool AddDye(const CDye& dye);
    // Replaces the dye of the selected row by the new plain dye; false, nothing changed, without
    // a selected dye, for an empty name, or when any dye of the list (the selected one included)
    // equals the new one. The flags stay.
    virtual bool ChangeDye(const CDye& dye);
    // Removes the dye of the selected row, with its flags, when it is editable; the selection
    // is then cleared. False, nothing changed, otherwise.
    bool RemoveSelectedDye();

    int GetSelectedRow() const { return m_nSelectedRow; }
    void SetSelectedRow(int row) { m_nSelectedRow = row; }
    // Shows the list again after it changed outside the model.
    void Reset();

signals:
    // A dye was ticked or unticked, added, changed or removed through the model.
    void DyesEdited();

protected:
    virtual EDyeKind Kind() const { return PlainDye; }
    static bool IsOfKind(const CDye& dye, EDyeKind kind);
    // Replaces the dye at that place of the list; the flags stay.
    void ReplaceDyeAt(int position, const CDye& dye);
    // The background and alignment every cell shares; an invalid variant for other roles.
    static QVariant CellLook(int row, int role);

    DyeTable* m_pTable;
    int m_nSelectedRow = -1;
};
} // namespace AcsEditor
