#include "CBioScriptObject.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QFile>
#include <QFileInfo>

namespace AcsEditor
{

namespace
{
// A protocol file is a few hundred kilobytes; anything beyond this bound is not one.
constexpr qint64 MAX_FILE_SIZE = 64 * 1024 * 1024;

QString TextAt(const QDomNodeList& elements, int position)
{
    return position < elements.size() ? elements.at(position).toElement().text() : QString();
}
}

bool CBioScriptObject::LoadFromFile(const QFileInfo& file)
{
    QFile input(file.absoluteFilePath());
    if (input.size() > MAX_FILE_SIZE || !input.open(QIODevice::ReadOnly))
        return false;
    // Qt's stream reader, under the DOM reader, refuses documents whose entity expansions exceed its
    // limit, so a document of nested entities fails here instead of growing without bound.
    QDomDocument document;
    if (!document.setContent(&input, true))
        return false;

    m_strName = file.completeBaseName();

    const QDomNodeList versions = document.elementsByTagName(QStringLiteral("ScriptVersion"));
    if (versions.size() < 2)
        return false;
    // Not a number reads as 0; the version is the number truncated toward zero.
    m_nScriptVersion = static_cast<int>(versions.at(1).toElement().text().toDouble());

    m_elutionVolumes.clear();
    const QString display = TextAt(document.elementsByTagName(QStringLiteral("DisplayEluateVolumeOnScreen")), 0);
    const QDomNodeList eluateVolumes = document.elementsByTagName(QStringLiteral("EluateVolume"));
    if (display == QLatin1String("MinElutionVol")) {
        // A minimum of 0 stands for the eluate volume at the same position.
        const QDomNodeList minimums = document.elementsByTagName(QStringLiteral("MinElutionVol"));
        for (int i = 0; i < minimums.size(); ++i) {
            const QString minimum = minimums.at(i).toElement().text();
            m_elutionVolumes << (minimum.trimmed() == QLatin1String("0") ? TextAt(eluateVolumes, i) : minimum);
        }
    } else if (display == QLatin1String("EluateVolume")) {
        for (int i = 0; i < eluateVolumes.size(); ++i)
            m_elutionVolumes << eluateVolumes.at(i).toElement().text();
    }

    m_bHasInternalControl = !document.elementsByTagName(QStringLiteral("AddIC")).isEmpty();
    return true;
}

}
