#include "CAboutDlg.h"

#include "console/app/startup/ConsoleConstants.h"
#include "console/contract/IPlugin.h"
#include "platform/sys/CFileVersion.h"

#include "ZELGUIControls/CAdjustButton.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{
const QString kSettingSetupEdition = QStringLiteral("SetupEdition");
const QString kSessionManagerInterface = QStringLiteral("IDL:RemoteSessionManager:1.7");
// The dark blue of the console's header band.
const QColor kBandColour(27, 48, 103);
}

CAboutDlg::CAboutDlg(const QList<IPlugin*>& plugins, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About %1").arg(QCoreApplication::applicationName()));

    QPalette windowPalette = palette();
    windowPalette.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(217, 217, 217), Qt::SolidPattern));
    setPalette(windowPalette);

    // The light logo stands on the dark band of the console's header, which it was made for.
    auto* band = new QWidget(this);
    band->setObjectName(QStringLiteral("logoBand"));
    band->setAutoFillBackground(true);
    QPalette bandPalette = band->palette();
    bandPalette.setBrush(QPalette::All, QPalette::Window, QBrush(kBandColour, Qt::SolidPattern));
    bandPalette.setColor(QPalette::All, QPalette::WindowText, Qt::white);
    band->setPalette(bandPalette);

    auto* logo = new QLabel(band);
    logo->setObjectName(QStringLiteral("logoLabel"));
    logo->setPixmap(QPixmap(QStringLiteral(":/Images/KelmoraLogo.png")));

    // Without an edition there is no edition line.
    const QString editionText = QSettings().value(kSettingSetupEdition).toString();
    auto* edition = new QLabel(editionText, band);
    edition->setObjectName(QStringLiteral("editionLabel"));
    edition->setTextFormat(Qt::PlainText);
    edition->setVisible(!editionText.trimmed().isEmpty());

    auto* version = new QLabel(tr("for Ondrivo Software Version %1").arg(GetSupportedSoftwareVersionText()), band);
    version->setObjectName(QStringLiteral("versionLabel"));
    version->setFont(edition->font());

    m_pStatusLabel = new QLabel(this);
    m_pStatusLabel->setObjectName(QStringLiteral("statusLabel"));

    m_pComponentTree = new QTreeWidget(this);
    m_pComponentTree->setObjectName(QStringLiteral("componentTree"));
    m_pComponentTree->setAlternatingRowColors(false);
    m_pComponentTree->setSelectionMode(QAbstractItemView::NoSelection);
    m_pComponentTree->setColumnCount(1);
    m_pComponentTree->setHeaderLabels({tr("Components")});
    m_pComponentTree->header()->hide();

    auto* ok = new CAdjustButton(this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setText(tr("OK"));
    ok->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ok->setMinimumSize(45, 21);
    ok->setMaximumSize(45, 21);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* mainLayout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout(band);
    top->addWidget(logo);
    auto* texts = new QVBoxLayout;
    texts->addStretch();
    texts->addWidget(edition);
    texts->addWidget(version);
    texts->addStretch();
    top->addLayout(texts);
    mainLayout->addWidget(band);
    auto* components = new QVBoxLayout;
    components->addWidget(m_pStatusLabel);
    components->addWidget(m_pComponentTree);
    mainLayout->addLayout(components);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    mainLayout->addLayout(buttons);

    m_pluginIcon.addPixmap(style()->standardPixmap(QStyle::SP_DirOpenIcon), QIcon::Normal, QIcon::Off);
    m_pluginIcon.addPixmap(style()->standardPixmap(QStyle::SP_DirClosedIcon), QIcon::Normal, QIcon::On);
    m_interfaceIcon.addPixmap(QPixmap(QStringLiteral(":/Images/Interface.png")), QIcon::Normal, QIcon::On);

    FillTree(plugins);
}

CAboutDlg::~CAboutDlg() = default;

QTreeWidgetItem* CAboutDlg::AddItem(QTreeWidgetItem* parent, const QString& text, const QIcon& icon, bool bold)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_pComponentTree);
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
    if (plugins.isEmpty()) {
        m_pStatusLabel->setText(tr("Couldn't find any plugins."));
        m_pComponentTree->hide();
        return;
    }
    m_pStatusLabel->setText(tr("Found the following plugins:"));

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
    m_pComponentTree->expandAll();
    // Wide enough for its longest line.
    m_pComponentTree->resizeColumnToContents(0);
    m_pComponentTree->setMinimumWidth(
        qMin(m_pComponentTree->columnWidth(0) + 2 * m_pComponentTree->frameWidth() + 8, 800));
}

#include "moc_CAboutDlg.cpp"
