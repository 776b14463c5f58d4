/*
 * Holds one process event and turns it into display text or its wire form. Parameters are heap
 * objects owned by the event, each either a wrapped QVariant or a nested event; copies clone them,
 * and Marshal writes a kind before each so that Unmarshal can rebuild it. Message text starts from
 * a translation looked up by code, whose %1 to %4 are filled from the parameters, and the longer
 * texts build on that. The time lives either in m_stampMs or, when that is negative, in m_time.
 * Nothing here locks, so sharing an event between threads needs outside protection.
 */
#include "CProcEvent.h"

#include "CProcEventType.h"
#include "CQVariantWrapper.h"
#include "core/cdr/CLocalTimeCache.h"
#include "core/cdr/IDecoder.h"
#include "core/cdr/IEncoder.h"
#include "core/paths/CApplicationPath.h"

#include <QBitArray>
#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <memory>
#include <vector>

namespace
{
constexpr int ParameterSlots = 4;
// The one mode that translates labels and parameter texts; any other value leaves them as they are
// and takes code texts from "ErrorCodes" alone.
constexpr int ModeLocalized = 1;
// Both ends belong to the range: for codes 2101 to 2199 the message text lists the containers as
// slots.
constexpr int FirstSlotCode = 2101;
constexpr int LastSlotCode = 2199;

int OriginOf(int instrumentType)
{
    switch (instrumentType) {
    case 0: return SP;
    case 1: return AS;
    default: return UNDEF;
    }
}

int DefaultOrigin()
{
    // Every event asks for it: once the application object exists the answer rests on the
    // program's path alone and never changes, so it is worked out once.
    if (QCoreApplication::instance()) {
        static const int origin = OriginOf(GetSystemProperty(SYSTEM_PROPERTY_INSTRUMENT_TYPE));
        return origin;
    }
    // Not kept: without an application object the property is worked out from an empty path and
    // gives SP, which would stay wrong for events made later on the instrument.
    return OriginOf(GetSystemProperty(SYSTEM_PROPERTY_INSTRUMENT_TYPE));
}

// The label itself is the translation key, so changing its wording also loses its translation;
// translate then answers the label unchanged.
QString TranslateLabel(const char* label, int mode)
{
    return mode == ModeLocalized ? QCoreApplication::translate("QObject", label) : QString::fromLatin1(label);
}

QString TranslateLatin1(const QString& text)
{
    return QCoreApplication::translate("QObject", text.toLatin1().constData());
}

// Placeholder "%n" that no further digit follows, so that "%10" is never
// taken for "%1".
const QRegularExpression& Placeholder(int number)
{
    static const QRegularExpression placeholders[ParameterSlots] = {
        QRegularExpression(QStringLiteral("%1(?!\\d)")), QRegularExpression(QStringLiteral("%2(?!\\d)")),
        QRegularExpression(QStringLiteral("%3(?!\\d)")), QRegularExpression(QStringLiteral("%4(?!\\d)"))};
    // Takes 1 to 4 without checking; callers pass a parameter index plus one.
    return placeholders[number - 1];
}

// Replaces every match of the expression with value, taken literally.
QString ReplaceLiterally(const QString& text, const QRegularExpression& expression, const QString& value)
{
    // Put together piece by piece because QString::replace with an expression reads "\1" in the
    // new text as a captured group, which would damage values holding a backslash and a digit.
    // Inserted values are not searched again within the same pass.
    QString result;
    qsizetype from = 0;
    auto it = expression.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).mid(from, match.capturedStart() - from);
        result += value;
        from = match.capturedEnd();
    }
    result += QStringView(text).mid(from);
    return result;
}

// The kind is asked first so that the cast is tried only on likely objects. A null parameter,
// another kind or a failed cast all give null, which callers take as "not a variant".
const CQVariantWrapper* AsVariantWrapper(const IVariantType* pParameter)
{
    return pParameter && pParameter->GetKind() == IVariantType::KindVariant
               ? dynamic_cast<const CQVariantWrapper*>(pParameter)
               : nullptr;
}

const CProcEventType* AsProcEventType(const IVariantType* pParameter)
{
    return pParameter && pParameter->GetKind() == IVariantType::KindProcEvent
               ? dynamic_cast<const CProcEventType*>(pParameter)
               : nullptr;
}
}

int CProcEvent::MetaTypeId()
{
    static const int id = qRegisterMetaType<CProcEvent>("CProcEvent");
    return id;
}

CProcEvent::CProcEvent() : m_nOrigin(DefaultOrigin()), m_stampMs(QDateTime::currentMSecsSinceEpoch())
{
    // Four empty wrappers are installed even without values, because SetParameter ignores an index
    // beyond the list and would otherwise do nothing on a new event.
    InstallParameters(QVariant(), QVariant(), QVariant(), QVariant());
}

CProcEvent::CProcEvent(int code)
    : m_nOrigin(DefaultOrigin()), m_stampMs(QDateTime::currentMSecsSinceEpoch()), m_nCode(code)
{
    InstallParameters(QVariant(), QVariant(), QVariant(), QVariant());
}

CProcEvent::CProcEvent(int code, int type, const QVariant& p1, const QVariant& p2, const QVariant& p3,
                       const QVariant& p4)
    : m_nType(type), m_nOrigin(DefaultOrigin()), m_stampMs(QDateTime::currentMSecsSinceEpoch()), m_nCode(code)
{
    InstallParameters(p1, p2, p3, p4);
}

CProcEvent::CProcEvent(const CProcEvent& other) : IProcEvent()
{
    CopyFields(other);
    AssignParameters(other.m_parameters);
}

// Takes any implementation of the interface. The origin and stamp set here are replaced by
// CopyFrom, which also builds the parameter list, so no empty slots are installed first.
CProcEvent::CProcEvent(const IProcEvent& other)
    : m_nOrigin(DefaultOrigin()), m_stampMs(QDateTime::currentMSecsSinceEpoch())
{
    CopyFrom(other);
}

CProcEvent& CProcEvent::operator=(const CProcEvent& other)
{
    if (this != &other) {
        CopyFields(other);
        AssignParameters(other.m_parameters);
    }
    return *this;
}

CProcEvent::~CProcEvent()
{
    ClearParameters();
}

// Copies everything except m_parameters, whose pointers are owned and must be cloned instead. A
// new plain field has to be added here, and in CopyFrom and Reset as well, or copies and reused
// events will carry a stale value.
void CProcEvent::CopyFields(const CProcEvent& other)
{
    m_nType = other.m_nType;
    m_nStatus = other.m_nStatus;
    m_nOrigin = other.m_nOrigin;
    m_nDetail = other.m_nDetail;
    m_time = other.m_time;
    m_bReceivedTime = other.m_bReceivedTime;
    m_stampMs = other.m_stampMs;
    m_nBatch = other.m_nBatch;
    m_sample = other.m_sample;
    m_context1 = other.m_context1;
    m_context2 = other.m_context2;
    m_command = other.m_command;
    m_nCode = other.m_nCode;
    m_containers = other.m_containers;
    m_nNumber1 = other.m_nNumber1;
    m_text1 = other.m_text1;
    m_nNumber2 = other.m_nNumber2;
    m_note = other.m_note;
}

// ---------------------------------------------------------------- parameters

IVariantType* CProcEvent::MakeParameter(const QVariant& value)
{
    // An event inside the variant gets its own parameter kind, so that its message text and wire
    // form stay those of an event. Everything else, an invalid QVariant included, is wrapped as a
    // value. The caller owns the result.
    if (value.metaType().id() == MetaTypeId())
        return new CProcEventType(value.value<CProcEvent>());
    return new CQVariantWrapper(value);
}

void CProcEvent::InstallParameters(const QVariant& p1, const QVariant& p2, const QVariant& p3, const QVariant& p4)
{
    ClearParameters();
    m_parameters.reserve(ParameterSlots);
    for (const QVariant* p : {&p1, &p2, &p3, &p4})
        m_parameters.append(MakeParameter(*p));
}

// A fifth parameter is kept, cloned by the copy constructor and written by Marshal, but
// GetParameterObject refuses index 4 and above, so CopyFrom and the message text pass over it.
void CProcEvent::AddParameter(const QVariant& value)
{
    m_parameters.append(MakeParameter(value));
}

void CProcEvent::ClearParameters()
{
    qDeleteAll(m_parameters);
    m_parameters.clear();
}

// Any kind other than KindProcEvent is read as a wrapped variant. The caller owns the object even
// when reading failed, and has to ask the decoder whether its content counts.
IVariantType* CProcEvent::CreateParameter(int kind, IDecoder* pDecoder)
{
    IVariantType* pParameter = nullptr;
    if (kind == IVariantType::KindProcEvent)
        pParameter = new CProcEventType();
    else
        pParameter = new CQVariantWrapper(QVariant());
    pParameter->Unmarshal(pDecoder);
    return pParameter;
}

void CProcEvent::AssignParameters(const QList<IVariantType*>& parameters)
{
    // Clone first: the list may be this event's own.
    QList<IVariantType*> clones;
    clones.reserve(parameters.size());
    for (const IVariantType* p : parameters)
        clones.append(p->Clone());
    ClearParameters();
    m_parameters = clones;
}

// A nested event comes back as a QVariant holding a copy of it, so changing the answer does not
// touch this event. A missing parameter gives an invalid QVariant.
QVariant CProcEvent::GetParameter(int index) const
{
    const IVariantType* pParameter = GetParameterObject(index);
    if (const CQVariantWrapper* pWrapper = AsVariantWrapper(pParameter))
        return pWrapper->GetValue();
    if (const CProcEventType* pNested = AsProcEventType(pParameter))
        return ProcEventToVariant(pNested->GetEvent());
    return QVariant();
}

IVariantType* CProcEvent::GetParameterObject(int index) const
{
    if (index < 0 || index >= ParameterSlots || index >= m_parameters.size())
        return nullptr;
    return m_parameters.at(index);
}

// Replaces an existing slot only; an index outside the list is ignored.
void CProcEvent::SetParameter(int index, const QVariant& value)
{
    if (index < 0 || index >= ParameterSlots || index >= m_parameters.size())
        return;
    IVariantType* pOld = m_parameters.at(index);
    // The new object is made before the old one is deleted, so value may refer to something inside
    // the parameter being replaced.
    m_parameters[index] = MakeParameter(value);
    delete pOld;
}

int CProcEvent::GetParameterCount() const
{
    // The number of slots that can be addressed, not the list's length. Slots without an object
    // read as invalid QVariants.
    return ParameterSlots;
}

// Keeps the list's length, so the slots can still be set afterwards. Wrappers are emptied in
// place, while a nested event is swapped for an empty wrapper so that its slot no longer counts as
// an event.
void CProcEvent::ResetParameters()
{
    for (IVariantType*& pParameter : m_parameters) {
        if (pParameter->GetKind() == IVariantType::KindProcEvent) {
            delete pParameter;
            pParameter = new CQVariantWrapper(QVariant());
        } else {
            pParameter->Clear();
        }
    }
}

// ---------------------------------------------------------------- setting

void CProcEvent::Assign(const IProcEvent& other)
{
    CopyFrom(other);
}

// Starts a new occurrence: new time, status ARISING, new parameters and containers. Origin,
// detail, batch, context texts, numbers and note keep their earlier values; a reused event needs
// Reset first if those must go.
void CProcEvent::Set(int code, int type, const QVariant& p1, const QVariant& p2, const QVariant& p3, const QVariant& p4,
                     const QStringList& containers)
{
    Stamp();
    m_nCode = code;
    m_nType = type;
    m_nStatus = ARISING;
    InstallParameters(p1, p2, p3, p4);
    m_containers = containers;
}

void CProcEvent::SetWithDetail(int code, int type, int detail, const QVariant& p1, const QVariant& p2,
                               const QVariant& p3, const QVariant& p4, const QStringList& containers)
{
    Set(code, type, p1, p2, p3, p4, containers);
    // Set leaves the detail alone, so it is stored here separately.
    m_nDetail = detail;
}

void CProcEvent::SetContext(int batch, const QString& sample, const QString& context1, const QString& context2,
                            const QString& command)
{
    m_nBatch = batch;
    m_sample = sample;
    m_context1 = context1;
    m_context2 = context2;
    m_command = command;
}

void CProcEvent::CopyFrom(const IProcEvent& other)
{
    // Without this test, ClearParameters below would delete the very parameters that are about to
    // be cloned.
    if (&other == this)
        return;
    m_nType = other.GetType();
    m_nStatus = other.GetStatus();
    m_nOrigin = other.GetOrigin();
    m_nDetail = other.GetDetail();
    // Between two events of this class the time is copied in its stored form, which saves working
    // out local time. Other implementations can only be asked through GetTime.
    if (const auto* pOther = dynamic_cast<const CProcEvent*>(&other)) {
        m_time = pOther->m_time;
        m_bReceivedTime = pOther->m_bReceivedTime;
        m_stampMs = pOther->m_stampMs;
    } else {
        SetTime(other.GetTime());
    }
    m_nBatch = other.GetBatch();
    m_sample = other.GetSample();
    m_context1 = other.GetContext1();
    m_context2 = other.GetContext2();
    m_command = other.GetCommand();
    m_nCode = other.GetCode();
    ClearParameters();
    for (int i = 0; i < ParameterSlots; ++i) {
        // The interface answers null for a slot without a parameter, and no clone is made for it.
        if (const IVariantType* pParameter = other.GetParameterObject(i))
            m_parameters.append(pParameter->Clone());
    }
    m_containers = other.GetContainers();
    m_nNumber1 = other.GetNumber1();
    m_text1 = other.GetText1();
    m_nNumber2 = other.GetNumber2();
    m_note = other.GetNote();
}

IProcEvent* CProcEvent::Clone() const
{
    return new CProcEvent(*this);
}

// Brings the event back to an unset one of type ERROR with the current time. Unlike the
// constructors it reuses the existing parameter objects.
void CProcEvent::Reset()
{
    m_nType = ERROR;
    m_nStatus = ARISING;
    m_nOrigin = DefaultOrigin();
    m_nDetail = 0;
    Stamp();
    m_nBatch = 0;
    m_sample.clear();
    m_context1.clear();
    m_context2.clear();
    m_command.clear();
    m_nCode = 0;
    ResetParameters();
    m_containers.clear();
    m_nNumber1 = -1;
    m_nNumber2 = -1;
    m_text1.clear();
    m_note.clear();
}

// ---------------------------------------------------------------- fields

// clang-format off
int CProcEvent::GetType() const { return m_nType; }
QString CProcEvent::GetTypeText() const { return TypeText(m_nType); }
QString CProcEvent::GetTypeLetter() const { return TypeLetter(m_nType); }
int CProcEvent::GetStatus() const { return m_nStatus; }
QString CProcEvent::GetStatusText() const { return StatusText(m_nStatus); }
int CProcEvent::GetOrigin() const { return m_nOrigin; }
QString CProcEvent::GetOriginText() const { return OriginText(m_nOrigin); }
QDateTime CProcEvent::GetTime() const
{
    // Local time is worked out only here, not each time an event is made or reset.
    if (m_stampMs >= 0)
        return QDateTime::fromMSecsSinceEpoch(m_stampMs);
    // A time taken from the wire holds local fields in a UTC value and has to be converted; one
    // given through SetTime is answered unchanged.
    return m_bReceivedTime ? IDecoder::LocalDateTime(m_time) : m_time;
}

void CProcEvent::Stamp()
{
    // The old date-time and its flag go together with the new stamp, so the two forms of the time
    // never disagree.
    m_time = QDateTime();
    m_bReceivedTime = false;
    m_stampMs = QDateTime::currentMSecsSinceEpoch();
}
int CProcEvent::GetBatch() const { return m_nBatch; }
QString CProcEvent::GetContext1() const { return m_context1; }
QString CProcEvent::GetSample() const { return m_sample; }
QString CProcEvent::GetContext2() const { return m_context2; }
QString CProcEvent::GetCommand() const { return m_command; }
int CProcEvent::GetCode() const { return m_nCode; }
int CProcEvent::GetDetail() const { return m_nDetail; }
QStringList CProcEvent::GetContainers() const { return m_containers; }
void CProcEvent::SetType(int type) { m_nType = type; }
void CProcEvent::SetStatus(int status) { m_nStatus = status; }
void CProcEvent::SetOrigin(int origin) { m_nOrigin = origin; }
void CProcEvent::SetTime(const QDateTime& time)
{
    m_time = time;
    m_bReceivedTime = false;
    // A negative stamp makes GetTime and Marshal use m_time. Without it the earlier stamp would
    // win over the time just set.
    m_stampMs = -1;
}
void CProcEvent::SetBatch(int batch) { m_nBatch = batch; }
void CProcEvent::SetSample(const QString& sample) { m_sample = sample; }
void CProcEvent::SetContext1(const QString& context1) { m_context1 = context1; }
void CProcEvent::SetContext2(const QString& context2) { m_context2 = context2; }
void CProcEvent::SetCommand(const QString& command) { m_command = command; }
void CProcEvent::SetCode(int code) { m_nCode = code; }
void CProcEvent::SetDetail(int detail) { m_nDetail = detail; }
QString CProcEvent::GetNote() const { return m_note; }
void CProcEvent::SetNote(const QString& note) { m_note = note; }
// Code 0 stands for "no event"; Reset brings an event back to it.
bool CProcEvent::IsSet() const { return m_nCode != 0; }
int CProcEvent::GetNumber2() const { return m_nNumber2; }
void CProcEvent::SetNumber2(int number2) { m_nNumber2 = number2; }
int CProcEvent::GetNumber1() const { return m_nNumber1; }
void CProcEvent::SetNumber1(int number1) { m_nNumber1 = number1; }
QString CProcEvent::GetText1() const { return m_text1; }
void CProcEvent::SetText1(const QString& text1) { m_text1 = text1; }
// clang-format on

void CProcEvent::AddContainer(const QString& name)
{
    if (!m_containers.contains(name))
        m_containers.append(name);
}

void CProcEvent::RemoveContainer(const QString& name)
{
    // Takes out the first match only. AddContainer keeps names unique, but a list given to Set or
    // read from the wire may hold a name twice.
    m_containers.removeOne(name);
}

void CProcEvent::ClearContainers()
{
    m_containers.clear();
}

// ---------------------------------------------------------------- texts

QString CProcEvent::TypeText(int type)
{
    switch (type) {
    case ERROR: return QStringLiteral("ERROR");
    case WARNING: return QStringLiteral("WARNING");
    case USER_INTERVENTION: return QStringLiteral("USER INTERVENTION");
    case INFO: return QStringLiteral("INFO");
    case ACKNOWLEDGE: return QStringLiteral("ACKNOWLEDGE");
    default: return QStringLiteral("Unknown message type: ") + QString::number(type);
    }
}

QString CProcEvent::TypeLetter(int type)
{
    switch (type) {
    case ERROR: return QStringLiteral("E");
    case WARNING: return QStringLiteral("W");
    case INFO: return QStringLiteral("I");
    // These two types have no letter, so their short text begins with the code alone.
    case USER_INTERVENTION:
    case ACKNOWLEDGE: return QString();
    default: return QStringLiteral("Unknown message type: ") + QString::number(type);
    }
}

QString CProcEvent::StatusText(int status)
{
    switch (status) {
    case ARISING: return QStringLiteral("arising");
    case QUITTED: return QStringLiteral("quitted");
    default: return QStringLiteral("Unknown message status: ") + QString::number(status);
    }
}

QString CProcEvent::OriginText(int origin)
{
    switch (origin) {
    case UNDEF: return QStringLiteral("UNDEF");
    case SP: return QStringLiteral("SP");
    case AS: return QStringLiteral("AS");
    default: return QStringLiteral("Unknown origin: ") + QString::number(origin);
    }
}

QString CProcEvent::GetTypeTextTranslated() const
{
    return TranslateLatin1(GetTypeText());
}
QString CProcEvent::GetTypeLetterTranslated() const
{
    return TranslateLatin1(GetTypeLetter());
}
QString CProcEvent::GetStatusTextTranslated() const
{
    return TranslateLatin1(GetStatusText());
}

QString CProcEvent::GetCodeText(int code, int mode)
{
    const QString digits = QString::number(code);
    const QByteArray source = digits.toLatin1();
    QString text = QCoreApplication::translate(mode == ModeLocalized ? "LocalizedErrorCodes" : "ErrorCodes",
                                               source.constData());
    // translate answers its key when it finds no entry, so a text equal to the digits means that
    // the localized table lacks the code. If the general table lacks it too, the message is just
    // the number, such as "2101".
    if (mode == ModeLocalized && text == digits)
        text = QCoreApplication::translate("ErrorCodes", source.constData());
    return text;
}

QString CProcEvent::TranslateText(const QString& text, int mode)
{
    if (mode != ModeLocalized)
        return text;
    return QCoreApplication::translate("QObject", text.toUtf8().constData());
}

QString CProcEvent::GetParameterText(const IVariantType* pParameter, int mode)
{
    // A nested event contributes its whole message text, with its own parameters filled in and its
    // own containers added.
    if (const CProcEventType* pNested = AsProcEventType(pParameter))
        return pNested->GetEvent().GetMessageText(mode);
    const CQVariantWrapper* pWrapper = AsVariantWrapper(pParameter);
    if (pWrapper == nullptr)
        return QString();

    const QVariant& value = pWrapper->GetValue();
    const int typeId = value.metaType().id();
    // One decimal place whatever the value's precision: 3.14159 gives "3.1". The number form does
    // not depend on the user's locale.
    if (typeId == QMetaType::Double)
        return QString::number(value.toDouble(), 'f', 1);
    if (typeId == QMetaType::QStringList) {
        // Entries are translated one by one before joining, since the joined text would not be
        // found as a translation key.
        QStringList texts = value.toStringList();
        for (QString& text : texts)
            text = TranslateText(text, mode);
        return texts.join(QStringLiteral(", "));
    }
    if (typeId == MetaTypeId())
        return value.value<CProcEvent>().GetMessageText(mode);
    return TranslateText(value.toString(), mode);
}

QString CProcEvent::GetMessageText(int mode) const
{
    static const QRegularExpression anyPlaceholder(QStringLiteral("%\\d\\d?"));
    // Bounds the repetition below; a text cannot bring in more placeholders
    // than this in practice.
    constexpr int MaxRounds = 64;

    QString text = GetCodeText(m_nCode, mode);
    for (int t = 0; t < ParameterSlots; ++t) {
        // Stops as soon as nothing is left to fill, which saves building the remaining parameter
        // texts.
        if (!text.contains(anyPlaceholder))
            break;
        const QRegularExpression& placeholder = Placeholder(t + 1);
        // Parameters are filled in rising order, so a value may bring in a later placeholder:
        // "Slot %1" with "%2 tips" and "5" becomes "Slot %2 tips", then "Slot 5 tips". A "%1"
        // brought in by the second parameter stays as it is.
        const QString value = GetParameterText(GetParameterObject(t), mode);
        // A value that holds its own placeholder is put in just once, because each further round
        // would bring the placeholder back.
        const bool valueHoldsPlaceholder = value.contains(placeholder);
        int rounds = 0;
        // More than one round is needed when a value joins the text around it into a new
        // placeholder: "%%1" filled with "1" gives "%1", and the next round gives "1".
        do {
            text = ReplaceLiterally(text, placeholder, value);
        } while (!valueHoldsPlaceholder && text.contains(placeholder) && ++rounds < MaxRounds);
    }

    // Slot codes return here, so neither channels nor a second container list is added. Code 2105
    // with containers A and B ends in " (Slot(s): A, B)".
    if (m_nCode >= FirstSlotCode && m_nCode <= LastSlotCode) {
        if (!m_containers.isEmpty())
            text += QStringLiteral(" (Slot(s): ") + m_containers.join(QStringLiteral(", ")) + QLatin1Char(')');
        return text;
    }

    // A bit array in the fourth parameter is also listed as channels, whether or not the text uses
    // %4. Bits count from 0 and channels from 1, so bits 0 and 2 give "1, 3"; with no bit set
    // nothing is added.
    const QVariant channels = GetParameter(3);
    if (channels.metaType().id() == QMetaType::QBitArray) {
        const QBitArray bits = channels.toBitArray();
        QStringList numbers;
        for (qsizetype i = 0; i < bits.size(); ++i) {
            if (bits.testBit(i))
                numbers.append(QString::number(i + 1));
        }
        if (!numbers.isEmpty())
            text += QStringLiteral(" (Pipetting Channel(s): ") + numbers.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    if (!m_containers.isEmpty())
        text += QStringLiteral(" (Container(s): ") + m_containers.join(QStringLiteral(", ")) + QLatin1Char(')');
    return text;
}

QString CProcEvent::GetFullText(int mode) const
{
    // Batch 0 means none and leaves the brackets empty, as in "[BATCH:]". Other values print as
    // unsigned, so -1 would show as 4294967295.
    const QString batch = m_nBatch != 0 ? QString::number(quint32(m_nBatch)) : QString();
    const QString containers =
        m_containers.isEmpty() ? QString()
                               : TranslateLabel(", ContainerList: %1", mode).arg(m_containers.join(QLatin1Char(',')));
    const QString status = m_nStatus != 0 ? TranslateLabel("(Status:%1)", mode).arg(GetStatusText()) : QString();
    // One pass over the pattern, so that a "%n" inside a filled text stays as it is.
    return QStringLiteral("%1: %2 %3 %4 - %5 %6 %7")
        .arg(GetOriginText(), TranslateLabel("[BATCH:%1]", mode).arg(batch),
             TranslateLabel("[SAMPLE:%1]", mode).arg(m_sample), TranslateLabel("[COMMAND:%1]", mode).arg(m_command),
             GetMessageText(mode), containers, status);
}

QString CProcEvent::GetLogText(bool withTime, int mode) const
{
    // All three texts go into one arg call, so a "%2" left inside the message is not taken for a
    // place to fill.
    QString text = QStringLiteral("%1 %2 : %3").arg(GetTypeText(), QString::number(m_nCode), GetFullText(mode));
    // The C locale keeps the digits the same whatever language the user has set.
    if (withTime)
        text.prepend(QLocale::c().toString(GetTime(), QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QLatin1Char(' '));
    return text;
}

QString CProcEvent::GetShortText(int mode) const
{
    const QString prefix = GetTypeLetter() + QString::number(m_nCode);
    // Pads the letter and code to six characters so that lists line up: type ERROR with code 42
    // gives "   E42: ". Longer prefixes are not cut.
    return prefix.rightJustified(6, QLatin1Char(' ')) + QStringLiteral(": ") + GetMessageText(mode);
}

// ---------------------------------------------------------------- wire form

void CProcEvent::Marshal(IEncoder* pEncoder) const
{
    // The order and width of these writes are the record's format, and Unmarshal must read them in
    // step. The first four fields are cut to 16 bits, so values outside -32768 to 32767 do not
    // survive. The note is not written at all.
    pEncoder->WriteUShort(quint16(m_nType));
    pEncoder->WriteUShort(quint16(m_nStatus));
    pEncoder->WriteUShort(quint16(m_nOrigin));
    pEncoder->WriteUShort(quint16(m_nDetail));
    // The wire form holds the local date and time only: they are worked out without asking
    // the time-zone file each time.
    pEncoder->WriteDateTime(m_stampMs >= 0 ? CLocalTimeCache::Recent().LocalFieldsAt(m_stampMs) : m_time);
    pEncoder->WriteLong(m_nBatch);
    pEncoder->WriteQString(m_sample);
    pEncoder->WriteQString(m_context1);
    pEncoder->WriteQString(m_context2);
    pEncoder->WriteQString(m_command);
    pEncoder->WriteULong(quint32(m_nCode));
    // The whole list is written, not just the four addressable slots; the reader relies on this
    // count and on the kind before each parameter.
    pEncoder->WriteUShort(quint16(m_parameters.size()));
    for (const IVariantType* pParameter : m_parameters) {
        pEncoder->WriteUShort(quint16(pParameter->GetKind()));
        pParameter->Marshal(pEncoder);
    }
    pEncoder->WriteStringList(m_containers);
    // The unset value -1 travels as 4294967295 and turns back into -1 through the reader's cast to
    // qint32.
    pEncoder->WriteULong(quint32(m_nNumber1));
    pEncoder->WriteQString(m_text1);
    pEncoder->WriteULong(quint32(m_nNumber2));
}

void CProcEvent::Unmarshal(IDecoder* pDecoder)
{
    // Everything is read into locals first: an event whose record cannot be
    // read keeps its previous content.
    const qint32 type = qint16(pDecoder->ReadUShort());
    // The cast through qint16 brings back the sign: -1 is written as 65535 and must not be read as
    // that.
    const qint32 status = qint16(pDecoder->ReadUShort());
    const qint32 origin = qint16(pDecoder->ReadUShort());
    const qint32 detail = qint16(pDecoder->ReadUShort());
    // Kept as received; local time is worked out when the time is read.
    const QDateTime time = pDecoder->ReadDateTimeFields();
    const qint32 batch = pDecoder->ReadLong();
    const QString sample = pDecoder->ReadQString();
    const QString context1 = pDecoder->ReadQString();
    const QString context2 = pDecoder->ReadQString();
    const QString command = pDecoder->ReadQString();
    const qint32 code = qint32(pDecoder->ReadULong());
    const qint16 count = qint16(pDecoder->ReadUShort());
    // One check after the run of reads is enough, since a failed decoder stays failed and only
    // answers default values. It has to come before the loop that relies on count.
    if (pDecoder->HasFailed())
        return;

    // Owns the parameters read so far, so that each early return below frees them. A count of
    // 32768 or more turns negative in qint16 and reads no parameters.
    std::vector<std::unique_ptr<IVariantType>> parameters;
    for (qint16 i = 0; i < count; ++i) {
        const int kind = pDecoder->ReadUShort();
        if (pDecoder->HasFailed())
            return;
        parameters.emplace_back(CreateParameter(kind, pDecoder));
        if (pDecoder->HasFailed())
            return;
    }
    const QStringList containers = pDecoder->ReadStringList();
    const qint32 number1 = qint32(pDecoder->ReadULong());
    const QString text1 = pDecoder->ReadQString();
    const qint32 number2 = qint32(pDecoder->ReadULong());
    if (pDecoder->HasFailed())
        return;

    // From here on nothing can fail, so the event changes as a whole. The note is left as it was,
    // because the record does not carry one.
    m_nType = type;
    m_nStatus = status;
    m_nOrigin = origin;
    m_nDetail = detail;
    SetTime(time);
    // Has to follow SetTime, which clears the flag. Only a valid time is marked, so an invalid one
    // is later answered as it is, without conversion.
    m_bReceivedTime = time.isValid();
    m_nBatch = batch;
    m_sample = sample;
    m_context1 = context1;
    m_context2 = context2;
    m_command = command;
    m_nCode = code;
    ClearParameters();
    for (auto& pParameter : parameters)
        m_parameters.append(pParameter.release());
    m_containers = containers;
    m_nNumber1 = number1;
    m_text1 = text1;
    m_nNumber2 = number2;
}

// ---------------------------------------------------------------- variants

QStringList CProcEventListToStringList(const std::list<CProcEvent>& events, int mode)
{
    QStringList texts;
    for (const CProcEvent& event : events)
        texts << event.GetShortText(mode);
    return texts;
}

QVariant ProcEventToVariant(const IProcEvent& event)
{
    CProcEvent::MetaTypeId();
    // An event of this class is copied directly with all its parameters; another implementation is
    // first turned into one through the interface.
    if (const auto* pEvent = dynamic_cast<const CProcEvent*>(&event))
        return QVariant::fromValue(*pEvent);
    return QVariant::fromValue(CProcEvent(event));
}

CProcEvent ProcEventFromVariant(const QVariant& value)
{
    if (value.metaType().id() == CProcEvent::MetaTypeId())
        return value.value<CProcEvent>();
    // A variant of another type gives a new default event, not an error, so callers that must tell
    // the two apart have to test the variant's type themselves.
    return CProcEvent();
}
