/*
 * Checks, names and versions a parameter set while it is being edited. The text checks return a
 * code that GetMessageText turns into a sentence, whereas the file name and UID checks return a
 * bool and leave their text in a message member. File names are derived from the set name, and the
 * name last stored decides whether a save continues the history or begins a new one. For that
 * reason the order of AddHistoryItem and MarkStored matters: the second makes the current name the
 * stored one.
 */
#include "CAssayParameterSetEDT.h"

#include "editor/model/common/CFontTextWidth.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

CAssayParameterSetEDT::CAssayParameterSetEDT()
{
    // The base class starts as read-only, which would not suit a set made for editing.
    SetReadOnly(false);
    SetChangeDate(QDateTime::currentDateTime());
}

CAssayParameterSetEDT::CAssayParameterSetEDT(const CAssayParameterSetEDT& other)
    : CAssayParameterSet(other), CProcess(other)
{
    *this = other;
}

// Copies the editor's fields on top of the base assignment, and the copy constructor relies on it
// as well, so a new member needs a line here. The target keeps its own history but takes over the
// stored name and the minimum version.
CAssayParameterSetEDT& CAssayParameterSetEDT::operator=(const CAssayParameterSetEDT& other)
{
    if (this == &other)
        return *this;
    CAssayParameterSet::operator=(other);
    // Only the pointer is copied, so both sets use the same measure, and it must outlive each of
    // them.
    m_pTextWidth = other.m_pTextWidth;
    m_strFileName = other.m_strFileName;
    m_nMinimumNextVersion = other.m_nMinimumNextVersion;
    m_strNewPanelName = other.m_strNewPanelName;
    m_availablePanels = other.m_availablePanels;
    m_furtherPanelNames = other.m_furtherPanelNames;
    m_bStored = other.m_bStored;
    m_strStoredName = other.m_strStoredName;
    m_panelsWithoutConflict = other.m_panelsWithoutConflict;
    m_incompatibleSets = other.m_incompatibleSets;
    m_strNameMessage = other.m_strNameMessage;
    m_strFileNameMessage = other.m_strFileNameMessage;
    m_strUIDMessage = other.m_strUIDMessage;
    m_strPanelListMessage = other.m_strPanelListMessage;
    m_strNewPanelMessage = other.m_strNewPanelMessage;
    m_strCommentMessage = other.m_strCommentMessage;
    m_nEluatesForPreview = other.m_nEluatesForPreview;
    return *this;
}

void CAssayParameterSetEDT::SetTextWidth(const ITextWidth* width)
{
    m_pTextWidth = width;
}

int CAssayParameterSetEDT::Width(const QString& text) const
{
    return m_pTextWidth ? m_pTextWidth->Width(text) : CFontTextWidth::DisplayFont().Width(text);
}

// A single "/" is refused here, while CheckName refuses only a doubled one.
int CAssayParameterSetEDT::CheckProcessCategory() const
{
    const QString& category = GetGUICategory();
    if (category.contains(QLatin1Char('\\')) || category.contains(QLatin1Char('/')))
        return 1;
    return CheckDisplay(category, NORMAL_WIDTH);
}

int CAssayParameterSetEDT::CheckName(const QString& text) const
{
    static const QString umlauts = QStringLiteral(u"\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC");
    // A control character (a line break, say) is no character of a name either.
    if (std::any_of(text.cbegin(), text.cend(),
                    [](QChar c) { return umlauts.contains(c) || c.category() == QChar::Other_Control; }))
        return 1;
    // A backslash or a doubled slash would be read as a path on the instrument.
    if (text.contains(QLatin1Char('\\')) || text.contains(QLatin1String("//")))
        return 1;
    return CheckDisplay(text, WIDE_WIDTH);
}

// A part fits within the limit as a whole, or split at one of its blanks into
// two halves that each fit (the instrument's screen wraps such a part).
bool CAssayParameterSetEDT::PartFits(const QString& part, int limit) const
{
    if (Width(part) <= limit)
        return true;
    if (!part.contains(QLatin1Char(' ')))
        return false;
    const QStringList sections = part.split(QLatin1Char(' '));
    QStringList filled = sections;
    // An empty QString equals a null one, so this drops the empty sections that come from leading,
    // trailing or repeated blanks.
    filled.removeAll(QString());
    // The left half counts the filled sections, the right one all sections
    // from the same index on, as the instrument's screen has always split.
    for (qsizetype i = 0; i + 1 < filled.size(); ++i) {
        // For "a  b c" with two blanks after a, the sections are a, empty, b, c and the filled
        // ones a, b, c. The first round measures "a" against " b c", the second "a b" against "b
        // c".
        const QString left = filled.mid(0, i + 1).join(QLatin1Char(' '));
        const QString right = sections.mid(i + 1).join(QLatin1Char(' '));
        if (Width(left) <= limit && Width(right) <= limit)
            return true;
    }
    return false;
}

// Splits at the first blank, which belongs to neither part. The left part therefore holds no blank
// and must fit whole; only the right part can pass by being split again. With a limit of 120, a
// left part of 140 and a right part of 40 give 3, widths of 40 and an unsplittable 200 give 4, and
// 140 with that same 200 gives 5.
int CAssayParameterSetEDT::CheckDisplay(const QString& text, int limit) const
{
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return Width(text) <= limit ? 0 : 2;
    const bool leftFits = PartFits(text.left(blank), limit);
    const bool rightFits = PartFits(text.mid(blank + 1), limit);
    // Testing for both failures first means that the last return is reached only when the left
    // part alone is too wide.
    if (!leftFits && !rightFits)
        return 5;
    if (leftFits)
        return rightFits ? 0 : 4;
    return 3;
}

// The checks in this class return 0 to 5; codes 6 to 8 are texts for callers that apply those
// rules themselves. Code 0 and unknown codes give an empty string.
QString CAssayParameterSetEDT::GetMessageText(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral(
            u"name contains one of invalid characters \u00C4,\u00D6,\u00DC,\u00E4,\u00F6,\u00FC,//,\\");
    case 2:
        return QStringLiteral("The text is too long to be correctly displayed on the Ondrivo. Enter a shorter text ");
    case 3:
        return QStringLiteral("The text before the first space is too long to be correctly displayed on the Ondrivo. "
                              "Enter a shorter text before the first space.");
    case 4:
        return QStringLiteral("The text after the first space is too long to be correctly displayed on the Ondrivo. "
                              "Enter a shorter text after the first space. ");
    case 5:
        return QStringLiteral("The text before and after the first space is too long to be correctly displayed on "
                              "the Ondrivo. Enter a shorter text before and after the first space.");
    case 6:
        return QStringLiteral("You are not allowed to change a standard KELMORA Assay Parameter Set. If you want to "
                              "reuse it, please use another APS Name to save it.");
    case 7: return QStringLiteral("The given name is already in use.");
    case 8: return QStringLiteral("Enter a valid APS name");
    default: return QString();
    }
}

QString CAssayParameterSetEDT::GetReplicateRangeMessage()
{
    return QCoreApplication::translate("CAssayParameterSetEDT", "Enter a value between 1 and 50.");
}

// "My Set 1" becomes "APS_My_Set_1.xml" and "APS_X" becomes "APS_X.xml". The prefix test is
// case-sensitive, so "aps_x" becomes "APS_aps_x.xml". Characters other than blanks pass through
// unchanged and are left to IsFileNameWellFormed.
QString CAssayParameterSetEDT::BuildFileName() const
{
    QString name = GetAssayParameterSetName();
    if (!name.startsWith(QLatin1String("APS_")))
        name.prepend(QLatin1String("APS_"));
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name + QLatin1String(".xml");
}

// When the name changes, the given file name is ignored in favour of the derived one.
void CAssayParameterSetEDT::SetName(const QString& name, const QString& fileName)
{
    if (name == GetAssayParameterSetName()) {
        m_strFileName = fileName;
        return;
    }
    SetAssayParameterSetName(name);
    UpdateFileName();
}

// The form is checked before the disk is asked. Success does not clear an earlier message, so a
// caller that checks again must first clear it with an empty text.
bool CAssayParameterSetEDT::IsFileNameValid(const QString& parameterSetDirectory)
{
    if (!IsFileNameWellFormed())
        return false;
    if (QFileInfo::exists(QDir(parameterSetDirectory).filePath(m_strFileName))) {
        SetFileNameMessage(QStringLiteral("File already exists"));
        return false;
    }
    return true;
}

bool CAssayParameterSetEDT::IsFileNameWellFormed()
{
    // The anchors \A and \z cover the whole text, where $ would also accept a line break at the
    // end. Blanks and slashes are not in the set, so a path does not match.
    static const QRegularExpression allowed(
        QStringLiteral("\\A[a-zA-Z0-9\\]!#$%&'()*+.<=>@\\[^_{|}~\\-\"`]+\\.xml\\z"));
    auto fail = [this](const QString& message) {
        SetFileNameMessage(message);
        return false;
    };
    if (!allowed.match(m_strFileName).hasMatch())
        return fail(QStringLiteral("Enter a valid file name with the following characters: a-z A-Z 0-9 "
                                   "-+_.@$#%^*~`!\"'()][{}\n\nNote: The file name must have the extension .xml."));
    // The limit includes the extension: of 63 characters 59 remain before ".xml", or 55 for a set
    // name to which BuildFileName adds "APS_".
    if (m_strFileName.size() < 1 || m_strFileName.size() > MAX_FILE_NAME_LENGTH)
        return fail(QStringLiteral("File name length should be less than 64 characters"));
    return true;
}

bool CAssayParameterSetEDT::IsUIDDisplayable()
{
    if (Width(GetUID()) <= UID_WIDTH)
        return true;
    SetUIDMessage(QStringLiteral("The text is too long to be correctly displayed. Enter a shorter text"));
    return false;
}

// Rebuilds the file name from the set name, which replaces one given through SetFileName.
// Afterwards the current and stored names agree, so a save under a new name must call
// AddHistoryItem before this, or the old history goes on under the new name.
void CAssayParameterSetEDT::MarkStored()
{
    m_bStored = true;
    SetChangeDate(QDateTime::currentDateTime());
    UpdateFileName();
    m_strStoredName = GetAssayParameterSetName();
}

// A name that differs from the stored one starts at 1, whatever the minimum is. Otherwise the
// larger value wins: if the history leads to 4, a minimum of 6 gives 6 and a minimum of 0 gives 4.
int CAssayParameterSetEDT::GetNextVersion() const
{
    if (GetAssayParameterSetName() != m_strStoredName)
        return 1;
    const int next = HasHistory() ? CHistoryItem::NextVersion(GetLastHistoryVersion()) : 1;
    return std::max(m_nMinimumNextVersion, next);
}

// Uses the author, comment and change date as they stand, so these must be set before the call.
// The set's comment comes first, then the given text on a new line; without a comment the text
// stands alone.
void CAssayParameterSetEDT::AddHistoryItem(const QString& text)
{
    if (GetAssayParameterSetName() != m_strStoredName)
        History().clear();
    CHistoryItem item;
    item.SetAuthor(GetAuthor());
    QString comment = GetComment();
    if (!comment.isEmpty())
        comment += QLatin1Char('\n');
    item.SetComment(comment + text);
    item.SetModificationDate(GetChangeDate().toString(QStringLiteral("dd.MM.yyyy")));
    // The version is computed before the item is appended, because it builds on the last item in
    // the list.
    item.SetVersion(GetNextVersion());
    History().append(item);
}

// The first message wins until it is cleared, so a later failure does not hide the earlier one.
void CAssayParameterSetEDT::SetMessage(QString& member, const QString& text)
{
    if (text.isEmpty())
        member.clear();
    else if (member.isEmpty())
        member = text;
}

// Repeated names are kept as separate entries. An empty list adds nothing, so the panel does not
// then appear among those with incompatible sets.
void CAssayParameterSetEDT::AddIncompatibleSets(const QString& panel, const QStringList& names)
{
    for (const QString& name : names)
        m_incompatibleSets.insert(panel, name);
}

void CAssayParameterSetEDT::GetIncompatibleSets(const QString& panel, QStringList& names) const
{
    // Values of one key come most recent first.
    QStringList stored = m_incompatibleSets.values(panel);
    // Names added as A, B, C come back from the map as C, B, A and are turned round here.
    std::reverse(stored.begin(), stored.end());
    names.append(stored);
}
