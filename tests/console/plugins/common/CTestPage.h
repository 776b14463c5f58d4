#pragma once

#include <QStringList>
#include <QWidget>

// A test plug-in's page: it keeps every console event it receives as a text
// ("<type>" or "<type>:<identifier>") in its property "receivedEvents", and counts the times it
// was shown within its parent (as the current page of a stack, say) in "shownToParent".
class CTestPage : public QWidget
{
    Q_OBJECT

public:
    explicit CTestPage(QWidget* parent);

protected:
    bool event(QEvent* event) override;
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
