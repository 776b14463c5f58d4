#pragma once

#include <QStringList>
#include <QWidget>

// A test plug-in's page: it keeps every console event it receives as a text
// ("<type>" or "<type>:<identifier>") in its property "receivedEvents".
class CTestPage : public QWidget
{
    Q_OBJECT

public:
    explicit CTestPage(QWidget* parent);

protected:
    void customEvent(QEvent* event) override;
};

// An options page with the slot the options dialog connects its apply button to.
class CTestOptionsPage : public QWidget
{
    Q_OBJECT

public:
    explicit CTestOptionsPage(QWidget* parent) : QWidget(parent) {}

public slots:
    void OnApply() { setProperty("applied", property("applied").toInt() + 1); }
};
