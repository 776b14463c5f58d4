#include "CBioScriptObject.h"

#include "editor/model/common/BoundedXmlFile.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QFileInfo>

namespace AcsEditor
{

namespace
{
QString TextAt(const QDomNodeList& elements, int position)
{
    return position < elements.size() ? elements.at(position).toElement().text() : QString();
}
}

bool CBioScriptObject::LoadFromFile(const QFileInfo& file)
{
    // A protocol is read within the bounds of size and nesting every outside document has, so a
    // deeply nested file is refused before the DOM reader, whose time grows with the square of
    // the depth, sees it. Qt's stream reader, under the DOM reader, refuses documents whose entity
    // expansions exceed its limit.
    QByteArray bytes;
    if (!ReadBoundedXmlFile(file.absoluteFilePath(), bytes))
        return false;
    QDomDocument document;
    if (!document.setContent(bytes, true))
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
