/*
 * Builds the widget tree of the calculator page in code: an input column on the left and a result
 * column on the right. Small helpers create a widget with its object name and size limits, or lay
 * out a repeated row, and setupUi combines them from top to bottom. It then calls retranslateUi
 * for the texts, which needs the widgets to exist already. The members are plain pointers into a
 * tree owned by Qt's parent-child links, so they are valid only as long as the page lives. No
 * values are checked or calculated here.
 */
#include "DlgICCalculatorForm.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSpacerItem>

namespace Ui
{
namespace
{
// A size of 0 or less leaves the point size unset in the font, so a widget given it keeps the size
// it inherits. The weight is set either way, so false means normal weight and not "as inherited".
QFont Arial(bool bold = false, int pointSize = -1)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(bold);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}

// Negative limits mean "not set", and equal minimum and maximum values fix the size. The widget
// belongs to pParent; with a null parent the caller must hand it to an owner. TWidget needs a
// constructor that takes just the parent.
template<class TWidget>
TWidget* Make(QWidget* pParent, const char* name, int minW, int minH, int maxW, int maxH)
{
    auto* pWidget = new TWidget(pParent);
    pWidget->setObjectName(QString::fromLatin1(name));
    // One given value is enough to set both, and the other becomes 0, which layouts treat as no
    // explicit minimum. For example -1, 155 gives a minimum of 0 x 155, and the width then follows
    // the widget's own size hint.
    if (minW >= 0 || minH >= 0)
        pWidget->setMinimumSize(qMax(minW, 0), qMax(minH, 0));
    // An unset side must become QWIDGETSIZE_MAX, Qt's "no limit", because a maximum of 0 would
    // collapse the widget. For example -1, 140 limits the height to 140 and leaves the width free.
    if (maxW >= 0 || maxH >= 0)
        pWidget->setMaximumSize(maxW < 0 ? QWIDGETSIZE_MAX : maxW, maxH < 0 ? QWIDGETSIZE_MAX : maxH);
    return pWidget;
}

QLabel* Label(QWidget* pParent, const char* name, int minW, int minH, int maxW, int maxH, bool bold = false)
{
    QLabel* pLabel = Make<QLabel>(pParent, name, minW, minH, maxW, maxH);
    // Without bold no font is set at all, so the label goes on following the font of its parent.
    if (bold)
        pLabel->setFont(Arial(true));
    return pLabel;
}

// The fixed 22 x 19 matches the 22-pixel width of the empty labels and of the small frames that
// reserve the place of these buttons.
CErrorButton* ErrorButton(QWidget* pParent, const char* name)
{
    return Make<CErrorButton>(pParent, name, 22, 19, 22, 19);
}

// Takes up spare width so that the widgets before it stay at the left. The layout it is added to
// becomes its owner, and an item can be in one layout only, so a new one is made for each call.
QSpacerItem* Expanding()
{
    return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// A gap that neither grows nor shrinks in height. As with Expanding, the layout that receives it
// owns it.
QSpacerItem* VerticalSpace(int height)
{
    return new QSpacerItem(0, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

// One selector row: the empty label above the error button, the caption beside it, the
// input below the caption, then what stands beside the input.
void SelectorRow(QVBoxLayout* pRows, QLabel* pEmpty, QLabel* pCaption, CErrorButton* pButton, QWidget* pInput,
                 QWidget* pBeside)
{
    auto* pGrid = new QGridLayout();
    pGrid->setHorizontalSpacing(3);
    pGrid->setVerticalSpacing(0);
    // The 22-pixel label keeps column 0 open while the error button below it is hidden. Without it
    // the input would jump to the left whenever the button disappears, since layouts skip hidden
    // widgets.
    pGrid->addWidget(pEmpty, 0, 0);
    // Spans the input and what stands beside it, so a caption can be wider than a narrow input
    // such as the 60-pixel samples field.
    pGrid->addWidget(pCaption, 0, 1, 1, 2);
    pGrid->addWidget(pButton, 1, 0);
    pGrid->addWidget(pInput, 1, 1);
    if (pBeside)
        pGrid->addWidget(pBeside, 1, 2);
    pGrid->addItem(Expanding(), 1, 3);
    // Adding the grid to the rows also hands over its ownership; until then it has no parent.
    pRows->addLayout(pGrid);
}

// A block of the calculation data: caption over field, unit and spacer.
void DataBlock(QVBoxLayout* pBlocks, QLabel* pCaption, CZELLineEdit* pField, QLabel* pUnit)
{
    pBlocks->addWidget(pCaption);
    auto* pLine = new QHBoxLayout();
    pLine->setSpacing(4);
    pLine->addWidget(pField);
    pLine->addWidget(pUnit);
    pLine->addItem(Expanding());
    pBlocks->addLayout(pLine);
}

// A fixed 50 x 20 field with a grey background for showing a calculated value. The grey is only a
// look: nothing here makes the field read-only.
CZELLineEdit* DataField(QWidget* pParent, const char* name)
{
    CZELLineEdit* pField = Make<CZELLineEdit>(pParent, name, 50, 20, 50, 20);
    pField->setFont(Arial());
    QPalette palette = pField->palette();
    // Active and Inactive get the same grey, so the field does not change colour when the window
    // loses the focus. The palette is a copy, and the changes take effect only with setPalette
    // below.
    palette.setColor(QPalette::Active, QPalette::Base, QColor(220, 220, 220));
    palette.setColor(QPalette::Inactive, QPalette::Base, QColor(220, 220, 220));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(224, 223, 227));
    pField->setPalette(palette);
    return pField;
}
} // namespace

// Call it once for each page, on a widget that has no layout yet: Qt refuses a second layout on
// the same widget, and the member pointers would be overwritten. The fixed sizes are tuned to each
// other, so a change to one height or width usually needs a look at its neighbours.
void DlgICCalculator::setupUi(QWidget* pPage)
{
    pPage->setObjectName(QStringLiteral("DlgICCalculator"));
    pPage->resize(770, 476);
    // The width follows from the columns: 383 for the input, 6 for the spacing and 379 for the
    // results (371 plus margins of 4 on both sides) make 768.
    pPage->setMinimumSize(770, 470);
    gridLayout = new QGridLayout(pPage);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setHorizontalSpacing(6);
    gridLayout->setVerticalSpacing(5);

    // Input column
    InputGroupBox = Make<CDheaderWhite>(pPage, "InputGroupBox", 383, 476, 383, 486);
    auto* pInputGrid = new QGridLayout(InputGroupBox);
    pInputGrid->setHorizontalSpacing(5);
    pInputGrid->setVerticalSpacing(0);
    pInputGrid->setContentsMargins(4, 5, 5, 1);
    // Counts the grid rows from the top, so a block inserted in between moves the later ones down
    // by itself. The result column uses literal row numbers instead.
    int row = 0;
    pInputGrid->addItem(VerticalSpace(5), row++, 0);

    // The fixed height must hold the four selector rows: 34 + 34 + 33 + 34 pixels and three gaps
    // of 3 make 144 of 155. A fifth row would not fit without raising it.
    frame_4 = Make<QFrame>(InputGroupBox, "frame_4", -1, 155, 372, 155);
    frame_4->setFrameShape(QFrame::NoFrame);
    auto* pRows = new QVBoxLayout(frame_4);
    pRows->setContentsMargins(0, 0, 0, 0);
    pRows->setSpacing(3);
    label_17 = Label(frame_4, "label_17", 22, 11, 22, 11);
    m_lblACS = Label(frame_4, "m_lblACS", 150, 14, 300, 14, true);
    m_btnACSError = ErrorButton(frame_4, "m_btnACSError");
    m_cmbACS = Make<CZELComboBox>(frame_4, "m_cmbACS", 300, 20, 300, 20);
    SelectorRow(pRows, label_17, m_lblACS, m_btnACSError, m_cmbACS, nullptr);
    label_18 = Label(frame_4, "label_18", 22, 11, 22, 11);
    m_lblLabware = Label(frame_4, "m_lblLabware", 150, 14, 300, 14, true);
    m_btnLabwareError = ErrorButton(frame_4, "m_btnLabwareError");
    m_cmbLabware = Make<CZELComboBox>(frame_4, "m_cmbLabware", 300, 20, 300, 20);
    SelectorRow(pRows, label_18, m_lblLabware, m_btnLabwareError, m_cmbLabware, nullptr);
    label_19 = Label(frame_4, "label_19", 22, 11, 22, 11);
    m_lblNumberOfSamples = Label(frame_4, "m_lblNumberOfSamples", 130, 14, 300, 14, true);
    m_btnNumberOfSamplesError = ErrorButton(frame_4, "m_btnNumberOfSamplesError");
    m_btnNumberOfSamplesError->setFlat(false);
    m_txtNumberOFSamples = Make<CZELLineEdit>(frame_4, "m_txtNumberOFSamples", 60, 19, 60, 19);
    m_txtNumberOFSamples->setFont(Arial());
    lblNoOfSamplesRange = Label(frame_4, "lblNoOfSamplesRange", 55, 14, 55, 14);
    SelectorRow(pRows, label_19, m_lblNumberOfSamples, m_btnNumberOfSamplesError, m_txtNumberOFSamples,
                lblNoOfSamplesRange);
    label_20 = Label(frame_4, "label_20", 22, 11, 22, 11);
    m_lblEluateVolume = Label(frame_4, "m_lblEluateVolume", 130, 14, 300, 14, true);
    m_btnEluateVolumeError = ErrorButton(frame_4, "m_btnEluateVolumeError");
    m_btnEluateVolumeError->setIconSize(QSize(22, 20));
    m_cmbEluateVolume = Make<CZELComboBox>(frame_4, "m_cmbEluateVolume", 85, 20, 100, 20);
    m_lblEluateVolumeUnit = Label(frame_4, "m_lblEluateVolumeUnit", 35, 19, 35, 19);
    SelectorRow(pRows, label_20, m_lblEluateVolume, m_btnEluateVolumeError, m_cmbEluateVolume, m_lblEluateVolumeUnit);
    pInputGrid->addWidget(frame_4, row++, 0);
    pInputGrid->addItem(VerticalSpace(25), row++, 0);

    // Row 0 of this grid belongs to the amount per eluate and row 1 to the amount per sample. The
    // names don't show it: m_txtInternalControl and m_lblInternalControlUnit_2 are in the eluate
    // row, while m_lblInternalControlUnit is in the sample row.
    InternalContolModeGroupbox = Make<CGBToplevel>(InputGroupBox, "InternalContolModeGroupbox", 364, 75, -1, 75);
    InternalContolModeGroupbox->setAlignment(Qt::AlignLeft);
    auto* pModeGrid = new QGridLayout(InternalContolModeGroupbox);
    pModeGrid->setHorizontalSpacing(3);
    pModeGrid->setVerticalSpacing(0);
    pModeGrid->setContentsMargins(4, 8, 0, 4);
    auto* pRadios = new QVBoxLayout();
    pRadios->setSpacing(5);
    m_rbtnInternalControlPerEluate = Make<CRadioButton>(InternalContolModeGroupbox, "m_rbtnInternalControlPerEluate",
                                                        205, -1, 205, -1);
    m_rbtnInternalControlPerSample = Make<CRadioButton>(InternalContolModeGroupbox, "m_rbtnInternalControlPerSample",
                                                        205, -1, 205, -1);
    m_rbtnInternalControlPerEluate->setFont(QFont(QStringLiteral("MS Shell Dlg 2")));
    m_rbtnInternalControlPerSample->setFont(QFont(QStringLiteral("MS Shell Dlg 2")));
    pRadios->addWidget(m_rbtnInternalControlPerEluate);
    pRadios->addWidget(m_rbtnInternalControlPerSample);
    pModeGrid->addLayout(pRadios, 0, 0, 2, 1);
    // The frame has no layout; the button lies at its origin and has the same size. The frame
    // stays in the grid when the button is hidden, so column 1 keeps its width.
    frame_3 = Make<QFrame>(InternalContolModeGroupbox, "frame_3", 22, 19, 22, 19);
    frame_3->setFrameShape(QFrame::NoFrame);
    m_btnInternalControlError = ErrorButton(frame_3, "m_btnInternalControlError");
    pModeGrid->addWidget(frame_3, 0, 1);
    m_txtInternalControl = Make<CZELLineEdit>(InternalContolModeGroupbox, "m_txtInternalControl", 45, 19, 45, 19);
    m_txtInternalControl->setFont(Arial());
    pModeGrid->addWidget(m_txtInternalControl, 0, 2);
    m_lblInternalControlUnit_2 = Label(InternalContolModeGroupbox, "m_lblInternalControlUnit_2", 20, 14, 20, 14);
    // Replaces the fixed width of 20 by 32, since this label shows a ratio of two units and needs
    // more room. The height stays at 14.
    m_lblInternalControlUnit_2->setMinimumWidth(32);
    m_lblInternalControlUnit_2->setMaximumWidth(32);
    pModeGrid->addWidget(m_lblInternalControlUnit_2, 0, 3);
    m_lblIcPerEluateRange = Label(InternalContolModeGroupbox, "m_lblIcPerEluateRange", 55, 19, 55, 19);
    pModeGrid->addWidget(m_lblIcPerEluateRange, 0, 4);
    frame_2 = Make<QFrame>(InternalContolModeGroupbox, "frame_2", 22, 19, 22, 19);
    frame_2->setFrameShape(QFrame::NoFrame);
    m_btnInternalControlPerSampleError = ErrorButton(frame_2, "m_btnInternalControlPerSampleError");
    pModeGrid->addWidget(frame_2, 1, 1);
    m_txtInternalControlPerSample = Make<CZELLineEdit>(InternalContolModeGroupbox, "m_txtInternalControlPerSample", 45,
                                                       19, 45, 19);
    m_txtInternalControlPerSample->setFont(Arial());
    pModeGrid->addWidget(m_txtInternalControlPerSample, 1, 2);
    m_lblInternalControlUnit = Label(InternalContolModeGroupbox, "m_lblInternalControlUnit", 20, 14, 32, 14);
    pModeGrid->addWidget(m_lblInternalControlUnit, 1, 3);
    m_lblIcPerSampleRange = Label(InternalContolModeGroupbox, "m_lblIcPerSampleRange", 55, 19, 55, 19);
    pModeGrid->addWidget(m_lblIcPerSampleRange, 1, 4);
    pInputGrid->addItem(VerticalSpace(5), row++, 0);
    pInputGrid->addWidget(InternalContolModeGroupbox, row++, 0);
    // This row takes the height left over and so keeps the button and the calculation data at the
    // bottom. The other rows and the margins need 468 pixels, while the box is 476 to 486 high.
    pInputGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), row++, 0);

    auto* pCalculateRow = new QHBoxLayout();
    pCalculateRow->setContentsMargins(0, 8, 0, 0);
    pCalculateRow->addItem(Expanding());
    m_btnCalculate = Make<CFooterButton>(InputGroupBox, "m_btnCalculate", 91, 24, 91, 24);
    pCalculateRow->addWidget(m_btnCalculate);
    pInputGrid->addLayout(pCalculateRow, row++, 0);

    CalculationDataGroupbox = Make<CGBToplevel>(InputGroupBox, "CalculationDataGroupbox", 372, 165, 10000, 165);
    CalculationDataGroupbox->setAutoFillBackground(false);
    auto* pDataGrid = new QGridLayout(CalculationDataGroupbox);
    pDataGrid->setSpacing(0);
    pDataGrid->setContentsMargins(8, 10, 0, 0);
    m_lblInfoSymbol = Label(CalculationDataGroupbox, "m_lblInfoSymbol", 20, 20, 20, 20);
    pDataGrid->addWidget(m_lblInfoSymbol, 0, 0);
    pDataGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    // Page 0 holds the value fields and page 1 the explanation shown in their place. The indexes
    // come from the order of the addWidget calls below, so a new page belongs at the end.
    CalculationDataStackedWidget = Make<QStackedWidget>(CalculationDataGroupbox, "CalculationDataStackedWidget", -1, -1,
                                                        -1, -1);
    // Created without a parent; addWidget on the stack below makes the stack its owner. The other
    // three pages are handled the same way.
    page = Make<QWidget>(nullptr, "page", -1, -1, -1, -1);
    auto* pBlocks = new QVBoxLayout(page);
    pBlocks->setSpacing(2);
    pBlocks->setContentsMargins(14, 0, 0, 0);
    m_lblInitialEluationVolume = Label(page, "m_lblInitialEluationVolume", 315, -1, 315, 15, true);
    m_txtInitialEluationVolume = DataField(page, "m_txtInitialEluationVolume");
    m_lblInitialEluationVolumeUnit = Label(page, "m_lblInitialEluationVolumeUnit", 10, 14, 10, 14);
    DataBlock(pBlocks, m_lblInitialEluationVolume, m_txtInitialEluationVolume, m_lblInitialEluationVolumeUnit);
    pBlocks->addSpacing(8);
    m_lblVolumeInternalControlPerSample = Label(page, "m_lblVolumeInternalControlPerSample", 315, -1, 315, 15, true);
    m_txtVolumeInternalControlPerSample = DataField(page, "m_txtVolumeInternalControlPerSample");
    m_lblVolumeInternalControlPerSampleUnit = Label(page, "m_lblVolumeInternalControlPerSampleUnit", 10, 14, 10, 14);
    DataBlock(pBlocks, m_lblVolumeInternalControlPerSample, m_txtVolumeInternalControlPerSample,
              m_lblVolumeInternalControlPerSampleUnit);
    pBlocks->addSpacing(8);
    m_lblCarrierRNAPerSample = Label(page, "m_lblCarrierRNAPerSample", 315, -1, 315, 15, true);
    m_txtCarrierRNAPerSample = DataField(page, "m_txtCarrierRNAPerSample");
    m_lblCarrierRNAPerSampleUnit = Label(page, "m_lblCarrierRNAPerSampleUnit", 10, 14, 10, 14);
    DataBlock(pBlocks, m_lblCarrierRNAPerSample, m_txtCarrierRNAPerSample, m_lblCarrierRNAPerSampleUnit);
    pBlocks->addStretch();
    CalculationDataStackedWidget->addWidget(page);
    page_2 = Make<QWidget>(nullptr, "page_2", -1, -1, -1, -1);
    auto* pExplanation = new QVBoxLayout(page_2);
    label = Label(page_2, "label", -1, -1, -1, 140);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setMargin(2);
    pExplanation->addWidget(label);
    pExplanation->addStretch();
    CalculationDataStackedWidget->addWidget(page_2);
    pDataGrid->addWidget(CalculationDataStackedWidget, 0, 1, 2, 1);
    pInputGrid->addWidget(CalculationDataGroupbox, row++, 0);
    gridLayout->addWidget(InputGroupBox, 0, 0);

    // Result column
    ResultsGroupBox = Make<CDheaderWhite>(pPage, "ResultsGroupBox", -1, 476, -1, 486);
    auto* pResultGrid = new QGridLayout(ResultsGroupBox);
    pResultGrid->setHorizontalSpacing(4);
    pResultGrid->setVerticalSpacing(5);
    pResultGrid->setContentsMargins(4, 5, 4, 2);
    pResultGrid->addItem(VerticalSpace(5), 0, 0);
    // The fixed height of 280 has little to spare: with a two-line dispense caption of 28 pixels,
    // page_3 needs up to 274, including gaps. A table that grows by more than a few pixels needs a
    // higher stack.
    ResultsStackedWidget = Make<QStackedWidget>(ResultsGroupBox, "ResultsStackedWidget", 371, 280, 371, 280);
    page_3 = Make<QWidget>(nullptr, "page_3", -1, -1, -1, -1);
    auto* pResults = new QVBoxLayout(page_3);
    pResults->setContentsMargins(1, 0, 0, 0);
    pResults->setSpacing(1);
    m_lblPipettingScheme = Label(page_3, "m_lblPipettingScheme", 351, 14, 351, 14, true);
    m_tblPipettingScheme = Make<CZELGDPlusReadOnlyTableWidget>(page_3, "m_tblPipettingScheme", 351, 60, 351, 60);
    m_tblPipettingScheme->setWordWrap(false);
    m_tblPipettingScheme->setFont(Arial());
    pResults->addWidget(m_lblPipettingScheme);
    pResults->addWidget(m_tblPipettingScheme);
    pResults->addSpacing(10);
    m_lblRemark = Label(page_3, "m_lblRemark", 351, 14, 351, 14, true);
    m_txtRemark = Make<QLineEdit>(page_3, "m_txtRemark", 351, 25, 351, 25);
    m_txtRemark->setFont(Arial());
    QPalette remarkPalette = m_txtRemark->palette();
    remarkPalette.setColor(QPalette::Text, Qt::black);
    // Keeps the remark black instead of greyed out if the field is disabled.
    remarkPalette.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    m_txtRemark->setPalette(remarkPalette);
    pResults->addWidget(m_lblRemark);
    pResults->addWidget(m_txtRemark);
    pResults->addSpacing(10);
    m_lblTotalDispenseVolumePerSingleTube = Label(page_3, "m_lblTotalDispenseVolumePerSingleTube", 351, 14, 351, 28,
                                                  true);
    m_lblTotalDispenseVolumePerSingleTube->setWordWrap(true);
    m_tblTotalDispenseVolumePerSingleTube = Make<CZELGDPlusReadOnlyTableWidget>(
        page_3, "m_tblTotalDispenseVolumePerSingleTube", 353, 60, 353, 60);
    m_tblTotalDispenseVolumePerSingleTube->setWordWrap(false);
    m_tblTotalDispenseVolumePerSingleTube->setFont(Arial());
    pResults->addWidget(m_lblTotalDispenseVolumePerSingleTube);
    pResults->addWidget(m_tblTotalDispenseVolumePerSingleTube);
    pResults->addSpacing(10);
    m_lblNumberOfTubes = Label(page_3, "m_lblNumberOfTubes", -1, 14, -1, 14, true);
    pResults->addWidget(m_lblNumberOfTubes);
    auto* pTubes = new QHBoxLayout();
    pTubes->setSpacing(10);
    m_txtNumberOfTubes = Make<CZELLineEdit>(page_3, "m_txtNumberOfTubes", 25, 18, 25, 18);
    m_txtNumberOfTubes->setFont(Arial());
    m_txtNumberOfTubes->SetValidBaseColor(QBrush(QColor(227, 227, 227)));
    label_2 = Label(page_3, "label_2", -1, 18, -1, 18);
    pTubes->addWidget(m_txtNumberOfTubes);
    pTubes->addWidget(label_2);
    pTubes->addItem(Expanding());
    pResults->addLayout(pTubes);
    pResults->addStretch();
    ResultsStackedWidget->addWidget(page_3);
    page_4 = Make<QWidget>(nullptr, "page_4", -1, -1, -1, -1);
    auto* pResultExplanation = new QVBoxLayout(page_4);
    pResultExplanation->setContentsMargins(5, 0, 5, 0);
    label_3 = Label(page_4, "label_3", -1, -1, -1, -1);
    label_3->setWordWrap(true);
    label_3->setIndent(0);
    pResultExplanation->addWidget(label_3);
    pResultExplanation->addStretch();
    ResultsStackedWidget->addWidget(page_4);
    pResultGrid->addWidget(ResultsStackedWidget, 1, 0);
    pResultGrid->addItem(VerticalSpace(5), 2, 0);
    pResultGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);

    DisclaimerFrame = Make<CBackGroundWidget>(ResultsGroupBox, "DisclaimerFrame", 353, 146, 1000, 146);
    auto* pDisclaimer = new QGridLayout(DisclaimerFrame);
    pDisclaimer->setHorizontalSpacing(14);
    pDisclaimer->setContentsMargins(10, 10, 5, 13);
    m_lblInfoSymbolForDisclaimer = Label(DisclaimerFrame, "m_lblInfoSymbolForDisclaimer", 20, 20, 20, 20);
    pDisclaimer->addWidget(m_lblInfoSymbolForDisclaimer, 0, 0);
    // Pushes the info symbol to the top, while the text beside it spans both rows.
    pDisclaimer->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    // Only the width is fixed; the height fills the frame, and a longer text scrolls. The
    // disclaimer text itself is set neither here nor in retranslateUi, so the page has to supply
    // it.
    m_txtlDisclaimer = Make<QTextEdit>(DisclaimerFrame, "m_txtlDisclaimer", 316, -1, 316, -1);
    m_txtlDisclaimer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_txtlDisclaimer->setFrameShape(QFrame::NoFrame);
    m_txtlDisclaimer->setReadOnly(true);
    m_txtlDisclaimer->setFont(Arial(false, 8));
    QPalette disclaimerPalette = m_txtlDisclaimer->palette();
    disclaimerPalette.setColor(QPalette::Text, QColor(63, 63, 63));
    disclaimerPalette.setColor(QPalette::Base, QColor(227, 227, 227));
    m_txtlDisclaimer->setPalette(disclaimerPalette);
    pDisclaimer->addWidget(m_txtlDisclaimer, 0, 1, 2, 1);
    pDisclaimer->addItem(Expanding(), 0, 2);
    pResultGrid->addWidget(DisclaimerFrame, 4, 0);
    gridLayout->addWidget(ResultsGroupBox, 0, 1);

    for (CZELComboBox* pCombo : {m_cmbACS, m_cmbLabware, m_cmbEluateVolume})
        pCombo->setFont(Arial());

    // Must come after the last widget is created, because it dereferences the members without
    // checking them.
    retranslateUi(pPage);
    CalculationDataStackedWidget->setCurrentIndex(0);
    ResultsStackedWidget->setCurrentIndex(0);
    // Finds children by object name and connects slots named on_<object name>_<signal>, so it has
    // to run when the tree is complete. The slots declared in CDlgIcCalculator, such as
    // OnAcsChanged, do not have this form and are not connected by it.
    QMetaObject::connectSlotsByName(pPage);
}

// Sets texts only and can run again after a language change, but it also resets run-time content:
// it empties the number of samples, both internal control ranges and the texts of the error
// buttons. A caller that runs it later has to restore them.
void DlgICCalculator::retranslateUi(QWidget* pPage)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("DlgICCalculator", text); };
    pPage->setWindowTitle(tr("Form"));
    InputGroupBox->setTitle(tr("Input"));
    for (QLabel* pEmpty : {label_17, label_18, label_19, label_20})
        pEmpty->setText(QString());
    for (CErrorButton* pButton : {m_btnACSError, m_btnLabwareError, m_btnNumberOfSamplesError, m_btnEluateVolumeError,
                                  m_btnInternalControlError, m_btnInternalControlPerSampleError})
        pButton->setText(QString());
    m_lblACS->setText(tr("ACS"));
    m_lblLabware->setText(tr("Labware"));
    m_lblNumberOfSamples->setText(tr("Number of samples"));
    m_txtNumberOFSamples->setText(QString());
    // Plain text that neither sets nor reads a limit. If the accepted range changes, this text and
    // its translations must change too.
    lblNoOfSamplesRange->setText(tr("(1...200)"));
    m_lblEluateVolume->setText(tr("Elution volume"));
    m_lblEluateVolumeUnit->setText(tr("\u00b5l"));
    InternalContolModeGroupbox->setTitle(tr("Internal control mode"));
    m_rbtnInternalControlPerEluate->setText(tr("Internal Control/Eluate"));
    m_rbtnInternalControlPerSample->setText(tr("Internal Control/Sample"));
    m_lblInternalControlUnit_2->setText(tr("\u00b5l/\u00b5l"));
    m_lblIcPerEluateRange->setText(QString());
    m_lblInternalControlUnit->setText(tr("\u00b5l"));
    m_lblIcPerSampleRange->setText(QString());
    m_btnCalculate->setText(tr("Calculate"));
    CalculationDataGroupbox->setTitle(tr("Calculation data"));
    m_lblInfoSymbol->setText(QString());
    m_lblInitialEluationVolume->setText(tr("Initial elution volume"));
    m_lblInitialEluationVolumeUnit->setText(tr("\u00b5l"));
    m_lblVolumeInternalControlPerSample->setText(tr("Volume internal control per sample"));
    m_lblVolumeInternalControlPerSampleUnit->setText(tr("\u00b5l"));
    m_lblCarrierRNAPerSample->setText(tr("Carrier RNA per sample"));
    m_lblCarrierRNAPerSampleUnit->setText(tr("\u00b5l"));
    label->setText(tr("Your calculation data will be shown after the input of all required data!"));
    ResultsGroupBox->setTitle(tr("Result"));
    m_lblPipettingScheme->setText(tr("Pipetting scheme"));
    m_lblRemark->setText(tr("Remark"));
    m_lblTotalDispenseVolumePerSingleTube->setText(tr("Total dispense volume per single tube"));
    // The two trailing spaces are part of the lookup key; without them an existing translation
    // would no longer be found.
    m_lblNumberOfTubes->setText(tr("Number of tubes  "));
    label_2->setText(tr("for IC-Mixture"));
    label_3->setText(tr("The required number of tubes, as well as a pipetting scheme for all components of the "
                        "IC-mix, will be displayed when all required data has been entered."));
    m_lblInfoSymbolForDisclaimer->setText(QString());
}
} // namespace Ui
