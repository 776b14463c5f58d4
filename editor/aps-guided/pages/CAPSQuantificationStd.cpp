// The standards page: its form and connections, populating it from the edited set, the IPage
// answers, the line edits and their warnings, and the save.
#include "CAPSQuantificationStd.h"
#include "ui_DlgAPSQuantificationStd.h"

#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"
#include "editor/managers/apsedit/IApsCounts.h"
#include "editor/managers/apsedit/IApsDefinition.h"
#include "editor/managers/apsedit/IApsFlags.h"
#include "editor/pageshared/CTableLegendPainter.h"
#include "platform/klog/CMethodTrace.h"

#include "ZELGUIControls/CZELMessageBox.h"
#include "editor/contract/TableColumns.h"

#include <QDoubleValidator>
#include <QHeaderView>
#include <QIntValidator>
#include <QLocale>
#include <QRegularExpressionValidator>

namespace AcsEditor
{
namespace
{
// The colour column of the three tables.
constexpr int kLegendColumn = 0;
// The check box column of the selected standards.
constexpr int kOnAllRacksColumn = 1;

// A double of the C locale, 0 when the text is not a number.
double ParseDouble(const QString& text)
{
    // 0 doubles as the mark for unreadable text. It lies below the lower bound of both values
    // parsed here (dilution factor at least 2.0, concentration above 0.0), so empty or half-typed
    // input fails the same range check as a real 0.
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? value : 0.0;
}

// An unsigned decimal, 0 when the text does not parse (also beyond 32 bits).
unsigned int ParseUnsigned(const QString& text)
{
    // "12" gives 12, while an empty text and "4294967296" (one beyond 32 bits) both give 0. The
    // callers need at least 1 replicate or 2 standards, so 0 is reported as invalid there.
    bool ok = false;
    const unsigned int value = text.trimmed().toUInt(&ok, 10);
    return ok ? value : 0U;
}

// Builds a validator for one decimal place, owned by the given parent. Its C locale has to match
// ParseDouble: with the system locale a user could be made to type a decimal comma that the parser
// does not read as one.
QDoubleValidator* MakeDoubleValidator(double bottom, double top, QObject* parent)
{
    auto* validator = new QDoubleValidator(bottom, top, 1, parent);
    validator->setLocale(QLocale::c());
    return validator;
}
} // namespace

// The painters are created as Qt children of the page, which frees them; the raw pointers are for
// access only. The page starts out invalid, with one replicate and a series of zeros, until
// Populate loads the edited set.
CAPSQuantificationStd::CAPSQuantificationStd(const CPageContext& context, QWidget* parent)
    : QWidget(parent)
    , m_host(context.host)
    , m_pMainWidget(parent)
    , m_apsCounts(context.apsCounts)
    , m_apsFlags(context.apsFlags)
    , m_apsDefinition(context.apsDefinition)
    , m_apsSelections(context.apsSelections)
    , m_pSelectedPainter(new CTableLegendPainter(this, kLegendColumn))
    , m_pAvailablePainter(new CTableLegendPainter(this, kLegendColumn))
    , m_pSeriesPainter(new CTableLegendPainter(this, kLegendColumn))
{
    Initialize();
}

// The models are members and are destroyed right after this body, but the tables are child widgets
// that live until the QWidget base class is destroyed. Without the detaching, the views would hold
// dangling model pointers in between. The destructor also has to stay in this file, where the form
// class is a complete type.
CAPSQuantificationStd::~CAPSQuantificationStd()
{
    // The views let go of the models before the models go.
    if (m_pUi) {
        m_pUi->tblSelectedQuantStds->setModel(nullptr);
        m_pUi->tblAvailableQuantStds->setModel(nullptr);
        m_pUi->tblStandards->setModel(nullptr);
    }
}

void CAPSQuantificationStd::Initialize()
{
    CMethodTrace trace(*this, "CAPSQuantificationStd::Initialize");
    m_pUi = std::make_unique<Ui::DlgAPSQuantificationStd>();
    m_pUi->setupUi(this);
    m_pUi->tblSelectedQuantStds->SetXPStyle();
    m_pUi->btnToLeft->setTransferButtonImage(QStringLiteral(":h31b35-download_enabled.png"),
                                             QStringLiteral(":h31b35-download_disabled.png"));
    m_pUi->btnToRight->setTransferButtonImage(QStringLiteral(":h31b35-upload_enabled.png"),
                                              QStringLiteral(":h31b35-upload_disabled.png"));
    m_chosenAvailableStandards.clear();
    m_chosenListedStandards.clear();
    m_chosenUnlistedStandards.clear();
    m_pUi->lblInitialConcentrationRange->setText(m_apsDefinition.GetConcentrationUnit() + QStringLiteral(" (> 0.0)"));

    // Lets digits through and nothing else, with no upper limit, so "0" and "999" can be typed.
    // The range of 1 to 50 is judged in the textChanged handler.
    m_pUi->txtNbrReplicates->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9][0-9]*")), this));
    m_pUi->txtDilutionFactor->setValidator(MakeDoubleValidator(kMinDilutionFactor, kMaxDilutionFactor, this));
    m_pUi->txtInitialConcentration->setValidator(MakeDoubleValidator(0.0, 100.0, this));
    // A validator does not hold back input that may still become valid. On the way to "12" the
    // text is "1" for a moment, textChanged fires, and the handler shows the warning until the
    // second digit arrives. The handlers therefore need their own range checks.
    m_pUi->txtNumberofStandards->setValidator(new QIntValidator(2, 100, this));

    for (QWidget* button :
         {static_cast<QWidget*>(m_pUi->btnWarnNbrReplicates), static_cast<QWidget*>(m_pUi->btnWarnDilutionFactor),
          static_cast<QWidget*>(m_pUi->btnWarnInitialConcentration),
          static_cast<QWidget*>(m_pUi->btnWarnnumberOfStandards)})
        button->hide();

    for (QTableView* table : {static_cast<QTableView*>(m_pUi->tblSelectedQuantStds),
                              static_cast<QTableView*>(m_pUi->tblAvailableQuantStds)}) {
        table->verticalHeader()->hide();
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    // A view does not take ownership of its delegate, so the painters stay children of the page.
    m_pUi->tblSelectedQuantStds->setItemDelegate(m_pSelectedPainter);
    m_pUi->tblAvailableQuantStds->setItemDelegate(m_pAvailablePainter);
    m_pSelectedPainter->AddToCheckBoxList(kOnAllRacksColumn);
    m_pSelectedPainter->SetCustomeForegroundRoleRequired(false);
    m_pUi->tblStandards->verticalHeader()->hide();
    m_pUi->tblStandards->setItemDelegate(m_pSeriesPainter);
    FitColumnsAndStretchLast(m_pUi->tblStandards);
    m_pUi->tblStandards->setSelectionMode(QAbstractItemView::NoSelection);

    // This first set of connections gives Populate something to take down; from then on each
    // Populate removes the set and makes a new one.
    ConnectPopulatedSignals();

    connect(m_pUi->btnWarnNbrReplicates, &QAbstractButton::clicked, this,
            &CAPSQuantificationStd::HandleSignalNbrReplicatesClicked);
    connect(m_pUi->btnWarnOutPutRack, &QAbstractButton::clicked, this,
            &CAPSQuantificationStd::HandleSignalbtnWarnOutPutRackClicked);
    connect(m_pUi->btnWarnDilutionFactor, &QAbstractButton::clicked, this,
            &CAPSQuantificationStd::HandleSignalbtnWarnDilutionFactorClicked);
    connect(m_pUi->btnWarnInitialConcentration, &QAbstractButton::clicked, this,
            &CAPSQuantificationStd::HandleSignalbtnWarnInitialConcentrationClicked);
    connect(m_pUi->btnWarnnumberOfStandards, &QAbstractButton::clicked, this,
            &CAPSQuantificationStd::HandleSignalbtnWarnnumberOfStandardsClicked);
    // The connections of the line edits and the check box stay up during Populate. Setting a text
    // there still runs its handler, which renews the value and its warning; the DataChanged it
    // emits does not reach On_DataChanged, so nothing is saved.
    connect(m_pUi->txtNbrReplicates, &QLineEdit::textChanged, this,
            &CAPSQuantificationStd::HandleSignalNbrReplicatestextChanged);
    connect(m_pUi->txtDilutionFactor, &QLineEdit::textChanged, this,
            &CAPSQuantificationStd::HandleSignalDilutionFactortxtChanged);
    connect(m_pUi->txtInitialConcentration, &QLineEdit::textChanged, this,
            &CAPSQuantificationStd::HandleSignalInitialConcentrationtxtChanged);
    connect(m_pUi->txtNumberofStandards, &QLineEdit::textChanged, this,
            &CAPSQuantificationStd::HandleSignalNumberofStandardstxtChanged);
    connect(m_pUi->checkBoxDistributeToAllOutputPlates, &QCheckBox::stateChanged, this,
            &CAPSQuantificationStd::HandleSignalcheckBoxDistributeToAllOutputPlates);
}

void CAPSQuantificationStd::ConnectPopulatedSignals()
{
    // The assignment replaces the stored handles without disconnecting them. Calling this twice
    // with no DisconnectPopulatedSignals in between would leave the old connections active, and
    // every change would be saved twice. The available table also reports entered to the clicked
    // slot, so moving across rows is followed as well as single clicks.
    m_populatedConnections = {
        connect(m_pUi->tblSelectedQuantStds, &QAbstractItemView::clicked, this,
                &CAPSQuantificationStd::HandleSignalSelectedQuantStdsclicked),
        connect(m_pUi->tblAvailableQuantStds, &QAbstractItemView::clicked, this,
                &CAPSQuantificationStd::HandleSignalAvailableQuantStdsclicked),
        connect(m_pUi->tblAvailableQuantStds, &QAbstractItemView::entered, this,
                &CAPSQuantificationStd::HandleSignalAvailableQuantStdsclicked),
        connect(this, &CAPSQuantificationStd::DataChanged, this, &CAPSQuantificationStd::On_DataChanged),
    };
}

void CAPSQuantificationStd::DisconnectPopulatedSignals()
{
    // Reading the list through as_const keeps the Qt container from detaching, that is, from
    // making a copy just to be iterated.
    for (const QMetaObject::Connection& connection : std::as_const(m_populatedConnections))
        disconnect(connection);
    m_populatedConnections.clear();
}

void CAPSQuantificationStd::Populate(int mode)
{
    CMethodTrace trace(*this, "CAPSQuantificationStd::Populate");
    // The page counts for the frame once it was filled: until then it has no validity of its own.
    SetInitialized(true);
    // While the page sets its own widgets nothing is saved.
    DisconnectPopulatedSignals();
    // The chosen lists are emptied just below, so there is nothing to transfer or remove until the
    // user picks rows again.
    m_pUi->btnToLeft->setEnabled(false);
    m_pUi->btnToRight->setEnabled(false);
    m_pUi->btnRemoveQuantStd->setEnabled(false);
    m_chosenAvailableStandards.clear();
    m_chosenListedStandards.clear();
    m_chosenUnlistedStandards.clear();
    AdjustQuantificationStandardTabs();

    // Other modes stop at the reset selection and the adjusted tabs; no values are loaded and the
    // tables keep their enabled state.
    if ((mode == PopulateShow || mode == PopulateRefresh)) {
        const bool standardsUsed = m_apsFlags.IsStandardDilutionSeriesUsed()
                                   || m_apsDefinition.AssayDefinitionHasStandards();
        // Replicates apply when standards come from the definition or from a series and no custom
        // pattern is in use. Otherwise the group is hidden and the count in the edited set is put
        // to 0. This has to happen before the count is read below, or the page would keep the old
        // number and write it back on the next save.
        const bool replicatesShown = !m_apsFlags.IsCustomPatternUsed() && standardsUsed;
        m_pUi->AssayStandardsGroupBox->setVisible(replicatesShown);
        if (!replicatesShown)
            m_apsCounts.SetStandardReplicateCount(0);

        m_nStandardReplicateCount = m_apsCounts.GetStandardReplicateCount();
        m_dInitialConcentration = m_apsCounts.GetStandardsSeriesInitialConcentration();
        m_pUi->lblInitialConcentrationRange->setText(m_apsDefinition.GetConcentrationUnit()
                                                     + QStringLiteral(" (> 0.0)"));
        m_dDilutionFactor = m_apsCounts.GetStandardsSeriesDilutionFactor();
        m_nNumberOfStandards = m_apsCounts.GetStandardsSeriesNumberOfStandards();
        PopulatetblStandards();
        // Runs on a refresh too, so the text is normalised while typing: "05" becomes "5" when the
        // set holds 5.
        m_pUi->txtNbrReplicates->setText(QString::number(m_apsCounts.GetStandardReplicateCount()));
        // Rewriting these fields on each refresh would disturb typing: at "2." on the way to "2.5"
        // the value is 2, and the field would be set back to "2", losing the point.
        if (mode == PopulateShow) {
            // The texts being typed are set only when the page is shown.
            m_pUi->txtDilutionFactor->setText(QString::number(m_dDilutionFactor, 'g', 6));
            m_pUi->txtInitialConcentration->setText(QString::number(m_dInitialConcentration, 'g', 6));
            m_pUi->txtNumberofStandards->setText(QString::number(m_nNumberOfStandards));
            // The check box shows the stored series, so that a later save keeps its flag.
            m_pUi->checkBoxDistributeToAllOutputPlates->setChecked(m_apsCounts.GetStandardsSeriesDistribution());
        }
        SetSelectedQuantificationStandardList();
        SetAvailableQuantificationStandardList();
        // Comes after the values and both lists are loaded, so that the validity it sets belongs
        // to what the page now shows.
        SetWarningButton();
        const bool editable = !m_apsDefinition.IsAssayDefinitionIvD();
        m_pUi->tblSelectedQuantStds->setEnabled(editable);
        m_pUi->tblAvailableQuantStds->setEnabled(editable);
    }
    // Has to be reached in every mode. An early return above would leave the page without its
    // table clicks and without saving.
    ConnectPopulatedSignals();
}

void CAPSQuantificationStd::AdjustQuantificationStandardTabs()
{
    CMethodTrace trace(*this, "CAPSQuantificationStd::AdjustQuantificationStandardTabs");
    // QTabWidget's clear and removeTab take pages out without deleting them, so the two page
    // pointers of the form stay usable and can be inserted again later.
    QTabWidget* tabs = m_pUi->AssayStandardDetailsTabWidget;
    QWidget* predefined = m_pUi->pagePreDefinedStandards;
    QWidget* series = m_pUi->pageStandardWithDilutionParameter;
    const bool hasStandards = m_apsDefinition.AssayDefinitionHasStandards();
    const bool seriesUsed = m_apsFlags.IsStandardDilutionSeriesUsed();
    m_pUi->AssayStandardDetailsGroupBox->show();
    if (hasStandards) {
        // An arrangement that already fits is left alone, so a refresh does not throw the user off
        // the current tab. widget(0) is null for an empty tab widget, which also leads to the
        // rebuild.
        if (tabs->widget(0) != predefined) {
            tabs->clear();
            tabs->insertTab(0, predefined, tr("Predefined standards"));
        }
        if (seriesUsed) {
            // Example: with the series tab alone and a definition that now has standards, the step
            // above clears the tabs and inserts the predefined page. widget(1) is then null and
            // the count 1, so nothing is removed and the series goes in at index 1.
            if (tabs->widget(1) != series) {
                if (tabs->count() == 2)
                    tabs->removeTab(1);
                tabs->insertTab(1, series, tr("Standard dilution series"));
            }
        } else if (tabs->count() == 2) {
            tabs->removeTab(1);
        }
    } else if (seriesUsed) {
        if (tabs->count() != 1 || tabs->widget(0) != series) {
            tabs->clear();
            tabs->insertTab(0, series, tr("Standard dilution series"));
        }
    } else {
        tabs->clear();
        m_pUi->AssayStandardDetailsGroupBox->hide();
    }
}

QString CAPSQuantificationStd::GetTitle() const
{
    return tr("Assay Standards");
}

QString CAPSQuantificationStd::GetHelpText() const
{
    // The same text in both cases, with a last sentence about the series tab when the page is not
    // part of a new guided tour.
    const QString text = tr(
        "<html>An assay standard that is highlighted in blue is optional and can be deselected by using the "
        "\"&gt;\" button.<p></p>If the check box for \"On all assay output racks\" is not checked the standard will "
        "only be pipetted to the first assay rack.<br>If the check box for \"On all  assay output racks\" is "
        "checked the standard will be pipetted to every assay rack.<br>If the selected assay does not allow this "
        "parameter to be changed, the check box will be disabled.<br><br></html>");
    const QString textWithSeries = tr(
        "<html>An assay standard that is highlighted in blue is optional and can be deselected by using the "
        "\"&gt;\" button.<p></p>If the check box for \"On all assay output racks\" is not checked the standard will "
        "only be pipetted to the first assay rack.<br>If the check box for \"On all  assay output racks\" is "
        "checked the standard will be pipetted to every assay rack.<br>If the selected assay does not allow this "
        "parameter to be changed, the check box will be disabled.<br><br>If a standard dilution series is used "
        "within the desired Assay Definition, press \"Standard dilution series\" to define the parameters for the "
        "standard dilution series.</html>");
    return m_host.IsGuidedNew() ? text : textWithSeries;
}

bool CAPSQuantificationStd::IsValid()
{
    // Returns the stored result of the last check and does not check again; it is false until a
    // check has set it.
    return m_bPageValid;
}

bool CAPSQuantificationStd::IsButtonShown(int button) const
{
    return button == ButtonNext || button == ButtonBack;
}

bool CAPSQuantificationStd::SaveDataToModel()
{
    CMethodTrace trace(*this, "CAPSQuantificationStd::SaveDataToModel");
    // The numbers come from the members, not from the texts, so Populate must have loaded them
    // first; saving earlier would overwrite the set with the starting values of 1 replicate and a
    // zero series. The check box has no member and is read directly. The result is true even for
    // out-of-range values, so callers must ask IsValid for that.
    m_apsCounts.SetStandardReplicateCount(m_nStandardReplicateCount);
    m_apsCounts.SetStandardsSeriesDilutionFactor(m_dDilutionFactor);
    m_apsCounts.SetStandardsSeriesInitialConcentration(m_dInitialConcentration);
    m_apsCounts.SetStandardsSeriesNumberOfStandards(m_nNumberOfStandards);
    m_apsCounts.SetStandardsSeriesDistribution(m_pUi->checkBoxDistributeToAllOutputPlates->isChecked());
    return true;
}

void CAPSQuantificationStd::On_DataChanged()
{
    CMethodTrace trace(*this, "CAPSQuantificationStd::On_DataChanged");
    // The save has to come first. A refresh of this page reloads the members from the edited set,
    // so in the reverse order the value just typed would be replaced by the old one.
    SaveDataToModel();
    m_host.Populate(PopulateRefresh);
}

void CAPSQuantificationStd::ShowFieldValidity(QWidget* field, QWidget* warningButton, bool valid)
{
    warningButton->setVisible(!valid);
    m_host.SetWidgetValidity(field, valid);
}

void CAPSQuantificationStd::HandleSignalNbrReplicatestextChanged(const QString& text)
{
    m_nStandardReplicateCount = ParseUnsigned(text);
    // Both ends are included: 1 and 50 pass, 0, 51 and an empty text do not. Unlike the verdicts
    // on the series fields, this one is kept in a member.
    m_bReplicatesValid = m_nStandardReplicateCount >= 1 && m_nStandardReplicateCount <= kMaxReplicates;
    ShowFieldValidity(m_pUi->txtNbrReplicates, m_pUi->btnWarnNbrReplicates, m_bReplicatesValid);
    emit DataChanged();
}

void CAPSQuantificationStd::HandleSignalDilutionFactortxtChanged(const QString& text)
{
    m_dDilutionFactor = ParseDouble(text);
    ShowFieldValidity(m_pUi->txtDilutionFactor, m_pUi->btnWarnDilutionFactor,
                      m_dDilutionFactor >= kMinDilutionFactor && m_dDilutionFactor <= kMaxDilutionFactor);
    // Emitted last because the connected slot runs inside the emit: the new value must already be
    // in the member when it saves. An invalid value such as 1.5 is passed on too, only marked.
    emit DataChanged();
}

void CAPSQuantificationStd::HandleSignalInitialConcentrationtxtChanged(const QString& text)
{
    // A single test covers an empty text, unreadable text and a typed 0, as all of them arrive as
    // 0.0.
    m_dInitialConcentration = ParseDouble(text);
    ShowFieldValidity(m_pUi->txtInitialConcentration, m_pUi->btnWarnInitialConcentration,
                      m_dInitialConcentration > 0.0);
    emit DataChanged();
}

void CAPSQuantificationStd::HandleSignalNumberofStandardstxtChanged(const QString& text)
{
    m_nNumberOfStandards = ParseUnsigned(text);
    ShowFieldValidity(m_pUi->txtNumberofStandards, m_pUi->btnWarnnumberOfStandards,
                      m_nNumberOfStandards >= kMinNumberOfStandards);
    emit DataChanged();
}

void CAPSQuantificationStd::HandleSignalcheckBoxDistributeToAllOutputPlates(int /*state*/)
{
    // The state is not needed, since the save reads the check box itself.
    emit DataChanged();
}

void CAPSQuantificationStd::ShowWarning(const QString& title, const QString& text)
{
    CZELMessageBox::warning(m_pMainWidget, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void CAPSQuantificationStd::HandleSignalNbrReplicatesClicked()
{
    // The text comes from the counts interface, while the check uses kMaxReplicates; a change of
    // the limit has to keep the two in step. QObject::tr looks the title up in the QObject
    // translation context, so turning it into plain tr would miss translations stored there.
    ShowWarning(QObject::tr("Number of replicates"), m_apsCounts.GetReplicateRangeText());
}

void CAPSQuantificationStd::HandleSignalbtnWarnOutPutRackClicked()
{
    ShowWarning(QObject::tr("Assay standards"), m_strStandardsFindings);
}

void CAPSQuantificationStd::HandleSignalbtnWarnDilutionFactorClicked()
{
    // The limits are written out in the text and do not follow kMinDilutionFactor and
    // kMaxDilutionFactor, so they have to be changed together, along with the translations.
    ShowWarning(QObject::tr("Dilution factor"), tr("Enter a value between 2 and 200"));
}

void CAPSQuantificationStd::HandleSignalbtnWarnInitialConcentrationClicked()
{
    ShowWarning(QObject::tr("Initial concentration"), tr("Enter a value greater than 0"));
}

void CAPSQuantificationStd::HandleSignalbtnWarnnumberOfStandardsClicked()
{
    // The 2 stands here, in kMinNumberOfStandards and in the validator of the field; all three
    // must agree.
    ShowWarning(QObject::tr("Number of standards"), tr("Enter a value greater than or equal to 2."));
}
} // namespace AcsEditor

#include "moc_CAPSQuantificationStd.cpp"
