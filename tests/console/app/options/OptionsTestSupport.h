#pragma once

#include "console/contract/IOption.h"
#include "tests/console/app/ConsoleTestSupport.h"

#include <QMap>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <memory>

namespace OptionsTest
{
// The console's options in memory; every SetOption is written to the log.
class CFakeOption : public IOption
{
public:
    // Without an argument each store gets a list of its own. A pointer that is passed in must not
    // be null, since SetOption writes through it unchecked.
    explicit CFakeOption(std::shared_ptr<QStringList> log = std::make_shared<QStringList>()) : m_log(std::move(log)) {}

    // An unknown name gives an invalid QVariant.
    QVariant GetOption(const QString& name) const override { return m_options.value(name); }
    // Logs the name but not the value, and does so even when the value stays the same.
    void SetOption(const QString& name, const QVariant& value) override
    {
        *m_log << QStringLiteral("SetOption:") + name;
        m_options.insert(name, value);
    }
    void WriteSettings() override {}
    void ReadSettings() override {}

    QMap<QString, QVariant> m_options;
    std::shared_ptr<QStringList> m_log;
};

// An options page that writes "apply:<name>" to the log when it is applied.
class CLoggingOptionsPage : public QWidget
{
    Q_OBJECT

public:
    CLoggingOptionsPage(const QString& name, std::shared_ptr<QStringList> log, QWidget* parent)
        : QWidget(parent), m_name(name), m_log(std::move(log))
    {}

public slots:
    void OnApply() { *m_log << QStringLiteral("apply:") + m_name; }

private:
    QString m_name;
    std::shared_ptr<QStringList> m_log;
};

// A plug-in with a caption, a help text and (optionally) an options page.
class COptionsPlugin : public ConsoleTest::CFakePlugin
{
public:
    // The id is random, so plug-ins with equal captions stay distinct.
    COptionsPlugin(const QString& caption, bool hasPage, std::shared_ptr<QStringList> log)
        : CFakePlugin(QUuid::createUuid()), m_caption(caption), m_hasPage(hasPage), m_log(std::move(log))
    {}

    QString GetCaption() const override { return m_caption; }
    QString GetInfoText() const override { return QStringLiteral("<p>Help of %1</p>").arg(m_caption); }
    QWidget* GetOptionsPage(QWidget* parent) override
    {
        // Kept even when no page is returned, so a test can see which parent was offered. Each
        // call makes a new page, owned by that parent.
        m_pageParent = parent;
        return m_hasPage ? new CLoggingOptionsPage(m_caption, m_log, parent) : nullptr;
    }

    QWidget* m_pageParent = nullptr;

private:
    QString m_caption;
    bool m_hasPage;
    std::shared_ptr<QStringList> m_log;
};
}
