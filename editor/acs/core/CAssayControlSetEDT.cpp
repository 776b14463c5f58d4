/*
 * Holds one assay control set while it is edited, beside a copy of it as it was loaded. Setters
 * change the edited set; the checks return codes or flags that the message functions turn into
 * text, and comparing the two sets tells what changed, whether the set was renamed and whether it
 * is a copy. InitAfterLoad takes the snapshot, so the edited set, author and comment must be
 * filled in before it is called. FinalizeHistory comes last, before the set is written, and adds
 * the history entry for the save.
 */
#include "CAssayControlSetEDT.h"

#include "editor/managers/log/TextChecks.h"
#include "editor/model/common/CFontTextWidth.h"

#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace AcsEditor
{

namespace
{
// Two elution volumes closer than this are the same.
constexpr double VOLUME_TOLERANCE = 0.1;

bool SameVolume(double first, double second)
{
    // The absolute difference makes the order of the arguments irrelevant.
    return std::fabs(first - second) <= VOLUME_TOLERANCE;
}

// The texts that the name checks share with the package check: too wide for the display (2 to 5)
// and no permission (6); the package's own text of code 1 is not theirs.
QString SharedNameText(int code)
{
    // Code 1 means something different for each kind of name, so the empty text tells the caller
    // to supply its own.
    return code == 1 ? QString() : GetInputErrorText(code);
}

bool HasSlash(const QString& text)
{
    return text.contains(QLatin1Char('\\')) || text.contains(QLatin1Char('/'));
}
}

// The loaded set starts as a copy of the edited one, so a new set shows no changed items and no
// other name until something is set.
CAssayControlSetEDT::CAssayControlSetEDT() : m_loaded(m_edited), m_strChangeDate(Today())
{
    m_strFileName = GetDefaultFileName();
}

CAssayControlSetEDT::~CAssayControlSetEDT() = default;

QString CAssayControlSetEDT::Today()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

int CAssayControlSetEDT::Width(const QString& text) const
{
    // A measurer that was set takes precedence; without one the display font is used.
    return m_pTextWidth ? m_pTextWidth->Width(text) : CFontTextWidth::DisplayFont().Width(text);
}

// The instrument shows a name on at most two lines, broken at the first blank.
int CAssayControlSetEDT::DisplayLengthCode(const QString& text, int maxWidth) const
{
    // Gives 0 when the text fits, 2 when it has no blank and is too wide, 3 when only the first
    // line is too wide, 4 when only the second is, and 5 when both are. Later blanks do not break
    // again: "AB CD EF" is measured as "AB" and "CD EF".
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return Width(text) <= maxWidth ? 0 : 2;
    const bool beforeFits = Width(text.left(blank)) <= maxWidth;
    const bool afterFits = Width(text.mid(blank + 1)) <= maxWidth;
    if (beforeFits && afterFits)
        return 0;
    if (beforeFits)
        return 4;
    return afterFits ? 3 : 5;
}

const QString& CAssayControlSetEDT::GetProcessCategory() const
{
    // The result is a reference, so the text is kept in a member. Each call overwrites it, and a
    // caller that needs the earlier value must copy it.
    m_strCategory = m_edited.GetCategory();
    return m_strCategory;
}

void CAssayControlSetEDT::SetProcessCategory(const QString& category)
{
    m_edited.SetCategory(category);
}

// Code 1 stands for a slash or backslash and is tested before the width; the other codes come from
// DisplayLengthCode.
int CAssayControlSetEDT::CheckProcessCategory() const
{
    const QString category = m_edited.GetCategory();
    if (HasSlash(category))
        return 1;
    return DisplayLengthCode(category, NARROW_WIDTH);
}

int CAssayControlSetEDT::GetVersion() const
{
    // A set without history has version 0, and its last entry is not asked for.
    return m_edited.HasHistory() ? m_edited.GetLastHistoryItem().GetVersion() : 0;
}

bool CAssayControlSetEDT::HasOtherName() const
{
    return m_edited.GetAssayControlSetName() != m_loaded.GetAssayControlSetName();
}

bool CAssayControlSetEDT::IsNameUnchanged() const
{
    return !HasOtherName();
}

bool CAssayControlSetEDT::IsCopy() const
{
    // A set that was not loaded has no origin, so naming it does not make it a copy.
    return m_bLoaded && HasOtherName();
}

void CAssayControlSetEDT::SetElutionVolume(double volume)
{
    m_edited.SetEluateVolume(volume);
}

void CAssayControlSetEDT::SetCanOverwriteElutionVolume(bool can)
{
    m_edited.SetCanOverWriteEluateVolume(can);
}

void CAssayControlSetEDT::SetScriptName(const QString& script)
{
    // Read before the new script is stored, since it tells whether the current name was derived
    // from the old script.
    const QString oldDisplayName = GetScriptDisplayName();
    const QString name = m_edited.GetAssayControlSetName();
    // Another script clears the elution volume and the internal control, so both must be entered
    // again; setting the same script again keeps them.
    if (script != m_edited.GetScriptName()) {
        m_edited.SetEluateVolume(0.0);
        m_edited.SetInternalControl(CBioInternalControl());
        // The name follows the script only in a new set, and only while it is empty or still the
        // old script's display name. With script "A_B" and name "A B", choosing "C_D" gives the
        // name "C D" and the file "ACS_C_D.xml"; a name typed by the user stays.
        if (!m_bLoaded && (name.isEmpty() || name == oldDisplayName)) {
            m_edited.SetAssayControlSetName(QString(script).replace(QLatin1Char('_'), QLatin1Char(' ')).trimmed());
            ResetFileName();
        }
    }
    m_edited.SetScriptName(script);
}

QString CAssayControlSetEDT::GetScriptDisplayName() const
{
    return m_edited.GetScriptName().replace(QLatin1Char('_'), QLatin1Char(' ')).trimmed();
}

QString CAssayControlSetEDT::GetDefaultFileName() const
{
    // A set named "My Set" gets "ACS_My_Set.xml"; the blanks must go because IsFileNameValid does
    // not accept them.
    return QStringLiteral("ACS_") + m_edited.GetAssayControlSetName().replace(QLatin1Char(' '), QLatin1Char('_'))
           + QStringLiteral(".xml");
}

void CAssayControlSetEDT::ResetFileName()
{
    m_strFileName = GetDefaultFileName();
}

void CAssayControlSetEDT::SetFileName(const QString& fileName)
{
    m_strFileName = fileName.isEmpty() ? GetDefaultFileName() : fileName;
}

// The given file name counts only if the set's name stays the same, and is then taken as it is,
// even when empty. With a new name it is ignored and the default for that name is used.
void CAssayControlSetEDT::SetNameAndFileName(const QString& name, const QString& fileName)
{
    if (name == m_edited.GetAssayControlSetName()) {
        m_strFileName = fileName;
        return;
    }
    m_edited.SetAssayControlSetName(name);
    ResetFileName();
}

int CAssayControlSetEDT::CheckName() const
{
    // The six German umlauts, the same characters that the message for code 1 lists.
    static const QString umlauts = QStringLiteral(u"\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC");
    const QString name = m_edited.GetAssayControlSetName();
    // A control character (a line break, say) is no character of a name either.
    if (std::any_of(name.cbegin(), name.cend(),
                    [](QChar c) { return umlauts.contains(c) || c.category() == QChar::Other_Control; }))
        return 1;
    return DisplayLengthCode(name, WIDE_WIDTH);
}

int CAssayControlSetEDT::CheckICName() const
{
    const QString name = m_edited.GetInternalControl().GetName();
    if (HasSlash(name))
        return 1;
    return DisplayLengthCode(name, WIDE_WIDTH);
}

bool CAssayControlSetEDT::IsICIDValid() const
{
    const QString id = m_edited.GetInternalControl().GetInternalControlID();
    // The ID is optional, so an empty one passes before the length limits apply.
    if (id.isEmpty())
        return true;
    return id.size() >= MIN_IC_ID_LENGTH && id.size() <= MAX_IC_ID_LENGTH && !HasSlash(id) && !IsICIDCarrierBarcode();
}

bool CAssayControlSetEDT::IsICIDCarrierBarcode() const
{
    // Matches the whole ID only, as in "!01%02*03"; a longer ID that merely contains such a part
    // is no carrier barcode.
    static const QRegularExpression barcode(QStringLiteral(R"(^(\!)(\d\d)(\%)(\d\d)(\*)(\d\d)$)"));
    return barcode.match(m_edited.GetInternalControl().GetInternalControlID()).hasMatch();
}

bool CAssayControlSetEDT::IsInternalControlValid() const
{
    // If the protocol has no internal control, whatever the set still holds for it is not checked.
    if (!m_bProtocolHasInternalControl)
        return true;
    // CheckICName judges characters and width only, so the empty name needs its own test. The ID
    // may be empty, the name may not.
    return IsICIDValid() && CheckICName() == 0 && !m_edited.GetInternalControl().GetName().isEmpty();
}

bool CAssayControlSetEDT::IsCommentValid() const
{
    // Covers the typed comment alone; the origin that FinalizeHistory appends for a copy is not
    // counted.
    return m_strComment.size() <= MAX_COMMENT_LENGTH;
}

bool CAssayControlSetEDT::IsFileNameValid() const
{
    // Needs at least one character before the extension, and the extension in lower case: "a.xml"
    // matches, ".xml" and "a.XML" do not. The length limit includes the extension.
    static const QRegularExpression pattern(QStringLiteral(R"(^[A-Za-z0-9!"#$%&'()*+.<=>@\[\]^_`{|}~-]+\.xml$)"));
    return m_strFileName.size() <= MAX_FILE_NAME_LENGTH && pattern.match(m_strFileName).hasMatch();
}

bool CAssayControlSetEDT::IsElutionVolumeValid() const
{
    // A volume near zero means that none was chosen, which is the state SetScriptName leaves after
    // a change of script.
    return std::fabs(m_edited.GetEluateVolume()) > VOLUME_TOLERANCE;
}

bool CAssayControlSetEDT::IsProtocolSelected() const
{
    return !m_edited.GetScriptName().isEmpty();
}

bool CAssayControlSetEDT::IsModified() const
{
    // Covers only the items that GetModificationDescription lists. A new name or a changed
    // independent run does not count here; HasUnsavedChanges adds them.
    return !GetModificationDescription().isEmpty();
}

// Nothing that a save compares changed (the changed items, the name and the independent run), and
// the author is the one of the loaded set's last entry.
bool CAssayControlSetEDT::IsUnchangedBySameAuthor() const
{
    return m_bLoaded && GetModificationDescription().isEmpty() && !HasOtherName()
           && m_edited.IsIndependentRunAllowed() == m_loaded.IsIndependentRunAllowed()
           && m_strAuthor == m_loaded.GetLastHistoryItem().GetAuthor();
}

bool CAssayControlSetEDT::HasUnsavedChanges() const
{
    // Also compares the file name and comment with those noted by InitAfterLoad. The author counts
    // only in a loaded set, and only when it differs both from the author at opening and from the
    // author of the last history entry.
    return IsModified() || HasOtherName() || m_edited.IsIndependentRunAllowed() != m_loaded.IsIndependentRunAllowed()
           || m_strFileName != m_strOpenedFileName || m_strComment != m_strOpenedComment
           || (m_bLoaded && m_strAuthor != m_strOpenedAuthor
               && m_strAuthor != m_loaded.GetLastHistoryItem().GetAuthor());
}

QString CAssayControlSetEDT::GetNoProtocolsMessage()
{
    return QStringLiteral("There are no protocols saved on the local path.To define/modify an ACS, save the protocol "
                          "on your local path, and start the procedure from the beginning.");
}

QString CAssayControlSetEDT::GetSelectElutionVolumeMessage()
{
    return QStringLiteral("Select an elution volume.");
}

QString CAssayControlSetEDT::GetInvalidCommentMessage()
{
    return QStringLiteral("The comment is invalid. Valid comments contain up to 200 arbitrary characters.");
}

QString CAssayControlSetEDT::GetAuthorEmptyMessage()
{
    return QStringLiteral("Author can not be blank.");
}

QString CAssayControlSetEDT::GetInvalidFileNameMessage()
{
    return QStringLiteral(u"The file name is invalid. Valid file names must contains at least 1 and in maximum 64 "
                          u"characters.They must not contain blank or one of the following characters: "
                          u"\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC?:,;/\\ and must end with .xml .");
}

QString CAssayControlSetEDT::GetNameErrorMessage(int code)
{
    // Codes 2 to 6 are answered here, which leaves 1 and 7 to the switch. CheckName itself does
    // not return 7; that code has to come from a caller that knows the names in use.
    if (QString text = SharedNameText(code); !text.isEmpty())
        return text;
    switch (code) {
    case 1:
        return QStringLiteral(u"The ACS name contains invalid characters. Valid ACS names must not contain "
                              u"\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC.");
    case 7: return QStringLiteral("The given ACS name is already in use.");
    default: return {};
    }
}

QString CAssayControlSetEDT::GetICNameNotUniqueMessage()
{
    return QStringLiteral("Internal control name is not unique; enter a unique name for the internal control. ");
}

QString CAssayControlSetEDT::GetICNameEmptyMessage()
{
    return QStringLiteral("Internal Control Name Empty");
}

QString CAssayControlSetEDT::GetICIDInUseMessage()
{
    return QStringLiteral("Internal control ID is in use; enter a new ID. ");
}

QString CAssayControlSetEDT::GetICNameErrorMessage(int code)
{
    if (QString text = SharedNameText(code); !text.isEmpty())
        return text;
    if (code == 1)
        return QStringLiteral("The IC name contains invalid characters. Valid IC names contain all letters, digits "
                              "and special characters except slashes (/).");
    // Code 0 and codes without a text give an empty string.
    return {};
}

QString CAssayControlSetEDT::GetInvalidICIDMessage()
{
    return QStringLiteral("The provided IC ID is invalid. Valid IC IDmust contain at least 4 characters and 44 "
                          "characters in maximum.");
}

QString CAssayControlSetEDT::GetICIDCarrierBarcodeMessage()
{
    return QStringLiteral("The IC ID shall not match with the syntax of a carrier barcode (example !01%02*03 )");
}

QString CAssayControlSetEDT::GetUnknownProtocolMessage()
{
    return QStringLiteral("Assay contains a not existing protocol name");
}

void CAssayControlSetEDT::InitAfterLoad(const QString& path)
{
    m_bLoaded = true;
    // From here on, changes are measured against this copy. Calling the method again makes the
    // current state the new starting point.
    m_loaded = m_edited;
    m_strChangeDate = Today();
    // An empty path leads to the default name, which is built from the loaded set's name. This
    // must come before the file name is noted below, or the set would look changed right after
    // loading.
    SetFileName(path.isEmpty() ? QString() : QFileInfo(path).fileName());
    m_strOpenedAuthor = m_strAuthor;
    m_strOpenedComment = m_strComment;
    m_strOpenedFileName = m_strFileName;
}

// The list is both a text and the test for changes: IsModified only asks whether it is empty. A
// change of package and script gives " Changed items: Package, Bioscript". The leading blank lets
// the text follow another one directly.
QString CAssayControlSetEDT::GetModificationDescription() const
{
    const CAssayControlSet& e = m_edited;
    const CAssayControlSet& l = m_loaded;
    QStringList items;
    if (e.GetCategory() != l.GetCategory())
        items << QStringLiteral("Package");
    if (e.GetScriptName() != l.GetScriptName())
        items << QStringLiteral("Bioscript");
    // Compared with the tolerance, so going from 50.0 to 50.05 is not reported as a change.
    if (!SameVolume(e.GetEluateVolume(), l.GetEluateVolume()))
        items << QStringLiteral("ElutionVolume");
    if (e.CanOverWriteEluateVolume() != l.CanOverWriteEluateVolume())
        items << QStringLiteral("CanOverwriteElutionVolume Flag");
    if (!(e.GetInternalControl() == l.GetInternalControl()))
        items << QStringLiteral("Internal Control");
    if (items.isEmpty())
        return {};
    return QStringLiteral(" Changed items: ") + items.join(QStringLiteral(", "));
}

QString CAssayControlSetEDT::GetChangeDescription() const
{
    if (!IsCopy())
        return {};
    // The version is that of the loaded set, so it names the state the copy was made from.
    const int version = m_loaded.HasHistory() ? m_loaded.GetLastHistoryItem().GetVersion() : 0;
    return QStringLiteral(" Copied from: %1 Version: %2").arg(m_loaded.GetAssayControlSetName()).arg(version);
}

int CAssayControlSetEDT::GetNewVersion() const
{
    // A renamed set is a set of its own and starts at version 1, whatever the history of the
    // loaded one says.
    if (HasOtherName())
        return 1;
    // The larger value wins, so the number never falls below m_nNextVersion, even when the set's
    // own history would give a lower one.
    return std::max(m_nNextVersion, CHistoryItem::NextVersion(GetVersion()));
}

// Each call appends an entry, so it belongs exactly once to each save.
void CAssayControlSetEDT::FinalizeHistory()
{
    // Taken before the new entry is added, because GetVersion reads the last entry and would then
    // already count this one.
    const int version = GetNewVersion();
    const QString comment = m_strComment + GetChangeDescription();
    // Drops the entries taken over from the loaded set, so that a renamed set begins with the
    // single entry added below. For a copy, that entry's comment names the origin.
    if (HasOtherName())
        m_edited.ClearHistory();
    CHistoryItem item;
    item.SetAuthor(m_strAuthor);
    item.SetComment(comment);
    item.SetModificationDate(m_strChangeDate);
    item.SetVersion(version);
    m_edited.AddHistoryItem(item);
}

}
