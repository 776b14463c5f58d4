#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Takes the desktop's "open" requests of file URLs instead of the desktop, so that no
// viewer starts: each request's local path is recorded. A test that uses it lists this
// header among its sources (the slot is found by name).
class CDesktopRequests : public QObject
{
    Q_OBJECT

public:
    CDesktopRequests() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~CDesktopRequests() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QStringList m_opened;

public slots:
    void Open(const QUrl& url) { m_opened << url.toLocalFile(); }
};
