#pragma once

#include "console/app/style/ZELStyle.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

// The console's style, palette and font, installed as the console's main installs them, while
// the object lives; the application's former ones are put back by its destructor. A test that
// shows the console's window looks at what a user sees only under this look: the pages' labels
// take the console's font.
class CConsoleLook
{
public:
    CConsoleLook()
        : m_previousFont(QApplication::font())
        , m_previousPalette(QApplication::palette())
        , m_previousStyle(QApplication::style()->name())
    {
        ZELStyle::Install();
    }
    ~CConsoleLook()
    {
        QApplication::setStyle(QStyleFactory::create(m_previousStyle));
        QApplication::setPalette(m_previousPalette);
        QApplication::setFont(m_previousFont);
    }
    CConsoleLook(const CConsoleLook&) = delete;
    CConsoleLook& operator=(const CConsoleLook&) = delete;

private:
    QFont m_previousFont;
    QPalette m_previousPalette;
    QString m_previousStyle;
};
