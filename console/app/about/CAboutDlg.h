#pragma once

#include <QDialog>
#include <QIcon>
#include <QList>

#include <memory>

class IPlugin;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui
{
class CAboutDlg;
}

// The about box: the console's name, its edition (setting "SetupEdition"), the instrument
// software version it is made for, and a tree of components: the console with its own version
// and remote interface, and every accepted plug-in with its version, identifier and features.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    CAboutDlg(const QList<IPlugin*>& plugins, QWidget* parent);
    ~CAboutDlg() override;

    QLabel* GetStatusLabel() const;
    QTreeWidget* GetComponentTree() const;

private:
    void FillTree(const QList<IPlugin*>& plugins);
    QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const QString& text, const QIcon& icon, bool bold);

    std::unique_ptr<Ui::CAboutDlg> m_pUi;
    QIcon m_pluginIcon;
    QIcon m_interfaceIcon;
};
