#pragma once

#include <QTextDocument>

// A rich-text document that loads no resource from outside: no local file, no network, no
// Qt resource. Images and style sheets given inline as data: addresses are still shown.
class COfflineTextDocument : public QTextDocument
{
    Q_OBJECT

public:
    explicit COfflineTextDocument(QObject* parent = nullptr);
    ~COfflineTextDocument() override;

    // The text, with every image that is not an inline data: image replaced by an empty one
    // (Qt's image handler would otherwise read an image it cannot get as a resource from the
    // file of its name).
    void SetOfflineHtml(const QString& html);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};
