/*
 * Builds the about box once, in the constructor: labels first, then the icons, then the component
 * tree that uses them. FillTree makes a single top-level entry for the console and hangs the
 * remote interface and one entry per plug-in below it, with the plug-in's identifier and features
 * one level deeper. The plug-in pointers are used only during construction and are not kept.
 */
#include "CAboutDlg.h"

#include "console/app/startup/ConsoleConstants.h"
#include "console/contract/IPlugin.h"
#include "platform/sys/CFileVersion.h"

#include "ZELGUIControls/CAdjustButton.h"

#include "ui_CAboutDlg.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QStyle>
#include <QTreeWidget>

namespace
{
const QString kSettingSetupEdition = QStringLiteral("SetupEdition");
const QString kSessionManagerInterface = QStringLiteral("IDL:RemoteSessionManager:1.7");
}

CAboutDlg::CAboutDlg(const QList<IPlugin*>& plugins, QWidget* parent)
    : QDialog(parent), m_pUi(std::make_unique<Ui::CAboutDlg>())
{
    m_pUi->setupUi(this);
    setWindowTitle(tr("About %1").arg(QCoreApplication::applicationName()));

    // Without an edition there is no edition line.
    const QString editionText = QSettings().value(kSettingSetupEdition).toString();
    m_pUi->editionLabel->setText(editionText);
    m_pUi->editionLabel->setVisible(!editionText.trimmed().isEmpty());
    // The label's text from the form serves as the pattern: arg puts the version in place of its
    // marker, so the form's text must keep one.
    m_pUi->versionLabel->setText(m_pUi->versionLabel->text().arg(GetSupportedSoftwareVersionText()));
    m_pUi->versionLabel->setFont(m_pUi->editionLabel->font());

    m_pluginIcon.addPixmap(style()->standardPixmap(QStyle::SP_DirOpenIcon), QIcon::Normal, QIcon::Off);
    m_pluginIcon.addPixmap(style()->standardPixmap(QStyle::SP_DirClosedIcon), QIcon::Normal, QIcon::On);
    // This icon has a pixmap for the On state only; QIcon falls back on it when another state is
    // asked for.
    m_interfaceIcon.addPixmap(QPixmap(QStringLiteral(":/Images/Interface.png")), QIcon::Normal, QIcon::On);

    FillTree(plugins);
}

CAboutDlg::~CAboutDlg() = default;

QLabel* CAboutDlg::GetStatusLabel() const
{
    return m_pUi->statusLabel;
}

QTreeWidget* CAboutDlg::GetComponentTree() const
{
    return m_pUi->componentTree;
}

QTreeWidgetItem* CAboutDlg::AddItem(QTreeWidgetItem* parent, const QString& text, const QIcon& icon, bool bold)
{
    // Without a parent item the new item goes to the top level of the tree. Either constructor
    // appends the item and hands over its ownership, so nothing here deletes items.
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_pUi->componentTree);
    item->setText(0, text);
    if (!icon.isNull())
        item->setIcon(0, icon);
    if (bold) {
        QFont font = item->font(0);
        font.setWeight(QFont::Bold);
        item->setFont(0, font);
    }
    return item;
}

void CAboutDlg::FillTree(const QList<IPlugin*>& plugins)
{
    // With an empty list the tree does not even get the console's own entry, because it is hidden
    // before anything is added.
    if (plugins.isEmpty()) {
        m_pUi->statusLabel->setText(tr("Couldn't find any plugins."));
        m_pUi->componentTree->hide();
        return;
    }
    m_pUi->statusLabel->setText(tr("Found the following plugins:"));

    const CFileVersion own;
    QTreeWidgetItem* console = AddItem(nullptr,
                                       tr("%1 Version %2.%3.%4.%5")
                                           .arg(QCoreApplication::applicationName())
                                           .arg(own.GetPart(0))
                                           .arg(own.GetPart(1))
                                           .arg(own.GetPart(2))
                                           .arg(own.GetPart(3)),
                                       QIcon(), true);
    AddItem(console, kSessionManagerInterface, m_interfaceIcon, false);

    for (IPlugin* plugin : plugins) {
        int major = 0;
        int minor = 0;
        int patch = 0;
        int build = 0;
        plugin->GetVersion(major, minor, patch, build);
        QTreeWidgetItem* pluginItem = AddItem(console,
                                              tr("%1 Version %2.%3.%4.%5")
                                                  .arg(QString::fromLatin1(plugin->GetName()))
                                                  .arg(major)
                                                  .arg(minor)
                                                  .arg(patch)
                                                  .arg(build),
                                              m_pluginIcon, true);
        AddItem(pluginItem, tr("%1").arg(plugin->GetId().toString(QUuid::WithBraces)), QIcon(), false);
        for (const QString& feature : plugin->GetFeatures())
            AddItem(pluginItem, feature, m_interfaceIcon, false);
    }
    // Expanding comes before measuring, because the column is sized from the rows laid out, and
    // collapsed children would not count.
    m_pUi->componentTree->expandAll();
    // Wide enough for its longest line.
    m_pUi->componentTree->resizeColumnToContents(0);
    // The width adds both frame edges and 8 spare pixels and stops at 800: a 500 pixel column with
    // a 1 pixel frame gives 510, a 900 pixel column gives 800.
    m_pUi->componentTree->setMinimumWidth(
        qMin(m_pUi->componentTree->columnWidth(0) + 2 * m_pUi->componentTree->frameWidth() + 8, 800));
}

#include "moc_CAboutDlg.cpp"
