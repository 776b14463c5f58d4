#pragma once

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

// The pages of the gallery, each a plain widget showing one family of controls.
namespace Gallery
{
struct Page
{
    QString name;
    std::unique_ptr<QWidget> widget;
};

// The bitmap tree that a build ships: <application root>/data/kguicontrols/.
QString DefaultBitmapRoot();

// Every page, in the order of the gallery's tabs. Set the bitmap root first.
std::vector<Page> BuildPages();
}
