#include "CBioScriptObject.h"

#include "editor/model/common/BoundedXmlFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <climits>
#include <new>
#include <vector>

namespace AcsEditor
{

namespace
{
// The elements whose texts the summary takes, by name.
enum ECollected
{
    ScriptVersion,
    DisplayEluateVolumeOnScreen,
    EluateVolume,
    MinElutionVol,
    CollectedNames
};
constexpr std::array<QLatin1StringView, CollectedNames> kCollected = {
    QLatin1StringView("ScriptVersion"), QLatin1StringView("DisplayEluateVolumeOnScreen"),
    QLatin1StringView("EluateVolume"), QLatin1StringView("MinElutionVol")};

// The texts of the collected elements of a document, as a DOM reader's lists of the elements of a
// name (in document order) and their texts (every text inside the element, without the texts of
// blanks only) would give them. The texts inside collected elements are kept once, in document
// order, so that each element's text is a range of them: nested elements cost no copies.
class CCollectedTexts
{
public:
    // Reads the document, whose entity references may bring as much text as the bounds let them;
    // false when it is not well-formed, with the reader's error and its line in why when given.
    bool Read(const QString& document, const SXmlBounds& bounds, QString* why)
    {
        QXmlStreamReader reader(document);
        reader.setEntityExpansionLimit(int(std::min<std::size_t>(bounds.maxEntityText, INT_MAX)));
        // For every open element, the index of its range, or -1 when it is not collected.
        std::vector<qsizetype> open;
        qsizetype openCollected = 0;
        while (!reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement: {
                const QStringView name = reader.qualifiedName();
                m_bHasAddIC = m_bHasAddIC || name == QLatin1StringView("AddIC");
                qsizetype range = -1;
                for (int kind = 0; kind < CollectedNames; ++kind) {
                    if (name == kCollected[kind]) {
                        range = qsizetype(m_ranges.size());
                        m_ranges.push_back({m_text.size(), m_text.size()});
                        m_byName[kind].push_back(range);
                        ++openCollected;
                    }
                }
                open.push_back(range);
                break;
            }
            case QXmlStreamReader::EndElement:
                if (!open.empty() && open.back() >= 0) {
                    m_ranges[std::size_t(open.back())].second = m_text.size();
                    --openCollected;
                }
                if (!open.empty())
                    open.pop_back();
                break;
            case QXmlStreamReader::Characters:
                if (openCollected > 0 && (reader.isCDATA() || !reader.isWhitespace()))
                    m_text += reader.text();
                break;
            default: break;
            }
        }
        if (reader.hasError() && why)
            *why = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
        return !reader.hasError();
    }

    bool HasAddIC() const { return m_bHasAddIC; }
    qsizetype Count(ECollected kind) const { return qsizetype(m_byName[kind].size()); }
    // The text of the element of the name at the position; empty when there is none.
    QString Text(ECollected kind, qsizetype position) const
    {
        if (position >= Count(kind))
            return {};
        const auto& [from, to] = m_ranges[std::size_t(m_byName[kind][std::size_t(position)])];
        return m_text.mid(from, to - from);
    }

private:
    QString m_text;
    std::vector<std::pair<qsizetype, qsizetype>> m_ranges;
    std::array<std::vector<qsizetype>, CollectedNames> m_byName;
    bool m_bHasAddIC = false;
};
}

bool CBioScriptObject::LoadFromFile(const QFileInfo& file, QString* why, bool* pNotPlain)
{
    // A protocol from an outside folder that does not fit in memory is left out like any file that
    // cannot be read: nothing is thrown into the caller (a folder is read from the editor's
    // handlers of the user's clicks).
    try {
        return Load(file, why, pNotPlain);
    } catch (const std::bad_alloc&) {
        if (why)
            *why = QCoreApplication::translate("AcsEditor::CBioScriptObject", "it does not fit in memory");
        return false;
    }
}

bool CBioScriptObject::Load(const QFileInfo& file, QString* why, bool* pNotPlain)
{
    // A protocol is read within the bounds every outside document has, so a file whose reading
    // would cost more than its size suggests (deep nesting, an element of very many attributes,
    // very many elements, namespaces or entity text) is refused before the reader sees it, and the
    // reader is given the text in the encoding the bounds read. One pass of the stream reader
    // takes what the summary needs; no tree of the document is built. The bounds weigh libxml2's
    // work as well as the stream reader's: the protocols listed are those the calculator and the
    // editor read (through libxml2), and what the look itself spends on the declarations of a
    // document is of the order of what the stream reader spends on them.
    const SXmlBounds bounds;
    QString document;
    CCollectedTexts texts;
    if (!ReadBoundedXmlFile(file.absoluteFilePath(), document, bounds, why, pNotPlain)
        || !texts.Read(document, bounds, why))
        return false;

    m_strName = file.completeBaseName();

    if (texts.Count(ScriptVersion) < 2) {
        if (why)
            *why = QCoreApplication::translate("AcsEditor::CBioScriptObject", "it holds no script version");
        return false;
    }
    // Not a number reads as 0; the version is the number truncated toward zero.
    m_nScriptVersion = static_cast<int>(texts.Text(ScriptVersion, 1).toDouble());

    m_elutionVolumes.clear();
    const QString display = texts.Text(DisplayEluateVolumeOnScreen, 0);
    if (display == QLatin1String("MinElutionVol")) {
        // A minimum of 0 stands for the eluate volume at the same position.
        for (qsizetype i = 0; i < texts.Count(MinElutionVol); ++i) {
            const QString minimum = texts.Text(MinElutionVol, i);
            m_elutionVolumes << (minimum.trimmed() == QLatin1String("0") ? texts.Text(EluateVolume, i) : minimum);
        }
    } else if (display == QLatin1String("EluateVolume")) {
        for (qsizetype i = 0; i < texts.Count(EluateVolume); ++i)
            m_elutionVolumes << texts.Text(EluateVolume, i);
    }

    m_bHasInternalControl = texts.HasAddIC();
    return true;
}

}
