#include "CIcCalcMainWidget.h"

#include "CIcCalcController.h"
#include "iccalculator/page/IPage.h"

#include "ZELGUIControls/CFooterButton.h"
#include "ZELGUIControls/CInfoBox.h"
#include "platform/klog/CMethodTrace.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace IcCalculator
{
namespace
{
const char* const kDefaultInfoText =
    "<html><b>1. </b>Select an Assay Control Set (ACS).<br><br><b>2. </b>Enter the number of samples.<br><br><b>3. "
    "</b>Select the required labware.<br><br><b>4. </b>Select the elution volume. Ensure that the same volume is "
    "selected when defining samples on Ondrivo SP.<br><br><b>5. </b>Enter the required volume of internal control "
    "(IC) for the downstream process. See the relevant kit handbook for further details. If IC is not required, "
    "enter '0'.<br><br> Note: If required by the protocol, add carrier RNA. See the relevant kit handbook for "
    "further details.<br><br><b>6. </b>Press 'Calculate'.<br><br></html>";
}

CIcCalcMainWidget::CIcCalcMainWidget(CIcCalcController* pController, QWidget* pParent)
    : CPluginBaseWidget(pParent), m_pController(pController)
{
    CMethodTrace trace(*this, "CIcCalcMainWidget::CIcCalcMainWidget");
    SetupForm();
    SetEditorMode(true);
    connect(m_pPrint, &QAbstractButton::clicked, this, &CIcCalcMainWidget::Printclicked);
    // Nothing can be printed before a valid result is shown.
    m_pPrint->setEnabled(false);
    m_pInfoBox->SetVerticalTextSpacingDepth(37);
    InitInfoText();
}

CIcCalcMainWidget::~CIcCalcMainWidget()
{
    m_pages.clear();
}

const char* CIcCalcMainWidget::GetTracerCategory() const
{
    return "PluginICCalculator";
}

void CIcCalcMainWidget::SetupForm()
{
    setObjectName(QStringLiteral("CMainWindowClass"));
    setAutoFillBackground(false);
    const auto tr = [](const char* text) { return QCoreApplication::translate("CMainWindowClass", text); };
    auto* pGrid = new QGridLayout(this);
    pGrid->setSpacing(0);
    pGrid->setContentsMargins(7, 10, 7, 10);

    auto* pHeader = new QFrame(this);
    pHeader->setObjectName(QStringLiteral("HeaderFrame"));
    pHeader->setFrameShape(QFrame::NoFrame);
    auto* pHeaderRow = new QHBoxLayout(pHeader);
    pHeaderRow->setSpacing(8);
    pHeaderRow->setContentsMargins(29, 7, 0, 10);
    auto* pHeadLine = new QLabel(tr("IC Calculator"), pHeader);
    pHeadLine->setObjectName(QStringLiteral("ContainerHeadLine"));
    QFont headFont(QStringLiteral("Arial"), 10);
    headFont.setBold(true);
    pHeadLine->setFont(headFont);
    pHeadLine->setStyleSheet(QStringLiteral("color: rgb(0, 77, 149);"));
    auto* pSeparator = new QLabel(QStringLiteral("|"), pHeader);
    pSeparator->setObjectName(QStringLiteral("ContainerHeadSeperator"));
    pSeparator->setFont(QFont(QStringLiteral("Arial"), 10));
    auto* pSubHead = new QLabel(pHeader);
    pSubHead->setObjectName(QStringLiteral("ContainerSubHeadLine"));
    pHeaderRow->addWidget(pHeadLine);
    pHeaderRow->addWidget(pSeparator);
    pHeaderRow->addWidget(pSubHead);
    pHeaderRow->addStretch();
    pGrid->addWidget(pHeader, 0, 0);

    auto* pContent = new QFrame(this);
    pContent->setObjectName(QStringLiteral("ContentFrameProcessWizard"));
    pContent->setFrameShape(QFrame::NoFrame);
    pContent->setLineWidth(0);
    auto* pContentGrid = new QGridLayout(pContent);
    pContentGrid->setHorizontalSpacing(6);
    pContentGrid->setVerticalSpacing(0);
    pContentGrid->setContentsMargins(6, 4, 5, 3);
    m_pStack = new QStackedWidget(pContent);
    m_pStack->setObjectName(QStringLiteral("stackedWidgetProcessWizard"));
    m_pStack->setLineWidth(0);
    for (const char* name : {"page", "page_2"}) {
        auto* pEmpty = new QWidget(m_pStack);
        pEmpty->setObjectName(QString::fromLatin1(name));
        m_pStack->addWidget(pEmpty);
    }
    pContentGrid->addWidget(m_pStack, 0, 1);
    m_pInfoBox = new CInfoBox(pContent);
    m_pInfoBox->setObjectName(QStringLiteral("grpInfoBox"));
    m_pInfoBox->setMinimumHeight(477);
    m_pInfoBox->setMaximumHeight(487);
    pContentGrid->addWidget(m_pInfoBox, 0, 2);
    pGrid->addWidget(pContent, 1, 0);

    auto* pFooter = new QFrame(this);
    pFooter->setObjectName(QStringLiteral("FooterFrameProcessWizard"));
    pFooter->setFrameShape(QFrame::NoFrame);
    pFooter->setFixedHeight(34);
    auto* pFooterColumn = new QVBoxLayout(pFooter);
    pFooterColumn->setContentsMargins(0, 0, 0, 0);
    pFooterColumn->setSpacing(0);
    auto* pLine = new QFrame(pFooter);
    pLine->setObjectName(QStringLiteral("line_2"));
    pLine->setFrameShape(QFrame::HLine);
    pLine->setFrameShadow(QFrame::Sunken);
    pFooterColumn->addWidget(pLine);
    auto* pButtons = new QHBoxLayout();
    pButtons->setContentsMargins(0, 5, 0, 0);
    pButtons->addStretch();
    m_pPrint = new CFooterButton(tr("Print"), pFooter);
    m_pPrint->setObjectName(QStringLiteral("btnPrint"));
    m_pPrint->setMinimumSize(45, 24);
    m_pPrint->setMaximumSize(70, 24);
    m_pPrint->setProperty("StyleID", tr("PBH23step"));
    pButtons->addWidget(m_pPrint);
    pButtons->addSpacing(233);
    pFooterColumn->addLayout(pButtons);
    pGrid->addWidget(pFooter, 2, 0);
    m_pStack->setCurrentIndex(0);
}

bool CIcCalcMainWidget::AddPage(int pageId, IPage* pPage)
{
    CMethodTrace trace(*this, "CIcCalcMainWidget::AddPage");
    auto* pWidget = dynamic_cast<QWidget*>(pPage);
    if (!m_pStack || !pWidget)
        return trace.Result(false);
    const int index = m_pStack->addWidget(pWidget);
    m_pStack->setCurrentIndex(index);
    m_pages[pageId] = SPageEntry{pPage, index};
    return trace.Result(true);
}

bool CIcCalcMainWidget::GetPageInfo(int pageId, SPageEntry& entry) const
{
    const auto it = m_pages.constFind(pageId);
    if (it == m_pages.constEnd())
        return false;
    entry = it.value();
    return true;
}

void CIcCalcMainWidget::ShowPage(int pageId)
{
    CMethodTrace trace(*this, "CIcCalcMainWidget::ShowPage");
    SPageEntry entry;
    if (GetPageInfo(pageId, entry)) {
        m_pStack->setCurrentIndex(entry.nStackIndex);
        const QString help = entry.pPage->GetHelpText();
        SetInfoBoxText(help.isEmpty() ? m_defaultInfoText : help);
    }
}

void CIcCalcMainWidget::SetInfoBoxText(const QString& html)
{
    m_infoText = html;
    m_pInfoBox->setHtml(html);
}

void CIcCalcMainWidget::InitInfoText()
{
    m_defaultInfoText = QCoreApplication::translate("CIcCalcMainWidget", kDefaultInfoText);
    SetInfoBoxText(m_defaultInfoText);
}

void CIcCalcMainWidget::pageValidity(bool valid)
{
    m_pPrint->setEnabled(valid);
}

bool CIcCalcMainWidget::event(QEvent* pEvent)
{
    // ShowToParent comes also while the console's window is hidden: the window became the
    // current one of the console's page stack.
    if ((pEvent->type() == QEvent::ShowToParent || pEvent->type() == QEvent::Show) && m_pController)
        m_pController->EnsurePage();
    return CPluginBaseWidget::event(pEvent);
}

void CIcCalcMainWidget::customEvent(QEvent* pEvent)
{
    if (m_pController)
        m_pController->customEvent(pEvent);
}

void CIcCalcMainWidget::closeEvent(QCloseEvent* pEvent)
{
    pEvent->accept();
}

} // namespace IcCalculator

#include "moc_CIcCalcMainWidget.cpp"
