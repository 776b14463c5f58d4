#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

#define DS_CONSOLE_HOST_EXPORT __attribute__((visibility("default")))

// Shows a plug-in page as a user sees it: in the plug-in area of the console's own main window,
// at the window's fixed size, in the console's style, palette and font. The window has no
// plug-ins of its own and no session; its settings go to a folder of its own.
//
// The console lives in a library of its own, so that a test program of a plug-in (whose classes
// may carry the console's class names) can link it. The page is lent: the destructor gives it
// back to its former parent with its former geometry and visibility, and restores the
// application's style, palette and font.
class DS_CONSOLE_HOST_EXPORT CConsoleHost
{
public:
    CConsoleHost();
    ~CConsoleHost();
    CConsoleHost(const CConsoleHost&) = delete;
    CConsoleHost& operator=(const CConsoleHost&) = delete;

    // Puts the page into the plug-in area, makes it the current page and shows the window.
    void Show(QWidget* pPage);
    // The console's main window.
    QWidget* Window() const;
    // The whole window as drawn now.
    QImage Grab() const;
    // Saves Grab() as <build>/screenshots/console/<name>; false when it cannot be written.
    bool SaveScreenshot(const QString& name) const;
    // The shown widgets of the page that the plug-in area cuts off (they reach beyond it), by
    // object name (class name when they have none); the insides of scroll areas are left out.
    QStringList ClippedWidgets() const;

private:
    struct SImpl;
    std::unique_ptr<SImpl> m_pImpl;
};
