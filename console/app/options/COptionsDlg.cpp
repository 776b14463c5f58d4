/*
 * Builds the options window from the general page and the pages of the plug-ins and lets a click
 * on OK reach the OnApply of each. Qt calls slots in the order they were connected, so the
 * building order in the constructor is also the order of applying. AddTabWidget wraps a page and
 * its help box in a container that becomes the tab. FitTabs has to run after the last tab is
 * added, because it measures the whole tab bar.
 */
#include "COptionsDlg.h"

#include "CGeneralPage.h"
#include "platform/klog/CMethodTrace.h"

#include "ZELGUIControls/CFooterButton.h"
#include "ZELGUIControls/CInfoBox.h"
#include "ZELGUIControls/CZELTabWidget.h"
#include "console/contract/IPlugin.h"
#include "platform/klog/CKTracer.h"

#include "ui_COptionsDlg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// The least width: FitTabs may widen the dialog but does not go below this, even on a narrower
// screen.
constexpr int kWidth = 650;
constexpr int kHeight = 479;
// Beside the tabs: the tab widget's frame on both sides.
constexpr int kTabBarRoom = 4;
// The room on either side of a tab's title, and the least it may shrink to.
constexpr int kTabPadding = 19;
constexpr int kMinTabPadding = 6;
}

COptionsDlg::COptionsDlg(IOption* option, const QList<IPlugin*>& plugins, QWidget* parent)
    : QDialog(parent), m_pUi(std::make_unique<Ui::COptionsDlg>())
{
    // Started before the form is set up so that the time logged at the end covers the whole
    // construction.
    QElapsedTimer timer;
    timer.start();
    CMethodTrace trace(*this, "COptionsDlg::COptionsDlg");

    m_pUi->setupUi(this);
    m_pUi->headerWidget->setContentsMargins(31, 13, 0, 12);
    // The starting value from which FitTabs counts down.
    m_pUi->TabWidget->SetTabPadding(kTabPadding);

    // Made without a parent; the layout in AddTabWidget gives it one.
    m_pGeneralPage = new CGeneralPage(option, nullptr);
    AddTabWidget(m_pGeneralPage, tr("General"), GeneralHelpText());
    connect(m_pUi->okButton, &QPushButton::clicked, m_pGeneralPage.data(), &CGeneralPage::OnApply);

    for (IPlugin* plugin : plugins) {
        // A null page means that the plug-in has no options: it gets no tab and is not asked for
        // its texts.
        QWidget* page = plugin->GetOptionsPage(this);
        if (!page)
            continue;
        const QString helpText = plugin->GetInfoText();
        const QString title = plugin->GetCaption();
        AddTabWidget(page, title, helpText);
        // A plug-in's page offers its apply slot by name only.
        connect(m_pUi->okButton, SIGNAL(clicked()), page, SLOT(OnApply()));
    }

    FitTabs();
    // Gives the sub-headline its first title without waiting for a change of tab.
    TabPageChanged(m_pUi->TabWidget->currentIndex());
    GetTracer().Debug("[###][ID: 8,14][###][%d ms] Options page constructed", static_cast<int>(timer.elapsed()));
}

COptionsDlg::~COptionsDlg()
{
    // The QPointer turns null if the page is already gone, and deleting null does nothing.
    // Deleting the page also takes it off its container, so Qt does not delete it a second time.
    delete m_pGeneralPage.data();
}

void COptionsDlg::FitTabs()
{
    // Every tab shows whole, without the tab bar's scroll arrows: more tabs than the dialog's
    // width holds widen it within the screen, and beyond that the tabs give up padding.
    const auto needed = [this] { return m_pUi->TabWidget->tabBar()->sizeHint().width() + kTabBarRoom; };
    int width = std::max(kWidth, needed());
    // Without a screen the width stays uncapped.
    if (const QScreen* pScreen = screen())
        width = std::min(width, std::max(kWidth, pScreen->availableGeometry().width()));
    // The need is measured again on each turn because it shrinks with the padding. Tabs needing
    // 900 pixels on a screen 800 wide get a width of 800; the padding then falls from 19 in steps
    // of one until they fit or it reaches 6.
    for (int padding = m_pUi->TabWidget->GetTabPadding(); needed() > width && padding > kMinTabPadding;)
        m_pUi->TabWidget->SetTabPadding(--padding);
    if (width != this->width())
        setFixedSize(width, kHeight);
}

void COptionsDlg::SetLanguages(const QMap<QString, QString>& languages)
{
    if (m_pGeneralPage)
        m_pGeneralPage->SetLanguages(languages);
}

void COptionsDlg::TabPageChanged(int index)
{
    // For index -1, Qt's value for no tab, the text is empty.
    m_pUi->lblSubHeadline->setText(m_pUi->TabWidget->tabText(index));
}

void COptionsDlg::AddTabWidget(QWidget* page, const QString& title, const QString& helpText)
{
    if (!page)
        return;
    auto* container = new QWidget;
    // setStyle takes no ownership, so the shared application style outlives the container.
    container->setStyle(QApplication::style());
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    // The page takes the width that the fixed help column leaves.
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Makes the container the page's parent, so a plug-in's page is destroyed with its tab.
    layout->addWidget(page);
    layout->addSpacing(3);
    AddInfoData(layout, helpText);
    m_pUi->TabWidget->addTab(container, title);
}

void COptionsDlg::AddInfoData(QBoxLayout* layout, const QString& helpText)
{
    auto* infoColumn = new QVBoxLayout;
    infoColumn->setObjectName(QStringLiteral("vboxLayout1"));
    infoColumn->setContentsMargins(0, 28, 7, 0);
    auto* infoBox = new CInfoBox(this);
    infoBox->setObjectName(QStringLiteral("grpInfoBox"));
    infoBox->setFixedWidth(223);
    infoBox->setHtml(helpText);
    infoBox->SetVerticalTextSpacingDepth(37);
    infoColumn->addWidget(infoBox);
    // Joining the tab's layout also moves the info box from the dialog to the widget that carries
    // that layout.
    layout->addLayout(infoColumn);
}

QString COptionsDlg::GeneralHelpText() const
{
    // tr() finds a translation by its English source text, so editing a text here loses its
    // translations until they are updated.
    const QList<QPair<QString, QString>> sections{
        {tr("Show System Tray Icon"),
         tr("Option for displaying the <i>\"Ondrivo Desk Suite\"</i> icon in the system tray.")},
        {tr("Recent Connections"),
         tr("The number of connections that should be listed in the \"Single Sign On - Login\" dialog box. Up to 24 "
            "connections can be shown.")},
        {tr("Language"),
         tr("The language of the ZEL GUI can easily be changed by installing a so-called language package. After "
            "installing a language package, all buttons, menus, error messages and help texts will be displayed in "
            "the specified language.")},
        {tr("Browse"), tr("Click at the \"Browse\" button to select a language package from the file select dialog.")},
        {tr("INSTALL"), tr("Click at the \"Install\" button to install and apply selected the language package.")},
        {tr("Read Timeout"),
         tr("The number of milliseconds before a timeout occurs due to an unfinished remote read operation.")},
    };
    QStringList parts;
    // The form of arg() with two strings fills both markers in one pass, so a percent marker
    // inside a translated text is left alone.
    for (const auto& [heading, text] : sections)
        parts << QStringLiteral("<b>%1</b><br>%2").arg(heading, text);
    return QStringLiteral("<html>") + parts.join(QStringLiteral("<br><br>")) + QStringLiteral("</html>");
}

#include "moc_COptionsDlg.cpp"
