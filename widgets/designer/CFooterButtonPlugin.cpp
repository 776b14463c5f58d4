/*
 * Tells Qt Designer how to list, create and save the footer button. Designer reads the descriptive
 * strings for its widget box, calls createWidget for each button placed on a form, and starts a
 * dropped one from domXml.
 */
#include "CFooterButtonPlugin.h"

#include "ZELGUIControls/CFooterButton.h"

#include <QIcon>

CFooterButtonPlugin::CFooterButtonPlugin(QObject* parent) : QObject(parent) {}

QString CFooterButtonPlugin::name() const
{
    return QStringLiteral("CFooterButton");
}

QString CFooterButtonPlugin::group() const
{
    return QStringLiteral("Kelmora [ZEL Controls]");
}

QString CFooterButtonPlugin::toolTip() const
{
    return QStringLiteral("Blue footer button");
}

QString CFooterButtonPlugin::whatsThis() const
{
    return QStringLiteral("Blue footer button");
}

QString CFooterButtonPlugin::includeFile() const
{
    // Ends up in the code generated from forms, so this forwarding header must stay reachable
    // under the same path.
    return QStringLiteral("ZELGUIControls/Buttons/FooterButton.h");
}

QIcon CFooterButtonPlugin::icon() const
{
    return QIcon();
}

bool CFooterButtonPlugin::isContainer() const
{
    return false;
}

QWidget* CFooterButtonPlugin::createWidget(QWidget* parent)
{
    // The parent, when there is one, deletes the button, as usual for Qt objects.
    return new CFooterButton(parent);
}

bool CFooterButtonPlugin::isInitialized() const
{
    return m_bInitialized;
}

void CFooterButtonPlugin::initialize(QDesignerFormEditorInterface*)
{
    // The form editor is not used, and a repeated call changes nothing.
    if (!m_bInitialized)
        m_bInitialized = true;
}

QString CFooterButtonPlugin::domXml() const
{
    // The class must equal what name() returns. The 79 x 25 geometry is the button's normal size.
    return QStringLiteral("<widget class=\"CFooterButton\" name=\"footerButton\">\n"
                          " <property name=\"geometry\">\n"
                          "  <rect>\n"
                          "   <x>0</x>\n"
                          "   <y>0</y>\n"
                          "   <width>79</width>\n"
                          "   <height>25</height>\n"
                          "  </rect>\n"
                          " </property>\n"
                          "</widget>\n");
}

QString CFooterButtonPlugin::codeTemplate() const
{
    return QString();
}

#include "moc_CFooterButtonPlugin.cpp"
