#pragma once

// The table models and list checks of the quick standards and controls page.

#include "CAPSEditProcessAssaySetup3.h"

#include "editor/pageshared/CSelectedAssayControlSet.h"
#include "editor/pageshared/CSelectedQuantificationStandardListModel.h"

#include <QAbstractTableModel>
#include <QValidator>

namespace AcsEditor
{
// The standards of the automatic dilution series: the first one the user provides, the others the
// system makes by dividing its concentration by the dilution factor once per row. Empty while the
// initial concentration is not above 0. A concentration that is not a finite number (a factor of
// 0, an overflow) leaves its cell empty.
class CAPSEditProcessAssaySetup3::CStandardsListModel : public QAbstractTableModel
{
public:
    enum EColumn
    {
        ColumnLegend = 0,
        ColumnName = 1,
        ColumnConcentration = 2,
        ColumnUnit = 3,
        ColumnCount = 4,
    };

    CStandardsListModel() = default;
    ~CStandardsListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Takes the series; the views are told of a reset when any value differs from the model's.
    void SetSeries(int numberOfStandards, double initialConcentration, double dilutionFactor, const QString& seriesName,
                   const QString& unit);

    int GetNumberOfStandards() const { return m_nNumberOfStandards; }
    double GetInitialConcentration() const { return m_dInitialConcentration; }
    double GetDilutionFactor() const { return m_dDilutionFactor; }
    // The factor divides: only a finite value above 0 makes a series.
    bool HasUsableDilutionFactor() const;

private:
    bool IsShown() const { return m_dInitialConcentration > 0.0; }
    QString ConcentrationText(int row) const;

    int m_nNumberOfStandards = 0;
    double m_dInitialConcentration = 0.0;
    double m_dDilutionFactor = 1.0;
    QString m_strSeriesName;
    QString m_strUnit;
};

// The selected standards as the quick page shows them: the guided page's table with a tick where
// a standard goes on all output racks, and nothing to change (every cell only selectable).
class CAPSEditProcessAssaySetup3::CSelectedQuantificationStandardListModel
    : public AcsEditor::CSelectedQuantificationStandardListModel
{
public:
    CSelectedQuantificationStandardListModel(const CSelectedQuantificationStandardList& standards,
                                             const CStandardList& definitionStandards, const QString& unit);
    ~CSelectedQuantificationStandardListModel() override;

    Qt::ItemFlags flags(const QModelIndex& index) const override;
};

// The assay controls as the quick page shows them: the row blocks and row operations of the
// guided page's table, with ticks for the rows that go on all output racks and nothing checkable.
// The NTC without IC has a row while the set counts replicates of it.
class CAPSEditProcessAssaySetup3::CSelectedAssayControlSet : public AcsEditor::CSelectedAssayControlSet
{
public:
    // definition, counts: the editing manager's faces, not owned; they outlive the model.
    CSelectedAssayControlSet(const CSelectedAssayControlList& selected,
                             const QList<CExternalControl>& definitionControls,
                             const CAdditionalAssayControlList& additional, const QString& unit,
                             IApsDefinition& definition, IApsCounts& counts);
    ~CSelectedAssayControlSet() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Rows of the definition block offer nothing; every other cell is selectable.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    bool IsNTCWithoutICRowShown() const override;

private:
    QVariant Tick(int row) const;
    QVariant Foreground(const QModelIndex& index) const;

    IApsCounts& m_counts;
};

// The selected standards against the assay definition (the editing manager's check); a failed
// check leaves its findings as the page's standards error text. The input is not looked at.
class CAPSEditProcessAssaySetup3::CAssayStandardsValidator : public QValidator
{
public:
    // page: the Qt parent, whose error text the check writes (null: none); selections: not owned.
    CAssayStandardsValidator(CAPSEditProcessAssaySetup3* page, IApsSelections& selections);
    ~CAssayStandardsValidator() override;

    State validate(QString& input, int& pos) const override;

private:
    CAPSEditProcessAssaySetup3* m_pPage;
    IApsSelections& m_selections;
};

// The selected and the additional assay controls (the editing manager's two checks, the second
// only after the first passed); the findings become the page's controls error text.
class CAPSEditProcessAssaySetup3::CAssayControlsValidator : public QValidator
{
public:
    CAssayControlsValidator(CAPSEditProcessAssaySetup3* page, IApsSelections& selections);
    ~CAssayControlsValidator() override;

    State validate(QString& input, int& pos) const override;

private:
    CAPSEditProcessAssaySetup3* m_pPage;
    IApsSelections& m_selections;
};

// The dilution series: Acceptable when the table has rows and the dilution factor is usable.
class CAPSEditProcessAssaySetup3::CAssayStdSeriesValidator : public QValidator
{
public:
    // model: the page's series model (not owned; it outlives the check); parent: the page.
    CAssayStdSeriesValidator(const CStandardsListModel* model, QObject* parent);
    ~CAssayStdSeriesValidator() override;

    State validate(QString& input, int& pos) const override;

private:
    const CStandardsListModel* m_pModel;
};
} // namespace AcsEditor
