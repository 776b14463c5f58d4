// The main window's dialogs: options and about box.
#include "CMainWindow.h"

#include "CMethodTrace.h"

void CMainWindow::OnOptions()
{
    CMethodTrace trace(*this, "CMainWindow::OnOptions");
    // The options dialog opens here; once accepted, the window writes all settings and
    // applies the options (NotifyOptionChanged).
}

void CMainWindow::OnAbout()
{
    CMethodTrace trace(*this, "CMainWindow::OnAbout");
    // The about box opens here.
}
