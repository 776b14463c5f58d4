/*
 * Declares the plug-in object through which Qt Designer loads one custom widget, with the
 * interface's answers implemented as overrides.
 */
#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// Describes the footer button (CFooterButton) to Qt Designer.
class CFooterButtonPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit CFooterButtonPlugin(QObject* parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    // Makes a new button at each call; the plug-in keeps no pointer to it.
    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* pCore) override;
    QString domXml() const override;
    QString codeTemplate() const override;

private:
    // False until Designer calls initialize, then true for the rest of the object's life.
    bool m_bInitialized = false;
};
