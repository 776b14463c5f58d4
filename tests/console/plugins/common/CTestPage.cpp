/*
 * Records what a test widget receives in dynamic Qt properties, so a test can read it through
 * QObject::property without knowing the class. Showings are counted in event, which then hands the
 * event to QWidget; from there Qt passes user-defined event types on to customEvent, which appends
 * one text for each.
 */
#include "CTestPage.h"

#include "console/contract/ConsoleEvents.h"

CTestPage::CTestPage(QWidget* parent) : QWidget(parent)
{
    setProperty("receivedEvents", QStringList());
    setProperty("shownToParent", 0);
}

bool CTestPage::event(QEvent* event)
{
    if (event->type() == QEvent::ShowToParent)
        setProperty("shownToParent", property("shownToParent").toInt() + 1);
    return QWidget::event(event);
}

void CTestPage::customEvent(QEvent* event)
{
    QString text = QString::number(static_cast<int>(event->type()));
    // The type is compared before each cast because the cast itself checks nothing; any other type
    // is kept as its number alone.
    if (event->type() == kConsoleEventPluginActivated)
        text += QLatin1Char(':') + static_cast<CPluginActivatedEvent*>(event)->GetId().toString();
    else if (event->type() == kConsoleEventPluginAccepted)
        text += QLatin1Char(':') + static_cast<CPluginAcceptedEvent*>(event)->GetId().toString();
    else if (event->type() == kConsoleEventCall)
        text += QLatin1Char(':') + static_cast<CCallEvent*>(event)->GetArgument().toString();
    else if (event->type() == kConsoleEventDeviceChanged)
        text += QStringLiteral(":") + QLatin1Char(static_cast<CDeviceChangedEvent*>(event)->GetDrive());
    setProperty("receivedEvents", property("receivedEvents").toStringList() << text);
}

#include "moc_CTestPage.cpp"
