/*
 * Frames the calculator page with a headline, a page stack, an info box and the Print button. The
 * controller registers a page under an id with AddPage, and ShowPage then finds it by that id and
 * takes the help text and title from it. Show events and the console's custom events are passed to
 * the controller, which makes the page when first needed. Printing is left to the controller too:
 * a click goes out as Printclicked, and pageValidity switches the button.
 */
#include "CIcCalcMainWidget.h"
#include "ui_CIcCalcMainWidget.h"

#include "CIcCalcController.h"
#include "iccalculator/page/IPage.h"

#include "ZELGUIControls/CFooterButton.h"
#include "ZELGUIControls/CInfoBox.h"
#include "platform/klog/CMethodTrace.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace IcCalculator
{
namespace
{
// This literal is also the key for the translation lookup in InitInfoText, so changing even one
// character loses its translation until the catalogues follow.
const char* const kDefaultInfoText =
    "<html><b>1. </b>Select an Assay Control Set (ACS).<br><br><b>2. </b>Enter the number of samples.<br><br><b>3. "
    "</b>Select the required labware.<br><br><b>4. </b>Select the elution volume. Ensure that the same volume is "
    "selected when defining samples on Ondrivo SP.<br><br><b>5. </b>Enter the required volume of internal control "
    "(IC) for the downstream process. See the relevant kit handbook for further details. If IC is not required, "
    "enter '0'.<br><br> Note: If required by the protocol, add carrier RNA. See the relevant kit handbook for "
    "further details.<br><br><b>6. </b>Press 'Calculate'.<br><br></html>";
}

CIcCalcMainWidget::CIcCalcMainWidget(CIcCalcController* pController, QWidget* pParent)
    : CPluginBaseWidget(pParent), m_pUi(std::make_unique<Ui::CMainWindowClass>()), m_pController(pController)
{
    CMethodTrace trace(*this, "CIcCalcMainWidget::CIcCalcMainWidget");
    m_pUi->setupUi(this);
    SetEditorMode(true);
    connect(m_pUi->btnPrint, &QAbstractButton::clicked, this, &CIcCalcMainWidget::Printclicked);
    // Nothing can be printed before a valid result is shown.
    m_pUi->btnPrint->setEnabled(false);
    m_pUi->grpInfoBox->SetVerticalTextSpacingDepth(37);
    InitInfoText();
    SetSubHeadline(QString());
}

CIcCalcMainWidget::~CIcCalcMainWidget()
{
    // The map holds plain pointers, so clearing it deletes no page; the pages are children of the
    // stack.
    m_pages.clear();
}

QStackedWidget* CIcCalcMainWidget::PageStack() const
{
    return m_pUi->stackedWidgetProcessWizard;
}

CFooterButton* CIcCalcMainWidget::PrintButton() const
{
    return m_pUi->btnPrint;
}

CInfoBox* CIcCalcMainWidget::InfoBox() const
{
    return m_pUi->grpInfoBox;
}

const char* CIcCalcMainWidget::GetTracerCategory() const
{
    return "PluginICCalculator";
}

bool CIcCalcMainWidget::AddPage(int pageId, IPage* pPage)
{
    CMethodTrace trace(*this, "CIcCalcMainWidget::AddPage");
    // IPage is no QWidget, so the cast finds the widget part of an object that derives from both.
    // A null page or one that is no widget gives null, and nothing is added.
    auto* pWidget = dynamic_cast<QWidget*>(pPage);
    if (!m_pUi->stackedWidgetProcessWizard || !pWidget)
        return trace.Result(false);
    const int index = m_pUi->stackedWidgetProcessWizard->addWidget(pWidget);
    m_pUi->stackedWidgetProcessWizard->setCurrentIndex(index);
    // Id and stack index are separate numbers: page 1 may sit at index 0. The stored index stays
    // right only while no page is removed from the stack or inserted before it.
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
    // An unknown id leaves the page, help text and title in view as they are.
    if (GetPageInfo(pageId, entry)) {
        m_pUi->stackedWidgetProcessWizard->setCurrentIndex(entry.nStackIndex);
        const QString help = entry.pPage->GetHelpText();
        SetInfoBoxText(help.isEmpty() ? m_defaultInfoText : help);
        SetSubHeadline(entry.pPage->GetTitle());
    }
}

void CIcCalcMainWidget::SetSubHeadline(const QString& title)
{
    m_pUi->ContainerSubHeadLine->setText(title);
    // Separator and title are hidden together, so an empty title leaves no stray separator beside
    // the headline.
    m_pUi->ContainerHeadSeperator->setVisible(!title.isEmpty());
    m_pUi->ContainerSubHeadLine->setVisible(!title.isEmpty());
}

QString CIcCalcMainWidget::HeaderText() const
{
    const QString headline = m_pUi->ContainerHeadLine->text();
    const QString title = m_pUi->ContainerSubHeadLine->text();
    // Headline "A" and title "B" give "A | B"; without a title the result is just "A".
    return title.isEmpty() ? headline : headline + QStringLiteral(" | ") + title;
}

void CIcCalcMainWidget::SetInfoBoxText(const QString& html)
{
    m_infoText = html;
    m_pUi->grpInfoBox->setHtml(html);
}

void CIcCalcMainWidget::InitInfoText()
{
    m_defaultInfoText = QCoreApplication::translate("CIcCalcMainWidget", kDefaultInfoText);
    SetInfoBoxText(m_defaultInfoText);
}

void CIcCalcMainWidget::pageValidity(bool valid)
{
    m_pUi->btnPrint->setEnabled(valid);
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
    // The window may close without a question; the base class's closeEvent is not called.
    pEvent->accept();
}

} // namespace IcCalculator

#include "moc_CIcCalcMainWidget.cpp"
