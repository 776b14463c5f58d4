/*
 * Presents three widgets to Qt Designer through one collection object. The collection's
 * constructor creates one plugin object per widget, and Designer fetches them through
 * customWidgets(). The base class gives the answers the plugins share and builds the form XML;
 * each subclass adds its name, texts, header, template and the creation of the real widget.
 */
#include "CJOVControls.h"

#include "BatchState.h"
#include "JovTable.h"
#include "UpDownControl.h"

#include <QIcon>

CJovWidgetPlugin::CJovWidgetPlugin(QObject* parent) : QObject(parent) {}

QString CJovWidgetPlugin::group() const
{
    return QStringLiteral("Kelmora [Jov Controls]");
}

QString CJovWidgetPlugin::whatsThis() const
{
    // Virtual call: each plugin's own tool tip doubles as its help text.
    return toolTip();
}

QIcon CJovWidgetPlugin::icon() const
{
    return QIcon();
}

bool CJovWidgetPlugin::isContainer() const
{
    // With false, Designer does not let other widgets be dropped into this one.
    return false;
}

bool CJovWidgetPlugin::isInitialized() const
{
    return m_bInitialized;
}

void CJovWidgetPlugin::initialize(QDesignerFormEditorInterface* /*pCore*/)
{
    // Nothing needs the form editor core, so initialising only records that Designer has made the
    // call; repeated calls change nothing.
    if (!m_bInitialized)
        m_bInitialized = true;
}

QString CJovWidgetPlugin::codeTemplate() const
{
    return QString();
}

QString CJovWidgetPlugin::DomXml(const char* className, const char* objectName, int width, int height,
                                 const char* toolTip, const char* whatsThis)
{
    // The multi-argument arg() replaces all placeholders in one pass, so a percent sign inside one
    // of the texts is not taken for a placeholder. The texts go in unescaped and must already be
    // valid XML content.
    return QStringLiteral("<widget class=\"%1\" name=\"%2\">\n"
                          " <property name=\"geometry\">\n"
                          "  <rect>\n"
                          "   <x>0</x>\n"
                          "   <y>0</y>\n"
                          "   <width>%3</width>\n"
                          "   <height>%4</height>\n"
                          "  </rect>\n"
                          " </property>\n"
                          " <property name=\"toolTip\" >\n"
                          "  <string>%5</string>\n"
                          " </property>\n"
                          " <property name=\"whatsThis\" >\n"
                          "  <string>%6</string>\n"
                          " </property>\n"
                          "</widget>\n")
        .arg(QLatin1String(className), QLatin1String(objectName), QString::number(width), QString::number(height),
             QLatin1String(toolTip), QLatin1String(whatsThis));
}

// ---- up-down control

UpDownControlPlugin::UpDownControlPlugin(QObject* parent) : CJovWidgetPlugin(parent) {}

QString UpDownControlPlugin::name() const
{
    // Must equal the class name given to DomXml below, since Designer matches the template to the
    // plugin by it.
    return QStringLiteral("CJovUpDownControl");
}

QString UpDownControlPlugin::toolTip() const
{
    return QStringLiteral("up/down control");
}

QString UpDownControlPlugin::includeFile() const
{
    return QStringLiteral("UpDownControl.h");
}

QWidget* UpDownControlPlugin::createWidget(QWidget* parent)
{
    // Designer's parent takes ownership of the new widget.
    return new CJovUpDownControl(parent, false, true, false);
}

QString UpDownControlPlugin::domXml() const
{
    // These texts become property values of the placed widget; they are separate from what
    // toolTip() and whatsThis() return for the plugin.
    return DomXml("CJovUpDownControl", "JovUpDownControl", 160, 450, "up/down control", "up/ down control");
}

// ---- Jov table

JovTablePlugin::JovTablePlugin(QObject* parent) : CJovWidgetPlugin(parent) {}

QString JovTablePlugin::name() const
{
    return QStringLiteral("CJovTable");
}

QString JovTablePlugin::toolTip() const
{
    return QStringLiteral("Jov table control");
}

QString JovTablePlugin::includeFile() const
{
    return QStringLiteral("JovTable.h");
}

QWidget* JovTablePlugin::createWidget(QWidget* parent)
{
    return new CJovTable(parent);
}

QString JovTablePlugin::domXml() const
{
    return DomXml("CJovTable", "JovTable", 633, 121, "Jov table control", "Jov table control");
}

// ---- batch state panel

BatchStatePlugin::BatchStatePlugin(QObject* parent) : CJovWidgetPlugin(parent) {}

QString BatchStatePlugin::name() const
{
    return QStringLiteral("CBatchState");
}

QString BatchStatePlugin::toolTip() const
{
    return QStringLiteral("batch state control");
}

QString BatchStatePlugin::includeFile() const
{
    return QStringLiteral("BatchState.h");
}

QWidget* BatchStatePlugin::createWidget(QWidget* parent)
{
    return new CBatchState(parent);
}

QString BatchStatePlugin::domXml() const
{
    return DomXml("CBatchState", "BatchState", 562, 62, "batch state control", "batch state control");
}

// ---- the collection

CJOVControls::CJOVControls(QObject* parent) : QObject(parent)
{
    // Each plugin gets the collection as its QObject parent and is deleted with it, which is why
    // the destructor has nothing to do. A new widget needs its plugin added to this list to appear
    // in Designer.
    m_Widgets = {new UpDownControlPlugin(this), new JovTablePlugin(this), new BatchStatePlugin(this)};
}

CJOVControls::~CJOVControls() = default;

QList<QDesignerCustomWidgetInterface*> CJOVControls::customWidgets() const
{
    // Returns a copy of the list, but the plugins it points to stay owned by the collection.
    return m_Widgets;
}

#include "moc_CJOVControls.cpp"
