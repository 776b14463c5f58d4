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

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};
