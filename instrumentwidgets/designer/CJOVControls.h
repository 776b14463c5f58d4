/*
 * Declares the Qt Designer plugin collection and the plugin objects it hands out. Designer creates
 * the collection, asks it for its list and then queries each entry through
 * QDesignerCustomWidgetInterface. What the widgets have in common sits in an intermediate base, so
 * a further widget needs only a small subclass and an entry in the collection's list.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// One widget of the library as Designer sees it.
class CJovWidgetPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    QString group() const override;
    QString whatsThis() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* pCore) override;
    QString codeTemplate() const override;

protected:
    // Protected because the base leaves name(), toolTip(), includeFile() and createWidget() to its
    // subclasses and cannot be instantiated itself.
    explicit CJovWidgetPlugin(QObject* parent);
    // The widget's template: its class, object name, size and the two texts.
    static QString DomXml(const char* className, const char* objectName, int width, int height, const char* toolTip,
                          const char* whatsThis);

private:
    // Set by the first initialize() call and not reset afterwards.
    bool m_bInitialized = false;
};

class UpDownControlPlugin : public CJovWidgetPlugin
{
    Q_OBJECT

public:
    explicit UpDownControlPlugin(QObject* parent = nullptr);
    QString name() const override;
    QString toolTip() const override;
    QString includeFile() const override;
    // Makes a live widget for the form; the caller passes the parent that will own it.
    QWidget* createWidget(QWidget* parent) override;
    QString domXml() const override;
};

class JovTablePlugin : public CJovWidgetPlugin
{
    Q_OBJECT

public:
    explicit JovTablePlugin(QObject* parent = nullptr);
    QString name() const override;
    QString toolTip() const override;
    QString includeFile() const override;
    QWidget* createWidget(QWidget* parent) override;
    QString domXml() const override;
};

class BatchStatePlugin : public CJovWidgetPlugin
{
    Q_OBJECT

public:
    explicit BatchStatePlugin(QObject* parent = nullptr);
    QString name() const override;
    QString toolTip() const override;
    QString includeFile() const override;
    QWidget* createWidget(QWidget* parent) override;
    QString domXml() const override;
};

// The collection Designer loads: the up-down control, the Jov table and the
// batch state panel, in the group "Kelmora [Jov Controls]".
class CJOVControls : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit CJOVControls(QObject* parent = nullptr);
    ~CJOVControls() override;

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

private:
    // Filled once in the constructor. The entries are QObject children of the collection, so they
    // must not be deleted through this list.
    QList<QDesignerCustomWidgetInterface*> m_Widgets;
};
