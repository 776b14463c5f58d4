#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QApplication>

class QEvent;
class QObject;

// The service's application: every event passes through notify, which traces an exception
// escaping an event handler (with a description of the event and its receiver) before the
// exception goes on its way unchanged.
class CApplication : public QApplication, public CKTracerSupport
{
public:
    CApplication(int& argc, char** argv);
    ~CApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;
    const char* GetTracerCategory() const override;

    // "<event part> for object <class>::<object name>".
    static QString DescribeEvent(const QObject* receiver, const QEvent* event);
};

// The application object of the transfer service.
class CFileTransferApplication : public CApplication
{
public:
    using CApplication::CApplication;
};
