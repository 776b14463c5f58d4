#pragma once

#include "CAPSPatternParametersModel.h"

#include "editor/managers/aps/CAssayParameterSetChecks.h"
#include "editor/pageshared/validators/ValidatorsBuild.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>
#include <QMetaObject>
#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class CPatternParameters;
class QIntValidator;
class QStandardItem;

namespace Ui
{
class PatternParameterEditorWidget;
}

namespace VALIDATORS_NS
{
class CPatternParamValidator;
class CZELValidator;
} // namespace VALIDATORS_NS

namespace AcsEditor
{
class CPatternParametersCheck;
class IApsDefinition;

// The editor of a custom output pattern: a tree of the pattern's four position lists, a combo of
// the liquids that may be placed, buttons that add, remove and move entries, and the length of
// the eluate block. Every edit goes straight into the bound pattern, which the host keeps alive
// while it is bound, and is announced with DataChanged. The host gives the liquids (the editing
// manager's assay positions of the edited set), the number of positions of the output rack and
// the manager's face that judges a pattern (SetPatternCheck), and asks IsInputValid.
class CPatternParameterEditorWidget : public QWidget, public CKTracerSupport
{
    Q_OBJECT

public:
    // The liquids offered: (liquid name, position type) with the mandatory flag, ordered by name
    // and type.
    using LiquidList = CAssayParameterSetChecks::PatternPositions;
    using LiquidKey = CAssayParameterSetChecks::PatternPositionKey;

    explicit CPatternParameterEditorWidget(QWidget* pParent = nullptr);
    ~CPatternParameterEditorWidget() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.APS"; }

    // Binds the pattern (not owned) and shows it; nothing when it is bound already.
    void SetPatternParameters(CPatternParameters* pPattern);
    // Offers the liquids; nothing when the list equals the one offered.
    void SetLiquidNames(const LiquidList& liquids);
    // The output rack's positions, for the next range of the block length.
    void SetNumberOfPositions(int positions);
    // The block length is in range and the pattern complete (as last checked).
    bool IsInputValid() const;
    // The editing manager's face that judges whether a pattern is complete (not owned; it
    // outlives the widget). Until it is given, no pattern is complete.
    void SetPatternCheck(IApsDefinition& definition);

signals:
    void DataChanged();

private slots:
    void OnPatternParamEntryClicked(const QModelIndex& index);
    void OnAddClicked(bool checked);
    void OnRemoveClicked(bool checked);
    void OnLiquidSelected(int index);
    void OnUpClicked(bool checked);
    void OnDownClicked(bool checked);
    void OnLengthOfEluateBlockChanged(const QString& text);

private:
    void PopulatePatternParameters();
    void PopulateLiquidList();
    void ConnectControls();
    void DisconnectControls();
    void UpdateAddButton();
    void UpdateEluateBlockRange();
    void ValidateEluateBlockLength();
    void ValidatePattern();
    void MoveCurrent(const QModelIndex& from, const QModelIndex& to);
    // The checks after an edit, then DataChanged.
    void AfterEdit();

    std::unique_ptr<Ui::PatternParameterEditorWidget> m_pUi;
    CPatternParameters* m_pPattern = nullptr;
    LiquidList m_liquids;
    CAPSPatternParametersModel m_model;
    QStandardItem* m_pCurrentItem = nullptr;
    std::optional<LiquidKey> m_selectedLiquid;
    VALIDATORS_NS::CZELValidator* m_pEluateLengthCheck = nullptr;
    QIntValidator* m_pEluateLengthValidator = nullptr;
    VALIDATORS_NS::CPatternParamValidator* m_pPatternValidator = nullptr;
    std::unique_ptr<CPatternParametersCheck> m_pPatternParametersCheck;
    VALIDATORS_NS::CZELValidator* m_pPatternCheck = nullptr;
    int m_nMinimumBlockLength = 1;
    int m_nNumberOfPositions = 96;
    QString m_strRangeText;
    QString m_strPatternText;
    QList<QMetaObject::Connection> m_connections;
};
} // namespace AcsEditor
